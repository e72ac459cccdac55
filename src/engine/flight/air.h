#pragma once
// The air a drag table is flown through: its density against the standard sea-level air the
// coefficients are referenced to (59 °F, 29.92 inHg, dry), and its speed of sound.
namespace engine {

// The reference of every published G1 and G7 coefficient.
inline constexpr double StandardTempF = 59;
inline constexpr double StandardPressureInHg = 29.92;

struct Air {
    double densityRatio = 1; // density / standard density
    double speedOfSound = 0; // ft/s
};

// tempF: station temperature (°F), above -459.67; pressureInHg: station barometer (inHg), above 0;
// humidity: relative humidity (%), 0 to 100. Humid air is lighter than dry air at the same
// pressure: the water vapour's partial pressure counts at 0.378 of dry air's (the ratio of the
// two gases' molar masses is 0.622). The speed of sound depends on the temperature alone.
Air SiteAir(double tempF, double pressureInHg, double humidity);

// Saturation vapour pressure of water (inHg) at tempF (°F), over water (Arden Buck, 1981/1996).
double SaturationPressure(double tempF);

// Speed of sound (ft/s) in dry air at tempF (°F): 1116.45 ft/s at 59 °F.
double SpeedOfSound(double tempF);

} // namespace engine
