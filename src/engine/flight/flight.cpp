// The choice of model: the closed form (trajectory.cpp) or a drag table (tablemodel.cpp), for a
// table and for rows at any distances. Neither model calls the other.
#include "engine/flight/distancerows.h"
#include "engine/flight/modelparts.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/read/shot.h"

namespace engine {

using parts::refuse;

TrajectoryOutcome CalcTrajectory(const TrajectoryInputs& inputs, NumberFormat format)
{
    const Shot shot = readShot(inputs, format);
    TrajectoryOutcome outcome = CalcTrajectory(shot);
    if (outcome.table)
        writeResultAir(*outcome.table, inputs, shot, format);
    return outcome;
}

std::string tableModelTitle(const TrajectoryResult& table)
{
    return std::string(dragModelTitle(table.model)) + (table.trued ? TruedSuffix : "");
}

TrajectoryOutcome CalcTrajectory(const Shot& shot)
{
    if (!shot.model)
        return refuse(refusal::DragModelName);
    if (*shot.model == DragModel::ClosedForm)
        return ClosedFormTable(shot);
    return CalcTableTrajectory(shot, DefaultTolerance, shotEffects(shot));
}

DistanceRowsOutcome CalcTrajectoryAt(const TrajectoryInputs& inputs, const std::vector<double>& rowFeet,
                                     NumberFormat format)
{
    const Shot shot = readShot(inputs, format);
    DistanceRowsOutcome outcome = CalcTrajectoryAt(shot, rowFeet);
    if (outcome.rows)
        writeResultAir(outcome.rows->table, inputs, shot, format);
    return outcome;
}

DistanceRowsOutcome CalcTrajectoryAt(const Shot& shot, const std::vector<double>& rowFeet)
{
    double previous = 0;
    for (const double x : rowFeet) {
        if (!(x > previous) || x > MaxRowFeet)
            return refuse<DistanceRowsOutcome>(refusal::FinalDistance);
        previous = x;
    }
    if (!shot.model)
        return refuse<DistanceRowsOutcome>(refusal::DragModelName);
    if (*shot.model == DragModel::ClosedForm)
        return ClosedFormRowsAt(shot, rowFeet);
    return TableRowsAt(shot, rowFeet);
}

} // namespace engine
