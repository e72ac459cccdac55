#include "program.h"

#include "messagebox.h"
#include "settings.h"

#include "engine/output/printable.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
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

namespace {

// A style's icon read from the style when it is first drawn or measured.
class IconWhenDrawn : public QIconEngine {
public:
    IconWhenDrawn(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : m_style(style), m_which(which)
    {
        if (option)
            m_option = *option; // its direction chooses the arrows
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As a pixmap icon paints itself: its pixmap for the rect, drawn into it.
        const qreal ratio =
            painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; } // asked when a button is laid out: the style has one
    QString key() const override { return QStringLiteral("IconWhenDrawn"); }
    QIconEngine* clone() const override { return new IconWhenDrawn(*this); }

private:
    const QIcon& icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which, m_option ? &*m_option : nullptr) : QIcon();
        return *m_icon;
    }
    QPointer<QStyle> m_style; // a style set later deletes this one
    QStyle::StandardPixmap m_which;
    std::optional<QStyleOption> m_option;
    std::optional<QIcon> m_icon;
};

class OverflowIconsWhenDrawn : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconWhenDrawn(baseStyle(), which, option));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle* overflowIconsWhenDrawn(QStyle* base)
{
    return new OverflowIconsWhenDrawn(base);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Korvane"));
    if (QStyle* chosen = QStyleFactory::create(style()->name()))
        setStyle(overflowIconsWhenDrawn(chosen));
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
