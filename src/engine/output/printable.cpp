#include "engine/output/printable.h"

#include "engine/files/json.h"

namespace engine {

namespace {

bool drivesTerminal(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string printableText(std::string_view text, LineFeeds lineFeeds)
{
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character character = firstCharacter(text);
        if (character.length == 0) {
            const auto b = static_cast<unsigned char>(text[0]);
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = character.codePoint;
        if (!drivesTerminal(c) || (c == '\n' && lineFeeds == LineFeeds::Keep)) {
            out += text.substr(0, character.length);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 15];
        }
        text.remove_prefix(character.length);
    }
    return out;
}

} // namespace engine
