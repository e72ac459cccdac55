#include "engine/flight/effects.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;
constexpr double RadiansPerMoa = RadiansPerDegree / 60;
constexpr double MphPerFps = 3600.0 / 5280;

// Right of the line of sight positive.
double side(TwistDirection direction)
{
    return direction == TwistDirection::Right ? 1 : -1;
}

} // namespace

double MillerStability(const SpinningBullet& b, double muzzleVelocity, double tempF, double pressureInHg)
{
    const double t = b.twist / b.diameter;
    const double l = b.length / b.diameter;
    const double sg = 30 * b.weight / (t * t * b.diameter * b.diameter * b.diameter * l * (1 + l * l));
    // Miller's own constants: 460 for the Rankine offset, 2800 ft/s and 59 °F, 29.92 inHg as the
    // conditions his rule is stated for.
    const double velocity = std::cbrt(muzzleVelocity / 2800);
    const double air = (tempF + 460) / (59 + 460) * (29.92 / pressureInHg);
    return sg * velocity * air;
}

Stability StabilityOf(double stabilityFactor)
{
    if (stabilityFactor < 1.0)
        return Stability::Unstable;
    if (stabilityFactor <= 1.4)
        return Stability::Marginal;
    return Stability::Stable;
}

std::string_view stabilityWord(Stability stability)
{
    switch (stability) {
    case Stability::Unstable:
        return "unstable: the bullet will tumble";
    case Stability::Marginal:
        return "marginal";
    case Stability::Stable:
        break;
    }
    return "stable";
}

double SpinDrift(double stabilityFactor, double time, TwistDirection direction, double shootAngle)
{
    const double inches = 1.25 * (stabilityFactor + 1.2) * std::pow(time, SpinDriftPower);
    return side(direction) * inches / 12 * std::cos(shootAngle);
}

Jump AerodynamicJump(double stabilityFactor, double lengthCalibres, TwistDirection direction,
                     double windSpeed, double windAngle)
{
    const double perMph = 0.01 * stabilityFactor - 0.0024 * lengthCalibres + 0.032;
    // The crosswind from the right, in mph: the flight's crosswind blows to the right for
    // a wind from the left.
    const double fromRight = -windSpeed * std::sin(windAngle) * MphPerFps;
    const double moa = side(direction) * perMph * fromRight;
    return {moa, moa * RadiansPerMoa};
}

std::array<double, 3> EarthSpin(double latitude, double azimuth, double lineOfSight)
{
    const double lat = latitude * RadiansPerDegree, az = azimuth * RadiansPerDegree;
    // The axis in the level frame (downrange, up, right), then tilted with the line of sight.
    const double downrange = EarthRotation * std::cos(lat) * std::cos(az);
    const double up = EarthRotation * std::sin(lat);
    const double right = -EarthRotation * std::cos(lat) * std::sin(az);
    const double c = std::cos(lineOfSight), s = std::sin(lineOfSight);
    return {downrange * c + up * s, up * c - downrange * s, right};
}

std::array<double, 3> CoriolisAcceleration(const std::array<double, 3>& w, const std::array<double, 3>& v)
{
    return {-2 * (w[1] * v[2] - w[2] * v[1]), -2 * (w[2] * v[0] - w[0] * v[2]),
            -2 * (w[0] * v[1] - w[1] * v[0])};
}

CantShift CantChange(double sightHeight, double boreAngle, double cant, double range)
{
    // The bore's line in the rifle's own up: below the sight at the muzzle, rising at its angle.
    const double lift = range * std::tan(boreAngle) - sightHeight / 12;
    const double c = cant * RadiansPerDegree;
    return {lift * std::sin(c), lift * (std::cos(c) - 1)};
}

} // namespace engine
