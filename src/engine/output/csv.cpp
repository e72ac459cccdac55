#include "engine/output/csv.h"

#include "engine/files/json.h"

namespace engine {

namespace {

// What a spreadsheet may trim off a text before it looks for a formula: blanks and line breaks,
// the no-break spaces, the other spaces of Unicode and the characters of no width.
bool trimmedBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

// The signs a formula starts with, and their full-width forms (＝ ＋ － ＠), which spreadsheets read
// alike.
bool formulaSign(char32_t c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == 0xFF1D || c == 0xFF0B || c == 0xFF0D ||
           c == 0xFF20;
}

bool startsAFormula(std::string_view text)
{
    // A tab or a carriage return first is refused alone: some spreadsheets take what follows.
    if (!text.empty() && (text[0] == '\t' || text[0] == '\r'))
        return true;
    for (Utf8Character c = firstCharacter(text); c.length; c = firstCharacter(text)) {
        if (!trimmedBlank(c.codePoint))
            return formulaSign(c.codePoint);
        text.remove_prefix(c.length);
    }
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool csvIsNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (n == 0)
        return true;
    if (text[i] == '-')
        ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && isDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        for (; i < n && isDigit(text[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == n;
}

std::string csvField(std::string_view text)
{
    if (csvIsNumber(text))
        return std::string(text);
    std::string out = "\"";
    if (startsAFormula(text))
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string csvHeader(std::string_view heading)
{
    std::string out;
    bool blank = false;
    for (const char c : heading) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

} // namespace engine
