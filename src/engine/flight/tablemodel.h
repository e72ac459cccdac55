#pragma once
// The trajectory table over a drag table (G1, G7 or a measured curve): CalcTrajectory's branch for
// the table models. Reads the same boxes, gives the same columns, grid texts and point-blank range as
// the closed form; the velocity table is left empty, as nothing reads it for a table model.
#include "engine/flight/dragtables.h"
#include "engine/flight/pointmass.h"
#include "engine/flight/trajectory.h"
#include "engine/read/inputs.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

namespace engine {

// The computation for model G1, G7 or Measured (the curve the boxes carry). `tolerance` is the
// integration's error control; `effects` what the flight adds to drag, gravity and the boxes' wind
// (by default nothing). A flight that stops short of the final distance gives the rows it reaches
// and tableEndMessage.
TrajectoryOutcome CalcTableTrajectory(const TrajectoryInputs& inputs, DragModel model,
                                      NumberFormat format = {}, double tolerance = DefaultTolerance,
                                      const FlightEffects& effects = {});
// The same from the boxes read, shot.model a drag table; no barometer or temperature texts.
TrajectoryOutcome CalcTableTrajectory(const Shot& shot, double tolerance = DefaultTolerance,
                                      const FlightEffects& effects = {});

// The table's columns at `ranges` (feet along the line of sight, ascending, above 0, at most 6000)
// instead of the interval's rows: row k at ranges[k - 1], as far as the bullet gets (the result's
// `stop` says where it stopped short). Reads and refuses every box but FinDist and DistInt as
// CalcTableTrajectory does; gives no grid texts, no point-blank range and no message.
TrajectoryOutcome CalcTableColumnsAt(const TrajectoryInputs& inputs, DragModel model,
                                     const std::vector<double>& ranges, NumberFormat format = {},
                                     double tolerance = DefaultTolerance, const FlightEffects& effects = {});
TrajectoryOutcome CalcTableColumnsAt(const Shot& shot, const std::vector<double>& ranges,
                                     double tolerance = DefaultTolerance, const FlightEffects& effects = {});

// The message of a table that ends short: its last row (feet) and where and why the flight
// stopped, in whole yards or metres.
Message tableEndMessage(const FlightStop& stop, double lastRowFeet, Units in);

} // namespace engine

namespace engine::refusal {

inline constexpr const char* DragModelName =
    "The drag model must be \"closed-form\", \"G1\", \"G7\" or \"curve\" (\"Drag model\" on the "
    "\"Ballistics Model\" tab).";
inline constexpr const char* Humidity = "\"Relative humidity, %\" must hold a humidity from 0 to 100 %.";
inline constexpr const char* TableCoefficient =
    "\"Ballistics Coefficient\" must hold a coefficient from 0.01 to 2 for a drag table.";
inline constexpr const char* Bands =
    "The bullet's coefficient bands must read [[coefficient, from ft/s, to ft/s or null], ...] with "
    "coefficients from 0.01 to 2, each band's \"to\" above its \"from\", and no two bands overlapping.";
inline constexpr const char* BandsNeedTable =
    "The coefficient bands are G1 or G7 figures: choose \"G1 drag table\" or \"G7 drag table\" to use "
    "them, or clear \"Use the velocity bands\".";
inline constexpr const char* TableAir =
    "\"Temperature, °F\", \"Barometer, in Hg\" and \"Relative humidity, %\" must describe air with a "
    "density above 0.";
inline constexpr const char* TableShootingAngle =
    "\"Shooting Angle,°\" must hold an angle from -90 to 90 degrees.";

} // namespace engine::refusal
