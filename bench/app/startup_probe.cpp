// Starts Korvane exactly as main() does, then prints two moments (CLOCK_REALTIME, nanoseconds):
// when start-up has shown the main window, and when the main window is exposed on the screen;
// then ends. bench_startup compares them with the moment it started this process.
#include "program.h"

#include "toolkit/help.h"
#include "toolkit/program.h"
#include "trajectory_window/helpviewer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

static long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    toolkit::installHelpKey();
    app::registerProgramWindows();
    trajectorywindow::installHelpViewer();
    toolkit::window(QStringLiteral("SplashForm"));
    const long long shown = nowNs();

    QWidget* form1 = toolkit::existingWindow(QStringLiteral("Form1"));
    QElapsedTimer waited;
    waited.start();
    while (form1 && !(form1->windowHandle() && form1->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const long long exposed = nowNs();
    std::printf("%lld %lld %d\n", shown, exposed, form1 && form1->isVisible() ? 1 : 0);
    return 0;
}
