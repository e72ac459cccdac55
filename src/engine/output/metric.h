#pragma once
// The calculator in metric units: the boxes in m, m/s, g, cm, °C, hPa and m/s of wind, converted
// to the engine's imperial units on the way in; the table's rows at round metres, computed there by
// CalcTrajectoryAt and written in m, m/s, J and cm on the way out; the checks' limits and the
// refusals' words in metric. The coefficient, the angles and the humidity are the same in both.
#include "engine/flight/distancerows.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"
#include "engine/read/checks.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"
#include "engine/read/shot.h"
#include "engine/read/units.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A metric window's or korvane-cli's boxes before anything is typed: round metric figures, not the
// imperial defaults converted (300 m at 25 m, sighted in at 100 m, 3.8 cm sight, 15 °C, 1013.2 hPa).
TrajectoryInputs metricDefaults();

// The boxes' texts in `to` units: each number converted and rounded for reading (velocity 0.1 m/s
// or 1 ft/s, weight 0.01 g or 0.1 gr, distances whole metres or yards, heights 0.01 cm or in,
// temperature 0.1°, barometer 0.1 hPa or 0.001 in Hg, elevation 1 m or ft). A box whose text is
// not a number (in the way its box is read) keeps its text. The boxes are read in `format`, and
// their converted numbers written in it.
TrajectoryInputs convertBoxes(const TrajectoryInputs& inputs, Units from, Units to, NumberFormat format = {});

// The metric barometer and temperature boxes once `shot`, their readShot in metric, was computed:
// the standard air the record asked for goes in in hPa and °C (0.1), in `format`; a box read as
// given keeps its text.
void writeMetricStandardAir(TrajectoryInputs& metric, const Shot& shot, const NumberFormat& format = {});

// A reading's refusal in the words of `units`: refusalText, in metric through metricWords.
std::string refusalWords(const BoxRefusal& refusal, Units units);

// The engine's message in metric words: box labels, units and limits.
std::string metricWords(const std::string& text);

// A box's label in metric (&TrajectoryInputs::FinDist: "Distance, m"); empty for the boxes that
// read the same in both units (the coefficient, the angles).
std::string metricLabel(std::string TrajectoryInputs::*field);

// A box's label as the window shows it in `units` ("Distance, yds", "Distance, m"); empty for a
// field that is no box read by its leading number (the sight height and the angle, read whole;
// the drag model and the bands, no numbers).
std::string leadingBoxLabel(std::string TrajectoryInputs::*field, Units units);

// One note per box read by its leading number whose text is not wholly that number, in the
// window's order: readingNote with the box's label in `units`. `format` as for readLeading.
Messages readingNotes(const TrajectoryInputs& inputs, Units units, const NumberFormat& format = {});

struct MetricTable {
    DistanceRows rows;         // in the engine's units, rows at round metres
    std::vector<GridRow> grid; // every row's cells, gridText's in metric
    std::optional<std::string>
        pointBlankText; // whole metres or "> " and the distance box's text; nullopt: none
    Shot computedFrom;  // the boxes the rows were computed from, read in metric
};

struct MetricCommandOutcome {
    TrajectoryInputs inputs; // the metric boxes afterwards: corrections, standard air written back
    Messages messages;
    std::optional<MetricTable> table; // nullopt: refused
};

// The Calculate Trajectory command in metric: the window's checks with metric limits and words,
// then the table at every interval (whole metres, 1 to 32767) up to the distance (above 0, at
// most 1828.8 m); rows beyond 1828.8 m are left out.
MetricCommandOutcome CalculateMetricTrajectoryCommand(const TrajectoryInputs& metric,
                                                      NumberFormat format = {});

// A card's rows at 0, step, 2 step ... metres up to the table's last row, computed afresh at exactly
// those distances from what the table was computed from, so the sight-in need not lie on a step.
// nullopt when no step fits or the engine refuses them (it accepted the same boxes for the table).
std::optional<MetricTable> MetricRowsAtStep(const MetricTable& table, std::int32_t stepMetres);

// How a metric card's rows are flown for its wind brackets: the table's own rows, or with
// `listMetres` (ascending) the rows at those distances, the table's own where it has them
// (cardRows flies them).
CardRowPlan metricCardPlan(const MetricTable& table, const std::vector<double>& listMetres = {});

// The range card in metric: distance in metres, come-up and wind hold in cm beside MOA, MIL and
// the clicks of `click`, one row per row of the table.
inline const std::array<std::string, 9> MetricRangeCardHeaders = {
    "Distance, m",   "Come-up, cm",    "Come-up, MOA",   "Come-up, MIL",     "Come-up, clicks",
    "Wind hold, cm", "Wind hold, MOA", "Wind hold, MIL", "Wind hold, clicks"};
std::vector<RangeCardCells> metricRangeCard(const MetricTable& table, const ClickValue& click);
// One cell of a card row whose distance text is already in metres: the come-up and the wind hold
// in cm ("0.0"), every other cell as rangeCardText writes it.
std::string metricRangeCardText(const RangeCardRow& row, std::size_t column);

// The final-distance box's limit as it is typed (read in `format`): above 1828.8 m gives the
// message and "1828.8" in `format`.
FinalDistanceOutcome MetricFinalDistanceLimit(const std::string& finDistText,
                                              const NumberFormat& format = {});

} // namespace engine
