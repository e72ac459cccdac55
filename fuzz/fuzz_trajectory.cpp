// The whole Calculate Trajectory command from fourteen arbitrary texts, as the main window runs
// it: the final-distance limit as the text is typed, then the checks, then the computation.
// Input: one line per box in TrajectoryInputs order (MuzzleVel, BallCoef, BulWt, FinDist, DistInt,
// SiteIn, SiteHt, ShootAngle, CrossWindVel, CrossWindAng, Elev, AtmPress, Temp, PBD); a missing
// line keeps the record's default. A fifteenth line starting with "," selects a comma-decimal
// user format. A sixteenth line is the range card's click: its leading number, held to the click
// bounds, makes a card in each unit; read as a typed click value it must give one within them.
// Lines 17 to 19 are the drag model ("G1", "G7", ...), the humidity and the G1 velocity bands;
// any other box of engine::Boxes follows from line 20 (fuzz::readBoxLines): lines 20 to 24 the
// powder's temperature, its reference, sensitivity and table, and the truing factors.
// Beside the form of every cell, a table holds its physics (fuzz::requireFlight) and ends short of
// its final distance only where its flight stops, saying so once.
#include "promises.h"

#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"
#include "engine/read/checks.h"

#include <algorithm>
#include <numbers>
#include <regex>

namespace {

using fuzz::require;

std::string allTexts(const engine::TrajectoryInputs& in)
{
    return fuzz::boxesText(in);
}

bool sameTexts(const engine::TrajectoryResult& a, const engine::TrajectoryResult& b)
{
    if (engine::gridRowCount(a) != engine::gridRowCount(b))
        return false;
    for (std::size_t r = 0; r < engine::gridRowCount(a); ++r)
        if (engine::gridRow(a, r) != engine::gridRow(b, r))
            return false;
    return true;
}

void checkTable(const engine::TrajectoryResult& t, const engine::TrajectoryInputs& before,
                const engine::TrajectoryInputs& after, const std::string& typed)
{
    require(t.NumRows >= 0, "the table has a row 0");
    const auto rows = static_cast<std::size_t>(t.NumRows) + 1;
    for (const auto* column :
         {&t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy, &t.TrajDrop, &t.TrajPath, &t.TrajDrift})
        require(column->size() == rows, "every column holds rows 0..NumRows", typed);
    require(engine::gridRowCount(t) == rows, "the grid holds rows 0..NumRows", typed);
    // A drag table needs no velocity table.
    require(!t.VelTable.empty() || t.model != engine::DragModel::ClosedForm,
            "the velocity table has its muzzle entry", typed);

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
    const std::regex* shapes[7] = {&integer,     &fourDecimals, &whole,      &whole,
                                   &twoDecimals, &twoDecimals,  &twoDecimals};
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < 7; ++c) {
            const std::string cell = engine::gridText(t, r, c);
            const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
            fuzz::requireCellText(cell, where.c_str());
            require(std::regex_match(cell, *shapes[c]), "a cell has its column's format",
                    where + ": \"" + cell + "\"\n" + typed);
        }

    // The physics: the bullet goes out and on in time, its energy is no debt, and the range lies
    // within the rows it reaches.
    fuzz::requireFlight(t, after.FinDist, typed);
    // Rows end short only where the flight does, and then with its one message.
    const std::optional<std::int16_t> interval = engine::roundToInt16(engine::leadingNumber(after.DistInt));
    const std::optional<std::int32_t> asked =
        interval && *interval > 0
            ? engine::roundToInt32(((engine::leadingNumber(after.FinDist) * 3) / *interval) / 3)
            : std::nullopt;
    require(t.stop.has_value() == (asked && t.NumRows < *asked),
            "a table ends short of its final distance exactly where its flight stops", typed);
    if (t.pointBlankText) {
        // "> " and the final distance as typed, or the yards where the path leaves the band.
        if (*t.pointBlankText == "> " + after.FinDist) {
            require(after.FinDist == before.FinDist,
                    "the point-blank range repeats the typed final distance");
        } else if (t.stop && t.pointBlankText->starts_with("> ")) {
            // Still inside the band at the last row reached: requireFlight has seen it names that row.
        } else {
            fuzz::requireCellText(*t.pointBlankText, "txtPBR");
            require(std::regex_match(*t.pointBlankText, integer), "the point-blank range is whole yards",
                    *t.pointBlankText);
        }
    }
    // The barometer and temperature the window shows afterwards are the ones the table used.
    require(t.AtmPress == after.AtmPress && t.Temp == after.Temp, "the rewritten boxes match the table",
            typed);
    // A box the computation rewrites holds a number of its own writing.
    if (t.AtmPress != before.AtmPress)
        fuzz::requireCellText(t.AtmPress, "rewritten barometer box", 24);
    if (t.Temp != before.Temp)
        fuzz::requireCellText(t.Temp, "rewritten temperature box", 24);
}

