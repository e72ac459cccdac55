#pragma once
// The standard atmosphere (ICAO Doc 7488, the same as the ISA of ISO 2533) below the
// tropopause: the standard air at an elevation, for a barometer or thermometer left at 0, and
// the air a bullet meets as it climbs or falls from the muzzle, which follows the standard
// lapse from whatever the air is at the muzzle.
#include "engine/flight/air.h"

namespace engine {

// The standard atmosphere's constants, as its tables are computed from them.
namespace isa {
inline constexpr double LapseKPerM = -0.0065;    // temperature gradient (K/m)
inline constexpr double GravityMPerS2 = 9.80665; // g0
inline constexpr double MolarMass = 0.0289644;   // dry air (kg/mol)
inline constexpr double GasConstant = 8.31432;   // universal gas constant, as the tables take it (J/(mol K))
inline constexpr double MetresPerFoot = 0.3048;
// The lapse in °F per foot: -0.0019812 K/ft, 1.8 °F per K.
inline constexpr double LapseFPerFt = LapseKPerM * MetresPerFoot * 1.8;
// p/p0 = (T/T0)^PressureExponent under a constant lapse: g0 M / (R L), 5.25588.
inline constexpr double PressureExponent = -GravityMPerS2 * MolarMass / (GasConstant * LapseKPerM);
} // namespace isa

struct StandardAir {
    double tempF = StandardTempF;               // °F
    double pressureInHg = StandardPressureInHg; // inHg
};

// The standard atmosphere at an elevation (ft above sea level, -16000 to 36089, the tropopause):
// 59 °F and 29.92 inHg, the drag tables' reference, at sea level.
StandardAir StandardAtElevation(double elevation);

// Speed of sound (ft/s) in humid air: the ideal-gas mixture of dry air (cp = 7/2 R) and water
// vapour (cp = 4 R, molar mass 0.622 of dry air's) at its mole fraction e/p. Dry air gives
// SpeedOfSound(tempF) exactly; a humid day is faster, by about 0.35 % at 68 °F and 100 %.
// tempF: °F, above -459.67 and below the boiling point at the pressure; pressureInHg: above 0;
// humidity: relative humidity (%), 0 to 100.
double HumidSpeedOfSound(double tempF, double pressureInHg, double humidity);

// The air at `height` ft above the muzzle (below it when negative, -10000 to 30000 and within the
// troposphere), from the muzzle's temperature (°F, above -459.67), barometer (inHg, above 0) and
// relative humidity (%, 0 to 100): the temperature falls by the standard lapse, the pressure by
// the hydrostatic law under it, the relative humidity stays. At height 0 the density is
// SiteAir's to the bit.
Air AirAtHeight(double tempF, double pressureInHg, double humidity, double height);

} // namespace engine
