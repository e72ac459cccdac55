// Time from starting Korvane's process to its main window on show (the start-up window is on
// screen meanwhile), with the seeded bullet database beside the program. Each iteration starts
// startup_probe afresh. Under X (DISPLAY set) the windows are real; otherwise offscreen.
// The same two moments of a bare Qt window with one label (bare_window_probe) are the yardstick:
// Korvane's goal is within 1.3 times the bare window's exposed, from the same run. Exposed is the
// moment the window's first expose is handled (painted), taken by both probes alike
// (exposureclock.h).
//   bench_startup                      offscreen
//   xvfb-run -a bench_startup          on an X server
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

QProcessEnvironment probeEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Seconds from starting the probe to its window shown (or exposed); a negative value names the
// failure.
double runProbe(const char* probePath, bool untilExposed)
{
    QProcess probe;
    probe.setProcessEnvironment(probeEnvironment());
    const long long started = nowNs();
    probe.start(QString::fromLocal8Bit(probePath), QStringList());
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    const QList<QByteArray> fields = probe.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3 || fields[2] != "1")
        return -2;
    const long long at = (untilExposed ? fields[1] : fields[0]).toLongLong();
    return double(at - started) / 1e9;
}

bool failed(benchmark::State& state, double seconds)
{
    if (seconds == -1)
        state.SkipWithError("the probe failed");
    else if (seconds < 0)
        state.SkipWithError("the window was not shown");
    return seconds < 0;
}

void startUp(benchmark::State& state, const char* probePath, bool untilExposed)
{
    for (auto _ : state) {
        const double seconds = runProbe(probePath, untilExposed);
        if (failed(state, seconds))
            return;
        state.SetIterationTime(seconds);
    }
}

// Korvane and the bare window in turns, so a machine that gets busier or quieter during the run
// weighs on both alike: the time is Korvane's, x_bare the median of Korvane's time over the bare
// window's just before it (goal: at most 1.3 exposed).
void startUpBesideBareWindow(benchmark::State& state, bool untilExposed)
{
    std::vector<double> ratios;
    for (auto _ : state) {
        const double bare = runProbe(BARE_WINDOW_PROBE, untilExposed);
        const double korvane = runProbe(STARTUP_PROBE, untilExposed);
        if (failed(state, bare) || failed(state, korvane))
            return;
        ratios.push_back(korvane / bare);
        state.SetIterationTime(korvane);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["x_bare"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

void BM_StartUpToMainWindowShown(benchmark::State& state)
{
    startUp(state, STARTUP_PROBE, false);
}
void BM_StartUpToMainWindowExposed(benchmark::State& state)
{
    startUp(state, STARTUP_PROBE, true);
}
void BM_BareWindowShown(benchmark::State& state)
{
    startUp(state, BARE_WINDOW_PROBE, false);
}
void BM_BareWindowExposed(benchmark::State& state)
{
    startUp(state, BARE_WINDOW_PROBE, true);
}
void BM_StartUpShownOverBareWindow(benchmark::State& state)
{
    startUpBesideBareWindow(state, false);
}
void BM_StartUpExposedOverBareWindow(benchmark::State& state)
{
    startUpBesideBareWindow(state, true);
}

} // namespace

BENCHMARK(BM_StartUpToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpToMainWindowExposed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareWindowExposed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpShownOverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpExposedOverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
