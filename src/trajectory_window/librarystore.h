#pragma once
// Where the rifle library is kept: one file in the user's data folder, read whole and written whole
// (a new file beside it, renamed over it), so a crash mid-save leaves the library as it was.
#include "engine/files/library.h"

#include <QString>

class QWidget;

namespace trajectorywindow {

// rifles.korvane-library in toolkit::userDataFolder().
QString rifleLibraryPath();

// The library as kept; empty when there is none yet. A file there that cannot be read as one is
// told on `parent` and set aside under a name of its own beside it, so that the next save cannot
// write over what the user kept.
engine::RifleLibrary loadRifleLibrary(QWidget* parent);

// Writes `library` whole or not at all; false after the message on `parent`.
bool saveRifleLibrary(QWidget* parent, const engine::RifleLibrary& library);

} // namespace trajectorywindow
