#pragma once
// The program as the windows see it: its folder, its windows by name (each made on first use and
// kept for the whole run), the application-wide mouse pointer, and ending the run.
// A test can register stand-in windows and intercept the end of the program.
#include <QApplication>
#include <QString>

#include <functional>

class QStyle;
class QWidget;

namespace toolkit {

// The program's QApplication: an error that no operation handles is shown in a message box that
// names it, and the program then ends.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// `base` (owned by the result) but for the overflow buttons' icons of menu bars and toolbars,
// read from `base` when first drawn or measured: each button reads its icon when made, and
// reading one loads every image plug-in, though the button shows only in a window too narrow
// for its menus. Application sets it over the style the program starts with.
QStyle* overflowIconsWhenDrawn(QStyle* base);

// Shows the unhandled error and ends the program (exit code 3).
[[noreturn]] void reportUnhandledError(const QString& what);

// The folder of the running program, without a trailing separator.
QString programFolder();
// Test hook: the folder the program's files are looked up in (empty restores the real one).
void setProgramFolder(const QString& folder);
// The folder of the help file and the shipped bullet database: share/korvane beside the
// installed program's bin folder when it exists, else the program's own folder (a build).
QString dataFolder();

// --- Windows by name ---------------------------------------------------------------------------
using WindowFactory = std::function<QWidget*()>;

// A window that puts off what is not seen yet: the menus and boxes of a window start-up makes
// hidden, which the user may never open; the grid of a tab not on show. What is seen before then
// (a title, the check told of at start) is made with the window; the rest when first shown.
class DeferredParts {
public:
    virtual ~DeferredParts() = default;
    // Makes all that is still put off; later calls do nothing.
    virtual void makeParts() = 0;
};

// Registers how to make the window `name` ("Form1", "frmGraph", ...). Replaces an earlier factory
// and forgets a window already made under that name (tests use this for stand-ins).
void registerWindow(const QString& name, WindowFactory factory);
// The window, made (hidden, its load run by its constructor) on first use and ready for use: a
// window with deferred parts has them made; nullptr if unknown.
QWidget* window(const QString& name);
// Start-up's way to make a window: as window(), but deferred parts wait until they are shown or
// the window is next asked for by window(name).
QWidget* prepareWindow(const QString& name);
// The window if it has been made, else nullptr; deferred parts are left as they are.
QWidget* existingWindow(const QString& name);
// Deletes every window made, forgets every factory, every step put off by a start-up and
// everything remembered in this run's own settings (end of a test).
void resetWindows();

// --- Put off until the main window is on screen ------------------------------------------------
// What start-up does that the first window does not need (the bullet database's check and its
// message) waits for the main window's first picture. Start-up calls beginStartUp() first and
// endStartUp(mainWindow) once it has shown that window; the steps given to afterStartUp() meanwhile
// run in order once it has been painted, or after startUpPatienceMs on a screen that never draws
// it. Outside a start-up (a test making one window) a step runs at once. A step whose context has
// been deleted is dropped.
void beginStartUp();
void afterStartUp(QObject* context, std::function<void()> step);
void endStartUp(QWidget* mainWindow);
constexpr int startUpPatienceMs = 1000;

// The window `name` as one of the hand-over interfaces of handover.h; nullptr if it is not one.
template <class Port> Port* windowAs(const QString& name)
{
    return dynamic_cast<Port*>(window(name));
}

// Shows a window not modal and brings it to the front.
void showWindow(QWidget* window);

// --- Ending the program ------------------------------------------------------------------------
// Ends the program at once; no close handler runs. First each exit guard is asked: one that answers
// false (the user chose to go back to an edit that could not be saved) keeps the program running,
// and exitProgram returns false.
bool exitProgram(int code = 0);
// Registers a guard for as long as `owner` lives.
void addExitGuard(QObject* owner, std::function<bool()> mayEnd);
// Test hook: called instead of ending (empty restores the real exit).
void setExitHandler(std::function<void(int)> handler);

// --- Messages on standard error ----------------------------------------------------------------
// Qt's own warnings (qWarning and the like) name files and links, from the help file among others:
// from now on they reach standard error with their control characters escaped
// (engine::printableText), so a name cannot drive the terminal. Returns the handler it replaces.
QtMessageHandler writeQtMessagesPrintably();

// --- Mouse pointer -----------------------------------------------------------------------------
void setBusyPointer();    // hourglass, application-wide
void setDefaultPointer(); // back to the default
bool pointerIsBusy();

// Hourglass for the lifetime of the object; restored however the scope is left.
class BusyPointer {
public:
    BusyPointer() { setBusyPointer(); }
    ~BusyPointer() { setDefaultPointer(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace toolkit
