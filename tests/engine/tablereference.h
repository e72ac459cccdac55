#pragma once
// What the drag-table tests share: a long-range shot's inputs, and the independent reference they
// are checked against, a fine-step integration written here that shares nothing with the engine
// but the published tables' numbers.
#include "straightlinedrag.h"

#include "engine/flight/dragtables.h"
#include "engine/read/inputs.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <span>

namespace tablereference {

using engine::DragModel;
using engine::DragPoint;
using engine::DragTable;
using engine::TrajectoryInputs;

// A .308 168 gr match bullet, 2700 ft/s, zeroed at 100 yd, to 1000 yd in 100-yard rows, in the
// coefficients' own standard air.
inline TrajectoryInputs longRange(const char* model, const char* coefficient)
{
    TrajectoryInputs in;
    in.DragModel = model;
    in.MuzzleVel = "2700";
    in.BallCoef = coefficient;
    in.BulWt = "168";
    in.FinDist = "1000";
    in.DistInt = "100";
    in.SiteIn = "100";
    in.AtmPress = "29.92";
    return in;
}

struct ReferenceShot {
    double velocity = 0; // ft/s at the range
    double height = 0;   // in above the level line of sight
};

// Level air: its density against the standard's and its speed of sound (ft/s).
struct ReferenceAir {
    double densityRatio = 1;
    double speedOfSound = 49.0223 * std::sqrt(518.67);
};

// Classic fourth-order Runge-Kutta in time, 0.1 ms steps, over the published points joined by
// straight lines (reference::straightLineCd), in level air (the standard's unless given): the bullet
// from sightHeightIn below the line of sight, the bore boreAngle (radians) above it, to rangeFt.
// `factor`: a trued bullet's drag against the table's at a Mach number; none: the table's.
inline ReferenceShot fly(DragModel model, double bc, double mv, double boreAngle, double sightHeightIn,
                         double rangeFt, const std::function<double(double)>& factor = {},
                         const ReferenceAir& air = {})
{
    const double g = 32.174, sound = air.speedOfSound;
    const double k = 0.0764742 * M_PI / 8 / 144 / bc * air.densityRatio;
    double x = 0, y = -sightHeightIn / 12, vx = mv * std::cos(boreAngle), vy = mv * std::sin(boreAngle);
    const double dt = 1e-4;
    auto acc = [&](double ux, double uy, double& ax, double& ay) {
        const double v = std::hypot(ux, uy);
        const double d =
            k * reference::straightLineCd(model, v / sound) * (factor ? factor(v / sound) : 1.0) * v;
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

// The same flight zeroed at zeroFt by bisection on the bore angle.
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

} // namespace tablereference
