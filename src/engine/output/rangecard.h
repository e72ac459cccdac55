#pragma once
// The range card: for every row of a table, what to dial on the scope for the height (come-up)
// and what to hold for the wind, in inches, true minutes of angle, milliradians and whole clicks
// of the turret. Beside the table's rows a card may hold the shooter's own distances, the hold
// for a few wind speeds and the lead for a crossing target; those are flown afresh by the
// engine through cardFlight alone, never interpolated.
#include "engine/output/columns.h"
#include "engine/output/hit.h"
#include "engine/read/units.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AngleUnit { MOA, MIL };

// One click of the scope's turrets: `amount` of `unit`.
struct ClickValue {
    double amount = 0.25;
    AngleUnit unit = AngleUnit::MOA;
};

// Smallest and largest click a card accepts, in either unit; finer or coarser turrets do not exist,
// and the bounds keep every click count a short whole number.
inline constexpr double MinClickAmount = 0.01;
inline constexpr double MaxClickAmount = 10;

// The text of a click amount alone ("0.25", "1/4", " .1 ", " 1 / 8 ") read by the strict number
// rules, a fraction of two whole numbers allowed; nullopt when it is no number within the bounds
// above. Grouping separators are refused: no click reaches a thousand, and "0,1" must not read as 1.
std::optional<double> parseClickAmount(std::string_view text, NumberFormat format = {});

// A click with its unit, as the command line takes it: "0.25MOA", "1/4 moa", "0.1MIL", "0.1 mil",
// "0.1 mrad" (unit letters in any case, blanks allowed around and between; "." is the decimal
// point). nullopt when it is not one.
std::optional<ClickValue> parseClickValue(std::string_view text);

// "1/4 MOA", "1/8 MOA", "1/2 MOA", "1/3 MOA", "0.1 MIL": eighths, quarters, thirds and halves of a
// minute show as the fractions turrets are marked with, everything else as a decimal.
std::string clickValueText(const ClickValue& click);

// The angle under which `inches` (up or sideways, signed) is seen at `yards` (above 0), in true
// minutes of angle (1 MOA is 1.047 in at 100 yd) and in milliradians (1 MIL is 3.6 in at 100 yd).
// 0 when yards is not above 0 or either value is not finite.
double inchesToMOA(double inches, double yards);
double inchesToMIL(double inches, double yards);

// Whole clicks of `click` for an angle in the click's unit, halves away from zero; nullopt when the
// angle is not finite or the click amount lies outside MinClickAmount..MaxClickAmount.
std::optional<std::int64_t> clickCount(double angle, const ClickValue& click);

// One correction of a row: signed, positive up for the come-up and right for the wind hold.
struct Correction {
    double inches = 0;
    // No angle exists at the muzzle (distance 0), nor clicks: these are then empty.
    std::optional<double> moa;
    std::optional<double> mil;
    std::optional<std::int64_t> clicks; // whole clicks of the card's click value, halves away from 0

    bool operator==(const Correction&) const = default;
};

struct RangeCardRow {
    std::string distance; // the grid's distance text, whole yards
    Correction comeUp;    // minus the distance from the line of sight
    Correction windHold;  // minus the drift
    // Minus the drift in each wind bracket's wind; no angle where that flight has no such row.
    std::vector<Correction> brackets = {};
    // How far ahead of a crossing target to hold (always positive); nullopt: the card has no lead.
    std::optional<Correction> lead = std::nullopt;
    // The wind's own hold, without the rifle's drift in still air (the spin and the turning
    // Earth): what to dial for a called wind, beside windHold's whole. nullopt: no such drift.
    std::optional<Correction> windOnly = std::nullopt;
    // The chance of a hit at the row's distance; nullopt: the card has no such column.
    struct HitCell {
        std::optional<double> chance; // nullopt: none drawn at this distance
        bool operator==(const HitCell&) const = default;
    };
    std::optional<HitCell> hit = std::nullopt;

    bool operator==(const RangeCardRow&) const = default;
};

// One row per row of the table (0..NumRows), in order. A click outside the bounds gives no clicks.
std::vector<RangeCardRow> RangeCard(const TrajectoryResult& table, const ClickValue& click);
// How many rows RangeCard gives, and one of them (row below that count), made alone.
std::size_t rangeCardRowCount(const TrajectoryResult& table);
RangeCardRow rangeCardRow(const TrajectoryResult& table, std::size_t row, const ClickValue& click);
// For each of the card's columns, the rows of its least and greatest number, in imperial or
// metric alike: its widest text (rangeCardText or metricRangeCardText) is one of theirs. Only the
// first rowLimit rows count.
std::vector<ExtremeRows> rangeCardExtremeRows(const TrajectoryResult& table, const ClickValue& click,
                                              std::size_t rowLimit);

