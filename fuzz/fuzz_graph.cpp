// The graph series from fourteen arbitrary texts and a bullet name, and the graph layout of what
// it gives; then the layout of arbitrary heights (the input's bytes read as doubles).
// Input: lines 1..14 the boxes in TrajectoryInputs order, line 15 the bullet name, line 16 the
// plot kind ("2" the drop, anything else the line of sight; "," anywhere a comma-decimal format).
// Lines 17 and 18 are the drag model ("G1", "G7", ...) and the humidity; line 19 "metric" takes
// the boxes in metric units; any other box of engine::Boxes follows from line 20
// (fuzz::readBoxLines).
// A line the table at a 5-yard interval also computes must be that table's column; a metric line
// must be the engine's rows at every 5 m, in cm; a drag table's line ends only where its flight
// stops, and both tables hold their physics (fuzz::requireFlight).
#include "promises.h"

#include "engine/flight/distancerows.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"
#include "graphing/graphlayout.h"
#include "graphing/graphseries.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using fuzz::require;

std::string describe(const graphing::GraphLayout& g)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "yMin %.17g yMax %.17g top %.17g bottom %.17g dy %lld xMax %d drawable %d",
                  g.yMin, g.yMax, g.top, g.bottom, static_cast<long long>(g.dy), g.xMax, int(g.drawable));
    return buf;
}

