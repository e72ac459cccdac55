#pragma once
// How a box's text becomes a number and a number becomes a cell's text.
// Every window, the report, the graph and korvane-cli read and write through these rules only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The user's number format (the windows pass the system locale's); the default is the C format
// that rifle files, settings, hand-overs between windows and korvane-cli hold numbers in.
// Each mark is one character in UTF-8: fr_FR groups with U+202F, ru_RU with U+00A0.
struct NumberFormat {
    std::string decimal = ".";
    std::string group = ","; // empty, or the same as decimal: no grouping
};

// The number formed by the longest leading part of the text that reads as a number
// (leading blanks skipped, `format`'s decimal mark the only one, a group mark ending it); 0 when
// there is none. Never fails. "29,92" reads 29 in C and 29.92 in de_DE; "2700 fps" reads 2700.
double leadingNumber(std::string_view text, const NumberFormat& format = {});

// A leading-number reading and whether the text is wholly that number: nothing left over or
// skipped inside it, or its strict reading in `format` is the same number. "29,92" reads as 29
// and is not whole in C; a window marks such a box so the user sees what was read.
struct LeadingReading {
    double value = 0;
    bool whole = false;
};
LeadingReading readLeading(std::string_view text, const NumberFormat& format = {});

// What a box so read is told when its text is not whole: "Barometer, in Hg: read as 29", the
// label as the user reads it and the value in the general decimal form.
std::string readingNote(std::string_view label, double value);

// The number the whole text reads as (blanks around it allowed, sign, one decimal mark,
// exponent); nullopt when it is not a number. A group mark stands only between groups of
// exactly three digits before the decimal mark ("1,234,567.5"; "1,5" is no number). Where the
// group mark is a blank, any blank (U+0020, U+00A0, U+2009, U+202F) serves as one.
std::optional<double> strictNumber(std::string_view text, const NumberFormat& format = {});

// A figure inside a list a file or the command line holds ("20:2650,70:2700"): strictNumber in the
// C format, and finite; nullopt otherwise.
std::optional<double> listNumber(std::string_view text);

// How `format` writes numbers, for a message that says what a box must hold:
// the decimal mark is "." and "," stands only between groups of three digits.
std::string numberFormatRule(const NumberFormat& format);

// Nearest whole number, halves to the even neighbour; nullopt on overflow.
std::optional<std::int16_t> roundToInt16(double value);
std::optional<std::int32_t> roundToInt32(double value);

// 16-bit arithmetic; nullopt when the result leaves -32768..32767.
std::optional<std::int16_t> add16(std::int16_t a, std::int16_t b);
std::optional<std::int16_t> mul16(std::int16_t a, std::int16_t b);

// General decimal text: at most 15 significant digits, trailing zeros dropped, `format`'s decimal
// mark, no group marks, no leading blank.
std::string generalText(double value, const NumberFormat& format = {});

// A plain decimal written with "." ("29.555", "1.5E+20") in `format`'s decimal mark.
std::string decimalIn(std::string plain, const NumberFormat& format);

// A box's text carried from one number format to another (the user's to the C format of files
// and hand-overs, and back), so that it reads there as the same number by its box's rule. In a
// box read strictly (`strict`) a number becomes that number in `to`, its digits as typed and no
// group marks ("1.234,5" in de_DE is "1234.5" in C). Any other text keeps its characters but for
// the two decimal marks, which trade places: "29,92 inHg" in de_DE is "29.92 inHg" in C, and
// "29.92", read as 29 in de_DE, is "29,92", read as 29 in C. Unchanged between equal formats.
// (Where a format's group mark is a blank, a text the other refuses, "1 234", may be a number.)
std::string textInFormat(std::string_view text, const NumberFormat& from, const NumberFormat& to,
                         bool strict = false);

// Widest text (characters) a table cell or result box may hold; a computation whose result would
// be wider refuses it like a non-number.
inline constexpr std::size_t MaxCellChars = 15;

// Format patterns "0.0000", "0.00", "#", "####", "#0", "#.0000", "#.###" (halves away from zero).
// A value that shows as zero is written without a minus sign.
std::string formatNumber(double value, std::string_view pattern);

} // namespace engine
