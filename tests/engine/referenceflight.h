#pragma once
// The independent reference for the drag tables' flights: classic fourth-order Runge-Kutta in time,
// 0.1 ms steps, over the published points joined by straight lines, in level standard air; the zero
// found by bisection on the bore angle. It shares nothing with the engine but the tables' numbers.
#include "engine/flight/dragtables.h"

#include <cmath>
#include <functional>
#include <span>

namespace engine::reference {

struct ReferenceShot {
    double velocity = 0; // ft/s at the range
    double height = 0;   // in above the level line of sight
};

// The full tables joined by straight lines need more points than the spot values: the reference
// reads the engine's published points (the numbers only) and interpolates them its own way.
inline double referenceCd(DragModel model, double mach)
{
    const std::span<const DragPoint> t = DragTable(model);
    if (mach <= t.front().Mach)
        return t.front().Cd;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (mach <= t[i].Mach)
            return t[i - 1].Cd +
                   (t[i].Cd - t[i - 1].Cd) * (mach - t[i - 1].Mach) / (t[i].Mach - t[i - 1].Mach);
    return t.back().Cd;
}

// `factor`: a trued bullet's drag against the table's at a Mach number; none: the table's.
inline ReferenceShot fly(DragModel model, double bc, double mv, double boreAngle, double sightHeightIn,
                         double rangeFt, const std::function<double(double)>& factor = {})
{
    const double g = 32.174, sound = 49.0223 * std::sqrt(518.67);
    const double k = 0.0764742 * M_PI / 8 / 144 / bc;
    double x = 0, y = -sightHeightIn / 12, vx = mv * std::cos(boreAngle), vy = mv * std::sin(boreAngle);
    const double dt = 1e-4;
    auto acc = [&](double ux, double uy, double& ax, double& ay) {
        const double v = std::hypot(ux, uy);
        const double d = k * referenceCd(model, v / sound) * (factor ? factor(v / sound) : 1.0) * v;
        ax = -d * ux;
        ay = -d * uy - g;
    };
    while (true) {
        double a1x, a1y, a2x, a2y, a3x, a3y, a4x, a4y;
        acc(vx, vy, a1x, a1y);
        acc(vx + dt / 2 * a1x, vy + dt / 2 * a1y, a2x, a2y);
        acc(vx + dt / 2 * a2x, vy + dt / 2 * a2y, a3x, a3y);
        acc(vx + dt * a3x, vy + dt * a3y, a4x, a4y);
        const double nx = x + dt * (vx + dt / 6 * (a1x + a2x + a3x));
        const double ny = y + dt * (vy + dt / 6 * (a1y + a2y + a3y));
        const double nvx = vx + dt / 6 * (a1x + 2 * a2x + 2 * a3x + a4x);
        const double nvy = vy + dt / 6 * (a1y + 2 * a2y + 2 * a3y + a4y);
        if (nx >= rangeFt) {
            const double f = (rangeFt - x) / (nx - x);
            return {std::hypot(vx + f * (nvx - vx), vy + f * (nvy - vy)), (y + f * (ny - y)) * 12};
        }
        x = nx, y = ny, vx = nvx, vy = nvy;
    }
}

inline ReferenceShot referenceShot(DragModel model, double bc, double mv, double sightHeightIn, double zeroFt,
                                   double rangeFt, const std::function<double(double)>& factor = {})
{
    double lo = 0, hi = 0.05;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fly(model, bc, mv, mid, sightHeightIn, zeroFt, factor).height > 0 ? hi : lo) = mid;
    }
    return fly(model, bc, mv, (lo + hi) / 2, sightHeightIn, rangeFt, factor);
}

} // namespace engine::reference
