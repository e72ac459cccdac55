#pragma once
// Small pieces the closed form and the drag-table models share inside the engine; not part of
// its interface.
#include "engine/flight/trajectory.h"
#include "engine/read/messages.h"

namespace engine::parts {

// A square as the optimised build has always computed it: a product. A call of pow(x, 2) is
// folded into one there but not in a debug build, and the library's pow may differ in the last bit.
inline double square(double x)
{
    return x * x;
}

// Degrees to radians as (degrees * 3.141592654) / 180, not with a folded constant.
inline double radians(double degrees)
{
    return degrees * 3.141592654 / 180;
}

// A computation refused with one warning: a TrajectoryOutcome, or another outcome of the same
// shape (DistanceRowsOutcome).
template <class Outcome = TrajectoryOutcome> Outcome refuse(const char* text)
{
    Outcome outcome;
    outcome.messages.push_back({text, Icon::Warning});
    return outcome;
}

} // namespace engine::parts
