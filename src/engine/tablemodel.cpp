#include "tablemodel.h"

#include "atmosphere.h"
#include "columns.h"
#include "distancerows.h"
#include "dragcurvefile.h"
#include "finish.h"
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

namespace {

// A drag table's columns at `ranges`, each row shown to the watch as it is written; or the
// refusal, with no watch.
struct TableFlight {
    TrajectoryOutcome outcome;
    std::optional<RowWatch> watch;
};

TableFlight flyTable(const TrajectoryInputs& inputs, DragModel model, const std::vector<double>& ranges,
                     NumberFormat format, double tolerance)
{
    TableFlight f;
    // The boxes every model reads, refused as the closed form refuses them.
    const ReadingOutcome read = readTrajectoryInputs(inputs, format, model);
    if (!read.readings) {
        f.outcome.messages = read.messages;
        return f;
    }
    const TrajectoryReadings& in = *read.readings;
    const double H = in.H, phi = in.phi, MV = in.MV, W = in.W, thetaW = in.thetaW, S = in.S, Wt = in.Wt;

    // Then what only a drag table reads, or reads its own way.
    // Beyond straight up or down the line of sight would point behind the shooter.
    if (std::abs(phi) > radians(90))
        return {refuse(refusal::TableShootingAngle), std::nullopt};

    // The curve flown and the coefficient that scales it: a standard table's, or the loaded one's,
    // which its own reference may fly at the bullet's sectional density.
    const DragModelSpec& spec = dragModelSpec(model);
    const DragCurve* curve = spec.curve;
    double BC = leadingNumber(inputs.BallCoef, format);
    if (model == DragModel::Measured) {
        if (!inputs.Curve.measured)
            return {refuse(refusal::NoDragCurve), std::nullopt};
        curve = &inputs.Curve.measured->curve();
        if (inputs.Curve.ownReference) {
            const double d = inputs.Curve.measured->diameterInches();
            if (!(d > 0))
                return {refuse(refusal::CurveOwnReferenceDiameter), std::nullopt};
            if (!(Wt > 0))
                return {refuse(refusal::CurveOwnReferenceWeight), std::nullopt};
            BC = SectionalDensity(Wt, d);
        }
    }
    if (!(BC >= spec.coefficientMin && BC <= spec.coefficientMax))
        return {refuse(refusal::TableCoefficient), std::nullopt};

    const std::optional<std::vector<BCBand>> bands = parseBCBands(inputs.BCBands);
    if (!bands)
        return {refuse(refusal::Bands), std::nullopt};
    if (!bands->empty() && model != DragModel::G1)
        return {refuse(refusal::BandsNeedG1), std::nullopt};

    const double humidity = leadingNumber(inputs.Humidity, format);
    if (!(humidity >= 0 && humidity <= 100))
        return {refuse(refusal::Humidity), std::nullopt};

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
    pm.curve = curve;
    pm.BC = BC;
    pm.bands = *bands;
    pm.muzzleVelocity = MV;
    pm.sightHeight = H;
    pm.shootAngle = phi;
    pm.windSpeed = W * MphToFeetPerSecond;
    pm.windAngle = thetaW;
    pm.air = SiteAir(T, P, humidity);
    pm.tolerance = tolerance;
    if (!(pm.air.densityRatio > 0) || !std::isfinite(pm.air.densityRatio) || !(pm.air.speedOfSound > 0))
        return {refuse(refusal::TableAir), std::nullopt};

    // No sight-in distance: the bore is laid along the line of sight and, as in the closed form,
    // the path is the height from the bore line.
    const bool zeroed = S > 0;
    pm.zeroRange = zeroed ? S * 3 : 0;

    // The rows are written, and watched, as the bullet reaches them: the muzzle's once the bore is
    // known, then each point the flight hands over.
    struct Rows final : PointMassRows {
        TrajectoryResult& r;
        RowWatch& watch;
        double H, Wt;
        bool zeroed;
        double tanBore = 0;
        std::size_t k = 0;

        Rows(TrajectoryResult& table, RowWatch& w, double sightHeight, double weight, bool z)
            : r(table), watch(w), H(sightHeight), Wt(weight), zeroed(z)
        {
        }
        void bore(double boreAngle) override
        {
            tanBore = std::tan(boreAngle);
            r.TrajPath[0] = zeroed ? -H : 0;
            watch.row(r, 0);
        }
        void points(std::span<const PointMassPoint> some) override
        {
            for (const PointMassPoint& p : some) {
                ++k;
                r.TrajDist[k] = p.range;
                r.TrajTime[k] = p.time;
                r.TrajVel[k] = p.velocity;
                r.TrajEnergy[k] = square(p.velocity) * Wt / 450436;
                // From the bore line, which starts H below the sight and rises at the bore angle.
                r.TrajDrop[k] = (p.height - p.range * tanBore) * 12 + H;
                r.TrajPath[k] = zeroed ? p.height * 12 : r.TrajDrop[k];
                r.TrajDrift[k] = p.drift * 12;
                watch.row(r, k);
            }
        }
    };
    TrajectoryResult r;
    r.model = model;
    for (auto* column :
         {&r.TrajDist, &r.TrajTime, &r.TrajVel, &r.TrajEnergy, &r.TrajDrop, &r.TrajPath, &r.TrajDrift})
        column->assign(ranges.size() + 1, 0);
    r.TrajVel[0] = MV;
    r.TrajEnergy[0] = square(MV) * Wt / 450436;
    RowWatch& watch = f.watch.emplace(in.D);
    Rows written(r, watch, H, Wt, zeroed);
    const PointMassFlight flight = FlyPointMass(pm, ranges, written);
    if (!flight.zeroed)
        return {refuse(refusal::SightInReach), std::nullopt};
    // The rows the bullet reaches, and no more: a row it never gets to has nothing to show.
    const std::size_t rows = written.k + 1;
    for (auto* column :
         {&r.TrajDist, &r.TrajTime, &r.TrajVel, &r.TrajEnergy, &r.TrajDrop, &r.TrajPath, &r.TrajDrift})
        column->resize(rows);
    r.NumRows = static_cast<std::int32_t>(rows - 1);
    r.stop = flight.stop;

    r.AtmPress = in.AtmPress;
    r.Temp = in.Temp;
    f.outcome.table = std::move(r);
    return f;
}

} // namespace

