// Names from files on their way to the text a user reads: whatever a rifle file and its name hold,
// the message that refuses it is one line of UTF-8 that drives no terminal and quotes the name
// escaped; printableText leaves nothing that drives a terminal, changes nothing twice and keeps
// every other character; and a name written as a CSV field never runs as a formula and reads back
// as written.
// Input: the file's name, a line feed, then the file's bytes.
#include "promises.h"

#include "engine/files/json.h"
#include "engine/files/riflefile.h"
#include "engine/output/csv.h"
#include "engine/output/printable.h"

#include <string>
#include <string_view>

namespace {

using fuzz::require;

// The code point at `at` and its length, read here by hand (0 length: no strict UTF-8 there).
char32_t decode(std::string_view text, std::size_t at, std::size_t* length)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    *length = 0;
    if (b(0) < 0x80) {
        *length = 1;
        return b(0);
    }
    const std::size_t n = (b(0) & 0xE0) == 0xC0   ? 2
                          : (b(0) & 0xF0) == 0xE0 ? 3
                          : (b(0) & 0xF8) == 0xF0 ? 4
                                                  : 0;
    if (n == 0 || n > left)
        return 0;
    char32_t c = b(0) & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (b(i) & 0x3F);
    }
    // An overlong form, a surrogate or a code point past U+10FFFF is no character: no reader
    // takes 0xC0 0xAD for a minus.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    *length = n;
    return c;
}

// Nothing in `text` a terminal acts on: no C0 control (a line feed only when `lineFeeds`), no
// DEL, no C1 control, no bidirectional embedding, override or isolate.
bool drivesNoTerminal(std::string_view text, bool lineFeeds)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 0;
        const char32_t c = decode(text, i, &n);
        if (n == 0)
            return false;
        if ((c < 0x20 && !(c == '\n' && lineFeeds)) || (c >= 0x7F && c <= 0x9F) ||
            (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return false;
        i += n;
    }
    return true;
}

// A spreadsheet trims these off before it looks for a formula.
bool blank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0 ||
           c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

bool formulaSign(char32_t c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == 0xFF1D || c == 0xFF0B || c == 0xFF0D ||
           c == 0xFF20;
}

// The field as a spreadsheet reads it: the text between the quotes, quotes undoubled.
std::string unquoted(std::string_view field)
{
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return std::string(field);
    std::string text;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        text += field[i];
        if (field[i] == '"')
            ++i;
    }
    return text;
}

void checkCsv(std::string_view name)
{
    const std::string field = engine::csvField(name);
    if (field == name) {
        require(engine::csvIsNumber(name), "only a number stays bare", field);
        return;
    }
    // A name of its own may start with an apostrophe: the mark is what the field holds beyond it.
    const std::string read = unquoted(field);
    require(read == name || read == "'" + std::string(name), "a field reads back as written", field);
    if (read != name)
        return;
    require(name.empty() || (name[0] != '\t' && name[0] != '\r'), "a tab or CR first is marked", field);
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 0;
        const char32_t c = decode(name, i, &n);
        if (n == 0 || !blank(c)) {
            require(n == 0 || !formulaSign(c), "no field runs as a formula after trimming", field);
            return;
        }
        i += n;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view name = input.substr(0, cut);
    const std::string_view bytes = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    // printableText, whatever it is given.
    for (const engine::LineFeeds mode : {engine::LineFeeds::Escape, engine::LineFeeds::Keep}) {
        const bool keep = mode == engine::LineFeeds::Keep;
        const std::string printed = engine::printableText(input, mode);
        require(engine::validUtf8(printed) && drivesNoTerminal(printed, keep),
                "printable text is UTF-8 that drives no terminal", printed);
        require(engine::printableText(printed, mode) == printed, "printable text changes nothing twice",
                printed);
        require(printed.size() >= input.size() && printed.size() <= 6 * input.size(),
                "an escape stands for one character", printed);
        if (engine::validUtf8(input) && drivesNoTerminal(input, keep))
            require(printed == input, "text that drives no terminal stays as it is", printed);
    }

    // A rifle file and its name, on their way to the message that refuses it.
    const engine::RifleReading reading = engine::readRifleFile(bytes);
    if (!reading.rifle) {
        const std::string message = engine::rifleRefusalText(name, reading.reason);
        require(engine::validUtf8(message) && drivesNoTerminal(message, false),
                "a refusal is one line of UTF-8 that drives no terminal", message);
        require(message.rfind("\"" + engine::printableText(name) + "\" cannot be opened as a rifle: ", 0) ==
                    0,
                "a refusal names the file, escaped", message);
        require(engine::printableText(message, engine::LineFeeds::Keep) == message,
                "korvane-cli writes a refusal as it stands", message);
    } else {
        checkCsv(reading.rifle->BulletName);
    }
    checkCsv(name);
    return 0;
}