// The card of a table: one row per grid row, numbers in every cell and every double, angles only
// where the bullet got to, within a quarter turn, and clicks that are the angle's nearest count.
void checkCard(const engine::TrajectoryResult& t, const engine::ClickValue& click, const std::string& typed)
{
    const std::vector<engine::RangeCardRow> card = engine::RangeCard(t, click);
    require(card.size() == engine::gridRowCount(t), "the card holds a row per grid row", typed);
    static const std::regex twoDecimals(R"(-?(0|[1-9][0-9]*)\.[0-9]{2})");
    static const std::regex angle(R"((-?(0|[1-9][0-9]*)\.[0-9]{2})?)");
    static const std::regex upDown(R"((0|[1-9][0-9]* [UD])?)");
    static const std::regex leftRight(R"((0|[1-9][0-9]* [LR])?)");
    const std::regex* shapes[9] = {nullptr,      &twoDecimals, &angle, &angle,    &upDown,
                                   &twoDecimals, &angle,       &angle, &leftRight};
    const double quarterTurn = click.unit == engine::AngleUnit::MOA ? 5400 : 500 * std::numbers::pi;
    for (std::size_t k = 0; k < card.size(); ++k) {
        const engine::RangeCardRow& row = card[k];
        const std::string where = "card row " + std::to_string(k);
        require(row.distance == engine::gridText(t, k, 0), "a card row has its grid row's distance",
                where + "\n" + typed);
        const bool reached = t.TrajDist[k] > 0;
        for (const engine::Correction* c : {&row.comeUp, &row.windHold}) {
            fuzz::requireFinite(c->inches, "card inches");
            fuzz::requireFinite(c->moa, "card MOA");
            fuzz::requireFinite(c->mil, "card MIL");
            require(c->moa.has_value() == reached && c->mil.has_value() == reached &&
                        c->clicks.has_value() == reached,
                    "a card row has angles and clicks exactly where the bullet got to", where + "\n" + typed);
            if (!reached)
                continue;
            const double a = click.unit == engine::AngleUnit::MOA ? *c->moa : *c->mil;
            require(std::abs(a) <= quarterTurn * (1 + 1e-12), "an angle lies within a quarter turn", where);
            require(std::abs(static_cast<double>(*c->clicks) - a / click.amount) <= 0.5 + 1e-9,
                    "the clicks are the angle's nearest count", where + "\n" + typed);
        }
        const engine::RangeCardCells cells = engine::rangeCardCells(row);
        for (std::size_t c = 1; c < cells.size(); ++c) {
            const std::string cellWhere = where + " column " + std::to_string(c);
            fuzz::requireCellText(cells[c], cellWhere.c_str());
            require(std::regex_match(cells[c], *shapes[c]), "a card cell has its column's format",
                    cellWhere + ": \"" + cells[c] + "\"\n" + typed);
            require(cells[c] != "-0.00", "no card cell reads -0.00", cellWhere);
        }
    }
}

// Both units at the click the input asks for, held to the bounds.
void checkCards(const engine::TrajectoryResult& t, double amount, const std::string& typed)
{
    for (const engine::AngleUnit unit : {engine::AngleUnit::MOA, engine::AngleUnit::MIL})
        checkCard(t, engine::ClickValue{amount, unit}, typed);
}

// A click value as the command line reads it: within the bounds, and what the card shows as its
// title reads back as the same click.
void checkClickText(const std::string& text)
{
    const std::optional<engine::ClickValue> click = engine::parseClickValue(text);
    if (!click)
        return;
    require(std::isfinite(click->amount) && click->amount >= engine::MinClickAmount &&
                click->amount <= engine::MaxClickAmount,
            "a click value read lies within the bounds", text);
    const std::string shown = engine::clickValueText(*click);
    fuzz::requireCellText(shown, "click value text", 24);
    const std::optional<engine::ClickValue> again = engine::parseClickValue(shown);
    require(again && again->unit == click->unit &&
                std::abs(again->amount - click->amount) <= 1e-14 * click->amount,
            "a click value's text reads back as the same click", text + " -> " + shown);
}