TrajectoryOutcome CalcTableColumnsAt(const TrajectoryInputs& inputs, DragModel model,
                                     const std::vector<double>& ranges, NumberFormat format, double tolerance)
{
    TableFlight f = flyTable(inputs, model, ranges, format, tolerance);
    if (f.outcome.table)
        if (const char* refusal = f.watch->columnsRefusal())
            return refuse(refusal);
    return std::move(f.outcome);
}

DistanceRowsOutcome TableRowsAt(const TrajectoryInputs& inputs, DragModel model,
                                const std::vector<double>& rowFeet, NumberFormat format)
{
    TableFlight f = flyTable(inputs, model, rowFeet, format, DefaultTolerance);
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
    result.table = std::move(*f.outcome.table);
    outcome.rows = std::move(result);
    return outcome;
}

TrajectoryOutcome CalcTableTrajectory(const TrajectoryInputs& inputs, DragModel model, NumberFormat format,
                                      double tolerance)
{
    // The closed form's refusals, in its order, where the boxes mean the same.
    const RowsAskedOutcome asked = readRowsAsked(inputs, format);
    if (!asked.rows)
        return refuse(asked.refusal);
    const std::int16_t I = asked.rows->Interval;
    std::vector<double> ranges(static_cast<std::size_t>(asked.rows->NumRows));
    for (std::int32_t i = 1; i <= asked.rows->NumRows; ++i)
        ranges[static_cast<std::size_t>(i - 1)] = static_cast<double>((i * 3) * I);

    TableFlight f = flyTable(inputs, model, ranges, format, tolerance);
    if (!f.outcome.table)
        return std::move(f.outcome);
    TrajectoryResult& r = *f.outcome.table;

    // The point-blank range and the cells' widths by the closed form's rules, on the rows the
    // bullet reaches: a table that ends short is never "> " the final distance.
    const std::string last = r.stop ? gridText(r, gridRowCount(r) - 1, 0, Units::Imperial) : inputs.FinDist;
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
