#pragma once
// The bullet-data windows by name: frmBallCoef, FindCoeff, frmLoads and frmCommAmmo.
// The program calls registerWindows() once before the start-up window creates them.
// Whether the bullet database can be used (to enable Form1's "Look up in Table") is
// bulletdata::databaseStatus().usable, in database.h.
namespace bulletdata {

void registerWindows();

} // namespace bulletdata
