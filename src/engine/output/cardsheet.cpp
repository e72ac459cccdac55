#include "engine/output/cardsheet.h"

#include "engine/files/json.h"
#include "engine/output/csv.h"

namespace engine {

std::string cardSheetCsv(const CardSheet& sheet)
{
    std::string out;
    auto line = [&out](const std::vector<std::string>& fields) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            out += (k ? "," : "") + csvField(fields[k]);
        out += CsvLineEnd;
    };
    line({sheet.title});
    for (const auto& [label, text] : sheet.inputs)
        line({csvHeader(label), text});
    out += CsvLineEnd;
    std::vector<std::string> headers;
    for (const std::string& h : sheet.headers)
        headers.push_back(csvHeader(h));
    line(headers);
    for (const std::vector<std::string>& row : sheet.rows)
        line(row);
    if (!sheet.assumptions.empty())
        out += CsvLineEnd;
    for (const std::string& a : sheet.assumptions)
        line({a});
    return out;
}

std::string cardSheetJson(const CardSheet& sheet)
{
    auto texts = [](const std::vector<std::string>& list) {
        std::string out = "[";
        for (std::size_t k = 0; k < list.size(); ++k)
            out += (k ? "," : "") + jsonQuote(list[k]);
        return out + "]";
    };
    std::string out = "{\"title\":" + jsonQuote(sheet.title) + ",\"inputs\":[";
    for (std::size_t k = 0; k < sheet.inputs.size(); ++k)
        out += std::string(k ? "," : "") + "{\"label\":" + jsonQuote(sheet.inputs[k].first) +
               ",\"text\":" + jsonQuote(sheet.inputs[k].second) + "}";
    out += "],\"headers\":" + texts(sheet.headers) + ",\"rows\":[";
    for (std::size_t k = 0; k < sheet.rows.size(); ++k)
        out += (k ? "," : "") + texts(sheet.rows[k]);
    return out + "],\"assumptions\":" + texts(sheet.assumptions) + "}\n";
}

} // namespace engine
