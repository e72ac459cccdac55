#pragma once
// What the program remembers between runs: each window's size and place, the lookup's caliber,
// the range card's click value, the last export folder. Never an input of a computation.
// Until the program asks to keep them (main() does), settings live in a file of this run alone,
// so tests and benchmarks neither read the user's settings nor leave any behind.
#include <QList>
#include <QRect>
#include <QSettings>
#include <QString>

#include <memory>

class QWidget;

namespace toolkit {

// The user's settings file: Korvane/Korvane.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
QString userSettingsFile();
// From now on settings are kept in `file` (the user's own) and survive the run. Only a regular file
// there is read or written, or one made afresh: a symbolic link, a pipe, a device or a folder in
// its place is left alone, and the run goes on with a file of its own, from the defaults, after
// one message that says why.
void keepSettingsBetweenRuns(const QString& file = userSettingsFile());
// Test hook: back to a file of this run's own.
void keepSettingsForThisRunOnly();
// The settings store; changes are written when the object goes.
std::unique_ptr<QSettings> settings();
// Test hook: forget everything remembered in this run's own file.
void clearSettings();

// The folder of what the user keeps with Korvane (the rifle library): their data folder
// (QStandardPaths::AppDataLocation) once settings are kept between runs, else a folder of this run's
// own, like the settings. Not made until something is written there.
QString userDataFolder();
// Test hook: the data folder is `folder` from now on; an empty text restores the above.
void setUserDataFolder(const QString& folder);

// Where a window remembered at `saved` (its frameless geometry) should open on the screens whose
// available areas are `screens`: on the screen it overlaps most, inside that screen, no larger
// than the screen and no smaller than `minimum`. A place on no screen at all goes to the middle
// of the first screen. An invalid `saved` comes back unchanged.
QRect placeOnScreens(const QRect& saved, const QSize& minimum, const QList<QRect>& screens);

// Opens the window where it was last left (size and place, clamped to the screens there are now),
// or leaves it where it stands when nothing is remembered; remembers it whenever it hides or
// closes and when the program ends. `keepPlace` false remembers the size only.
void rememberWindowGeometry(QWidget* window, const QString& key, bool keepPlace = true);

} // namespace toolkit
