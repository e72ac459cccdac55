#pragma once
// The graph series: one line of bullet heights at every 5 yards, computed from the main window's
// inputs with the engine's own velocity table and march, or in metric at every 5 metres through
// the engine's rows at any distance. Pure: no Qt, no windows; the caller shows the refusal or hands
// the line to the graph window.
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace graphing {

// 1: distance from the line of sight; 2: drop from level fire.
enum PlotKind : std::int16_t { PlotLineOfSight = 1, PlotDrop = 2 };

struct GraphLine {
    std::vector<double> values; // inches at 5*k yards, or cm at 5*k metres, k = 0..N
    std::vector<double> drift;  // the table's Drift column at the same points (the whole flight's
                                // drift: wind, spin, Coriolis, cant), in the same units
    std::string legend;         // LegendText: "name; .462 G1; 168 gr; 2650 fps"
};

struct GraphSeriesOutcome {
    std::optional<GraphLine> line; // nullopt: refused, nothing to change
    engine::Messages messages;     // the refusal's one message
    std::string AtmPress;          // barometer and temperature texts after the run (as given
    std::string Temp;              // when refused)
};

// inputs: the main window's boxes as typed (DistInt and PBD are not read); PlotKind 1 or 2 (any
// other value gives no line and no message); CurBulletName: the name last set through BulletName,
// may be empty; format: the user's number format for the strict fields (SiteHt, ShootAngle).
GraphSeriesOutcome CalcGraphLine(const engine::TrajectoryInputs& inputs, int PlotKind,
                                 const std::string& CurBulletName, engine::NumberFormat format = {});

// The same line with the boxes in metric (m, m/s, g, cm, °C, hPa, m/s of wind): heights in cm at
// every 5 m from the muzzle to the final distance (at most 1828.8 m, the last point 1825 m),
// computed by engine::CalcTrajectoryAt at those distances from the boxes read in metric
// (readShot), so the bullet flies the metric table's flight and the line of sight passes through
// the sight-in distance itself. Refusals in metric words; AtmPress and Temp are the metric boxes' texts, the
// standard air written in hPa and °C.
GraphSeriesOutcome CalcMetricGraphLine(const engine::TrajectoryInputs& metric, int PlotKind,
                                       const std::string& CurBulletName, engine::NumberFormat format = {});

// The legend text, which tells apart lines that differ in any of these: the name and "; " (left
// out for a name of blanks or none), the coefficient as typed and its model (" G1 closed form",
// " G1", " G1 with bands" when the G1 table flies velocity bands, " G7", " G7 with bands"), "; ", the weight
// as typed and " gr", "; ", the velocity as typed and " fps" (in metric " g" and " m/s"): "Sierra 168 HPBT;
// .462 G1; 168 gr; 2650 fps". A drag table's imperial line is its table's column at 5-yard rows (up to the
// table's 2000 yards).
std::string LegendText(const std::string& CurBulletName, const engine::TrajectoryInputs& inputs,
                       engine::Units units = engine::Units::Imperial);

// Heights (inches or cm) beyond this cannot be drawn: the drawing narrows them to 32-bit floats and
// still needs room above them for its steps. No bullet comes near it.
inline constexpr double MaxGraphHeight = 1e30;

// The longest final distance the series plots (yards): its 5-yard points keep 15*i feet within
// 16 bits.
inline constexpr double MaxGraphDistance = 10920;

} // namespace graphing
