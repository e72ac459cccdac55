// The choice of model: the closed form (trajectory.cpp) or a drag table (tablemodel.cpp), for a
// table and for rows at any distances. Neither model calls the other.
#include "distancerows.h"
#include "modelparts.h"
#include "tablemodel.h"
#include "trajectory.h"

namespace engine {

using parts::refuse;

TrajectoryOutcome CalcTrajectory(const TrajectoryInputs& inputs, NumberFormat format)
{
    const std::optional<DragModel> model = parseDragModel(inputs.DragModel);
    if (!model)
        return refuse(refusal::DragModelName);
    if (*model == DragModel::ClosedForm)
        return ClosedFormTable(inputs, format);
    return CalcTableTrajectory(inputs, *model, format);
}

DistanceRowsOutcome CalcTrajectoryAt(const TrajectoryInputs& inputs, const std::vector<double>& rowFeet,
                                     NumberFormat format)
{
    double previous = 0;
    for (const double x : rowFeet) {
        if (!(x > previous) || x > MaxRowFeet)
            return refuse<DistanceRowsOutcome>(refusal::FinalDistance);
        previous = x;
    }
    const std::optional<DragModel> model = parseDragModel(inputs.DragModel);
    if (!model)
        return refuse<DistanceRowsOutcome>(refusal::DragModelName);
    if (*model == DragModel::ClosedForm)
        return ClosedFormRowsAt(inputs, rowFeet, format);
    return TableRowsAt(inputs, *model, rowFeet, format);
}

} // namespace engine
