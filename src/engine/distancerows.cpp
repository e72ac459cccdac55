#include "distancerows.h"

#include "drag.h"
#include "dragtables.h"
#include "shot.h"
#include "tablemodel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

DistanceRowsOutcome refuse(const char* text)
{
    DistanceRowsOutcome outcome;
    outcome.messages.push_back({text, Icon::Warning});
    return outcome;
}

// Where the path leaves the band of half-width D / 2 for good, between the farthest row inside it
// and the next: the rule of CalcTrajectory's point-blank range, in feet.
void findPointBlank(DistanceRows& result, double D)
{
    const TrajectoryResult& r = result.table;
    const std::size_t rows = r.TrajPath.size();
    const double half = D / 2;
    if (half >= std::abs(r.TrajPath[rows - 1])) {
        result.pointBlankBeyond = true;
        result.pointBlankFeet = r.TrajDist[rows - 1];
        return;
    }
    for (std::size_t k = rows - 1; k-- > 0;) {
        if (half >= std::abs(r.TrajPath[k])) {
            const double span = r.TrajDist[k + 1] - r.TrajDist[k];
            const double rise = r.TrajPath[k + 1] - r.TrajPath[k];
            // The path leaves the band through the edge it actually crosses.
            const double toEdge = r.TrajPath[k + 1] > half ? half - r.TrajPath[k] : half + r.TrajPath[k];
            result.pointBlankFeet = std::abs(span * toEdge / rise) + r.TrajDist[k];
            return;
        }
    }
}

} // namespace

