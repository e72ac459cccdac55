#pragma once
// Strict JSON for the few files the program reads and writes itself (rifle files): RFC 8259
// exactly, UTF-8 only, nesting and size bounded by the caller, duplicate names refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool validUtf8(std::string_view text);

// The strict UTF-8 character `text` starts with: its code point and its length in bytes, which is
// 0 when no character starts there (an empty text, a stray or unfinished byte sequence).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Character firstCharacter(std::string_view text);

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a String's UTF-8; a Number's own digits as written
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // in the file's order

    // The member called `name` of an Object, or nullptr.
    const JsonValue* member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// The one value `text` holds, with nothing but white space around it; nullopt for anything else:
// bad syntax, invalid UTF-8, a lone surrogate escape, a name given twice in one object, a number
// beyond the range of a double, or arrays and objects nested deeper than `maxDepth`.
std::optional<JsonValue> parseJson(std::string_view text, std::size_t maxDepth = 16);

// `text` (valid UTF-8) as a JSON string, quotes included; control characters escaped.
std::string jsonQuote(std::string_view text);

// `value` written back as JSON on one line, its numbers as they were written and its members in
// their order, so a value read and written again says what it said.
std::string jsonText(const JsonValue& value);

} // namespace engine
