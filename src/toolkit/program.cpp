#include "program.h"

#include "messagebox.h"
#include "settings.h"

#include "engine/output/printable.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace toolkit {

namespace {

struct Registry {
    QHash<QString, WindowFactory> factories;
    QHash<QString, QPointer<QWidget>> windows;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QString& folderOverride()
{
    static QString f;
    return f;
}

struct ExitGuard {
    QPointer<QObject> owner;
    std::function<bool()> mayEnd;
};

QList<ExitGuard>& exitGuards()
{
    static QList<ExitGuard> guards;
    return guards;
}

std::function<void(int)>& exitHandler()
{
    static std::function<void(int)> h;
    return h;
}

struct PutOffStep {
    QPointer<QObject> context;
    std::function<void()> run;
};

struct StartUp {
    bool running = false;
    QList<PutOffStep> steps;
};

StartUp& startUp()
{
    static StartUp s;
    return s;
}

void runPutOffSteps()
{
    StartUp& s = startUp();
    s.running = false;
    // A step may make a window that puts off a step of its own: that one runs at once.
    const QList<PutOffStep> steps = std::exchange(s.steps, {});
    for (const PutOffStep& step : steps)
        if (step.context)
            step.run();
}

// Runs the steps put off once the main window has been painted: the paint event comes as the
// window is drawn, so they are queued behind the drawing and its flush to the screen.
class FirstPicture : public QObject {
public:
    explicit FirstPicture(QWidget* mainWindow) : QObject(mainWindow)
    {
        mainWindow->installEventFilter(this);
        QTimer::singleShot(startUpPatienceMs, this, &FirstPicture::finish);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstPicture::finish);
        }
        return false;
    }

private:
    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        runPutOffSteps();
    }

    bool m_queued = false;
    bool m_done = false;
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Korvane"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportUnhandledError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportUnhandledError(QStringLiteral("unknown error"));
    }
}

void reportUnhandledError(const QString& what)
{
    showMessage(
        nullptr,
        QStringLiteral("Korvane met an error it cannot recover from:\n%1\n\nThe program will now end.")
            .arg(what),
        MsgIcon::Warning);
    std::exit(3);
}

QtMessageHandler writeQtMessagesPrintably()
{
    return qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const std::string line = engine::printableText(qFormatLogMessage(type, context, text).toStdString(),
                                                       engine::LineFeeds::Keep) +
                                 '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    });
}

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

QString dataFolder()
{
    const QString folder = programFolder();
    const QString installed = QDir::cleanPath(folder + QStringLiteral("/../share/korvane"));
    return QFileInfo(installed).isDir() ? installed : folder;
}

void setProgramFolder(const QString& folder)
{
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    folderOverride() = f;
}

void registerWindow(const QString& name, WindowFactory factory)
{
    auto& r = registry();
    if (auto old = r.windows.take(name))
        delete old.data();
    r.factories.insert(name, std::move(factory));
}

QWidget* prepareWindow(const QString& name)
{
    auto& r = registry();
    if (auto w = r.windows.value(name))
        return w;
    const auto factory = r.factories.value(name);
    if (!factory)
        return nullptr;
    QWidget* w = factory();
    if (w && w->objectName().isEmpty())
        w->setObjectName(name);
    r.windows.insert(name, w);
    return w;
}

QWidget* window(const QString& name)
{
    QWidget* w = prepareWindow(name);
    if (auto* deferred = dynamic_cast<DeferredParts*>(w))
        deferred->makeParts();
    return w;
}

QWidget* existingWindow(const QString& name)
{
    return registry().windows.value(name);
}

void beginStartUp()
{
    startUp().running = true;
}

void afterStartUp(QObject* context, std::function<void()> step)
{
    if (!startUp().running) {
        step();
        return;
    }
    startUp().steps.append({context, std::move(step)});
}

void endStartUp(QWidget* mainWindow)
{
    if (!mainWindow || !mainWindow->isVisible()) {
        runPutOffSteps();
        return;
    }
    new FirstPicture(mainWindow);
}

void resetWindows()
{
    startUp() = {};
    auto& r = registry();
    const auto windows = r.windows.values();
    r.windows.clear();
    r.factories.clear();
    for (const auto& w : windows)
        delete w.data();
    // The next test starts as a first run would.
    clearSettings();
}

void showWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

bool exitProgram(int code)
{
    QList<ExitGuard>& guards = exitGuards();
    guards.removeIf([](const ExitGuard& g) { return g.owner.isNull(); });
    for (const ExitGuard& g : QList<ExitGuard>(guards))
        if (g.owner && !g.mayEnd())
            return false;
    if (exitHandler()) {
        exitHandler()(code);
        return true;
    }
    // Ends the event loop; windows are not closed one by one, so no close handler runs.
    QCoreApplication::exit(code);
    return true;
}

void addExitGuard(QObject* owner, std::function<bool()> mayEnd)
{
    exitGuards().append({owner, std::move(mayEnd)});
}

void setExitHandler(std::function<void(int)> handler)
{
    exitHandler() = std::move(handler);
}

void setBusyPointer()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void setDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool pointerIsBusy()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace toolkit
