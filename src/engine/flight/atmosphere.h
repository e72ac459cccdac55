#pragma once
// Air at the shooting site: density and velocity-scale factors from the elevation, and the
// correction of the ballistic coefficient for temperature and barometer.

namespace engine {

// The air a shooter can meet, as typed into the boxes (0 still asks for the standard air): from
// -148 to 158 °F (-100 to 70 °C: Vostok's -128.6 °F and Death Valley's 134 °F with room to spare)
// and at most 35 in Hg (1185 hPa; the highest sea-level pressure on record is 32.06, the Dead
// Sea's shore reads up to about 31.9). No low bound but 0: the elevations the model takes reach
// far thinner air.
inline constexpr double TemperatureMinF = -148;
inline constexpr double TemperatureMaxF = 158;
inline constexpr double BarometerMaxInHg = 35;

// E: elevation (ft). exp(-3.02149e-05 * E).
double Rho(double E);
// E: elevation (ft). The closed form's velocity scale at the site (its `a`), 1 - 1.126666e-05 * E;
// 0 or below from about 88757 ft, where the model ends.
double VelocityScale(double E);
double StdTemp(double E);  // degrees F
double StdPress(double E); // inches of mercury

// BC: the coefficient as given; E: elevation (ft); P: barometer (in Hg) and T: temperature (°F),
// either 0 for the standard air of the elevation. The coefficient corrected for that air.
double AdjBC(double BC, double E, double P, double T);

} // namespace engine
