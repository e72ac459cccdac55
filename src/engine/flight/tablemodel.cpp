#include "engine/flight/tablemodel.h"

#include "engine/flight/atmosphere.h"
#include "engine/flight/distancerows.h"
#include "engine/flight/effects.h"
#include "engine/flight/finish.h"
#include "engine/flight/modelparts.h"
#include "engine/output/columns.h"
#include "engine/read/shot.h"

#include <algorithm>
#include <cmath>

namespace engine {

using parts::radians;
using parts::refuse;
using parts::square;

namespace {

constexpr double MphToFeetPerSecond = 5280.0 / 3600;

} // namespace

namespace {

// A drag table's columns at `ranges`, each row shown to the watch as it is written; or the
// refusal, with no watch.
struct TableFlight {
    TrajectoryOutcome outcome;
    std::optional<RowWatch> watch;
    double boreAngle = 0; // radians, as flown
};

TableFlight flyTable(const Shot& shot, const std::vector<double>& ranges, double tolerance,
                     const FlightEffects& effects = {}, std::optional<double> boreAngle = std::nullopt)
{
    TableFlight f;
    // The boxes every model reads, refused as the closed form refuses them, then the table's own.
    const ShotCheck check = checkShot(shot, ShotRows::Given);
    if (check.refusal) {
        f.outcome.messages = refusalMessages(*check.refusal);
        return f;
    }
    const DragModel model = *shot.model;
    const TrajectoryReadings& in = check.readings;
    const double H = in.H, phi = in.phi, MV = in.MV, W = in.W, thetaW = in.thetaW, S = in.S, Wt = in.Wt;

    // A barometer or temperature of 0 is not given: the standard air at the elevation stands in
    // (the barometer the standard atmosphere's, to which the coefficients are referenced),
    // at its full precision (the boxes show it as written back). Within the elevations read, that
    // is above absolute zero and above 0 in Hg, as every air the boxes accept.
    double P = shot.pressureInHg;
    if (P == 0)
        P = standardPressure(shot);
    double T = shot.temperatureF;
    if (T == 0)
        T = StdTemp(in.E);

    PointMassInputs pm;
    pm.curve = in.curve;
    pm.BC = in.tableBC;
    pm.bands = *shot.bands;
    pm.dropScale = *shot.dropScale;
    pm.muzzleVelocity = MV;
    pm.sightHeight = H;
    pm.shootAngle = phi;
    pm.windSpeed = W * MphToFeetPerSecond;
    pm.windAngle = thetaW;
    pm.air = SiteAir(T, P, shot.humidityPct);
    pm.tolerance = tolerance;
    pm.tempF = T;
    pm.pressureInHg = P;
    pm.humidity = shot.humidityPct;
    pm.weight = Wt;
    auto flyable = [](const Air& air) {
        return air.densityRatio > 0 && std::isfinite(air.densityRatio) && air.speedOfSound > 0;
    };
    if (!flyable(pm.air))
        return {refuse(refusal::TableAir), std::nullopt};
    if (const std::optional<ZeroWeather> zero = zeroWeather(shot)) {
        ZeroAir& then = pm.zeroAir.emplace();
        then.air = SiteAir(zero->tempF, zero->pressureInHg, zero->humidityPct);
        then.tempF = zero->tempF;
        then.pressureInHg = zero->pressureInHg;
        then.humidity = zero->humidityPct;
        then.muzzleVelocity = in.zeroMV;
        if (!flyable(then.air))
            return {refuse(refusal::TableAir), std::nullopt};
    }
    pm.zeroUp = in.zeroUp / 12;
    pm.zeroRight = in.zeroRight / 12;

    // No sight-in distance: the bore is laid along the line of sight and, as in the closed form,
    // the path is the height from the bore line.
    const bool zeroed = S > 0;
    pm.zeroRange = zeroed ? S * 3 : 0;
    pm.boreAngle = boreAngle;

    // The rows are written, and watched, as the bullet reaches them: the muzzle's once the bore is
    // known, then each point the flight hands over.
    struct Rows final : PointMassRows {
        TrajectoryResult& r;
        RowWatch& watch;
        double H, Wt;
        bool zeroed;
        double cant;
        double tanBore = 0;
        CantShift atMuzzle;
        double fallPerFoot = 0;
        std::size_t k = 0;

        Rows(TrajectoryResult& table, RowWatch& w, double sightHeight, double weight, bool z, double c)
            : r(table), watch(w), H(sightHeight), Wt(weight), zeroed(z), cant(c)
        {
        }
        double angle = 0;
        void bore(double boreAngle) override
        {
            angle = boreAngle;
            tanBore = std::tan(boreAngle);
            r.TrajPath[0] = zeroed ? -H : 0;
            // A canted bore line turns about the line of sight: the muzzle and the drop's line with
            // it. Its fall below the upright line grows in step with the range.
            if (cant != 0) {
                atMuzzle = CantChange(H, boreAngle, cant, 0);
                fallPerFoot = CantChange(H, boreAngle, cant, 1).up - atMuzzle.up;
                r.TrajPath[0] = zeroed ? -H + atMuzzle.up * 12 : 0;
                r.TrajDrift[0] = atMuzzle.right * 12;
            }
            watch.row(r, 0);
        }
        void points(std::span<const PointMassPoint> some) override
        {
            // Column by column, each a pass of its own over the points: no row waits for another.
            const std::size_t first = k + 1, n = some.size();
            const PointMassPoint* q = some.data();
            double *dist = r.TrajDist.data() + first, *time = r.TrajTime.data() + first;
            double *vel = r.TrajVel.data() + first, *drop = r.TrajDrop.data() + first;
            double *path = r.TrajPath.data() + first, *drift = r.TrajDrift.data() + first;
            for (std::size_t j = 0; j < n; ++j)
                dist[j] = q[j].range;
            for (std::size_t j = 0; j < n; ++j)
                time[j] = q[j].time;
            for (std::size_t j = 0; j < n; ++j)
                vel[j] = q[j].velocity;
            for (std::size_t j = 0; j < n; ++j)
                writeVelocityColumns(r, first + j, vel[j], Wt);
            // From the bore line, which starts H below the sight and rises at the bore angle.
            if (cant != 0)
                for (std::size_t j = 0; j < n; ++j)
                    drop[j] =
                        (q[j].height - q[j].range * tanBore - atMuzzle.up - q[j].range * fallPerFoot) * 12 +
                        H;
            else
                for (std::size_t j = 0; j < n; ++j)
                    drop[j] = (q[j].height - q[j].range * tanBore) * 12 + H;
            if (zeroed)
                for (std::size_t j = 0; j < n; ++j)
                    path[j] = q[j].height * 12;
            else
                for (std::size_t j = 0; j < n; ++j)
                    path[j] = drop[j];
            for (std::size_t j = 0; j < n; ++j)
                drift[j] = q[j].drift * 12;
            if (!r.TrajSpinDrift.empty())
                for (std::size_t j = 0; j < n; ++j)
                    r.TrajSpinDrift[first + j] = q[j].spinDrift * 12;
            if (!r.TrajCoriolisDrift.empty())
                for (std::size_t j = 0; j < n; ++j) {
                    r.TrajCoriolisDrift[first + j] = q[j].coriolisDrift * 12;
                    r.TrajCoriolisRise[first + j] = q[j].coriolisRise * 12;
                }
            k += n;
            watch.rows(r, first, k + 1);
        }
    };
    TrajectoryResult r;
    r.model = model;
    r.trued = !pm.dropScale.empty();
    // The seven columns, and the parts of the effects that are on.
    std::vector<std::vector<double>*> parts;
    if (effects.spins())
        parts.push_back(&r.TrajSpinDrift);
    if (effects.latitude) {
        parts.push_back(&r.TrajCoriolisDrift);
        parts.push_back(&r.TrajCoriolisRise);
    }
    forEachColumn(r, [&ranges](std::vector<double>& column) { column.assign(ranges.size() + 1, 0); });
    for (std::vector<double>* column : parts)
        column->assign(ranges.size() + 1, 0);
    r.TrajVel[0] = MV;
    writeVelocityColumns(r, 0, MV, Wt);
    RowWatch& watch = f.watch.emplace(in.D);
    Rows written(r, watch, H, Wt, zeroed, effects.cant);
    const PointMassFlight flight = FlyPointMass(pm, ranges, written, effects);
    if (!flight.zeroed)
        return {refuse(refusal::SightInReach), std::nullopt};
    // The rows the bullet reaches, and no more: a row it never gets to has nothing to show.
    const std::size_t rows = written.k + 1;
    forEachColumn(r, [rows](std::vector<double>& column) { column.resize(rows); });
    for (std::vector<double>* column : parts)
        column->resize(rows);
    r.NumRows = static_cast<std::int32_t>(rows - 1);
    r.stop = flight.stop;
    r.StabilityFactor = flight.stabilityFactor;
    if (flight.jump)
        r.JumpMoa = flight.jump->moa;
    f.outcome.table = std::move(r);
    f.boreAngle = written.angle;
    return f;
}

} // namespace

TrajectoryOutcome CalcTableColumnsAt(const TrajectoryInputs& inputs, DragModel model,
                                     const std::vector<double>& ranges, NumberFormat format, double tolerance,
                                     const FlightEffects& effects)
{
    Shot shot = readShot(inputs, format);
    shot.model = model;
    TrajectoryOutcome outcome = CalcTableColumnsAt(shot, ranges, tolerance, effects);
    if (outcome.table)
        writeResultAir(*outcome.table, inputs, shot, format);
    return outcome;
}

TrajectoryOutcome CalcTableColumnsAt(const Shot& shot, const std::vector<double>& ranges, double tolerance,
                                     const FlightEffects& effects)
{
    TableFlight f = flyTable(shot, ranges, tolerance, effects);
    if (f.outcome.table)
        if (const char* refusal = f.watch->columnsRefusal())
            return refuse(refusal);
    return std::move(f.outcome);
}

DistanceRowsOutcome TableRowsAt(const Shot& shot, const std::vector<double>& rowFeet,
                                std::optional<double> boreAngle)
{
    TableFlight f = flyTable(shot, rowFeet, DefaultTolerance, shotEffects(shot), boreAngle);
    DistanceRowsOutcome outcome;
    outcome.messages = std::move(f.outcome.messages);
    if (!f.outcome.table)
        return outcome;
    if (const char* refusal = f.watch->columnsRefusal())
        return refuse<DistanceRowsOutcome>(refusal);
    DistanceRows result;
    const PointBlank pbr = f.watch->pointBlank(*f.outcome.table);
    result.pointBlankFeet = pbr.feet;
    result.pointBlankBeyond = pbr.beyond;
    result.boreAngle = f.boreAngle;
    result.table = std::move(*f.outcome.table);
    outcome.rows = std::move(result);
    return outcome;
}

TrajectoryOutcome CalcTableTrajectory(const TrajectoryInputs& inputs, DragModel model, NumberFormat format,
                                      double tolerance, const FlightEffects& effects)
{
    Shot shot = readShot(inputs, format);
    shot.model = model;
    TrajectoryOutcome outcome = CalcTableTrajectory(shot, tolerance, effects);
    if (outcome.table)
        writeResultAir(*outcome.table, inputs, shot, format);
    return outcome;
}

TrajectoryOutcome CalcTableTrajectory(const Shot& shot, double tolerance, const FlightEffects& effects)
{
    // The closed form's refusals, in its order, where the boxes mean the same.
    if (const std::optional<BoxRefusal> refused = checkShot(shot).refusal) {
        TrajectoryOutcome outcome;
        outcome.messages = refusalMessages(*refused);
        return outcome;
    }
    const RowsAsked asked = rowsAsked(shot);
    std::vector<double> ranges(static_cast<std::size_t>(asked.NumRows));
    for (std::int32_t i = 1; i <= asked.NumRows; ++i)
        ranges[static_cast<std::size_t>(i - 1)] = static_cast<double>((i * 3) * asked.Interval);

    TableFlight f = flyTable(shot, ranges, tolerance, effects);
    if (!f.outcome.table)
        return std::move(f.outcome);
    TrajectoryResult& r = *f.outcome.table;

    // The point-blank range and the cells' widths by the closed form's rules, on the rows the
    // bullet reaches: a table that ends short is never "> " the final distance.
    const std::string last =
        r.stop ? gridText(r, gridRowCount(r) - 1, 0, Units::Imperial) : shot.finalDistanceText;
    if (const char* refusal = f.watch->finish(r, last))
        return refuse(refusal);
    if (r.stop)
        f.outcome.messages.push_back(tableEndMessage(*r.stop, r.TrajDist.back(), Units::Imperial));
    return std::move(f.outcome);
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
