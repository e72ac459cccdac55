// Starts Korvane exactly as main() does, then prints two moments (CLOCK_REALTIME, nanoseconds):
// when start-up has shown the main window, and when the main window is exposed on the screen
// (painted); then lets what start-up left queued run, and ends. bench_startup compares them with
// the moment it started this process.
#include "exposureclock.h"
#include "program.h"

#include "toolkit/help.h"
#include "toolkit/program.h"
#include "trajectory_window/helpviewer.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    const ExposureClock clock(QStringLiteral("Form1"));
    toolkit::installHelpKey();
    app::registerProgramWindows();
    trajectorywindow::installHelpViewer();
    toolkit::window(QStringLiteral("SplashForm"));
    const long long shown = nowNs();

    QWidget* form1 = toolkit::existingWindow(QStringLiteral("Form1"));
    QElapsedTimer waited;
    waited.start();
    while (form1 && clock.exposedAt() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const long long exposed = clock.exposedAt();
    std::printf("%lld %lld %d\n", shown, exposed, form1 && form1->isVisible() ? 1 : 0);
    return 0;
}
