#pragma once
// A message the engine asks a window to show: the text exactly as the user reads it and its icon.
// The engine never shows anything itself; the window (or the command-line tool) does.
#include <string>
#include <vector>

namespace engine {

enum class Icon { None, Warning, Information };

struct Message {
    std::string text; // may hold "\n" line feeds
    Icon icon = Icon::None;
    bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

} // namespace engine

namespace engine::refusal {

// The warnings with which the engine refuses inputs it cannot compute; each names the box by its
// label and says what it must hold.
inline constexpr const char* Interval = "\"Interval, yds\" must hold a number of yards from 1 to 32767.";
inline constexpr const char* FinalDistance =
    "\"Distance, yds\" must hold a distance above 0 and up to 2000 yards.";
inline constexpr const char* SightInRange =
    "\"Sight in Dist, yd\" must hold a distance of at most 32767 yards.";
inline constexpr const char* SightInReach =
    "\"Sight in Dist, yd\" must hold a distance of at most 2000 yards that the bullet reaches.";
inline constexpr const char* SightInHalfInterval =
    "\"Sight in Dist, yd\" must hold 0 or a distance of more than half the interval (\"Interval, yds\"), "
    "so that the row it moves to is not the muzzle.";
inline constexpr const char* SightInNegative =
    "\"Sight in Dist, yd\" must hold a distance of 0 yards or more.";
inline constexpr const char* BarometerNegative =
    "\"Barometer, in Hg\" must hold a pressure above 0 in Hg, or 0 for the standard pressure.";
inline constexpr const char* BarometerHigh =
    "\"Barometer, in Hg\" must hold a pressure of at most 35 in Hg, more than any place on Earth reads, "
    "or 0 for the standard pressure.";
inline constexpr const char* Temperature =
    "\"Temperature, °F\" must hold an air temperature from -148 °F to 158 °F, as cold and as hot as "
    "any place on Earth gets.";
inline constexpr const char* SightHeight = "\"Sight Height, in\" must hold a number of inches.";
inline constexpr const char* ShootingAngle = "\"Shooting Angle,°\" must hold a number of degrees.";
inline constexpr const char* WindAngle = "\"Crosswind angle, °\" must hold a number of degrees.";
inline constexpr const char* Elevation =
    "\"Elevation, ft\" must hold an elevation from -18000000 to 88757 ft.";
inline constexpr const char* ElevationPressure =
    "\"Elevation, ft\" and \"Barometer, in Hg\" must agree: the barometer must hold the pressure read at "
    "that elevation, not one corrected to sea level, or 0 for the standard pressure there.";
inline constexpr const char* MuzzleVelocity = "\"Muzzle Velocity, ft/s\" must hold a velocity above 0 ft/s.";
inline constexpr const char* Coefficient =
    "\"Ballistics Coefficient\" must hold a coefficient above 0, and \"Temperature, °F\" and "
    "\"Barometer, in Hg\" values that keep it above 0 once it is corrected for them.";
inline constexpr const char* StartVelocityHigh =
    "The muzzle velocity plus the tail wind (\"Muzzle Velocity, ft/s\", \"Crosswind, mph\", "
    "\"Crosswind angle, °\") must not be above 4400 ft/s, the top of the drag model.";
inline constexpr const char* StartVelocityLow =
    "The muzzle velocity less the head wind (\"Muzzle Velocity, ft/s\", \"Crosswind, mph\", "
    "\"Crosswind angle, °\") must be above 0 ft/s.";
inline constexpr const char* Weight = "\"Bullet Weight, grains\" must hold a weight of 0 grains or more.";
// Last-resort guards: a value of the table grew beyond the range of numbers.
inline constexpr const char* DragRange =
    "The table cannot be computed: the bullet's flight leaves the range of numbers. Check "
    "\"Muzzle Velocity, ft/s\", \"Ballistics Coefficient\", \"Temperature, °F\", \"Barometer, in Hg\" "
    "and \"Elevation, ft\".";
inline constexpr const char* WeightRange =
    "\"Bullet Weight, grains\" must hold a weight in grains small enough for the energy to be computed.";
inline constexpr const char* WindRange =
    "\"Crosswind, mph\" must hold a wind speed in mph small enough for the drift to be computed.";
inline constexpr const char* PathRange =
    "\"Sight Height, in\" and \"Sight in Dist, yd\" must hold a height and a distance for which the "
    "distance from the line of sight can be computed.";

// The "Rifle and Earth" tab, read by the drag tables.
inline constexpr const char* Twist =
    "\"Twist, in per turn\" must be empty, 0 (no spin) or hold a twist of 3 inches per turn or more.";
inline constexpr const char* TwistDirection = "\"Twist direction\" must be \"right\" or \"left\".";
inline constexpr const char* TwistNeedsDiameter =
    "A twist needs the bullet's diameter: fill in \"Bullet diameter, in\", or empty \"Twist, in per turn\".";
inline constexpr const char* TwistNeedsLength =
    "A twist needs the bullet's length: fill in \"Bullet length, in\", or empty \"Twist, in per turn\".";
inline constexpr const char* BulletDiameter =
    "\"Bullet diameter, in\" must be empty or hold a diameter above 0 inches.";
inline constexpr const char* BulletLength =
    "\"Bullet length, in\" must be empty or hold a length of at least the bullet's diameter "
    "(\"Bullet diameter, in\").";
inline constexpr const char* Latitude =
    "\"Latitude, °\" must be empty or hold a latitude from -90 to 90 degrees (north positive).";
inline constexpr const char* Azimuth = "\"Direction of fire, °\" must be empty or hold a number of degrees.";
inline constexpr const char* Cant = "\"Cant, °\" must be empty or hold a tilt from -90 to 90 degrees.";
inline constexpr const char* Zone2From =
    "\"Second wind from, yds\" must hold a distance of 0 yards or more, up to the final distance "
    "(\"Distance, yds\"), for the second wind and the third.";
inline constexpr const char* Zone3From =
    "\"Third wind from, yds\" must hold a distance from the second wind's (\"Second wind from, yds\") "
    "up to the final distance (\"Distance, yds\").";
inline constexpr const char* Zone2Wind =
    "\"Second wind, mph\" and \"Second wind angle, °\" must be empty or hold numbers.";
inline constexpr const char* Zone3Wind =
    "\"Third wind, mph\" and \"Third wind angle, °\" must be empty or hold numbers.";
inline constexpr const char* AirAlongPath = "\"Air\" must be \"along-path\" or \"muzzle\".";

// Coefficient window.
inline constexpr const char* BallCoefMuzzleHigh =
    "\"Muzzle Velocity\" must hold a velocity of at most 4400 ft/s, the top of the drag model.";
inline constexpr const char* BallCoefMuzzleLow = "\"Muzzle Velocity\" must hold a velocity above 1 ft/s.";
inline constexpr const char* BallCoefFinalLow = "\"Final Velocity\" must hold a velocity of at least 1 ft/s.";
// No drag slows a bullet to a velocity it never fell below.
inline constexpr const char* BallCoefFinalHigh =
    "\"Final Velocity\" must hold a velocity below the muzzle velocity (\"Muzzle Velocity\").";
inline constexpr const char* BallCoefDistanceLow =
    "\"Distance, yds\" must hold a distance above 0 yards, far enough for the velocity to drop.";
inline constexpr const char* BallCoefDistance =
    "\"Distance, yds\" must hold a distance small enough for the coefficient to be computed.";
inline constexpr const char* BallCoefTableDistance =
    "\"Distance, yds\" must hold a distance of at most 2000 yards for a drag table.";
inline constexpr const char* BallCoefTableFinalHigh =
    "\"Final Velocity\" must hold a velocity that a coefficient of 2 or less leaves at the distance over "
    "this drag table; it is higher than any of them leaves.";
inline constexpr const char* BallCoefTableFinalLow =
    "\"Final Velocity\" must hold a velocity that a coefficient of 0.01 or more leaves at the distance over "
    "this drag table; it is lower than any of them leaves.";

inline constexpr const char* PowderTemperature =
    "\"Powder temperature, °F\" must be empty (the powder is at the air's temperature) or hold a "
    "temperature from -148 °F to 158 °F.";
inline constexpr const char* PowderReference =
    "\"Velocity measured at, °F\" must hold the powder temperature the muzzle velocity was measured "
    "at, from -148 °F to 158 °F.";
inline constexpr const char* PowderSensitivity =
    "\"Powder sensitivity\" must hold ft/s per °F (\"1.2\") or % of the muzzle velocity per 15 °C "
    "(\"0.9%\"), and leave a velocity above 0 at the powder temperature.";
inline constexpr const char* PowderTable =
    "\"Velocity by powder temperature\" must hold up to ten pairs of °F and ft/s, separated by commas "
    "(\"20:2650,70:2700\"), each temperature once and each velocity above 0.";
inline constexpr const char* PowderBoth =
    "Give \"Powder sensitivity\" or \"Velocity by powder temperature\", not both.";
inline constexpr const char* Truing =
    "\"Truing factors\" must hold up to eight pairs of Mach number and drag factor, separated by commas "
    "(\"1.1:0.97,0.95:0.93\"), each Mach number below 1.2 and once, each factor from 0.25 to 4.";
inline constexpr const char* TruingNeedsTable =
    "\"Truing factors\" are for the G1 or G7 drag table: the closed form is trued by its muzzle "
    "velocity alone. Choose a drag table, or clear the factors.";

inline constexpr const char* ZeroTemperature =
    "\"Zero temperature, °F\" must be empty (the zero was in today's air) or hold an air temperature "
    "from -148 °F to 158 °F.";
inline constexpr const char* ZeroBarometer =
    "\"Zero barometer, in Hg\" must be empty (the zero was in today's air) or hold a pressure of at most "
    "35 in Hg, or 0 for the standard pressure.";
inline constexpr const char* ZeroHumidity =
    "\"Zero humidity, %\" must be empty (the zero was in today's air) or hold a relative humidity from 0 "
    "to 100 %.";
inline constexpr const char* ZeroElevation =
    "\"Zero elevation, ft\" must be empty (the zero was at today's elevation) or hold an elevation from "
    "-18000000 to 88757 ft.";
inline constexpr const char* ZeroUp =
    "\"Zero hit above aim, in\" must be empty or hold how far above the aim the zero hit (below it "
    "negative), at most a tenth of \"Sight in Dist, yd\", which must be above 0.";
inline constexpr const char* ZeroRight =
    "\"Zero hit right of aim, in\" must be empty or hold how far right of the aim the zero hit (left of "
    "it negative), at most a tenth of \"Sight in Dist, yd\", which must be above 0.";
inline constexpr const char* ZeroAirNeedsTable =
    "\"Zero temperature, °F\", \"Zero barometer, in Hg\", \"Zero humidity, %\" and \"Zero elevation, "
    "ft\" are for a drag table: the closed form zeroes in today's air. Choose a drag table, or empty "
    "them.";

} // namespace engine::refusal
