// What the whole flight's rules cost per evaluation of the flight's slope, beside the drag table's
// own look-up they will sit next to: the air along the path (a power, an exponential and two roots)
// is the dearest, and is what a flight with every effect on pays six times a step.
#include "engine/flight/dragtables.h"
#include "engine/flight/effects.h"
#include "engine/flight/standardair.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(dragLookUp);
BENCHMARK(airAlongThePath);
BENCHMARK(coriolis);
BENCHMARK_MAIN();
