#pragma once
// CSV as RFC 4180 writes it, for every table Korvane hands to other programs, shaped so that a
// spreadsheet reads every text as text and never runs one as a formula.
#include <string>
#include <string_view>

namespace engine {

// True for a number as the grid writes one: an optional "-", digits with an optional decimal
// part (or a decimal part alone, ".2500"), an optional exponent; and for the empty cell.
bool csvIsNumber(std::string_view text);

// One field. A number (csvIsNumber) stays bare, so a spreadsheet reads it as a number. Any other
// text is quoted, its quotes doubled; one that starts with a tab or a carriage return, or with
// "=", "+", "-", "@" or their full-width forms after any blanks, line breaks, no-break or
// zero-width spaces (which a spreadsheet may trim on import), gets a leading apostrophe inside the
// quotes, so it shows as typed and never runs as a formula.
std::string csvField(std::string_view text);

// A column's or an input's heading as the CSV writes it, from the text the grid or the window
// shows: one line, each run of blanks, tabs or line breaks made one blank, none at either end
// ("Distance,   yards" is "Distance, yards"). A spreadsheet shows every blank the grid would not.
std::string csvHeader(std::string_view heading);

// What ends every line of Korvane's CSV, as RFC 4180 has it.
inline constexpr std::string_view CsvLineEnd = "\r\n";

} // namespace engine