// A card's rows at 0, step, 2 step ... yards, whatever the table's interval.
// ---- The card's own boxes --------------------------------------------------------------------

// What the shooter types for the card beside the click value, as typed: in the user's number
// format in the window, in the C format in rifle files, the settings and korvane-cli; in the
// card's units (yards and mph, or metres and m/s).
struct CardInputs {
    std::string CardRanges;   // the distances of the day; empty: none
    std::string WindBrackets; // wind speeds for columns of hold; empty: none
    std::string TargetSpeed;  // a crossing target's speed; empty or 0: no lead
    bool operator==(const CardInputs&) const = default;
};

enum class CardBoxId { CardRanges, WindBrackets, TargetSpeed };

// One of the card's boxes, described once for the tab, the rifle file, the settings, korvane-cli
// and the exported card.
struct CardBoxRow {
    CardBoxId id;
    const char* key; // korvane-cli's option, the rifle file's member, the settings' key: never renamed
    std::string CardInputs::*field;
    const char* label; // as the tab shows it, imperial and metric
    const char* metricLabel;
    const char* defaultText; // in the C format
    const char* metricDefault;
    std::size_t most; // numbers the box holds at most
    bool whole;       // whole numbers only
    double least;     // in either units
    double max;       // imperial
    double metricMax;
    double (*toMetric)(double);
    double (*toImperial)(double);
    int decimals;     // a converted figure is rounded to these
    const char* what; // what the numbers are, for the refusal: "whole distances"
    const char* unit; // after the limits in the refusal: "yards", "m"
    const char* metricUnit;
};

inline constexpr std::size_t MaxCardRanges = 30;
inline constexpr std::size_t MaxWindBrackets = 3;

namespace cardspecs {
inline double metresFromYards(double yd)
{
    return units::metresFromYards(yd);
}
inline double yardsFromMetres(double m)
{
    return units::yardsFromMetres(m);
}
inline double msFromMph(double mph)
{
    return units::metresPerSecondFromMph(mph);
}
inline double mphFromMs(double ms)
{
    return units::mphFromMetresPerSecond(ms);
}
} // namespace cardspecs

// The farthest card range: the main window's 2000 yards, and its metric limit in whole metres.
inline constexpr std::array<CardBoxRow, 3> CardBoxes = {{
    {CardBoxId::CardRanges, "CardRanges", &CardInputs::CardRanges, "Card ranges, yds", "Card ranges, m", "",
     "", MaxCardRanges, true, 1, 2000, 1828, cardspecs::metresFromYards, cardspecs::yardsFromMetres, 0,
     "whole distances", "yards", "m"},
    {CardBoxId::WindBrackets, "WindBrackets", &CardInputs::WindBrackets, "Wind brackets, mph",
     "Wind brackets, m/s", "5, 10, 15", "2, 4, 6", MaxWindBrackets, false, 0, 50, 22, cardspecs::msFromMph,
     cardspecs::mphFromMs, 1, "wind speeds", "mph", "m/s"},
    {CardBoxId::TargetSpeed, "TargetSpeed", &CardInputs::TargetSpeed, "Target speed, mph",
     "Target speed, m/s", "", "", 1, false, 0, 50, 22, cardspecs::msFromMph, cardspecs::mphFromMs, 1,
     "a speed", "mph", "m/s"},
}};

constexpr bool cardBoxesInOrder()
{
    for (std::size_t i = 0; i < CardBoxes.size(); ++i)
        if (static_cast<std::size_t>(CardBoxes[i].id) != i)
            return false;
    return true;
}
static_assert(cardBoxesInOrder(), "CardBoxes must follow CardBoxId");

inline const CardBoxRow& cardBox(CardBoxId id)
{
    return CardBoxes[static_cast<std::size_t>(id)];
}

// The walking and running target speeds the tab offers, in mph and in m/s.
struct TargetPreset {
    const char* name; // "Walking"
    double mph;
    double metresPerSecond;
};
inline constexpr std::array<TargetPreset, 2> TargetPresets = {{{"Walking", 3, 1.3}, {"Running", 8, 3.6}}};

// The boxes before anything is typed, in the C format.
CardInputs cardDefaults(Units units);

