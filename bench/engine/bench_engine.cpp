// Cost of a table (the closed form and the G7 drag table side by side), of its range card and of
// a coefficient. A table's cost must grow linearly with its rows: compare the per-row times of the
// three closed-form tables.
//
// The yardstick of a closed-form table: two chained powers per 5-yard step of the velocity table,
// one per row and one more per row off the 5-yard grid. Each table benchmark measures that many
// chained powers in the same run and reports its own time over theirs as "x_floor" (goals: 1.5 at
// 2000 yd / 5 yd, 2 at 300 yd / 25 yd; at 2000 yd / 1 yd, where a row's powers wait for no other
// and so overlap, 120 us, which is about 1 here); powerFloor/... shows the chain alone.
#include "engine/flight/ballcoef.h"
#include "engine/flight/pointmass.h"
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

engine::TrajectoryInputs bullet(const char* finalDistance, const char* interval)
{
    engine::TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    in.FinDist = finalDistance;
    in.DistInt = interval;
    return in;
}

// The number of powers in a table's floor.
std::int64_t floorPowers(const char* finalDistance, const char* interval)
{
    const double F = std::atof(finalDistance);
    const int I = std::atoi(interval);
    const auto steps = static_cast<std::int64_t>(std::nearbyint(F / 5));
    const auto rows = static_cast<std::int64_t>(std::nearbyint(F / I));
    std::int64_t offGrid = 0;
    for (std::int64_t i = 1; i <= rows; ++i)
        offGrid += (i * I) % 5 != 0;
    return 2 * steps + rows + offGrid;
}

// `count` powers, each waiting for the one before, on operands like the velocity table's: a
// velocity over the site factor to a band's exponent less one, then one less a small step to the
// inverse.
double powerChain(std::int64_t count)
{
    double v = 2700;
    const double expo = 0.65188, px = -2.2e-6;
    for (std::int64_t i = 0; i + 1 < count; i += 2) {
        const double p = std::pow(v / 1.0000001, expo - 1);
        v = std::pow(p * px * 15 + 1, -1 / (expo - 1)) * v;
    }
    if (count % 2)
        v = std::pow(v, expo);
    return v;
}

void powerFloor(benchmark::State& state, const char* finalDistance, const char* interval)
{
    const std::int64_t count = floorPowers(finalDistance, interval);
    for (auto _ : state)
        benchmark::DoNotOptimize(powerChain(count));
    state.counters["powers"] = static_cast<double>(count);
}

void table(benchmark::State& state, const char* finalDistance, const char* interval)
{
    const engine::TrajectoryInputs in = bullet(finalDistance, interval);
    const std::int64_t count = floorPowers(finalDistance, interval);
    std::int64_t rows = 0;
    // The table and its floor in turns, so a machine that gets busier or quieter during the run
    // weighs on both alike; the time reported is the table's.
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::TrajectoryOutcome outcome = engine::CalcTrajectory(in);
        const auto computed = Clock::now();
        benchmark::DoNotOptimize(powerChain(count));
        floor += Clock::now() - computed;
        spent += computed - start;
        state.SetIterationTime(std::chrono::duration<double>(computed - start).count());
        rows = outcome.table->NumRows + 1;
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["floor_us"] =
        std::chrono::duration<double, std::micro>(floor).count() / double(state.iterations());
    state.counters["x_floor"] = double(spent.count()) / double(floor.count());
}

// The card of the largest table, cells included, as the window and korvane-cli build it after
// every computation.
void rangeCard(benchmark::State& state)
{
    const engine::TrajectoryResult t = *engine::CalcTrajectory(bullet("2000", "1")).table;
    const engine::ClickValue click{0.25, engine::AngleUnit::MOA};
    for (auto _ : state) {
        std::vector<engine::RangeCardCells> cells;
        cells.reserve(engine::gridRowCount(t));
        for (const engine::RangeCardRow& row : engine::RangeCard(t, click))
            cells.push_back(engine::rangeCardCells(row));
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(engine::gridRowCount(t)));
    state.counters["rows"] = static_cast<double>(engine::gridRowCount(t));
}

// One grid cell's text: the six number columns of the largest table in turn, cell by cell.
void formatCell(benchmark::State& state)
{
    const engine::TrajectoryResult t = *engine::CalcTrajectory(bullet("2000", "1")).table;
    struct Column {
        const std::vector<double>* values;
        const char* pattern;
    };
    const Column columns[] = {{&t.TrajTime, "0.0000"}, {&t.TrajVel, "#"},     {&t.TrajEnergy, "#"},
                              {&t.TrajDrop, "0.00"},   {&t.TrajPath, "0.00"}, {&t.TrajDrift, "0.00"}};
    std::int64_t cells = 0;
    for (auto _ : state) {
        for (const Column& c : columns) {
            for (double v : *c.values) {
                std::string text = engine::formatNumber(v, c.pattern);
                benchmark::DoNotOptimize(text);
            }
            cells += static_cast<std::int64_t>(c.values->size());
        }
    }
    state.SetItemsProcessed(cells);
}

