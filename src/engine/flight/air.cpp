#include "engine/flight/air.h"

#include <cmath>

namespace engine {

namespace {

constexpr double RankineOffset = 459.67;
constexpr double HectopascalsPerInHg = 33.8638866667;

} // namespace

double SaturationPressure(double tempF)
{
    const double c = (tempF - 32) * 5 / 9;
    const double hPa = 6.1121 * std::exp((18.678 - c / 234.5) * (c / (257.14 + c)));
    return hPa / HectopascalsPerInHg;
}

double SpeedOfSound(double tempF)
{
    // sqrt(gamma R T) for dry air, with T in degrees Rankine.
    return 49.0223 * std::sqrt(tempF + RankineOffset);
}

Air SiteAir(double tempF, double pressureInHg, double humidity)
{
    const double vapour = humidity / 100 * SaturationPressure(tempF);
    Air air;
    air.densityRatio = (pressureInHg - 0.378 * vapour) / StandardPressureInHg *
                       (StandardTempF + RankineOffset) / (tempF + RankineOffset);
    air.speedOfSound = SpeedOfSound(tempF);
    return air;
}

} // namespace engine