// A box's label in `units`.
const char* cardBoxLabel(const CardBoxRow& box, Units units);

// The one message a box that does not read gets, naming it: `"Card ranges, yds" must hold up to 30
// whole distances from 1 to 2000 yards, apart by commas.` (semicolons where the comma is the
// format's decimal mark).
std::string cardBoxRefusal(const CardBoxRow& box, Units units, const NumberFormat& format = {});

// The card's boxes read, in the card's units.
struct CardReading {
    std::vector<double> ranges;        // ascending, each once
    std::vector<double> brackets;      // in the order typed
    std::optional<double> targetSpeed; // nullopt: no lead (the box empty or 0)
};

struct CardReadingOutcome {
    std::optional<CardReading> reading; // nullopt: refused
    std::optional<CardBoxId> refused;   // the box the message names
    Messages messages;                  // the refusal's one warning
};

// Reads every box in `format`: numbers apart by blanks, semicolons or, where the comma is not the
// decimal mark, commas; each a whole number in the format, no group marks, within the box's
// bounds in `units`; at most the box's count. The first box that does not read is refused.
CardReadingOutcome readCardInputs(const CardInputs& inputs, Units units, const NumberFormat& format = {});

// The numbers of a box that reads, written in `format`, apart by ", " (or "; " where the comma is
// the decimal mark).
std::string cardListText(const std::vector<double>& numbers, const NumberFormat& format = {});

// The boxes carried between number formats, each number the same; a text that does not read keeps
// its characters but for the decimal marks, as textInFormat does.
CardInputs cardInputsInFormat(const CardInputs& inputs, const NumberFormat& from, const NumberFormat& to);

// The boxes in `to` units: each number converted and rounded (whole yards or metres, speeds to 0.1);
// a box at its default takes the other units' default; a box that does not read keeps its text.
CardInputs convertCardInputs(const CardInputs& inputs, Units from, Units to, const NumberFormat& format = {});

// ---- Rows flown for the card ----------------------------------------------------------------

// The one place the card asks the engine for a flight: the boxes read (`shot`) with, when
// `windFromRightMph` is given, their crosswind replaced by a full-value wind of that speed from the
// right (270°); the table at the shot's interval when `rowFeet` is empty, otherwise the rows at
// `rowFeet` exactly (ascending, above 0, at most 6000 ft). nullopt when the engine refuses.
std::optional<TrajectoryResult> cardFlight(Shot shot, const std::vector<double>& rowFeet,
                                           std::optional<double> windFromRightMph);

// How a card's rows are made from the boxes, so that a bracket's wind makes the same rows.
struct CardRowPlan {
    Shot shot; // the boxes read; its interval is the table's
    // The table's rows when they lie at exact distances (a metric table's); empty: at the interval.
    std::vector<double> tableFeet;
    std::size_t every = 1; // every n-th row of that table, none beyond lastFeet
    double lastFeet = std::numeric_limits<double>::infinity();
    // Instead: rows at these distances (ascending), the table's own rows where it has them.
    std::vector<double> listFeet;
};

// The rows `plan` makes, in the wind given (nullopt: the boxes' own). A listed distance the flight
// does not reach, and all after it, is left out (the result's `stop` says why).
std::optional<TrajectoryResult> cardRows(const CardRowPlan& plan,
                                         std::optional<double> windFromRightMph = {});

// What a card shows beyond the nine columns, for rows of one plan.
struct CardExtras {
    std::vector<double> bracketSpeeds;                     // in the card's units, as read
    std::vector<std::optional<TrajectoryResult>> brackets; // the card's rows in each bracket's wind
    std::optional<double> targetSpeed;                     // in the card's units; nullopt: no lead
    double targetMph = 0;
    // The chance of a hit drawn at the card's rows' distances (among others), and from what.
    std::optional<HitResult> hit;
    HitSpread hitSpread;
    Units units = Units::Imperial;
    // A drag table whose bullet spins or whose Earth turns: the wind-only hold beside the whole.
    bool windOnly = false;
    bool operator==(const CardExtras&) const = default;
};

// Each bracket's rows flown by `plan` (speeds in `units`), and the target's speed. Without
// `flyBrackets` the brackets hold no rows yet (bracketSpeeds only, enough for the headers and
// assumptions) until flyCardBrackets: a card not on show has no need of three more flights.
CardExtras rangeCardExtras(const CardRowPlan& plan, const CardReading& reading, Units units,
                           bool flyBrackets = true);
