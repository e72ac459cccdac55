#pragma once
// Makes the trajectory window's windows known to the program by name ("Form1", "frmRifleLibrary").
namespace trajectorywindow {

void registerWindows();

} // namespace trajectorywindow