void checkLayout(const std::vector<std::vector<double>>& lines, bool mustDraw)
{
    const graphing::GraphLayout g = graphing::computeGraphLayout(lines);
    auto requireFinite = [&](const std::vector<float>& values, const char* what) {
        for (float v : values)
            if (!std::isfinite(v))
                fuzz::broken("no NaN or infinity in the layout", std::string(what) + ": " + describe(g));
    };
    if (mustDraw)
        require(g.drawable, "finite heights of the series are drawn");
    for (double v : {g.yMin, g.yMax, g.top, g.bottom, g.xScaleRight, g.s, g.xNumberShift})
        if (!std::isfinite(v))
            fuzz::broken("no NaN or infinity in the layout", describe(g));
    requireFinite(g.xTicks, "xTicks");
    requireFinite(g.xNumbers, "xNumbers");
    requireFinite(g.yTicks, "yTicks");
    requireFinite(g.xGrid, "xGrid");
    requireFinite(g.yGrid, "yGrid");
    const std::size_t most = graphing::MaxAxisSteps + 1;
    for (const auto* axis : {&g.xTicks, &g.xNumbers, &g.yTicks, &g.xGrid, &g.yGrid})
        require(axis->size() <= most, "an axis has a bounded number of steps");
    require(g.top > g.bottom, "the graph's top lies above its bottom");
    require(g.xScaleRight > 0, "the x scale has a width");
    if (!g.drawable)
        return;
    require(g.yMin <= 0 && 0 <= g.yMax, "the height range holds 0");
    require(g.dy >= 2 && std::has_single_bit(static_cast<std::uint64_t>(g.dy)),
            "the y step is a power of two");
    require(g.dx == 50 || g.dx == 100, "the x step is 50 or 100 yards");
    require(!g.xTicks.empty() && g.xTicks.front() == 0, "the x ticks start at 0");
    require(!g.xNumbers.empty() && !g.xGrid.empty(), "at least one x number and grid line");
    require(!g.yTicks.empty() && g.yTicks.front() == static_cast<float>(g.bottom),
            "the y ticks start at the bottom");
    // Every y number is written in the strip as text: it must stay a plain, short number.
    // (The first and last few: a huge range holds MaxAxisSteps of them.)
    for (std::size_t k = 0; k < g.yTicks.size();
         k = (k == 16 && g.yTicks.size() > 33) ? g.yTicks.size() - 16 : k + 1)
        fuzz::requireCellText(engine::generalText(g.yTicks[k]), "y number", 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 20000)
        return 0;
    const auto lines = fuzz::splitLines(data, size);
    engine::TrajectoryInputs boxes;
    fuzz::readBoxLines(boxes, lines);
    const std::string name = lines.size() > 14 ? lines[14] : std::string();
    const std::string kindLine = lines.size() > 15 ? lines[15] : std::string();
    const int kind = kindLine.starts_with('2') ? graphing::PlotDrop : graphing::PlotLineOfSight;
    if (lines.size() > 16)
        boxes.DragModel = lines[16];
    if (lines.size() > 17)
        boxes.Humidity = lines[17];
    const bool metric = lines.size() > 18 && lines[18].starts_with("metric");
    const engine::Units units = metric ? engine::Units::Metric : engine::Units::Imperial;
    engine::NumberFormat format;
    if (kindLine.find(',') != std::string::npos)
        format = engine::NumberFormat{",", "."};

    const auto outcome = metric ? graphing::CalcMetricGraphLine(boxes, kind, name, format)
                                : graphing::CalcGraphLine(boxes, kind, name, format);
    const std::string typed = fuzz::boxesText(boxes) + (metric ? "metric\n" : "");
    fuzz::requireMessages(outcome.messages, typed + name);
    if (!outcome.line) {
        require(!outcome.messages.empty(), "a refused plot yields a message", typed);
        require(outcome.AtmPress == boxes.AtmPress && outcome.Temp == boxes.Temp,
                "a refused plot changes no box", typed);
    } else {
        const auto& values = outcome.line->values;
        require(!values.empty(), "a line has its muzzle point", typed);
        fuzz::requireFinite(values, "graph line");
        auto n = engine::roundToInt32(engine::leadingNumber(boxes.FinDist, format) / 5);
        if (metric && n)
            n = std::min(*n, 365); // 1825 m, the last point within 1828.8 m
        // A drag table's line ends where its flight does, as its table does (seen below).
        const engine::DragModel model =
            engine::parseDragModel(boxes.DragModel).value_or(engine::DragModel::ClosedForm);
        const bool dragTable = model != engine::DragModel::ClosedForm;
        // The closed form keeps time only for the coefficients the window lets through: at 1e15
        // no velocity is lost, so no time passes (the graph reads any coefficient above 0).
        const bool physical = engine::CoefficientAccepted(model, engine::leadingNumber(boxes.BallCoef));
        const std::size_t points = n ? static_cast<std::size_t>(*n) + 1 : 0;
        require(n && (values.size() == points || (dragTable && values.size() < points)),
                "a line has one point per 5 units, as far as the bullet gets", typed);
        require(outcome.line->legend == graphing::LegendText(name, boxes, units), "the legend names the line",
                typed);
        require(outcome.messages.empty(), "a plotted line has no message", typed);
        if (outcome.AtmPress != boxes.AtmPress)
            fuzz::requireCellText(outcome.AtmPress, "rewritten barometer box", 24);
        if (outcome.Temp != boxes.Temp)
            fuzz::requireCellText(outcome.Temp, "rewritten temperature box", 24);

        if (metric) {
            // Its points are the engine's rows at every 5 m, in cm, to the last bit.
            std::vector<double> feet;
            for (std::size_t k = 1; k < points; ++k)
                feet.push_back(engine::units::feetFromMetres(5.0 * double(k)));
            const engine::DistanceRowsOutcome rows =
                engine::CalcTrajectoryAt(engine::readShot(boxes, format, engine::Units::Metric), feet);
            require(rows.rows.has_value(), "a metric line's rows are computed", typed);
            if (physical)
                fuzz::requireFlight(rows.rows->table, {}, typed);
            require(values.size() == points || rows.rows->table.stop.has_value(),
                    "a metric line ends short only where the flight stops", typed);
            const std::vector<double>& inches =
                kind == graphing::PlotDrop ? rows.rows->table.TrajDrop : rows.rows->table.TrajPath;
            require(inches.size() == values.size(), "a metric line has a row per point", typed);
            for (std::size_t k = 0; k < values.size(); ++k) {
                const double cm = engine::units::centimetresFromInches(inches[k]);
                require(std::memcmp(&cm, &values[k], sizeof(double)) == 0, "a metric line is the rows in cm",
                        typed);
            }
        }

        // An imperial line's points are the rows of a table at a 5-yard interval, to the last bit.
        engine::TrajectoryInputs atFive = boxes;
        atFive.DistInt = "5";
        const engine::TrajectoryOutcome table =
            metric ? engine::TrajectoryOutcome{} : engine::CalcTrajectory(atFive, format);
        if (table.table && physical)
            fuzz::requireFlight(*table.table, atFive.FinDist, typed);
        if (table.table) {
            require(values.size() == points || table.table->stop.has_value(),
                    "a line ends short only where the flight stops", typed);
            const std::vector<double>& rows =
                kind == graphing::PlotDrop ? table.table->TrajDrop : table.table->TrajPath;
            require(rows.size() == values.size() &&
                        std::memcmp(rows.data(), values.data(), values.size() * sizeof(double)) == 0,
                    "a line is the table's column at a 5-yard interval", typed);
        }

        // The window's store: this line alone, then four lines of one graph.
        checkLayout({values}, true);
        std::vector<double> mirrored(values.size());
        for (std::size_t k = 0; k < values.size(); ++k)
            mirrored[k] = -values[k];
        checkLayout({values, mirrored, values, mirrored}, true);
    }

    // Heights as arbitrary doubles: the layout must survive whatever a line could hold.
    const std::size_t count = size / sizeof(double);
    if (count >= 1) {
        std::vector<double> raw(count);
        std::memcpy(raw.data(), data, count * sizeof(double));
        const std::size_t nLines = 1 + data[0] % 4;
        const std::size_t length = std::max<std::size_t>(1, count / nLines);
        std::vector<std::vector<double>> store(nLines, std::vector<double>(length, 0.0));
        for (std::size_t k = 0; k < count && k / length < nLines; ++k)
            store[k / length][k % length] = raw[k];
        checkLayout(store, false);
    }
    return 0;
}
