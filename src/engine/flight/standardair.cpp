#include "engine/flight/standardair.h"

#include <cmath>

namespace engine {

namespace {

constexpr double RankineOffset = 459.67;
// The vapour's molar mass short of dry air's, as SiteAir counts it.
constexpr double VapourLightness = 0.378;

// Pressure after a climb under the standard lapse, from tempF to tempF + lapse.
double pressureAfter(double pressureInHg, double tempF, double climbedTempF)
{
    return pressureInHg *
           std::pow((climbedTempF + RankineOffset) / (tempF + RankineOffset), isa::PressureExponent);
}

} // namespace

StandardAir StandardAtElevation(double elevation)
{
    StandardAir air;
    air.tempF = StandardTempF + isa::LapseFPerFt * elevation;
    air.pressureInHg = pressureAfter(StandardPressureInHg, StandardTempF, air.tempF);
    return air;
}

double HumidSpeedOfSound(double tempF, double pressureInHg, double humidity)
{
    const double x = humidity / 100 * SaturationPressure(tempF) / pressureInHg;
    // c² = gamma R T / M: the vapour raises gamma's denominator and lowers the molar mass.
    const double heat = (1 + x / 7) / (1 + x / 5);
    const double mass = 1 - VapourLightness * x;
    return SpeedOfSound(tempF) * std::sqrt(heat / mass);
}

Air AirAtHeight(double tempF, double pressureInHg, double humidity, double height)
{
    const double t = tempF + isa::LapseFPerFt * height;
    const double p = pressureAfter(pressureInHg, tempF, t);
    Air air = SiteAir(t, p, humidity);
    air.speedOfSound = HumidSpeedOfSound(t, p, humidity);
    return air;
}

} // namespace engine
