#pragma once
// How the program joins its windows: one place for main(), the start-up benchmark and the
// whole-program tests, so they all start the same program.
namespace app {

// Registers every window under its name and joins them: the bullet lookup follows whether the
// database can be used, the Graph menu's plot commands run the graph series, and the start-up
// window makes the rest. Help's key and viewer are the caller's.
void registerProgramWindows();

} // namespace app
