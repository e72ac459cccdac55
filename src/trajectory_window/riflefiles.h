#pragma once
// Rifle files by path, for the main window's Open and Save and the rifle library's Import and
// Export: one reading, one writing and one wording of what goes wrong, whichever window asks.
#include "engine/files/riflefile.h"

#include <QString>

#include <optional>

class QWidget;

namespace trajectorywindow {

// The suffix a new rifle file is saved under, and the dialogs' filters.
QString rifleFileSuffix();
QString rifleSaveFilter();
QString rifleOpenFilter();

struct RifleFromFile {
    std::optional<engine::Rifle> rifle; // its numbers in the C format; nullopt: refused
    bool unreadable = false;            // refused before reading: not a plain file, or unreadable
};
// The rifle file at `path`, or its refusal told on `parent` in the one message Open gives.
RifleFromFile readRifleAt(QWidget* parent, const QString& path);

// Writes `rifle` (numbers in the C format) at `path`, whole or not at all; false after the message.
bool writeRifleAt(QWidget* parent, const QString& path, const engine::Rifle& rifle);

} // namespace trajectorywindow
