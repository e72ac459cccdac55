#pragma once
// How the program joins its windows: one place for main(), the start-up benchmark and the
// whole-program tests, so they all start the same program.
#include <QStringList>

namespace app {

// Registers every window under its name and joins them: the bullet lookup follows whether the
// database can be used, the Graph menu's plot commands run the graph series, and the start-up
// window makes the rest. Help's key and viewer are the caller's.
void registerProgramWindows();

// Makes the start-up window, which shows the main window, then opens the rifle file the command
// line names (`arguments` as QCoreApplication::arguments() gives them, the program's name first)
// as File > Open Rifle... does: a refused file gets the same message, and the boxes keep their
// defaults. The first name is the rifle; a further name, and an argument that starts with "-"
// (but after "--"), is left alone, since Korvane has no options.
void startProgram(const QStringList& arguments);

} // namespace app
