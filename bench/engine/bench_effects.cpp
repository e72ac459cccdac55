// What the whole flight's rules cost per evaluation, beside the drag table's own look-up: the air
// along the path (a power, two exponentials and two roots) is the dearest, which is why the
// flight fits it once per flight and reads a cubic at every stage. Then the whole table with every
// effect on against the same table with none, in turns; its "x_off" is the one over the other
// (goal: at most 1.3).
#include "engine/flight/dragtables.h"
#include "engine/flight/effects.h"
#include "engine/flight/standardair.h"
#include "engine/flight/tablemodel.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void dragLookUp(benchmark::State& state)
{
    double mach = 2.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DragCoefficient(engine::DragModel::G7, mach));
        mach = mach > 0.5 ? mach - 1e-6 : 2.3;
    }
}

void airAlongThePath(benchmark::State& state)
{
    double height = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::AirAtHeight(75, 28.5, 40, height));
        height = height < 500 ? height + 0.01 : 0;
    }
}

void coriolis(benchmark::State& state)
{
    const std::array<double, 3> spin = engine::EarthSpin(45, 0, 0.01);
    std::array<double, 3> v = {2650, 10, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::CoriolisAcceleration(spin, v));
        v[0] = v[0] > 1000 ? v[0] - 0.01 : 2650;
    }
}

// A G7 table of 1000 yards at 5-yard rows, zeroed at 100 yards: a .308 168 gr at 2650 ft/s,
// 10 mph from 3 o'clock. Every effect: a 1:10 twist, latitude 45 fired north, 2 degrees of cant,
// a second wind from 500 yards and the air along the path.
void wholeFlight(benchmark::State& state)
{
    engine::TrajectoryInputs in;
    in.DragModel = "G7";
    in.MuzzleVel = "2650";
    in.BallCoef = "0.223";
    in.BulWt = "168";
    in.CrossWindVel = "10";
    in.CrossWindAng = "270";
    in.SiteIn = "100";
    in.FinDist = "1000";
    in.DistInt = "5";
    engine::FlightEffects every;
    every.twist = 10;
    every.bulletDiameter = 0.308;
    every.bulletLength = 1.215;
    every.latitude = 45;
    every.cant = 2;
    every.windZones = {{1500, 15 * 5280.0 / 3600, 4.71238898}};
    every.airAlongPath = true;
    using Clock = std::chrono::steady_clock;
    Clock::duration on{}, off{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::TrajectoryOutcome whole =
            engine::CalcTableTrajectory(in, engine::DragModel::G7, {}, engine::DefaultTolerance, every);
        const auto between = Clock::now();
        engine::TrajectoryOutcome plain = engine::CalcTableTrajectory(in, engine::DragModel::G7);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(whole);
        benchmark::DoNotOptimize(plain);
        on += between - start;
        off += end - between;
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    state.counters["off_us"] =
        std::chrono::duration<double, std::micro>(off).count() / double(state.iterations());
    state.counters["x_off"] = double(on.count()) / double(off.count());
}

} // namespace

BENCHMARK(dragLookUp);
BENCHMARK(airAlongThePath);
BENCHMARK(coriolis);
BENCHMARK(wholeFlight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
