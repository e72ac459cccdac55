#include "tablemodel.h"

#include "atmosphere.h"
#include "columns.h"
#include "effects.h"
#include "modelparts.h"

#include <algorithm>
#include <cmath>

namespace engine {

using parts::radians;
using parts::refuse;
using parts::square;

namespace {

constexpr double MphToFeetPerSecond = 5280.0 / 3600;

} // namespace

TrajectoryOutcome CalcTableColumnsAt(const TrajectoryInputs& inputs, DragModel model,
                                     const std::vector<double>& ranges, NumberFormat format, double tolerance,
                                     const FlightEffects& effects)
{
    // The boxes every model reads, refused as the closed form refuses them.
    const ReadingOutcome read = readTrajectoryInputs(inputs, format, model);
    if (!read.readings) {
        TrajectoryOutcome outcome;
        outcome.messages = read.messages;
        return outcome;
    }
    const TrajectoryReadings& in = *read.readings;
    const double H = in.H, phi = in.phi, MV = in.MV, W = in.W, thetaW = in.thetaW, S = in.S, Wt = in.Wt;

    // Then what only a drag table reads, or reads its own way.
    // Beyond straight up or down the line of sight would point behind the shooter.
    if (std::abs(phi) > radians(90))
        return refuse(refusal::TableShootingAngle);

    const double BC = leadingNumber(inputs.BallCoef, format);
    if (!CoefficientAccepted(model, BC))
        return refuse(refusal::TableCoefficient);

    const std::optional<std::vector<BCBand>> bands = parseBCBands(inputs.BCBands);
    if (!bands)
        return refuse(refusal::Bands);
    if (!bands->empty() && model != DragModel::G1)
        return refuse(refusal::BandsNeedG1);

    const double humidity = leadingNumber(inputs.Humidity, format);
    if (!(humidity >= 0 && humidity <= 100))
        return refuse(refusal::Humidity);

    // A barometer or temperature of 0 is not given: the standard air at the elevation stands in,
    // at its full precision (the boxes show it as written back). Within the elevations read, that
    // is above absolute zero and above 0 in Hg, as every air the boxes accept.
    double P = leadingNumber(inputs.AtmPress, format);
    if (P == 0)
        P = StdPress(in.E);
    double T = leadingNumber(inputs.Temp, format);
    if (T == 0)
        T = StdTemp(in.E);

    PointMassInputs pm;
    pm.curve = dragModelSpec(model).curve;
    pm.BC = BC;
    pm.bands = *bands;
    pm.muzzleVelocity = MV;
    pm.sightHeight = H;
    pm.shootAngle = phi;
    pm.windSpeed = W * MphToFeetPerSecond;
    pm.windAngle = thetaW;
    pm.air = SiteAir(T, P, humidity);
    pm.tolerance = tolerance;
    pm.tempF = T;
    pm.pressureInHg = P;
    pm.humidity = humidity;
    pm.weight = Wt;
    if (!(pm.air.densityRatio > 0) || !std::isfinite(pm.air.densityRatio) || !(pm.air.speedOfSound > 0))
        return refuse(refusal::TableAir);

    // No sight-in distance: the bore is laid along the line of sight and, as in the closed form,
    // the path is the height from the bore line.
    const bool zeroed = S > 0;
    pm.zeroRange = zeroed ? S * 3 : 0;

    const PointMassFlight flight = FlyPointMass(pm, ranges, effects);
    if (!flight.zeroed)
        return refuse(refusal::SightInReach);
    // The rows the bullet reaches, and no more: a row it never gets to has nothing to show.
    const std::size_t rows = flight.points.size() + 1;

    TrajectoryResult r;
    r.model = model;
    r.NumRows = static_cast<std::int32_t>(rows - 1);
    r.stop = flight.stop;
    r.TrajDist.assign(rows, 0);
    r.TrajTime.assign(rows, 0);
    r.TrajVel.assign(rows, 0);
    r.TrajEnergy.assign(rows, 0);
    r.TrajDrop.assign(rows, 0);
    r.TrajPath.assign(rows, 0);
    r.TrajDrift.assign(rows, 0);

    r.TrajVel[0] = MV;
    r.TrajEnergy[0] = square(MV) * Wt / 450436;
    const double tanBore = std::tan(flight.boreAngle);
    r.TrajPath[0] = zeroed ? -H : 0;
    // A canted bore line turns about the line of sight: the muzzle and the drop's line with it.
    // Its fall below the upright line grows in step with the range.
    const bool canted = effects.cant != 0;
    const CantShift atMuzzle = CantChange(H, flight.boreAngle, effects.cant, 0);
    const double fallPerFoot = CantChange(H, flight.boreAngle, effects.cant, 1).up - atMuzzle.up;
    if (canted) {
        r.TrajPath[0] = zeroed ? -H + atMuzzle.up * 12 : 0;
        r.TrajDrift[0] = atMuzzle.right * 12;
    }
    if (flight.stabilityFactor) {
        r.TrajSpinDrift.assign(rows, 0);
        r.StabilityFactor = flight.stabilityFactor;
        r.JumpMoa = flight.jump->moa;
    }
    if (effects.latitude) {
        r.TrajCoriolisDrift.assign(rows, 0);
        r.TrajCoriolisRise.assign(rows, 0);
    }
    for (std::size_t k = 1; k < rows; ++k) {
        const PointMassPoint& p = flight.points[k - 1];
        r.TrajDist[k] = p.range;
        r.TrajTime[k] = p.time;
        r.TrajVel[k] = p.velocity;
        r.TrajEnergy[k] = square(p.velocity) * Wt / 450436;
        // From the bore line, which starts H below the sight and rises at the bore angle.
        r.TrajDrop[k] = canted ? (p.height - p.range * tanBore - atMuzzle.up - p.range * fallPerFoot) * 12 + H
                               : (p.height - p.range * tanBore) * 12 + H;
        r.TrajPath[k] = zeroed ? p.height * 12 : r.TrajDrop[k];
        r.TrajDrift[k] = p.drift * 12;
        if (!r.TrajSpinDrift.empty())
            r.TrajSpinDrift[k] = p.spinDrift * 12;
        if (!r.TrajCoriolisDrift.empty()) {
            r.TrajCoriolisDrift[k] = p.coriolisDrift * 12;
            r.TrajCoriolisRise[k] = p.coriolisRise * 12;
        }
    }

    if (const char* refusal = columnsRefusal(r))
        return refuse(refusal);

    r.AtmPress = in.AtmPress;
    r.Temp = in.Temp;

    TrajectoryOutcome outcome;
    outcome.table = std::move(r);
    return outcome;
}

TrajectoryOutcome CalcTableTrajectory(const TrajectoryInputs& inputs, DragModel model, NumberFormat format,
                                      double tolerance, const FlightEffects& effects)
{
    // The closed form's refusals, in its order, where the boxes mean the same.
    const std::optional<std::int16_t> interval = roundToInt16(leadingNumber(inputs.DistInt, format));
    if (!interval || *interval <= 0)
        return refuse(refusal::Interval);
    const std::int16_t I = *interval;

    const double F = leadingNumber(inputs.FinDist, format);
    if (!(F > 0) || F > FinalDistanceMax)
        return refuse(refusal::FinalDistance);

    const std::int32_t NumRows = *roundToInt32(((F * 3) / I) / 3);
    const std::size_t rows = static_cast<std::size_t>(NumRows) + 1;
    std::vector<double> ranges;
    ranges.reserve(rows - 1);
    for (std::int32_t i = 1; i <= NumRows; ++i)
        ranges.push_back(static_cast<double>((i * 3) * I));

    TrajectoryOutcome outcome = CalcTableColumnsAt(inputs, model, ranges, format, tolerance, effects);
    if (!outcome.table)
        return outcome;
    TrajectoryResult& r = *outcome.table;
    const double D = leadingNumber(inputs.PBD, format);

    // The point-blank range and the cells' widths by the closed form's rules (trajectory.cpp), on
    // the rows the bullet reaches: a table that ends short is never "> " the final distance.
    const std::string last = r.stop ? gridText(r, gridRowCount(r) - 1, 0, Units::Imperial) : inputs.FinDist;
    if (const char* refusal = finishTable(r, D, last))
        return refuse(refusal);
    if (r.stop)
        outcome.messages.push_back(tableEndMessage(*r.stop, r.TrajDist.back(), Units::Imperial));

    return outcome;
}

Message tableEndMessage(const FlightStop& stop, double lastRowFeet, Units in)
{
    const bool metric = in == Units::Metric;
    auto whole = [&](double feet) {
        const std::optional<std::int32_t> n = roundToInt32(metric ? units::metresFromFeet(feet) : feet / 3);
        return std::to_string(n.value_or(0)) + (metric ? " m" : " yards");
    };
    const std::string where =
        lastRowFeet > 0
            ? "The table ends at " + whole(lastRowFeet) + ", the last row reached: at " + whole(stop.range)
            : "The table holds only the muzzle row: at " + whole(stop.range);
    const char* why = " the bullet's flight can no longer be computed.";
    switch (stop.why) {
    case FlightEnd::TurnedAcross:
        why = " the bullet falls so steeply that it no longer moves along the line of sight.";
        break;
    case FlightEnd::HeldBack:
        why = " the head wind holds the bullet back: it no longer moves along the line of sight.";
        break;
    case FlightEnd::Stopped:
        why = " the bullet comes to a stop and falls back.";
        break;
    case FlightEnd::Lost:
        break;
    }
    return {where + why, Icon::Information};
}
} // namespace engine
