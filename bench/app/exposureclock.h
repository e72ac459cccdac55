#pragma once
// The moment a window's first picture is on the screen, for the start-up probes: widgets paint as
// their window is exposed, so the clock hands that window's first expose on itself and reads the
// time once it is handled. What the program does after it is not start-up delay. Both probes use
// it, so Korvane and the yardstick are timed alike.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWindow>

#include <ctime>

inline long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class ExposureClock : public QObject {
public:
    // `windowName`: the object name of the widget whose window is watched.
    explicit ExposureClock(const QString& windowName) : m_name(windowName + QStringLiteral("Window"))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // CLOCK_REALTIME nanoseconds; 0 until the window has been exposed.
    long long exposedAt() const { return m_at; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_at != 0 || event->type() != QEvent::Expose || !watched->isWindowType() ||
            watched->objectName() != m_name)
            return false;
        watched->event(event);
        if (static_cast<QWindow*>(watched)->isExposed())
            m_at = nowNs();
        return true;
    }

private:
    QString m_name;
    long long m_at = 0;
};
