// The graph series and a full redraw of the graph window, at the longest final distance the main
// window allows (2000 yards: 401 points per line).
#include "graphing/frmgraph.h"
#include "graphing/graphlayout.h"
#include "graphing/graphseries.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

engine::TrajectoryInputs bullet(const char* finDist)
{
    engine::TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.FinDist = finDist;
    return in;
}

void BM_CalcGraphLine(benchmark::State& state, const char* finDist)
{
    const engine::TrajectoryInputs in = bullet(finDist);
    for (auto _ : state)
        benchmark::DoNotOptimize(graphing::CalcGraphLine(in, graphing::PlotLineOfSight, "Spitzer"));
}
BENCHMARK_CAPTURE(BM_CalcGraphLine, 300yd, "300");
BENCHMARK_CAPTURE(BM_CalcGraphLine, 2000yd, "2000");

void BM_Layout(benchmark::State& state)
{
    const auto line = graphing::CalcGraphLine(bullet("2000"), graphing::PlotDrop, "").line->values;
    const std::vector<std::vector<double>> lines(4, line);
    for (auto _ : state)
        benchmark::DoNotOptimize(graphing::computeGraphLayout(lines));
}

BENCHMARK(BM_Layout);

// Four lines of 401 points: the fourth AddALine redraws everything.
void BM_FourLineRedraw(benchmark::State& state)
{
    const auto line = graphing::CalcGraphLine(bullet("2000"), graphing::PlotDrop, "").line->values;
    graphing::frmGraph window;
    for (auto _ : state) {
        window.mnuGraphClear_Click();
        for (int j = 0; j < 4; ++j)
            window.AddALine(line, QStringLiteral("line"));
    }
}
BENCHMARK(BM_FourLineRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
