// From the Calculate Trajectory command to a filled, drawn grid: 2000 yards at 1-yard rows
// (2001 rows). One frame at 60 Hz is the budget.
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

void setBox(trajectorywindow::Form1& form, const char* name, const char* text)
{
    form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
}

void BM_CalculateTrajectory2001Rows(benchmark::State& state)
{
    toolkit::MessageRecorder messages;
    trajectorywindow::Form1 form;
    setBox(form, "txtMuzVel", "2700");
    setBox(form, "txtBallCoef", "0.4");
    setBox(form, "txtBulWt", "150");
    setBox(form, "txtFinDist", "2000");
    setBox(form, "txtDistInt", "1");
    form.show();
    auto* grid = form.findChild<QTableView*>(QStringLiteral("GridMain"));
    QPixmap canvas(grid->size());

    for (auto _ : state) {
        form.mnuCalculateTrajectory_Click();
        grid->render(&canvas); // the grid drawn as the user would see it
        benchmark::DoNotOptimize(form.NumRows());
    }
    if (form.NumRows() != 2000 || !messages.messages().isEmpty())
        state.SkipWithError("the table did not come out at 2001 rows");
}
BENCHMARK(BM_CalculateTrajectory2001Rows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