IntervalStep AdvanceDistance(double V1, double V2, double Dist, MarchState& s)
{
    IntervalStep step;
    const double B1 = VelBoundary(V1);
    const double B2 = VelBoundary(V2);
    if (B1 == B2) {
        step.dT = DeltaTime(V1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a);
        step.dY = DeltaY(s.TanTheta, V1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a, Dist);
        s.TanTheta = TanTheta2(s.TanTheta, V1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a);
        return step;
    }
    const double L1 = (B1 - V1) / (V2 - V1) * Dist;
    const double dT1 = DeltaTime(V1, B1, s.Rho, s.Mult, s.Expo, s.BC, s.a);
    const double dY1 = DeltaY(s.TanTheta, V1, B1, s.Rho, s.Mult, s.Expo, s.BC, s.a, L1);
    s.TanTheta = TanTheta2(s.TanTheta, V1, B1, s.Rho, s.Mult, s.Expo, s.BC, s.a);
    DragConstants(V2, s.Mult, s.Expo);
    const double L2 = (V2 - B1) / (V2 - V1) * Dist;
    step.dT = DeltaTime(B1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a) + dT1;
    step.dY = DeltaY(s.TanTheta, B1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a, L2) + dY1;
    s.TanTheta = TanTheta2(s.TanTheta, B1, V2, s.Rho, s.Mult, s.Expo, s.BC, s.a);
    return step;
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
            return refuse(refusal::FinalDistance);
        previous = x;
    }

    if (shot.model && *shot.model != DragModel::ClosedForm) {
        TrajectoryOutcome columns = CalcTableColumnsAt(shot, rowFeet);
        DistanceRowsOutcome outcome;
        outcome.messages = std::move(columns.messages);
        if (columns.table) {
            DistanceRows result;
            result.table = std::move(*columns.table);
            findPointBlank(result, shot.pointBlankIn);
            outcome.rows = std::move(result);
        }
        return outcome;
    }

    const ShotCheck check = checkShot(shot, ShotRows::Given);
    if (check.refusal) {
        DistanceRowsOutcome outcome;
        outcome.messages = refusalMessages(*check.refusal);
        return outcome;
    }
    const TrajectoryReadings& in = check.readings;
    MarchState state = in.state;
    const double sightFeet = in.S * 3;

    // The march stops at every row and at the sight-in distance.
    struct Point {
        double feet;
        std::size_t row; // 0: the sight-in point alone
    };
    std::vector<Point> points;
    points.reserve(rowFeet.size() + 1);
    for (std::size_t k = 0; k < rowFeet.size(); ++k)
        points.push_back({rowFeet[k], k + 1});
    const bool sightPointApart =
        in.S > 0 && std::find(rowFeet.begin(), rowFeet.end(), sightFeet) == rowFeet.end();
    if (sightPointApart)
        points.insert(std::upper_bound(points.begin(), points.end(), sightFeet,
                                       [](double x, const Point& p) { return x < p.feet; }),
                      {sightFeet, 0});
    const double farthest = points.empty() ? 0 : points.back().feet;

    // The velocity at every 5 yards, as far as the farthest point, then carried on from the
    // 5-yard point at or below a distance under that point's band: the velocity table's flight.
    const std::vector<double> steps =
        BuildVelocityTable(in.V0, static_cast<std::int32_t>(std::floor(farthest / 15)) + 1, state);
    auto velocityAt = [&](double x) {
        const double j = std::floor(x / 15);
        const double rest = x - j * 15;
        const double from = steps[static_cast<std::size_t>(j)];
        if (rest == 0)
            return from;
        MarchState carry = state;
        return VelocityAfter(from, rest, carry);
    };

    DistanceRows result;
    TrajectoryResult& r = result.table;
    const std::size_t rows = rowFeet.size() + 1;
    r.NumRows = static_cast<std::int32_t>(rowFeet.size());
    for (auto* column :
         {&r.TrajDist, &r.TrajTime, &r.TrajVel, &r.TrajEnergy, &r.TrajDrop, &r.TrajPath, &r.TrajDrift})
        column->assign(rows, 0);
    r.TrajVel[0] = in.V0;
    r.TrajEnergy[0] = std::pow(in.MV, 2) * in.Wt / 450436;

    double V1 = in.V0, x1 = 0, time = 0, drop = 0;
    std::optional<double> sightInDrop;
    state.TanTheta = 0;
    for (const Point& p : points) {
        DragConstants(V1, state.Mult, state.Expo);
        const double V2 = velocityAt(p.feet);
        // A stopped row and all after it stay 0 in every column, its distance included.
        if (V1 == 0 || V2 == 0)
            break;
        const IntervalStep step = AdvanceDistance(V1, V2, p.feet - x1, state);
        time += step.dT;
        drop = step.dY * 12 + drop;
        V1 = V2;
        x1 = p.feet;
        if (p.feet == sightFeet)
            sightInDrop = drop;
        if (p.row == 0)
            continue;
        const std::size_t k = p.row;
        r.TrajDist[k] = p.feet;
        r.TrajTime[k] = time;
        r.TrajVel[k] = V2;
        r.TrajDrop[k] = drop;
        r.TrajDrift[k] = ((std::sin(in.thetaW) * in.W) * 17.6) * (time - p.feet / in.MV);
        r.TrajEnergy[k] = std::pow(V1, 2) * in.Wt / 450436;
    }
    if (in.S > 0 && (!sightInDrop || !std::isfinite(*sightInDrop)))
        return refuse(refusal::SightInReach);

    const double SightInDrop = sightInDrop.value_or(0);
    for (std::size_t k = 0; k < rows; ++k) {
        r.TrajDrop[k] = (1 - (1 - std::cos(in.phi))) * r.TrajDrop[k];
        // A row the march did not reach lies at 0, like the muzzle.
        if (in.S == 0)
            r.TrajPath[k] = r.TrajDrop[k];
        else
            r.TrajPath[k] = (r.TrajDist[k] / 3) / in.S * (in.H - SightInDrop) + (r.TrajDrop[k] - in.H);
    }

    if (const char* refusal = columnsRefusal(r))
        return refuse(refusal);

    findPointBlank(result, in.D);

    DistanceRowsOutcome outcome;
    outcome.rows = std::move(result);
    return outcome;
}

} // namespace engine
