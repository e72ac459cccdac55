#pragma once
// The references' drag: the engine's published points (the numbers only) joined by straight
// lines, another reading than the engine's monotone cubic (tst_dragmodels, tst_flighteffects).
#include "engine/flight/dragtables.h"

#include <span>

namespace reference {

inline double straightLineCd(engine::DragModel model, double mach)
{
    const std::span<const engine::DragPoint> t = engine::DragTable(model);
    if (mach <= t.front().Mach)
        return t.front().Cd;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (mach <= t[i].Mach)
            return t[i - 1].Cd +
                   (t[i].Cd - t[i - 1].Cd) * (mach - t[i - 1].Mach) / (t[i].Mach - t[i - 1].Mach);
    return t.back().Cd;
}

} // namespace reference
