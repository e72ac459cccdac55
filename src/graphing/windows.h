#pragma once
// How the rest of the program reaches the graph: the window registered by name, and the main
// window's plot commands in one call.
#include "engine/read/inputs.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <QString>

class QWidget;

namespace graphing {

// Registers "frmGraph" with toolkit::registerWindow; the window is made on first use.
void registerWindows();

struct PlotOutcome {
    bool plotted = false; // a line was computed and handed to the graph
    QString AtmPress;     // the barometer and temperature texts for the main window's boxes
    QString Temp;         // (as given when nothing was plotted)
};

// The plot commands (PlotKind 1: distance from the line of sight, 2: drop from level fire):
// computes the line; on a refusal shows its message and changes nothing. Otherwise locks the main
// window's final distance (through MainWindowPort, mainWindow or else "Form1"), shows frmGraph not
// modal and adds the line. `units` are the boxes' (and the returned texts'): in metric the line is
// in cm at every 5 m. While frmGraph holds lines in the other units nothing is computed: the one
// message says to clear the graph first.
PlotOutcome plotFromMainWindow(const engine::TrajectoryInputs& inputs, int PlotKind,
                               const QString& curBulletName, QWidget* mainWindow,
                               engine::NumberFormat format = {},
                               engine::Units units = engine::Units::Imperial);

// The same, shaped as the main window's plot hook: the inputs come back with the barometer and
// temperature texts the boxes should hold afterwards. The main window is "Form1".
engine::TrajectoryInputs plotCommand(int PlotKind, const engine::TrajectoryInputs& inputs,
                                     const QString& CurBulletName, engine::NumberFormat format = {},
                                     engine::Units units = engine::Units::Imperial);

// "Redisplay Current Graph": shows frmGraph as it stands; nothing is recomputed.
void redisplayGraph();

} // namespace graphing