// A 1000-yard table at 5-yard rows of a .308 168 gr match bullet (G7 0.263, G1 0.523 for the
// closed form), zeroed at 100 yards: the whole CalcTrajectory, grid texts included.
void longTable(benchmark::State& state, const char* model, const char* coefficient)
{
    engine::TrajectoryInputs in = bullet("1000", "5");
    in.DragModel = model;
    in.BallCoef = coefficient;
    in.BulWt = "168";
    in.SiteIn = "100";
    std::int64_t rows = 0;
    for (auto _ : state) {
        engine::TrajectoryOutcome outcome = engine::CalcTrajectory(in);
        rows = outcome.table->NumRows + 1;
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = static_cast<double>(rows);
}

// The flight of bullet("2000", ...) with its zero at 100 yards, as a drag table flies it.
engine::PointMassInputs zeroedAt100(const engine::DragCurve& curve, double BC)
{
    engine::PointMassInputs in;
    in.curve = &curve;
    in.BC = BC;
    in.muzzleVelocity = 2700;
    in.sightHeight = 1.5;
    in.zeroRange = 300;
    in.windSpeed = 10 * 5280.0 / 3600;
    in.windAngle = 3.141592654 / 2;
    in.air = engine::SiteAir(59, 29.555, 0);
    return in;
}

// The points of a flight, looked at and let go.
struct Passed final : engine::PointMassRows {
    double last = 0;
    void bore(double) override {}
    void points(std::span<const engine::PointMassPoint> some) override { last = some.back().height; }
};

// A drag table of 2000 yards with its zero at 100 yards, against its flight alone (the zero search
// and the points at the same rows, kept nowhere) in the same run, in turns: "x_flight" is the
// table over its flight (goal: 2000 yd at 1 yd in at most 40 us, at 5 yd at most 25 us).
void dragTable(benchmark::State& state, const char* model, const char* coefficient, const char* interval)
{
    engine::TrajectoryInputs in = bullet("2000", interval);
    in.DragModel = model;
    in.BallCoef = coefficient;
    in.BulWt = "168";
    in.SiteIn = "100";
    const engine::PointMassInputs pm =
        zeroedAt100(model[1] == '7' ? engine::G7Curve : engine::G1Curve, std::atof(coefficient));
    std::vector<double> ranges;
    for (int i = 1; i * std::atoi(interval) <= 2000; ++i)
        ranges.push_back(3.0 * i * std::atoi(interval));
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{}, flown{};
    std::int64_t rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::TrajectoryOutcome outcome = engine::CalcTrajectory(in);
        const auto computed = Clock::now();
        Passed passed;
        engine::PointMassFlight flight = engine::FlyPointMass(pm, ranges, passed);
        flown += Clock::now() - computed;
        spent += computed - start;
        state.SetIterationTime(std::chrono::duration<double>(computed - start).count());
        rows = outcome.table->NumRows + 1;
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(flight);
        benchmark::DoNotOptimize(passed.last);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["flight_us"] =
        std::chrono::duration<double, std::micro>(flown).count() / double(state.iterations());
    state.counters["x_flight"] = double(spent.count()) / double(flown.count());
}

// The same G7 table's flight alone: the zero search and the 200 rows' time, velocity, height and
// drift, without the grid texts that every model formats alike.
void g7Flight(benchmark::State& state)
{
    const engine::PointMassInputs in = zeroedAt100(engine::G7Curve, 0.263);
    std::vector<double> ranges;
    for (int i = 1; i <= 200; ++i)
        ranges.push_back(15.0 * i);
    for (auto _ : state) {
        engine::PointMassFlight flight = engine::FlyPointMass(in, ranges);
        benchmark::DoNotOptimize(flight);
    }
    state.SetItemsProcessed(state.iterations() * 201);
}

void coefficient(benchmark::State& state)
{
    for (auto _ : state) {
        engine::BallCoefOutcome outcome = engine::CalcBallCoef("4400", "710", "1000");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * 3690); // 1 ft/s steps
}

} // namespace

BENCHMARK_CAPTURE(table, 300_yd_at_25, "300", "25")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(table, 1000_yd_at_100, "1000", "100")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(table, 2000_yd_at_5, "2000", "5")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(table, 2000_yd_at_1, "2000", "1")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(powerFloor, 300_yd_at_25, "300", "25")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(powerFloor, 2000_yd_at_5, "2000", "5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(powerFloor, 2000_yd_at_1, "2000", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(longTable, closed_form_1000_yd_at_5, "closed-form", "0.523")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(longTable, G7_1000_yd_at_5, "G7", "0.263")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragTable, G1_2000_yd_at_1, "G1", "0.523", "1")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragTable, G7_2000_yd_at_1, "G7", "0.263", "1")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragTable, G1_2000_yd_at_5, "G1", "0.523", "5")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragTable, G7_2000_yd_at_5, "G7", "0.263", "5")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(g7Flight)->Unit(benchmark::kMicrosecond);
BENCHMARK(rangeCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(formatCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(coefficient);

BENCHMARK_MAIN();
