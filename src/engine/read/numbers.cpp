#include "engine/read/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view decimalMark(const NumberFormat& format)
{
    return format.decimal.empty() ? std::string_view(".") : std::string_view(format.decimal);
}

// Reads a plain "[-]digits[.digits][e[-]digits]" text (no blanks, no '+').
// Overflow saturates to the largest finite double, underflow gives 0: a number the user typed
// is never turned into an infinity.
double readClean(const std::string& clean)
{
    if (clean.empty())
        return 0;
    double value = 0;
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Overflow or underflow: tell them apart by the decimal exponent of the first
        // significant digit.
        const bool negative = clean.front() == '-';
        const std::size_t start = negative ? 1 : 0;
        const std::size_t e = std::min(clean.find_first_of("eE"), clean.size());
        const std::size_t dot = std::min(clean.find('.', start), e);
        const std::size_t lead = clean.find_first_of("123456789", start);
        if (lead == std::string::npos || lead >= e)
            return 0;
        long long magnitude =
            lead < dot ? static_cast<long long>(dot - lead) - 1 : -static_cast<long long>(lead - dot);
        long long exponent = 0;
        bool expNegative = false;
        for (std::size_t k = e + 1; k < clean.size(); ++k) {
            if (clean[k] == '-')
                expNegative = true;
            else if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (clean[k] - '0');
        }
        magnitude += expNegative ? -exponent : exponent;
        if (magnitude < 0)
            return 0;
        const double big = std::numeric_limits<double>::max();
        return negative ? -big : big;
    }
    if (ec != std::errc() || ptr != last)
        return 0;
    return value == 0 ? 0.0 : value; // no negative zero
}

} // namespace

namespace {

// The leading number's characters, cleaned into "[-]digits[.digits][e[-]digits]" (empty when
// the text has no digits there), and how much of the text they took.
struct LeadingScan {
    std::string clean;
    std::size_t end = 0;      // just past the number's last character
    bool blankInside = false; // a blank was skipped between two of its characters
};

LeadingScan scanLeading(std::string_view text, std::string_view decimal)
{
    LeadingScan scan;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    std::string& clean = scan.clean;
    skip();
    std::size_t end = i;
    auto took = [&](std::size_t at, std::size_t length = 1) {
        if (at > end)
            scan.blankInside = true;
        end = at + length;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            clean.push_back('-');
        took(i);
        ++i;
    }
    bool digits = false;
    for (;;) {
        skip();
        if (i < n && isDigit(text[i])) {
            took(i);
            clean.push_back(text[i++]);
            digits = true;
        } else {
            break;
        }
    }
    if (text.substr(i).starts_with(decimal)) {
        took(i, decimal.size());
        i += decimal.size();
        clean.push_back('.');
        for (;;) {
            skip();
            if (i < n && isDigit(text[i])) {
                took(i);
                clean.push_back(text[i++]);
                digits = true;
            } else {
                break;
            }
        }
    }
    if (!digits) {
        scan.clean.clear();
        scan.end = 0;
        scan.blankInside = false;
        return scan;
    }
    // An exponent counts only when at least one digit follows it.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        while (j < n && isBlank(text[j]))
            ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            if (text[j] == '-')
                exponent.push_back('-');
            ++j;
        }
        bool expDigits = false;
        std::size_t expEnd = j;
        for (;;) {
            while (j < n && isBlank(text[j]))
                ++j;
            if (j < n && isDigit(text[j])) {
                exponent.push_back(text[j++]);
                expDigits = true;
                expEnd = j;
            } else {
                break;
            }
        }
        if (expDigits) {
            clean += exponent;
            for (std::size_t k = end; k < expEnd; ++k)
                scan.blankInside = scan.blankInside || isBlank(text[k]);
            end = expEnd;
        }
    }
    scan.end = end;
    return scan;
}

// Where the group mark is a blank, the user may type any blank for it.
constexpr std::string_view blankMarks[] = {" ", "\u00A0", "\u2009", "\u202F"};

bool isBlankMark(std::string_view mark)
{
    return std::find(std::begin(blankMarks), std::end(blankMarks), mark) != std::end(blankMarks);
}

bool grouping(const NumberFormat& format)
{
    return !format.group.empty() && format.group != format.decimal;
}

