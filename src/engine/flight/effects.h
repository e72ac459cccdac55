#pragma once
// What a drag table's flight adds to drag, gravity and wind: the bullet's spin (its stability,
// spin drift and the jump a crosswind gives it at the muzzle), the turning Earth and a canted
// rifle. Each is a published rule or an acceleration for the flight; none reads a box.
//
// The frame is the flight's (pointmass.h): u along the line of sight, n up from it, z to its
// right, the line of sight `lineOfSight` radians above the horizontal.
#include <array>
#include <string_view>

namespace engine {

enum class TwistDirection { Right, Left };

// ---- spin ------------------------------------------------------------------------------------

// The bullet and the barrel's twist, as Miller's rule takes them.
struct SpinningBullet {
    double weight = 0;   // grains, above 0
    double diameter = 0; // inches, above 0
    double length = 0;   // inches, at least the diameter
    double twist = 0;    // inches per turn, 3 or more
    TwistDirection direction = TwistDirection::Right;
};

// The gyroscopic stability factor by Miller's twist rule (Don Miller, "A New Rule for Estimating
// Rifling Twist", Precision Shooting, March 2005), 30 m / (t² d³ l (1 + l²)) with the twist t and
// length l in calibres, times his velocity correction (V/2800)^(1/3) and air correction
// (T + 460)/(59 + 460) · 29.92/P. muzzleVelocity: ft/s, above 0; tempF: °F, above -460;
// pressureInHg: the station barometer (inHg), above 0.
double MillerStability(const SpinningBullet& bullet, double muzzleVelocity, double tempF,
                       double pressureInHg);

// The stability factor's word: below 1.0 the bullet tumbles, up to 1.4 it is marginal.
enum class Stability { Unstable, Marginal, Stable };
Stability StabilityOf(double stabilityFactor);
std::string_view stabilityWord(Stability stability);

// Spin drift (ft, to the right positive) by Litz's rule (Bryan Litz, "Applied Ballistics for Long
// Range Shooting"), 1.25 (Sg + 1.2) t^1.83 inches: to the right for a right twist, to the left
// for a left one, times the cosine of the shooting angle. stabilityFactor: Miller's, above 0;
// time: the time of flight (s), 0 or more; shootAngle: radians, -pi/2..pi/2.
double SpinDrift(double stabilityFactor, double time, TwistDirection direction, double shootAngle);
// The power of the time in Litz's rule: SpinDrift(sg, t, ...) is SpinDrift(sg, 1, ...) t^1.83.
inline constexpr double SpinDriftPower = 1.83;

// ---- aerodynamic jump ------------------------------------------------------------------------

// The vertical angle by which a crosswind at the muzzle throws the whole path, up positive.
struct Jump {
    double moa = 0;     // minutes of angle (1/60 degree)
    double radians = 0; // the same angle
};

// By Litz's rule (same book): 0.01 Sg - 0.0024 L + 0.032 MOA per mph of crosswind, L the
// bullet's length in calibres; up for a right twist with the wind from the right, down with it
// from the left, and the other way for a left twist. stabilityFactor: Miller's, above 0;
// lengthCalibres: length / diameter, 1 or more; windSpeed: ft/s, 0 or more; windAngle: radians,
// the flight's convention (0 from behind, pi/2 from the left), any value.
Jump AerodynamicJump(double stabilityFactor, double lengthCalibres, TwistDirection direction,
                     double windSpeed, double windAngle);

// ---- the turning Earth -----------------------------------------------------------------------

// Earth's rotation (rad/s), the sidereal day.
inline constexpr double EarthRotation = 7.292115e-5;

// Earth's rotation vector (rad/s) in the flight's frame: along, up from and right of the line
// of sight. latitude: degrees, north positive, -90..90; azimuth: the direction of fire, degrees
// from true north towards the east (90 = east), any value; lineOfSight: radians above the
// horizontal, -pi/2..pi/2. Fixed through a flight: made once, used at every step.
std::array<double, 3> EarthSpin(double latitude, double azimuth, double lineOfSight = 0);

// The Coriolis acceleration -2 Ω × v (ft/s², the flight's frame) of a bullet moving at `velocity`
// (ft/s, the same frame) under the rotation `spin` of EarthSpin. Its side part pushes to the
// right in the north; its vertical (Eötvös) part lifts a shot fired east and drops one fired
// west. The centrifugal part stays in gravity, as a plumb line measures it.
std::array<double, 3> CoriolisAcceleration(const std::array<double, 3>& spin,
                                           const std::array<double, 3>& velocity);

// ---- cant ------------------------------------------------------------------------------------

// The path's change at a range (ft, to the right and up positive) when the rifle is tilted about
// the line of sight: the sight line stays, the bore's offset below it and its angle above it
// turn with the rifle, so a zeroed bore's lift moves sideways and down. sightHeight: inches above
// the bore, any value; boreAngle: radians above the line of sight, the zero's; cant: degrees, to
// the right positive, any value; range: ft along the line of sight, 0 or more.
struct CantShift {
    double right = 0; // ft
    double up = 0;    // ft
};
CantShift CantChange(double sightHeight, double boreAngle, double cant, double range);

} // namespace engine
