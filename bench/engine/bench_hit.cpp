// The chance of a hit for 10,000 shots of a G7 bullet, 1000 yards at 25-yard rows, on 1, 2, 4
// and 8 threads. Goals: at most 30 ms wall time on 8 threads, and at least 6 times faster there
// than on one. Wall time is what counts: the threads' CPU time is their sum.
#include "engine/output/hit.h"
#include "engine/read/shot.h"

#include <benchmark/benchmark.h>

namespace {

void hitChance(benchmark::State& state)
{
    engine::TrajectoryInputs in;
    in.DragModel = "G7";
    in.MuzzleVel = "2700";
    in.BallCoef = "0.263";
    in.BulWt = "168";
    in.CrossWindVel = "5";
    in.CrossWindAng = "90";
    const engine::Shot shot = engine::readShot(in);
    std::vector<double> rows;
    for (int yd = 25; yd <= 1000; yd += 25)
        rows.push_back(3.0 * yd);
    engine::HitSpread spread;
    spread.groupMoa = 0.75;
    spread.mvSdFps = 10;
    spread.rangeSdYd = 5;
    spread.windSdMph = 2;
    spread.targetDiameterIn = 10;
    spread.shots = 10000;
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        engine::HitOutcome run = engine::HitChances(shot, rows, spread, threads);
        benchmark::DoNotOptimize(run);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spread.shots));
}

} // namespace

BENCHMARK(hitChance)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