// Beside a table only the corrections the window tells about may stand, each matching its box,
// and the one message of a table that ends short.
void checkCorrections(const engine::CalculateCommandOutcome& outcome, const std::string& typed)
{
    static const std::string sightIn = "Site in distance must be a multiple of\nTable Interval. Changing to ";
    const engine::TrajectoryResult& t = *outcome.table;
    const std::optional<engine::Message> end =
        t.stop ? std::optional(engine::tableEndMessage(*t.stop, t.TrajDist.back(), engine::Units::Imperial))
               : std::nullopt;
    require(!end || std::count(outcome.messages.begin(), outcome.messages.end(), *end) == 1,
            "a table that ends short says so once", typed);
    for (const auto& m : outcome.messages) {
        if (end && m == *end) {
            continue;
        } else if (m.text == "Maximum Muzzle Velocity=4400 ft/s") {
            require(outcome.inputs.MuzzleVel == "4400", "the 4400 message leaves 4400 in the box", typed);
        } else if (m.text.starts_with(sightIn)) {
            std::string shown = m.text.substr(sightIn.size());
            require(shown.starts_with(' ') || shown.starts_with('-'),
                    "the corrected distance stands after a blank", m.text);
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
    fuzz::readBoxLines(typed, lines);
    engine::NumberFormat format;
    if (lines.size() > 14 && lines[14].starts_with(','))
        format = engine::NumberFormat{",", "."};
    double clickAmount = engine::ClickValue{}.amount;
    if (lines.size() > 15) {
        clickAmount =
            std::clamp(engine::leadingNumber(lines[15]), engine::MinClickAmount, engine::MaxClickAmount);
        checkClickText(lines[15]);
    }
    if (lines.size() > 16)
        typed.DragModel = lines[16];
    if (lines.size() > 17)
        typed.Humidity = lines[17];
    if (lines.size() > 18)
        typed.BCBands = lines[18];

    // The final-distance box corrects itself as it is typed, before any command runs.
    engine::TrajectoryInputs boxes = typed;
    const auto limit = engine::FinalDistanceLimit(boxes.FinDist, format);
    require(limit.message.has_value() == limit.correctedText.has_value(),
            "the final-distance limit corrects exactly when it tells");
    if (limit.correctedText) {
        boxes.FinDist = *limit.correctedText;
        require(!engine::FinalDistanceLimit(boxes.FinDist, format).message,
                "the corrected final distance passes");
    }
    const std::string texts = allTexts(boxes);

    const auto outcome = engine::CalculateTrajectoryCommand(boxes, format);
    fuzz::requireMessages(outcome.messages, texts);
    if (!outcome.table)
        require(!outcome.messages.empty(), "a refused input yields a message", texts);
    else {
        checkTable(*outcome.table, boxes, outcome.inputs, texts);
        checkCards(*outcome.table, clickAmount, texts);
        checkCorrections(outcome, texts);
    }

    // The same boxes give the same answer: nothing depends on what was left in memory.
    const auto again = engine::CalculateTrajectoryCommand(boxes, format);
    require(again.messages == outcome.messages && again.inputs == outcome.inputs &&
                again.table.has_value() == outcome.table.has_value() &&
                (!again.table || sameTexts(*again.table, *outcome.table)),
            "the command is deterministic", texts);

    // The engine itself, reached without the window's limit (the command-line tool's road), must
    // still never crash and never hand out a NaN.
    if (limit.correctedText) {
        const auto raw = engine::CalculateTrajectoryCommand(typed, format);
        const std::string rawTexts = allTexts(typed);
        fuzz::requireMessages(raw.messages, rawTexts);
        if (!raw.table)
            require(!raw.messages.empty(), "a refused input yields a message", rawTexts);
        else {
            checkTable(*raw.table, typed, raw.inputs, rawTexts);
            checkCards(*raw.table, clickAmount, rawTexts);
        }
    }
    return 0;
}
