#pragma once
// Table rows at distances of the caller's choosing (feet) instead of at whole multiples of the
// interval in yards: a metric table's rows at round metres fall between the yards. The bullet
// flies the same flight as in CalcTrajectory; only where the rows are taken differs.
#include "engine/flight/trajectory.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <optional>
#include <vector>

namespace engine {

// Farthest row: the main window's 2000 yards.
inline constexpr double MaxRowFeet = 6000;

struct DistanceRows {
    // Row 0 is the muzzle, row k lies at the k-th distance asked for (a drag table's only as far
    // as the bullet gets: table.stop says where it stopped short). TrajDist holds those
    // distances (feet); the columns are in the engine's units as in CalcTrajectory. The velocity
    // table, the grid texts and the point-blank text are left empty: the caller writes them in its own units.
    TrajectoryResult table;
    // Where the path first leaves the point-blank band for good (feet), interpolated between the
    // rows; nullopt when no row lies inside the band. pointBlankBeyond: still inside at the last row.
    std::optional<double> pointBlankFeet;
    bool pointBlankBeyond = false;
    // A drag table's bore above the line of sight as flown (radians); nullopt in the closed form.
    std::optional<double> boreAngle;
};

struct DistanceRowsOutcome {
    std::optional<DistanceRows> rows; // nullopt: refused, see messages
    Messages messages;
};

// The table at `rowFeet` (ascending, each above 0 and at most MaxRowFeet), by the drag model
// inputs.DragModel names (flight.cpp). Reads every box but FinDist and DistInt by the rules of
// CalcTrajectory and refuses what it refuses, with its words. In the closed form the line of sight runs
// through the bullet's height at the sight-in distance itself, whether or not a row lies there, and at
// distances that are whole multiples of 15 feet the rows are those of CalcTrajectory for the same
// bullet; a drag table's rows at the interval's distances are CalcTrajectory's exactly.
DistanceRowsOutcome CalcTrajectoryAt(const TrajectoryInputs& inputs, const std::vector<double>& rowFeet,
                                     NumberFormat format = {});
// The same from the boxes read (readShot, shot.h), in whichever units they were typed; the
// result's barometer and temperature texts are left empty.
DistanceRowsOutcome CalcTrajectoryAt(const Shot& shot, const std::vector<double>& rowFeet);

// CalcTrajectoryAt's rows in each model, whatever shot.model says; rowFeet as checked there.
// The closed form's (trajectory.cpp).
DistanceRowsOutcome ClosedFormRowsAt(const Shot& shot, const std::vector<double>& rowFeet);
// A drag table's, shot.model G1 or G7 (tablemodel.cpp). With `boreAngle` the bore is laid there
// instead of solved for the sight-in distance; at the angle the boxes' own zero solves, the rows
// are those without it, to the bit.
DistanceRowsOutcome TableRowsAt(const Shot& shot, const std::vector<double>& rowFeet,
                                std::optional<double> boreAngle = std::nullopt);

} // namespace engine
