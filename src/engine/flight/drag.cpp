#include "engine/flight/drag.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

struct Band {
    double top; // highest velocity of the band (ft/s); the band holds it
    double Mult;
    double Expo;
};

constexpr std::array<Band, 9> Bands = {{
    {700, 4.21905e-05, 1.0},
    {900, 1.26202e-07, 1.8842},
    {1200, 2.96513e-13, 3.7908},
    {1400, 1.49383e-07, 1.9393},
    {1700, 0.000106319, 1.0323},
    {2500, 0.00256604, 0.60457},
    {3200, 0.00175751, 0.65188},
    {3800, 0.000354035, 0.85066},
    {4400, 0.000169746, 0.93997},
}};

// Edges tested from the top down as closed ranges, so an exact edge belongs to the band above it.
constexpr std::array<double, 10> Edges = {4400, 3800, 3200, 2500, 1700, 1400, 1200, 900, 700, 0};

} // namespace

void DragConstants(double Vel, double& Mult, double& Expo)
{
    for (const Band& band : Bands) {
        if (Vel <= band.top) {
            Mult = band.Mult;
            Expo = band.Expo;
            return;
        }
    }
}

double Retardation(double Vel, double Mult, double Expo)
{
    return std::pow(Vel, Expo) * Mult;
}

double VelBoundary(double Vel)
{
    for (std::size_t i = 0; i + 1 < Edges.size(); ++i) {
        if (Edges[i + 1] <= Vel && Vel <= Edges[i])
            return Edges[i + 1];
    }
    return 0;
}

} // namespace engine
