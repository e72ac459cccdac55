#include "graphseries.h"

#include "engine/files/dragcurvefile.h"
#include "engine/flight/distancerows.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/read/shot.h"

#include <algorithm>
#include <cmath>

namespace graphing {

namespace {

constexpr const char* DistanceTooShort =
    "\"Distance, yds\" must hold a distance above 2.5 yards to plot a graph.";
// The engine's words for a flight that leaves the range of numbers, said of the graph.
constexpr const char* DragRange =
    "The graph cannot be computed: the bullet's flight leaves the range of numbers. Check "
    "\"Muzzle Velocity, ft/s\", \"Ballistics Coefficient\", \"Temperature, °F\", \"Barometer, in Hg\" "
    "and \"Elevation, ft\".";
constexpr const char* DistanceTooLong =
    "\"Distance, yds\" must hold a distance of at most 10920 yards to plot a graph.";
constexpr const char* MetricDistanceTooShort =
    "\"Distance, m\" must hold a distance above 2.5 m to plot a graph.";
constexpr const char* MetricDistanceTooLong =
    "\"Distance, m\" must hold a distance of at most 1828.8 m to plot a graph.";
// The last 5-metre point within the longest distance the engine's rows reach: 1825 m.
constexpr std::int32_t MostMetricPoints = 365;

// The entry check's message has no icon; the refusals of inputs the model cannot compute carry
// the engine's warning.
GraphSeriesOutcome refuse(const engine::TrajectoryInputs& inputs, std::string text,
                          engine::Icon icon = engine::Icon::Warning)
{
    GraphSeriesOutcome out;
    if (!text.empty())
        out.messages.push_back({std::move(text), icon});
    out.AtmPress = inputs.AtmPress;
    out.Temp = inputs.Temp;
    return out;
}

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool anyAbsurd(const std::vector<double>& values)
{
    return std::any_of(values.begin(), values.end(),
                       [](double v) { return !(std::abs(v) < MaxGraphHeight); });
}

// The barometer and temperature boxes after a line was drawn from `shot`: in imperial the
// standard air written in, in metric its hPa and °C (0.1).
void writeAir(GraphSeriesOutcome& out, const engine::TrajectoryInputs& boxes, const engine::Shot& shot,
              engine::Units units, const engine::NumberFormat& format)
{
    engine::TrajectoryInputs after = boxes;
    if (units == engine::Units::Metric)
        engine::writeMetricStandardAir(after, shot, format);
    else
        engine::writeStandardAir(after, shot, format);
    out.AtmPress = std::move(after.AtmPress);
    out.Temp = std::move(after.Temp);
}

// What both unit systems refuse before anything is computed, in this order.
std::optional<GraphSeriesOutcome> firstRefusal(const engine::TrajectoryInputs& inputs,
                                               const engine::Shot& shot, int PlotKind)
{
    // The last failing name is the one reported.
    std::string failed;
    if (!(shot.muzzleVelocityFps > 0))
        failed = "Muzzle Velocity";
    if (!(shot.ballisticCoefficient > 0))
        failed = "Ballistics Coefficient";
    if (!(shot.bulletWeightGr > 0))
        failed = "Bullet Weight";
    if (!failed.empty())
        return refuse(inputs, "Invalid " + failed, engine::Icon::None);
    if (PlotKind != PlotLineOfSight && PlotKind != PlotDrop)
        return refuse(inputs, {});
    if (!shot.model)
        return refuse(inputs, engine::refusal::DragModelName);
    return std::nullopt;
}

// A drag table's line is its table at 5-yard rows: the same flight, zero and air as the table.
GraphSeriesOutcome tableModelLine(const engine::TrajectoryInputs& inputs, const engine::Shot& shot,
                                  int PlotKind, const std::string& CurBulletName, engine::NumberFormat format)
{
    const double D = shot.finalDistanceYd;
    if (!(D > 2.5))
        return refuse(inputs, DistanceTooShort);
    // Rows at every 5 yards to the last point the closed form's line has too.
    const std::optional<std::int32_t> points = engine::roundToInt32(D / 5);
    engine::Shot rows = shot;
    rows.intervalYd = 5;
    if (points && *points <= 400) {
        rows.finalDistanceYd = *points * 5;
        rows.finalDistanceText = std::to_string(*points * 5);
    }
    engine::TrajectoryOutcome table =
        engine::CalcTableTrajectory(rows, engine::DefaultTolerance, engine::shotEffects(rows));
    if (!table.table) {
        GraphSeriesOutcome out = refuse(inputs, {});
        out.messages = std::move(table.messages);
        return out;
    }
    GraphLine line;
    line.values =
        PlotKind == PlotLineOfSight ? std::move(table.table->TrajPath) : std::move(table.table->TrajDrop);
    line.drift = std::move(table.table->TrajDrift);
    line.legend = LegendText(CurBulletName, inputs);
    GraphSeriesOutcome out;
    out.line = std::move(line);
    writeAir(out, inputs, shot, engine::Units::Imperial, format);
    return out;
}

} // namespace

std::string LegendText(const std::string& CurBulletName, const engine::TrajectoryInputs& inputs,
                       engine::Units units)
{
    const bool metric = units == engine::Units::Metric;
    // "G1" alone names the G1 drag table, as the table tab does; the closed form reads a G1 figure.
    std::string coefficient = inputs.BallCoef;
    const engine::DragModel model =
        engine::parseDragModel(inputs.DragModel).value_or(engine::DragModel::ClosedForm);
    if (model == engine::DragModel::Measured) {
        // With its own reference the curve flies no coefficient of the box's.
        const std::string name = inputs.Curve.measured ? inputs.Curve.measured->name() : std::string();
        coefficient = inputs.Curve.ownReference ? "curve " + name : coefficient + " on curve " + name;
    } else if (const engine::DragCurve* curve = engine::dragModelSpec(model).curve)
        coefficient += std::string(" ") + curve->name +
                       (engine::dragModelSpec(model).bands && !inputs.BCBands.empty() ? " with bands" : "");
    else
        coefficient += " G1 closed form";
    const bool named = CurBulletName.find_first_not_of(" \t") != std::string::npos;
    return (named ? CurBulletName + "; " : std::string()) + coefficient + "; " + inputs.BulWt +
           (metric ? " g" : " gr") + "; " + inputs.MuzzleVel + (metric ? " m/s" : " fps");
}

GraphSeriesOutcome CalcGraphLine(const engine::TrajectoryInputs& inputs, int PlotKind,
                                 const std::string& CurBulletName, engine::NumberFormat format)
{
    // 1. Entry check, kind and model.
    const engine::Shot shot = engine::readShot(inputs, format);
    if (std::optional<GraphSeriesOutcome> refused = firstRefusal(inputs, shot, PlotKind))
        return std::move(*refused);
    if (*shot.model != engine::DragModel::ClosedForm)
        return tableModelLine(inputs, shot, PlotKind, CurBulletName, format);

    // 2. Points 0..N at 5-yard spacing.
    const double D = shot.finalDistanceYd;
    if (!(D > 2.5)) // fewer than two points, or none at all
        return refuse(inputs, DistanceTooShort);
    const std::optional<std::int32_t> rounded = engine::roundToInt32(D / 5);
    if (!rounded || *rounded * 15.0 > 32767) // the distances in feet are 16-bit products
        return refuse(inputs, DistanceTooLong);
    const std::int32_t N = *rounded;

    // 3. The remaining inputs, read and checked by the table's own reading.
    const engine::ShotCheck check = engine::checkShot(shot, engine::ShotRows::Given);
    if (check.refusal) {
        GraphSeriesOutcome out = refuse(inputs, {});
        out.messages = engine::refusalMessages(*check.refusal);
        return out;
    }
    const engine::TrajectoryReadings& in = check.readings;
    const double S = in.S;

    // A sight-in distance past the last point is marched to on points the line does not show.
    std::int32_t marchN = N;
    if (S > 5.0 * N) {
        marchN = static_cast<std::int32_t>(std::ceil(S / 5));
        while (marchN * 5 < S)
            ++marchN;
    }

    // 4. The table's march at 5-yard points, on its velocity table's own points.
    std::vector<double> yards(static_cast<std::size_t>(marchN));
    for (std::int32_t i = 1; i <= marchN; ++i)
        yards[static_cast<std::size_t>(i - 1)] = 5.0 * i;
    engine::ClosedFormFlight flight = engine::FlyClosedForm(in, yards, 3, marchN);
    const std::vector<double>& GraphVelTable = flight.rows.VelTable;
    auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    if (static_cast<std::int64_t>(GraphVelTable.size()) != std::int64_t{marchN} + 1 ||
        !std::all_of(GraphVelTable.begin(), GraphVelTable.begin() + N + 1, usable))
        return refuse(inputs, DragRange);
    if (!std::all_of(GraphVelTable.begin() + N + 1, GraphVelTable.end(), usable))
        return refuse(inputs, engine::refusal::SightInReach);

    // 5. Drop at the first 5-yard point at or beyond the sight-in distance, before the angle.
    engine::TrajectoryResult& rows = flight.rows;
    double SightInDrop = 0;
    for (std::int32_t i = 1; i <= marchN; ++i) {
        if (5.0 * i >= S) {
            SightInDrop = rows.TrajDrop[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (!std::isfinite(SightInDrop))
        return refuse(inputs, marchN > N ? engine::refusal::SightInReach : engine::refusal::PathRange);

    // 6. Shooting angle and line of sight.
    rows.TrajDist.resize(static_cast<std::size_t>(N) + 1);
    rows.TrajDrop.resize(static_cast<std::size_t>(N) + 1);
    rows.TrajPath.resize(static_cast<std::size_t>(N) + 1);
    rows.TrajDrift.resize(static_cast<std::size_t>(N) + 1);
    engine::ClosedFormSightLine(rows, in, SightInDrop);
    std::vector<double>& GraphDrop = rows.TrajDrop;
    std::vector<double>& GraphPath = rows.TrajPath;

    if (!allFinite(PlotKind == PlotLineOfSight ? GraphPath : GraphDrop))
        return refuse(inputs, engine::refusal::PathRange);
    // Finite but absurd: a coefficient so large that the closed forms lose all their digits. The
    // drops decide for both kinds: a far sight-in drop can take the line of sight back into range.
    if (anyAbsurd(GraphDrop) || (PlotKind == PlotLineOfSight && anyAbsurd(GraphPath)))
        return refuse(inputs, DragRange);
    GraphLine line;
    line.values = PlotKind == PlotLineOfSight ? std::move(GraphPath) : std::move(GraphDrop);
    line.drift = std::move(rows.TrajDrift);
    line.legend = LegendText(CurBulletName, inputs);

    GraphSeriesOutcome out;
    out.line = std::move(line);
    writeAir(out, inputs, shot, engine::Units::Imperial, format);
    return out;
}

GraphSeriesOutcome CalcMetricGraphLine(const engine::TrajectoryInputs& metric, int PlotKind,
                                       const std::string& CurBulletName, engine::NumberFormat format)
{
    const engine::Shot shot = engine::readShot(metric, format, engine::Units::Metric);
    if (std::optional<GraphSeriesOutcome> refused = firstRefusal(metric, shot, PlotKind))
        return std::move(*refused);

    const double D = engine::boxNumber(metric, engine::BoxId::FinDist, format);
    if (!(D > 2.5)) // fewer than two points, or none at all
        return refuse(metric, MetricDistanceTooShort);
    if (D > engine::MetricFinalDistanceMax)
        return refuse(metric, MetricDistanceTooLong);
    // Like the metric table, no point beyond the longest distance: 1828 m ends at 1825 m.
    const std::int32_t N = std::min(*engine::roundToInt32(D / 5), MostMetricPoints);
    std::vector<double> rowFeet;
    for (std::int32_t k = 1; k <= N; ++k)
        rowFeet.push_back(engine::units::feetFromMetres(5.0 * k));

    const engine::DistanceRowsOutcome computed = engine::CalcTrajectoryAt(shot, rowFeet);
    if (!computed.rows) {
        GraphSeriesOutcome out = refuse(metric, {});
        for (const engine::Message& m : computed.messages)
            // Nobody asked for a table: its range-of-numbers refusal is said of the graph.
            out.messages.push_back(
                {engine::metricWords(m.text == engine::refusal::DragRange ? DragRange : m.text), m.icon});
        return out;
    }
    const engine::TrajectoryResult& r = computed.rows->table;

    // A row the bullet stopped short of is left at 0: a line that jumped back to the muzzle there
    // would be drawn as if it were the flight.
    for (std::size_t k = 1; k < r.TrajDist.size(); ++k)
        if (r.TrajDist[k] != rowFeet[k - 1])
            return refuse(metric, engine::metricWords(DragRange));

    std::vector<double> drop(r.TrajDrop.size()), path(r.TrajPath.size()), drift(r.TrajDrift.size());
    std::transform(r.TrajDrop.begin(), r.TrajDrop.end(), drop.begin(), engine::units::centimetresFromInches);
    std::transform(r.TrajPath.begin(), r.TrajPath.end(), path.begin(), engine::units::centimetresFromInches);
    std::transform(r.TrajDrift.begin(), r.TrajDrift.end(), drift.begin(),
                   engine::units::centimetresFromInches);
    if (anyAbsurd(drop) || (PlotKind == PlotLineOfSight && anyAbsurd(path)))
        return refuse(metric, engine::metricWords(DragRange));

    GraphLine line;
    line.values = PlotKind == PlotLineOfSight ? std::move(path) : std::move(drop);
    line.drift = std::move(drift);
    line.legend = LegendText(CurBulletName, metric, engine::Units::Metric);
    GraphSeriesOutcome out;
    out.line = std::move(line);
    writeAir(out, metric, shot, engine::Units::Metric, format);
    return out;
}

} // namespace graphing
