// The number reading and writing rules: the leading-number value, the strict value in two user
// formats, a box's text carried between formats, whole-number rounding and 16-bit arithmetic, the
// general text and every format pattern.
// Input: a text (its first line); bytes 0..7 also serve as the bit pattern of a double to write.
#include "promises.h"

#include "engine/read/numbers.h"
#include "formatreference.h"

#include <cmath>
#include <cstring>
#include <regex>

namespace {

using fuzz::broken;
using fuzz::require;

std::string show(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Reads back a text the program wrote ("#.###" may write ".5" or "2.").
double readBack(const std::string& text)
{
    if (text.empty() || text == "-" || text == ".")
        return 0;
    return std::strtod(text.c_str(), nullptr);
}

struct Pattern {
    const char* pattern;
    std::regex shape;
    double halfStep; // largest rounding error of a correct text
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = {
        {"0.0000", std::regex(R"(-?(0|[1-9][0-9]*)\.[0-9]{4})"), 0.00005},
        {"0.00", std::regex(R"(-?(0|[1-9][0-9]*)\.[0-9]{2})"), 0.005},
        {"#", std::regex(R"((-?[1-9][0-9]*)?)"), 0.5},
        {"####", std::regex(R"((-?[1-9][0-9]*)?)"), 0.5},
        {"#0", std::regex(R"(-?(0|[1-9][0-9]*))"), 0.5},
        {"#.0000", std::regex(R"(-?([1-9][0-9]*)?\.[0-9]{4})"), 0.00005},
        {"#.###", std::regex(R"(-?([1-9][0-9]*)?\.([0-9]{0,2}[1-9])?)"), 0.0005},
    };
    return all;
}

// The fast formatter gives what the full conversion gives, at every pattern, for every double.
void checkAgainstFullConversion(double v)
{
    static const char* const all[] = {"0.0000", "0.00", "#",      "####", "#0",         "#.0000",
                                      "#.###",  "0",    "00.000", "#.##", "0.00000000", "0.000000000"};
    for (const char* pattern : all) {
        const std::string fast = engine::formatNumber(v, pattern);
        const std::string full = reference::formatNumber(v, pattern);
        require(fast == full, "the formatter writes what the full conversion writes",
                std::string(pattern) + " of " + show(v) + " gave \"" + fast + "\", not \"" + full + "\"");
    }
}

void checkFormats(double v)
{
    checkAgainstFullConversion(v);
    if (!std::isfinite(v))
        return; // the engine never hands a non-finite value to a format
    for (const auto& p : patterns()) {
        const std::string text = engine::formatNumber(v, p.pattern);
        const std::string where = std::string(p.pattern) + " of " + show(v) + " gave \"" + text + "\"";
        require(std::regex_match(text, p.shape), "a format pattern writes its own shape", where);
        const double back = readBack(text);
        require(!(text.starts_with('-') && back == 0), "a value shown as zero has no minus sign", where);
        // Within the doubles' own precision the text is the value rounded at its last digit.
        if (std::fabs(v) < 1e9)
            require(std::fabs(back - v) <= p.halfStep * (1 + 1e-9) + std::fabs(v) * 1e-15 + 1e-12,
                    "a pattern rounds at its last digit", where);
        else
            require(std::fabs(back - v) <= std::fabs(v) * 1e-12 + p.halfStep, "a pattern keeps the value",
                    where);
        // An exact half of a whole number rounds away from zero.
        if (p.halfStep == 0.5 && std::fabs(v) < 1e15 && v != std::trunc(v) && v * 2 == std::trunc(v * 2))
            require(back == std::trunc(v) + (v > 0 ? 1 : -1), "halves round away from zero", where);
    }
}

void checkGeneralText(double v)
{
    if (!std::isfinite(v))
        return;
    const std::string text = engine::generalText(v);
    const std::string where = show(v) + " gave \"" + text + "\"";
    fuzz::requireCellText(text, "generalText", 24);
    require(!text.empty() && text.front() != ' ', "the general text has no leading blank", where);
    const auto e = text.find_first_of("eE");
    const auto dot = text.find('.');
    std::string mantissa;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9' && !(mantissa.empty() && c == '0'))
            mantissa.push_back(c);
    if (dot == std::string::npos || dot > e) // zeros that only place a whole number
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
    require(mantissa.size() <= 15, "the general text has at most 15 significant digits", where);
    if (dot != std::string::npos && dot < e) {
        const std::string head = text.substr(0, e);
        require(head.back() != '0' && head.back() != '.', "the general text drops trailing zeros", where);
    }
    // DBL_MAX itself writes as 1.79769313486232E+308, just beyond the doubles, which a strict
    // reading refuses; every other value reads back.
    if (std::fabs(v) >= 1.7976931348623e308)
        return;
    const auto back = engine::strictNumber(text);
    require(back.has_value(), "the general text reads back", where);
    if (v == 0 || (std::fabs(v) > 1e-300 && std::fabs(v) < 1e300))
        require(std::fabs(*back - v) <= std::fabs(v) * 1e-14, "the general text keeps 15 digits", where);
}

void checkIntegers(double v)
{
    const double r = std::nearbyint(v); // halves to even in the default rounding mode
    const auto r16 = engine::roundToInt16(v);
    const bool fits16 = std::isfinite(v) && r >= -32768 && r <= 32767;
    require(r16.has_value() == fits16, "roundToInt16 refuses exactly what overflows", show(v));
    if (r16)
        require(*r16 == r, "roundToInt16 rounds halves to even", show(v));
    const auto r32 = engine::roundToInt32(v);
    const bool fits32 = std::isfinite(v) && r >= -2147483648.0 && r <= 2147483647.0;
    require(r32.has_value() == fits32, "roundToInt32 refuses exactly what overflows", show(v));
    if (r32)
        require(*r32 == r, "roundToInt32 rounds halves to even", show(v));
}

void checkArithmetic16(std::int16_t a, std::int16_t b)
{
    const int sum = a + b;
    const auto s = engine::add16(a, b);
    require(s.has_value() == (sum >= -32768 && sum <= 32767), "add16 refuses exactly what overflows");
    if (s)
        require(*s == sum, "add16 adds");
    const int product = a * b;
    const auto p = engine::mul16(a, b);
    require(p.has_value() == (product >= -32768 && product <= 32767), "mul16 refuses exactly what overflows");
    if (p)
        require(*p == product, "mul16 multiplies");
}

void checkReading(const std::string& text)
{
    const double leading = engine::leadingNumber(text);
    fuzz::requireFinite(leading, "leadingNumber");
    // The longest leading number cannot grow by what follows a character no number holds.
    require(engine::leadingNumber(text + "\x01z") == leading,
            "the leading number stops at the first non-number", text);

    const auto strictDot = engine::strictNumber(text);
    const auto strictComma = engine::strictNumber(text, engine::NumberFormat{",", "."});
    const auto strictBlank = engine::strictNumber(text, engine::NumberFormat{",", "\u202F"});
    for (const auto& s : {strictDot, strictComma, strictBlank})
        if (s)
            fuzz::requireFinite(*s, "strictNumber");
    // Grouping is only ever dropped, never guessed: a text without group marks reads alike with
    // grouping on and off.
    if (text.find(',') == std::string::npos)
        require(strictDot == engine::strictNumber(text, engine::NumberFormat{".", ""}),
                "a text without group marks reads the same with grouping off", text);

    // The mark a window sets reads the same number as the computation.
    const auto reading = engine::readLeading(text);
    require(reading.value == leading || (std::isnan(reading.value) && std::isnan(leading)),
            "readLeading reads the leading number", text);
    if (strictDot && reading.whole)
        require(*strictDot == leading, "a text read whole is the number it shows", text);
    require(engine::strictNumber(" " + text + " ") == strictDot, "blanks around a strict number are allowed",
            text);

    // A plain decimal reads the same by both rules.
    static const std::regex plain(R"( *-?[0-9]{1,15}(\.[0-9]{1,15})? *)");
    if (std::regex_match(text, plain)) {
        require(strictDot.has_value(), "a plain decimal is a strict number", text);
        require(*strictDot == leading, "a plain decimal reads the same by both rules", text);
    }

    // A box's text carried into a comma format and back reads as the same number by either rule;
    // a leading box's text comes back as it was.
    const engine::NumberFormat comma{",", "."};
    for (const engine::NumberFormat& to : {comma, engine::NumberFormat{",", "\u202F"}}) {
        const std::string carried = engine::textInFormat(text, {}, to);
        require(engine::leadingNumber(carried, to) == leading, "a carried text reads the same leading number",
                text);
        require(engine::textInFormat(carried, to, {}) == text, "a carried text comes back as it was", text);
        // Where the group mark is a blank a text C refuses ("1 234") may be a number: only numbers
        // are promised there.
        const std::string strictCarried = engine::textInFormat(text, {}, to, true);
        if (strictDot || to.group == comma.group)
            require(engine::strictNumber(strictCarried, to) == strictDot,
                    "a carried text reads the same strictly", text);
    }
    require(engine::leadingNumber(text, comma) ==
                engine::leadingNumber(engine::textInFormat(text, comma, {})),
            "a comma-format text reads as its C twin", text);

    checkFormats(leading);
    checkGeneralText(leading);
    checkIntegers(leading);
    if (strictDot) {
        checkFormats(*strictDot);
        checkIntegers(*strictDot);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const auto lines = fuzz::splitLines(data, size);
    checkReading(lines[0]);

    if (size >= 8) {
        double v;
        std::memcpy(&v, data, sizeof v);
        checkFormats(v);
        checkGeneralText(v);
        checkIntegers(v);
        // Values in the range the tables show, at the resolution the patterns round at.
        std::int64_t k;
        std::memcpy(&k, data, sizeof k);
        const double scaled = static_cast<double>(k % 2000000000000LL) / 20000.0;
        checkFormats(scaled);
        checkGeneralText(scaled);
    }
    if (size >= 4) {
        std::int16_t a, b;
        std::memcpy(&a, data, 2);
        std::memcpy(&b, data + 2, 2);
        checkArithmetic16(a, b);
    }
    return 0;
}
