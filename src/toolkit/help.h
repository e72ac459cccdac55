#pragma once
// The help service: F1 in any window opens the help file at that window's topic number (the
// window's "helpTopic" property), or at the contents when it has none. The viewer is plugged in
// by the program; every request is also remembered so a test can read it.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace toolkit {

struct HelpRequest {
    QString file;
    std::optional<int> topic; // nullopt: the contents
};

// The help file's full path (the main window sets it when it loads).
void setHelpFile(const QString& path);
QString helpFile();

// The window's topic number, if it carries one.
void setHelpTopic(QWidget* window, int topic);
void clearHelpTopic(QWidget* window);
std::optional<int> helpTopic(const QWidget* window);

// What opens the viewer; without one, requests are only remembered.
using HelpViewer = std::function<void(const HelpRequest&)>;
void setHelpViewer(HelpViewer viewer);

// Opens help for the window that holds `widget`.
void showHelpFor(QWidget* widget);
// Sends one press of F1 to the window, as if the user had pressed it ("Help on ...").
void sendHelpKey(QWidget* window);
// Catches F1 application-wide; called once by the program.
void installHelpKey();

// The last request made, for tests.
std::optional<HelpRequest> lastHelpRequest();
void clearHelpRequests();

} // namespace toolkit