// The length of the group mark that starts at `at`, 0 when none does.
std::size_t groupMarkAt(std::string_view text, std::size_t at, const NumberFormat& format)
{
    if (!grouping(format))
        return 0;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(format.group))
        return format.group.size();
    if (isBlankMark(format.group)) {
        for (std::string_view blank : blankMarks)
            if (rest.starts_with(blank))
                return blank.size();
    }
    return 0;
}

} // namespace

double leadingNumber(std::string_view text, const NumberFormat& format)
{
    return readClean(scanLeading(text, decimalMark(format)).clean);
}

LeadingReading readLeading(std::string_view text, const NumberFormat& format)
{
    const LeadingScan scan = scanLeading(text, decimalMark(format));
    LeadingReading reading;
    reading.value = readClean(scan.clean);
    bool restBlank = true;
    for (std::size_t k = scan.end; k < text.size(); ++k)
        restBlank = restBlank && isBlank(text[k]);
    reading.whole = !scan.clean.empty() && !scan.blankInside && restBlank;
    // A number beyond the doubles reads as the largest one, which is not what it says.
    if (reading.whole && std::abs(reading.value) == std::numeric_limits<double>::max()) {
        double exact = 0;
        const auto [ptr, ec] =
            std::from_chars(scan.clean.data(), scan.clean.data() + scan.clean.size(), exact);
        (void)ptr;
        reading.whole = ec != std::errc::result_out_of_range;
    }
    if (!reading.whole) {
        const std::optional<double> strict = strictNumber(text, format);
        reading.whole = strict && *strict == reading.value;
    }
    return reading;
}

std::string readingNote(std::string_view label, double value)
{
    return std::string(label) + ": read as " + generalText(value);
}

std::optional<double> listNumber(std::string_view text)
{
    const std::optional<double> value = strictNumber(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> strictNumber(std::string_view text, const NumberFormat& format)
{
    const std::string_view decimal = decimalMark(format);
    std::size_t i = 0;
    std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    text = text.substr(0, n);
    std::string clean;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            clean.push_back('-');
        ++i;
    }
    bool digits = false;
    // Integer part. Once a group mark is used, the first group holds one to three digits and
    // every later group exactly three: "1,5" and "12,34" are no numbers, never 15 or 1234.
    bool grouped = false;
    std::size_t run = 0; // digits since the last group mark
    while (i < n) {
        if (isDigit(text[i])) {
            clean.push_back(text[i++]);
            digits = true;
            ++run;
        } else if (const std::size_t mark = groupMarkAt(text, i, format)) {
            if (run == 0 || run > 3 || (grouped && run != 3))
                return std::nullopt;
            grouped = true;
            run = 0;
            i += mark;
        } else {
            break;
        }
    }
    if (grouped && run != 3)
        return std::nullopt;
    if (text.substr(i).starts_with(decimal)) {
        i += decimal.size();
        clean.push_back('.');
        while (i < n && isDigit(text[i])) {
            clean.push_back(text[i++]);
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        clean.push_back('e');
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-')
                clean.push_back('-');
            ++i;
        }
        bool expDigits = false;
        while (i < n && isDigit(text[i])) {
            clean.push_back(text[i++]);
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    const double value = readClean(clean);
    // A number too large for a double does not read as one.
    if (std::abs(value) == std::numeric_limits<double>::max()) {
        double exact = 0;
        const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), exact);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            return std::nullopt;
    }
    return value;
}

std::string numberFormatRule(const NumberFormat& format)
{
    std::string rule = "the decimal mark is \"" + std::string(decimalMark(format)) + "\"";
    if (grouping(format)) {
        rule += isBlankMark(format.group) ? std::string(" and a blank") : " and \"" + format.group + "\"";
        rule += " stands only between groups of three digits";
    }
    return rule;
}

namespace {

// Nearest whole number, halves to even; NaN stays NaN.
double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5)
        return down + 1;
    if (fraction < 0.5)
        return down;
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

template <typename Int> std::optional<Int> roundTo(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

std::optional<std::int16_t> fit16(std::int32_t value)
{
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

std::optional<std::int16_t> roundToInt16(double value)
{
    return roundTo<std::int16_t>(value);
}

std::optional<std::int32_t> roundToInt32(double value)
{
    return roundTo<std::int32_t>(value);
}

std::optional<std::int16_t> add16(std::int16_t a, std::int16_t b)
{
    return fit16(std::int32_t{a} + std::int32_t{b});
}

std::optional<std::int16_t> mul16(std::int16_t a, std::int16_t b)
{
    return fit16(std::int32_t{a} * std::int32_t{b});
}

namespace {

std::string generalCText(double value)
{
    if (!std::isfinite(value))
        return "0";
    if (value == 0)
        return "0";
    char buffer[64];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, ptr);
    // The exponent is written the way the rest of the program shows it: "1E+20", "1E-05".
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        char sign = '+';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
            sign = exponent[0];
            exponent.erase(0, 1);
        }
        if (exponent.size() < 2)
            exponent = std::string(2 - exponent.size(), '0') + exponent;
        text = mantissa + "E" + sign + exponent;
    }
    return text;
}

} // namespace

