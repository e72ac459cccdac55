#pragma once
// The table a graph line is held to: in imperial a table at a 5-yard interval, in metric the
// engine's rows at every 5 m, both to the boxes' final distance; and its Drift column in the
// line's units.
#include "engine/flight/distancerows.h"
#include "engine/flight/trajectory.h"
#include "engine/read/shot.h"
#include "engine/read/units.h"

#include <cmath>
#include <optional>
#include <vector>

namespace testsupport {

// nullopt: the table is refused.
inline std::optional<engine::TrajectoryResult> tableAtGraphPoints(const engine::TrajectoryInputs& in,
                                                                  engine::Units units)
{
    if (units == engine::Units::Metric) {
        std::vector<double> feet;
        for (int k = 1; k <= int(std::lround(engine::leadingNumber(in.FinDist) / 5)); ++k)
            feet.push_back(5 * k / engine::units::MetresPerFoot);
        engine::DistanceRowsOutcome rows =
            engine::CalcTrajectoryAt(engine::readShot(in, {}, engine::Units::Metric), feet);
        if (!rows.rows)
            return std::nullopt;
        return std::move(rows.rows->table);
    }
    engine::TrajectoryInputs table = in;
    table.DistInt = "5";
    engine::TrajectoryOutcome t = engine::CalcTrajectory(table);
    return t.table;
}

// The Drift column in inches, or in cm for metric.
inline std::vector<double> driftColumn(const engine::TrajectoryResult& table, engine::Units units)
{
    std::vector<double> drift = table.TrajDrift;
    if (units == engine::Units::Metric)
        for (double& d : drift)
            d *= 2.54;
    return drift;
}

} // namespace testsupport
