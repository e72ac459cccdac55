#pragma once
// What every fuzz target holds the program to, and how a fuzz input becomes the boxes' texts.
// A broken promise prints what broke and aborts, so libFuzzer keeps the input as a finding.
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/read/boxes.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Widest text a grid or result cell may hold and still fit its column.
inline constexpr std::size_t MaxCellChars = 15;

// A fuzz input's lines 1 to 14 are the boxes of engine::RecordOrder (the kept corpus's), lines 17
// to 19 the Ballistics Model tab's three where a target reads them, and every other box of
// engine::Boxes follows from line 20 in the table's order: a box added to the table is fuzzed
// without a word here, and the seeds keep their meaning.
inline constexpr std::size_t LaterBoxesLine = 19; // line 20, counted from 0
constexpr bool onItsOwnLine(engine::BoxId id)
{
    for (const engine::BoxId k : engine::RecordOrder)
        if (k == id)
            return true;
    return id == engine::BoxId::DragModel || id == engine::BoxId::Humidity || id == engine::BoxId::BCBands;
}

// The record's boxes from the lines that hold them: RecordOrder's and the later ones.
inline void readBoxLines(engine::TrajectoryInputs& in, const std::vector<std::string>& lines)
{
    for (std::size_t k = 0; k < engine::RecordOrder.size() && k < lines.size(); ++k)
        in.*engine::box(engine::RecordOrder[k]).field = lines[k];
    std::size_t line = LaterBoxesLine;
    for (const engine::BoxRow& b : engine::Boxes)
        if (!onItsOwnLine(b.id) && line < lines.size())
            in.*b.field = lines[line++];
}

// Every box's text after its key, a line each, for a broken promise's detail.
inline std::string boxesText(const engine::TrajectoryInputs& in)
{
    std::string all;
    for (const engine::BoxRow& b : engine::Boxes)
        all += std::string(b.key) + " " + in.*b.field + "\n";
    return all;
}

[[noreturn]] inline void broken(const char* promise, std::string_view detail = {})
{
    std::fprintf(stderr, "\nBROKEN PROMISE: %s\n  %.*s\n", promise, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void require(bool ok, const char* promise, std::string_view detail = {})
{
    if (!ok)
        broken(promise, detail);
}

inline bool containsNoCase(std::string_view text, std::string_view word)
{
    if (word.size() > text.size())
        return false;
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == word[k])
            ++k;
        if (k == word.size())
            return true;
    }
    return false;
}

inline void requireFinite(double value, const char* what)
{
    if (!std::isfinite(value))
        broken("no NaN or infinity in an output value", what);
}

// An absent value is no number to check.
inline void requireFinite(const std::optional<double>& value, const char* what)
{
    if (value)
        requireFinite(*value, what);
}

inline void requireFinite(const std::vector<double>& values, const char* what)
{
    for (double v : values)
        requireFinite(v, what);
}

// A text the program writes for a number: never "nan" or "inf", never wider than its column.
inline void requireCellText(std::string_view text, const char* what, std::size_t width = MaxCellChars)
{
    if (containsNoCase(text, "nan") || containsNoCase(text, "inf"))
        broken("no NaN or infinity in a cell text", std::string(what) + ": \"" + std::string(text) + "\"");
    if (text.size() > width)
        broken("every cell text fits its column", std::string(what) + ": \"" + std::string(text) + "\"");
}

// A message the user reads: not empty, and no "nan"/"inf" the user did not type.
inline void requireMessages(const engine::Messages& messages, std::string_view typed)
{
    for (const auto& m : messages) {
        require(!m.text.empty(), "every message says something");
        for (std::string_view word : {"nan", "inf"})
            if (containsNoCase(m.text, word) && !containsNoCase(typed, word))
                broken("no NaN or infinity in a message", m.text);
    }
}

// A table's physics, beyond its form: from the muzzle (row 0 at distance 0) every row lies further
// out and later than the one before it, so no row after the first lies at 0; no energy is below
// 0; and a point-blank range in figures is not beyond the last row. `distance` and `pointBlank`
// in one unit, rounded to whole units as the range is.
inline void requireFlight(const std::vector<double>& distance, const std::vector<double>& time,
                          const std::vector<double>& energy, std::optional<double> pointBlank,
                          std::string_view typed)
{
    const std::string where(typed);
    require(!distance.empty() && distance[0] == 0 && !time.empty() && time[0] == 0,
            "a table starts at the muzzle", where);
    for (std::size_t k = 1; k < distance.size(); ++k) {
        const std::string row = "row " + std::to_string(k) + "\n" + where;
        require(distance[k] > distance[k - 1], "distance increases row by row", row);
        require(k >= time.size() || time[k] > time[k - 1], "time increases row by row", row);
    }
    for (double e : energy)
        require(!(e < 0), "no energy is below 0", where);
    if (pointBlank)
        require(*pointBlank <= std::round(distance.back()),
                "the point-blank range is not beyond the last row",
                std::to_string(*pointBlank) + " beyond " + std::to_string(distance.back()) + "\n" + where);
}

// The same of a table the engine gave, in yards; its "> " range names its last row when the flight
// stopped short of the final distance (`finalDistance`, as typed, otherwise).
inline void requireFlight(const engine::TrajectoryResult& t, const std::string& finalDistance,
                          std::string_view typed)
{
    std::vector<double> yards;
    for (double feet : t.TrajDist)
        yards.push_back(feet / 3);
    std::optional<double> pointBlank;
    if (t.pointBlankText && !t.pointBlankText->starts_with("> "))
        pointBlank = std::stod(*t.pointBlankText);
    requireFlight(yards, t.TrajTime, t.TrajEnergy, pointBlank, typed);
    if (t.pointBlankText && t.pointBlankText->starts_with("> ")) {
        const std::string beyond = t.pointBlankText->substr(2);
        const std::string last = engine::gridText(t, engine::gridRowCount(t) - 1, 0, engine::Units::Imperial);
        require(beyond == (t.stop ? last : finalDistance),
                "a table that stops short is judged on its rows, one that does not on the final distance",
                *t.pointBlankText + " with the last row " + last + "\n" + std::string(typed));
    }
}

// The fuzz input as lines: line k is the text of box k; a missing line keeps `fallback`.
inline std::vector<std::string> splitLines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}

} // namespace fuzz
