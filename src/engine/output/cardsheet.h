#pragma once
// The range card as a file: every column's header and every row's texts as the card shows them
// (the nine, then the wind brackets, the lead and the chance of a hit), with what the card was
// made from and what its extra columns assume. One writer each for CSV and JSON, for the window's
// exports and korvane-cli's --format card-csv and card-json alike.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct CardSheet {
    std::string title;                                       // "Range card, click value 1/4 MOA"
    std::vector<std::pair<std::string, std::string>> inputs; // label and text, as the window showed them
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows; // a text per header
    std::vector<std::string> assumptions;       // a line each
};

// RFC 4180 CSV, lines ended by CsvLineEnd, every field by csvField: the title, the inputs as label
// and text, an empty line, the headers (csvHeader) and rows, an empty line, then each assumption
// as a line of one field.
std::string cardSheetCsv(const CardSheet& sheet);

// {"title":..., "inputs":[{"label":...,"text":...}], "headers":[...], "rows":[[...]],
// "assumptions":[...]}: the texts as the card shows them, a line feed at the end. Texts must be
// valid UTF-8.
std::string cardSheetJson(const CardSheet& sheet);

} // namespace engine
