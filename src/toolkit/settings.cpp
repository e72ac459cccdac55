#include "settings.h"

#include "messagebox.h"
#include "safefile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

bool& keptBetweenRuns()
{
    static bool kept = false;
    return kept;
}

QString& keptFile()
{
    static QString file;
    return file;
}

QString runOwnFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("korvane.conf"));
}

// Apart from keptBetweenRuns(): a settings file refused for what stands there leaves the data alone.
bool& dataKeptBetweenRuns()
{
    static bool kept = false;
    return kept;
}

QString& dataFolderGiven()
{
    static QString folder;
    return folder;
}

QList<QRect> availableScreens()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QString geometryKey(const QString& key)
{
    return key + QStringLiteral("/geometry");
}

QString maximizedKey(const QString& key)
{
    return key + QStringLiteral("/maximized");
}

// Writes the window's place when it hides or closes, and when the program ends with it on show.
class GeometryKeeper : public QObject {
public:
    GeometryKeeper(QWidget* window, const QString& key, bool keepPlace)
        : QObject(window), m_window(window), m_key(key), m_keepPlace(keepPlace)
    {
        window->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_window && m_window->isVisible())
                save();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show)
                m_shown = true;
            else if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && m_shown)
                save();
        }
        return false;
    }

private:
    void save() const
    {
        const bool maximized = m_window->isMaximized();
        QRect place = maximized ? m_window->normalGeometry() : m_window->geometry();
        if (!place.isValid())
            return;
        if (!m_keepPlace)
            place.moveTopLeft(QPoint(0, 0));
        auto store = settings();
        store->setValue(geometryKey(m_key), place);
        store->setValue(maximizedKey(m_key), maximized);
    }

    QPointer<QWidget> m_window;
    QString m_key;
    bool m_keepPlace;
    bool m_shown = false;
};

} // namespace

QString userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvane/Korvane.ini");
}

void keepSettingsBetweenRuns(const QString& file)
{
    keptBetweenRuns() = true;
    dataKeptBetweenRuns() = true;
    keptFile() = file;
}

QString userDataFolder()
{
    if (!dataFolderGiven().isEmpty())
        return dataFolderGiven();
    if (dataKeptBetweenRuns())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    static QTemporaryDir folder;
    return folder.path();
}

void setUserDataFolder(const QString& folder)
{
    dataFolderGiven() = folder;
}

void keepSettingsForThisRunOnly()
{
    keptBetweenRuns() = false;
    dataKeptBetweenRuns() = false;
}

std::unique_ptr<QSettings> settings()
{
    if (keptBetweenRuns()) {
        // QSettings opens the file as it is made (a pipe holds it there) and writes through a link.
        const PathKind kind = pathKind(keptFile());
        if (kind == PathKind::Missing || kind == PathKind::Regular)
            return std::make_unique<QSettings>(keptFile(), QSettings::IniFormat);
        keptBetweenRuns() = false;
        const QString text =
            QCoreApplication::translate(
                "toolkit::Settings", "Korvane's settings file\n%1\nis left alone: %2.\n\n"
                                     "This run starts with the defaults, and what it remembers is forgotten "
                                     "when it ends. Remove that file, and Korvane makes a new one.")
                .arg(QDir::toNativeSeparators(keptFile()), refusedPathReason(kind));
        // Told once the program runs: this may be asked while a window is being made.
        QTimer::singleShot(0, qApp,
                           [text] { showMessage(QApplication::activeWindow(), text, MsgIcon::Warning); });
    }
    return std::make_unique<QSettings>(runOwnFile(), QSettings::IniFormat);
}

void clearSettings()
{
    if (!keptBetweenRuns())
        settings()->clear();
}

QRect placeOnScreens(const QRect& saved, const QSize& minimum, const QList<QRect>& screens)
{
    if (!saved.isValid() || screens.isEmpty())
        return saved;
    const QRect* home = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(saved);
        const qint64 area = overlap.isValid() ? qint64(overlap.width()) * overlap.height() : 0;
        if (area > bestOverlap) {
            bestOverlap = area;
            home = &screen;
        }
    }
    const bool lost = !home;
    if (lost)
        home = &screens.first();

    QRect place = saved;
    place.setWidth(std::max(minimum.width(), std::min(saved.width(), home->width())));
    place.setHeight(std::max(minimum.height(), std::min(saved.height(), home->height())));
    if (lost)
        place.moveCenter(home->center());
    const int left =
        std::clamp(place.x(), home->left(), std::max(home->left(), home->right() + 1 - place.width()));
    const int top =
        std::clamp(place.y(), home->top(), std::max(home->top(), home->bottom() + 1 - place.height()));
    place.moveTopLeft(QPoint(left, top));
    return place;
}

void rememberWindowGeometry(QWidget* window, const QString& key, bool keepPlace)
{
    auto store = settings();
    const QRect saved = store->value(geometryKey(key)).toRect();
    if (saved.isValid()) {
        QRect place = placeOnScreens(saved, window->minimumSize(), availableScreens());
        if (keepPlace) {
            window->setGeometry(place);
        } else {
            // The window chooses its own place; only its size is kept, centred where it stood.
            const QPoint centre = window->geometry().center();
            window->resize(place.size());
            QRect moved = window->geometry();
            moved.moveCenter(centre);
            window->move(moved.topLeft());
        }
        if (store->value(maximizedKey(key)).toBool() && window->maximumSize() != window->minimumSize())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    new GeometryKeeper(window, key, keepPlace);
}

} // namespace toolkit
