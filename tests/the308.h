#pragma once
// The whole flight's worked case, shared by the window's and korvane-cli's tests: a 168 grain
// .308 bullet on the G7 table at 2650 ft/s, 1:10 right, zeroed at 100 yards, 10 mph from 3
// o'clock, at latitude 45 fired north, to 1000 yards. With the published rules it is judged by,
// written out here from their sources, sharing nothing with the engine.
#include <cmath>

namespace the308 {

inline constexpr double Weight = 168;       // grains
inline constexpr double Diameter = 0.308;   // inches
inline constexpr double Length = 1.215;     // inches
inline constexpr double Twist = 10;         // inches per turn
inline constexpr double Velocity = 2650;    // ft/s
inline constexpr double Barometer = 29.555; // inHg, the window's default; 59 °F
inline constexpr double Latitude = 45;

// Miller's twist rule (Precision Shooting, 2005): 30 m / (t² d³ l (1 + l²)), t and l in calibres,
// times (v / 2800)^(1/3) and, at 59 °F, 29.92 / P.
inline double millerStability()
{
    const double t = Twist / Diameter, l = Length / Diameter;
    const double sg = 30 * Weight / (t * t * std::pow(Diameter, 3) * l * (1 + l * l));
    return sg * std::cbrt(Velocity / 2800) * (29.92 / Barometer);
}

// Litz's spin drift (Applied Ballistics for Long Range Shooting): 1.25 (Sg + 1.2) t^1.83 inches.
inline double litzSpinDrift(double sg, double seconds)
{
    return 1.25 * (sg + 1.2) * std::pow(seconds, 1.83);
}

// The horizontal Coriolis drift of a flat shot on a bullet that kept its velocity, Omega sin(lat)
// X t (inches for X in feet): the drag that slows the bullet also damps its sideways speed, so the
// true drift is somewhat smaller.
inline double flatCoriolisDrift(double feet, double seconds)
{
    const double omega = 7.292115e-5; // rad/s
    return omega * std::sin(Latitude * 3.14159265358979323846 / 180) * feet * seconds * 12;
}

} // namespace the308