std::string generalText(double value, const NumberFormat& format)
{
    return decimalIn(generalCText(value), format);
}

std::string decimalIn(std::string plain, const NumberFormat& format)
{
    const std::string_view decimal = decimalMark(format);
    if (const auto point = plain.find('.'); point != std::string::npos && decimal != ".")
        plain.replace(point, 1, decimal);
    return plain;
}

std::string textInFormat(std::string_view text, const NumberFormat& from, const NumberFormat& to, bool strict)
{
    const std::string_view fromMark = decimalMark(from);
    const std::string_view toMark = decimalMark(to);
    if (fromMark == toMark && (!strict || from.group == to.group))
        return std::string(text);
    if (strict && strictNumber(text, from)) {
        // The number's own characters, the group marks and the blanks around it left out.
        std::string number;
        for (std::size_t i = 0; i < text.size();) {
            if (text.substr(i).starts_with(fromMark)) {
                number += toMark;
                i += fromMark.size();
            } else if (const char c = text[i]; isDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E') {
                number.push_back(c);
                ++i;
            } else {
                ++i; // a group mark or a blank, one byte of it at a time
            }
        }
        return number;
    }
    std::string traded;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(fromMark)) {
            traded += toMark;
            i += fromMark.size();
        } else if (text.substr(i).starts_with(toMark)) {
            traded += fromMark;
            i += toMark.size();
        } else {
            traded.push_back(text[i++]);
        }
    }
    return traded;
}

namespace {

struct Pattern {
    std::string_view fraction; // after the point; "#" digits there vanish when they are zeros
    int decimals = 0;
    std::size_t minIntegerDigits = 0; // "0" digits before the point
    bool point = false;
};

Pattern readPattern(std::string_view pattern)
{
    Pattern p;
    const auto point = pattern.find('.');
    p.point = point != std::string_view::npos;
    if (p.point)
        p.fraction = pattern.substr(point + 1);
    p.decimals = static_cast<int>(p.fraction.size());
    for (char c : pattern.substr(0, point))
        if (c == '0')
            ++p.minIntegerDigits;
    return p;
}

// Any value at any pattern: one full, correctly rounded conversion, then the pattern's rules on the
// digits. Only values too large for the whole-number route below come here.
std::string formatByFullConversion(double value, const Pattern& p)
{
    // Halves away from zero. A double lies exactly halfway at `decimals` places only when
    // value * 2^(decimals+1) is an odd integer; nudge such a value one ulp outwards and let the
    // correctly rounded conversion do the rest.
    const double scaled = std::ldexp(value, p.decimals + 1);
    if (std::abs(scaled) < 9007199254740992.0 && std::floor(scaled) == scaled && std::fmod(scaled, 2) != 0)
        value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);

