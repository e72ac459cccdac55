// The whole Calculate Trajectory command from fourteen arbitrary texts, as the main window runs
// it: the final-distance limit as the text is typed, then the checks, then the computation.
// Input: one line per box in TrajectoryInputs order (MuzzleVel, BallCoef, BulWt, FinDist, DistInt,
// SiteIn, SiteHt, ShootAngle, CrossWindVel, CrossWindAng, Elev, AtmPress, Temp, PBD); a missing
// line keeps the record's default. A fifteenth line starting with "," selects a comma-decimal
// user format.
#include "promises.h"

#include "engine/checks.h"
#include "engine/trajectory.h"

#include <regex>

namespace {

using fuzz::field;
using fuzz::require;

std::string allTexts(const engine::TrajectoryInputs& in)
{
    std::string all;
    auto copy = in;
    for (std::size_t k = 0; k < 14; ++k)
        all += *field(copy, k) + "\n";
    return all;
}

void checkTable(const engine::TrajectoryResult& t, const engine::TrajectoryInputs& before,
                const engine::TrajectoryInputs& after, const std::string& typed)
{
    require(t.NumRows >= 0, "the table has a row 0");
    const auto rows = static_cast<std::size_t>(t.NumRows) + 1;
    for (const auto* column : {&t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy, &t.TrajDrop, &t.TrajPath,
                               &t.TrajDrift})
        require(column->size() == rows, "every column holds rows 0..NumRows", typed);
    require(t.grid.size() == rows, "the grid holds rows 0..NumRows", typed);
    require(!t.VelTable.empty(), "the velocity table has its muzzle entry", typed);

    fuzz::requireFinite(t.VelTable, "VelTable");
    fuzz::requireFinite(t.TrajDist, "TrajDist");
    fuzz::requireFinite(t.TrajTime, "TrajTime");
    fuzz::requireFinite(t.TrajVel, "TrajVel");
    fuzz::requireFinite(t.TrajEnergy, "TrajEnergy");
    fuzz::requireFinite(t.TrajDrop, "TrajDrop");
    fuzz::requireFinite(t.TrajPath, "TrajPath");
    fuzz::requireFinite(t.TrajDrift, "TrajDrift");

    static const std::regex integer(R"(-?(0|[1-9][0-9]*))");
    static const std::regex fourDecimals(R"(-?(0|[1-9][0-9]*)\.[0-9]{4})");
    static const std::regex whole(R"((-?[1-9][0-9]*)?)");
    static const std::regex twoDecimals(R"(-?(0|[1-9][0-9]*)\.[0-9]{2})");
    const std::regex* shapes[7] = {&integer, &fourDecimals, &whole, &whole, &twoDecimals, &twoDecimals, &twoDecimals};
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < 7; ++c) {
            const std::string& cell = t.grid[r][c];
            const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
            fuzz::requireCellText(cell, where.c_str());
            require(std::regex_match(cell, *shapes[c]), "a cell has its column's format",
                    where + ": \"" + cell + "\"\n" + typed);
        }

    if (t.txtPBR) {
        // "> " and the final distance as typed, or the yards where the path leaves the band.
        if (*t.txtPBR == "> " + after.FinDist) {
            require(after.FinDist == before.FinDist, "the point-blank range repeats the typed final distance");
        } else {
            fuzz::requireCellText(*t.txtPBR, "txtPBR");
            require(std::regex_match(*t.txtPBR, integer), "the point-blank range is whole yards", *t.txtPBR);
        }
    }
    // The barometer and temperature the window shows afterwards are the ones the table used.
    require(t.AtmPress == after.AtmPress && t.Temp == after.Temp, "the rewritten boxes match the table", typed);
    // A box the computation rewrites holds a number of its own writing.
    if (t.AtmPress != before.AtmPress)
        fuzz::requireCellText(t.AtmPress, "rewritten barometer box", 24);
    if (t.Temp != before.Temp)
        fuzz::requireCellText(t.Temp, "rewritten temperature box", 24);
}

// Beside a table only the corrections the window tells about may stand, each matching its box.
void checkCorrections(const engine::CalculateCommandOutcome& outcome, const std::string& typed)
{
    static const std::string sightIn = "Site in distance must be a multiple of\nTable Interval. Changing to ";
    for (const auto& m : outcome.messages) {
        if (m.text == "Maximum Muzzle Velocity=4400 ft/s") {
            require(outcome.inputs.MuzzleVel == "4400", "the 4400 message leaves 4400 in the box", typed);
        } else if (m.text.starts_with(sightIn)) {
            std::string shown = m.text.substr(sightIn.size());
            require(shown.starts_with(' ') || shown.starts_with('-'), "the corrected distance stands after a blank",
                    m.text);
            if (shown.starts_with(' '))
                shown.erase(0, 1);
            require(shown == outcome.inputs.SiteIn, "the sight-in message names the distance put in the box",
                    m.text + "\n" + typed);
            fuzz::requireCellText(shown, "corrected sight-in distance");
        } else {
            fuzz::broken("beside a table stand only the corrections", m.text + "\n" + typed);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 20000)
        return 0;
    const auto lines = fuzz::splitLines(data, size);
    engine::TrajectoryInputs typed;
    for (std::size_t k = 0; k < 14 && k < lines.size(); ++k)
        *field(typed, k) = lines[k];
    engine::NumberFormat format;
    if (lines.size() > 14 && lines[14].starts_with(','))
        format = engine::NumberFormat{',', '.'};

    // The final-distance box corrects itself as it is typed, before any command runs.
    engine::TrajectoryInputs boxes = typed;
    const auto limit = engine::FinalDistanceLimit(boxes.FinDist);
    require(limit.message.has_value() == limit.correctedText.has_value(),
            "the final-distance limit corrects exactly when it tells");
    if (limit.correctedText) {
        boxes.FinDist = *limit.correctedText;
        require(!engine::FinalDistanceLimit(boxes.FinDist).message, "the corrected final distance passes");
    }
    const std::string texts = allTexts(boxes);

    const auto outcome = engine::CalculateTrajectoryCommand(boxes, format);
    fuzz::requireMessages(outcome.messages, texts);
    if (!outcome.table)
        require(!outcome.messages.empty(), "a refused input yields a message", texts);
    else {
        checkTable(*outcome.table, boxes, outcome.inputs, texts);
        checkCorrections(outcome, texts);
    }

    // The same boxes give the same answer: nothing depends on what was left in memory.
    const auto again = engine::CalculateTrajectoryCommand(boxes, format);
    require(again.messages == outcome.messages && again.inputs == outcome.inputs &&
                again.table.has_value() == outcome.table.has_value() &&
                (!again.table || again.table->grid == outcome.table->grid),
            "the command is deterministic", texts);

    // The engine itself, reached without the window's limit (the command-line tool's road), must
    // still never crash and never hand out a NaN.
    if (limit.correctedText) {
        const auto raw = engine::CalculateTrajectoryCommand(typed, format);
        const std::string rawTexts = allTexts(typed);
        fuzz::requireMessages(raw.messages, rawTexts);
        if (!raw.table)
            require(!raw.messages.empty(), "a refused input yields a message", rawTexts);
        else
            checkTable(*raw.table, typed, raw.inputs, rawTexts);
    }
    return 0;
}