// Whether each bracket's rows are flown.
inline bool cardBracketsFlown(const CardExtras& extras)
{
    return extras.brackets.size() == extras.bracketSpeeds.size();
}
// Flies the rows of each bracket `extras` names and holds no rows for, as rangeCardExtras would.
void flyCardBrackets(CardExtras& extras, const CardRowPlan& plan);

// A row with its brackets and lead: the lead is the target's speed times the row's time of flight.
RangeCardRow rangeCardRow(const TrajectoryResult& table, std::size_t row, const ClickValue& click,
                          const CardExtras& extras);

// The headers and texts of the columns after the nine, in the click's unit ("0.00"): the wind-only
// hold ("Wind only, MOA"), one per bracket ("Wind 10 mph, MOA"), then the lead ("Lead 3 mph, MOA"),
// then the chance of a hit ("Hit chance, %", "87.3"); numbers in `format`.
std::vector<std::string> rangeCardExtraHeaders(const CardExtras& extras, AngleUnit unit,
                                               const NumberFormat& format = {});
std::vector<std::string> rangeCardExtraTexts(const RangeCardRow& row, AngleUnit unit,
                                             const NumberFormat& format = {});
// What the columns after the nine assume, a line each, numbers in `format`: "Wind brackets: a
// full-value wind from the right at 5, 10 and 15 mph, in MOA." and "Lead: a target crossing at
// right angles at 3 mph, over the whole time of flight, in MOA."
std::vector<std::string> rangeCardAssumptions(const CardExtras& extras, AngleUnit unit,
                                              const NumberFormat& format = {});

// Why a closed form's card cannot have listed rows: its sight-in distance lies between its rows.
inline constexpr const char* ListedRowsNeedARowAtTheSightIn =
    "The card's ranges need the sight-in distance on a row of the table: make it a whole multiple of the "
    "interval.";

// rangeCardExtremeRows with the columns after the nine (in the click's unit) following.
std::vector<ExtremeRows> rangeCardExtremeRows(const TrajectoryResult& table, const ClickValue& click,
                                              std::size_t rowLimit, const CardExtras& extras);

// The card's rows at the listed distances (yards, ascending): the table's own rows where it has
// them, the others flown at their distances. nullopt where a closed form's sight-in distance with a
// fraction would zero them elsewhere than the table, or the engine refused them.
struct RowsAtDistances {
    std::optional<TrajectoryResult> table;
    CardRowPlan plan;
};
RowsAtDistances RangeCardRowsAtDistances(const TrajectoryResult& table, const TrajectoryInputs& inputs,
                                         const std::vector<double>& yards, NumberFormat format = {});

struct RowsAtStep {
    // The rows as a table of their own (RangeCard reads it as it reads any table); nullopt when a
    // second table would not sight in where the given one does (a closed form's sight-in distance
    // with a fraction), or the engine refused it.
    std::optional<TrajectoryResult> table;
    // 0: the given table's own rows. Otherwise the interval (yards) of the second table computed
    // for them, because the given table's interval does not divide the step.
    std::int32_t computedInterval = 0;
    // How the rows were made, for the brackets' flights.
    CardRowPlan plan;
};

// `table` was computed by CalcTrajectory from `inputs` (the texts after the computation's own
// rewriting); `stepYards` above 0, or 0 for every row. A second table, when needed, goes through
// CalcTrajectory at the largest interval dividing both the table's and the step, so every figure
// is the engine's own, never interpolated, and its rows include the table's sight-in distance.
RowsAtStep RangeCardRowsAtStep(const TrajectoryResult& table, const TrajectoryInputs& inputs,
                               std::int32_t stepYards, NumberFormat format = {});

// The card's columns, left to right.
inline const std::array<std::string, 9> RangeCardHeaders = {
    "Distance, yards", "Come-up, in",    "Come-up, MOA",   "Come-up, MIL",     "Come-up, clicks",
    "Wind hold, in",   "Wind hold, MOA", "Wind hold, MIL", "Wind hold, clicks"};

using RangeCardCells = std::array<std::string, 9>;

// The text of one cell (column 0..8): inches "0.00", MOA and MIL "0.00", clicks as a count and
// direction ("12 U", "3 D", "5 L", "2 R", "0"); empty where the row has no angle.
std::string rangeCardText(const RangeCardRow& row, std::size_t column);

// A row's nine texts.
RangeCardCells rangeCardCells(const RangeCardRow& row);

} // namespace engine