    // Room for the widest double written out in full, off the heap.
    char buffer[400];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, p.decimals);
    if (ec != std::errc())
        return {};
    std::string digits(buffer, ptr);

    bool negative = false;
    if (!digits.empty() && digits[0] == '-') {
        negative = true;
        digits.erase(0, 1);
    }
    const auto dot = digits.find('.');
    std::string integer = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string{} : digits.substr(dot + 1);

    std::size_t firstSignificant = integer.find_first_not_of('0');
    integer = firstSignificant == std::string::npos ? std::string{} : integer.substr(firstSignificant);
    if (integer.size() < p.minIntegerDigits)
        integer = std::string(p.minIntegerDigits - integer.size(), '0') + integer;
    std::size_t keep = fraction.size();
    while (keep > 0 && p.fraction[keep - 1] == '#' && fraction[keep - 1] == '0')
        --keep;
    fraction.resize(keep);

    const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
    std::string text;
    if (negative && !allZero)
        text.push_back('-');
    text += integer;
    if (p.point)
        text += "." + fraction;
    return text;
}

__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr int FastDecimals = 8;
constexpr std::size_t FastIntegerDigits = 20;
// Below these magnitudes value * 10^decimals, rounded, stays under 10^17: a 64-bit whole number.
constexpr double FastLimit[FastDecimals + 1] = {1e17, 1e16, 1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9};

// |value| * 10^Decimals rounded to a whole number exactly as formatByFullConversion rounds it:
// the double is m * 2^e, so the rounding is an integer shift with the half added first.
// |value| < FastLimit[Decimals].
template <int Decimals> std::uint64_t scaledMagnitude(double value)
{
    constexpr std::uint64_t Scale = powerOfTen(Decimals);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    if (m == 0)
        return 0;
    if (e >= 0)
        return (m << e) * Scale;
    const int shift = -e;
    if (shift >= 128)
        return 0; // m * Scale is below 2^80: far under a half
    const UInt128 half = UInt128{1} << (shift - 1);
    UInt128 product = UInt128{m} * Scale;
    // An exact half goes one ulp outwards and then to the nearest, as the full conversion does;
    // where the ulp is wider than the last place that is not simply the next text up.
    if ((product & ((half << 1) - 1)) == half)
        product = UInt128{m + 1} * Scale;
    return static_cast<std::uint64_t>((product + half) >> shift);
}

// Writes the text into out (at least 64 chars); returns its length.
template <int Decimals> std::size_t writeFast(double value, const Pattern& p, char* out)
{
    constexpr std::uint64_t Scale = powerOfTen(Decimals);
    const std::uint64_t n = scaledMagnitude<Decimals>(value);
    char* o = out;
    if (n != 0 && std::signbit(value))
        *o++ = '-';
    const std::uint64_t whole = n / Scale;
    char digits[24];
    std::size_t count = 0;
    if (whole != 0)
        count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
    for (std::size_t k = count; k < p.minIntegerDigits; ++k)
        *o++ = '0';
    std::memcpy(o, digits, count);
    o += count;
    if (p.point) {
        *o++ = '.';
        if constexpr (Decimals > 0) {
            std::uint64_t fraction = n % Scale;
            for (int k = Decimals - 1; k >= 0; --k) {
                o[k] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            int keep = Decimals;
            while (keep > 0 && p.fraction[static_cast<std::size_t>(keep - 1)] == '#' && o[keep - 1] == '0')
                --keep;
            o += keep;
        }
    }
    return static_cast<std::size_t>(o - out);
}

} // namespace

std::string formatNumber(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        value = 0; // callers never pass one; a cell must still not read "inf"
    const Pattern p = readPattern(pattern);
    if (p.decimals > FastDecimals || p.minIntegerDigits > FastIntegerDigits ||
        !(std::abs(value) < FastLimit[p.decimals]))
        return formatByFullConversion(value, p);
    char buffer[64];
    std::size_t size = 0;
    switch (p.decimals) {
    case 0:
        size = writeFast<0>(value, p, buffer);
        break;
    case 1:
        size = writeFast<1>(value, p, buffer);
        break;
    case 2:
        size = writeFast<2>(value, p, buffer);
        break;
    case 3:
        size = writeFast<3>(value, p, buffer);
        break;
    case 4:
        size = writeFast<4>(value, p, buffer);
        break;
    case 5:
        size = writeFast<5>(value, p, buffer);
        break;
    case 6:
        size = writeFast<6>(value, p, buffer);
        break;
    case 7:
        size = writeFast<7>(value, p, buffer);
        break;
    default:
        size = writeFast<8>(value, p, buffer);
        break;
    }
    return std::string(buffer, size);
}

} // namespace engine
