// The yardstick for start-up: a bare Qt window with one label, started and timed exactly as
// startup_probe times Korvane (the moment it is on show, the moment it is exposed), then ends.
#include "exposureclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const ExposureClock clock(QStringLiteral("label"));
    QLabel label(QStringLiteral("Korvane"));
    label.setObjectName(QStringLiteral("label"));
    label.show();
    const long long shown = nowNs();

    QElapsedTimer waited;
    waited.start();
    while (clock.exposedAt() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const long long exposed = clock.exposedAt();
    std::printf("%lld %lld %d\n", shown, exposed, label.isVisible() ? 1 : 0);
    return 0;
}
