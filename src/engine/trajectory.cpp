#include "trajectory.h"

#include "columns.h"

#include "modelparts.h"

#include "atmosphere.h"
#include "drag.h"
#include "shot.h"
#include "tablemodel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using parts::radians;
using parts::refuse;
using parts::square;

namespace {

// What a velocity table's step from an entry found first: the entry's band and power term.
struct StepFrom {
    double Mult = 0;
    double Expo = 0;
    double PX = 0;
};

constexpr double g = 32.174; // ft/s^2

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

namespace {

// The step functions' closed forms once their powers are known: R1 and R2 the retardations at the
// piece's two ends, A = a^(1-Expo), A2 = a^(2(1-Expo)), C = BC/Rho. Both the public step functions
// and the march evaluate through these, so the formulas exist once.
double timeOver(double R1, double R2, double C, double A, double Expo)
{
    return ((1 / R2 - 1 / R1) * C) / (A * Expo);
}

double heightOver(double TanTheta1, double Vel1, double R1, double R2, double C, double A, double A2,
                  double Expo, double Dist)
{
    return (g * C / (A * (Expo + 1)) / (R1 * Vel1) + TanTheta1) * Dist -
           (1 / square(R2) - 1 / square(R1)) * g * square(C) / (A2 * ((Expo + 1) * 2 * Expo));
}

double slopeAfter(double TanTheta1, double Vel1, double Vel2, double R1, double R2, double C, double A,
                  double Expo)
{
    return TanTheta1 - (1 / (R2 * Vel2) - 1 / (R1 * Vel1)) * g * C / (A * (Expo + 1));
}

// The powers one march needs, each evaluated once: a band's powers of a while the march stays in
// the band, and a retardation until the next one is asked for (a row's end velocity is where the
// next row starts, under the same band unless it sits on an edge).
class MarchPowers {
public:
    explicit MarchPowers(const MarchState& s) : C(s.BC / s.Rho), m_a(s.a) {}

    const double C;

    // Makes A and A2 those of the band with exponent Expo.
    void band(double Expo)
    {
        if (Expo == m_expo)
            return;
        m_A = std::pow(m_a, 1 - Expo);
        m_A2 = std::pow(m_a, 2 * (1 - Expo));
        m_expo = Expo;
    }
    double A() const { return m_A; }
    double A2() const { return m_A2; }

    double retardation(double Vel, double Mult, double Expo)
    {
        if (!(Vel == m_vel && Mult == m_mult && Expo == m_retardationExpo)) {
            m_retardation = Retardation(Vel, Mult, Expo);
            m_vel = Vel;
            m_mult = Mult;
            m_retardationExpo = Expo;
        }
        return m_retardation;
    }

private:
    double m_a;
    double m_expo = std::numeric_limits<double>::quiet_NaN();
    double m_A = 0;
    double m_A2 = 0;
    double m_vel = std::numeric_limits<double>::quiet_NaN();
    double m_mult = 0;
    double m_retardationExpo = 0;
    double m_retardation = 0;
};

// One piece of a row under the band in s, from Vel1 to Vel2 over Dist feet.
void advancePiece(double Vel1, double Vel2, double Dist, MarchState& s, MarchPowers& p, double& dT,
                  double& dY)
{
    p.band(s.Expo);
    const double R1 = p.retardation(Vel1, s.Mult, s.Expo);
    const double R2 = p.retardation(Vel2, s.Mult, s.Expo);
    dT = timeOver(R1, R2, p.C, p.A(), s.Expo);
    dY = heightOver(s.TanTheta, Vel1, R1, R2, p.C, p.A(), p.A2(), s.Expo, Dist);
    s.TanTheta = slopeAfter(s.TanTheta, Vel1, Vel2, R1, R2, p.C, p.A(), s.Expo);
}

// AdvanceInterval with the band edges of V1 and V2 already found.
IntervalStep advance(double V1, double V2, double B1, double B2, std::int16_t I, MarchState& s,
                     MarchPowers& p)
{
    IntervalStep step;
    if (B1 == B2) {
        advancePiece(V1, V2, static_cast<double>(std::int32_t{I} * 3), s, p, step.dT, step.dY);
        return step;
    }
    // One split, at V1's lower edge; a second edge crossed inside the row is run under V2's band.
    const double L1 = (B1 - V1) / (V2 - V1) * I * 3;
    double dT1 = 0, dY1 = 0;
    advancePiece(V1, B1, L1, s, p, dT1, dY1);
    DragConstants(V2, s.Mult, s.Expo);
    const double L2 = (V2 - B1) / (V2 - V1) * I * 3;
    advancePiece(B1, V2, L2, s, p, step.dT, step.dY);
    step.dT = step.dT + dT1;
    step.dY = step.dY + dY1;
    return step;
}

// The part of VelocityAfter's closed form that depends on the starting velocity alone, P * X; the
// velocity table's step from an entry and an off-grid row from the same entry share it.
double powerTerm(double Vel, const MarchState& s)
{
    const double P = std::pow(Vel / s.a, s.Expo - 1);
    const double X = ((s.Expo - 1) * s.Rho / s.BC) * s.Mult;
    return P * X;
}

// VelocityAfter once DragConstants has set Vel's band in s and, outside band 1, PX = powerTerm.
double velocityAfter(double Vel, double Dist, double PX, const MarchState& s)
{
    if (s.Expo == 1)
        return Vel * std::exp(((-s.Rho * s.Mult) / s.BC) * Dist);
    return std::pow(PX * Dist + 1, -1 / (s.Expo - 1)) * Vel;
}

} // namespace

double DeltaTime(double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC, double a)
{
    return timeOver(Retardation(Vel1, Mult, Expo), Retardation(Vel2, Mult, Expo), BC / Rho,
                    std::pow(a, 1 - Expo), Expo);
}

double DeltaY(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
              double a, double Dist)
{
    return heightOver(TanTheta1, Vel1, Retardation(Vel1, Mult, Expo), Retardation(Vel2, Mult, Expo), BC / Rho,
                      std::pow(a, 1 - Expo), std::pow(a, 2 * (1 - Expo)), Expo, Dist);
}

double TanTheta2(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
                 double a)
{
    return slopeAfter(TanTheta1, Vel1, Vel2, Retardation(Vel1, Mult, Expo), Retardation(Vel2, Mult, Expo),
                      BC / Rho, std::pow(a, 1 - Expo), Expo);
}

double VelocityAfter(double Vel, double Dist, MarchState& state)
{
    DragConstants(Vel, state.Mult, state.Expo);
    return velocityAfter(Vel, Dist, state.Expo == 1 ? 0 : powerTerm(Vel, state), state);
}

std::vector<double> BuildVelocityTable(double V0, std::int32_t N5, MarchState& state)
{
    std::vector<double> table(static_cast<std::size_t>(std::max<std::int32_t>(N5, 0)) + 1, 0.0);
    table[0] = V0;
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = VelocityAfter(table[i - 1], 15, state);
    return table;
}

IntervalStep AdvanceInterval(double V1, double V2, std::int16_t I, MarchState& s)
{
    MarchPowers powers(s);
    return advance(V1, V2, VelBoundary(V1), VelBoundary(V2), I, s, powers);
}

TrajectoryOutcome CalcTrajectory(const TrajectoryInputs& inputs, NumberFormat format)
{
    const Shot shot = readShot(inputs, format);
    TrajectoryOutcome outcome = CalcTrajectory(shot);
    if (outcome.table)
        writeResultAir(*outcome.table, inputs, shot, format);
    return outcome;
}

TrajectoryOutcome CalcTrajectory(const Shot& shot)
{
    if (shot.model && *shot.model != DragModel::ClosedForm)
        return CalcTableTrajectory(shot);

    // Inputs the model cannot compute are refused before anything is changed.
    const ShotCheck check = checkShot(shot);
    if (check.refusal) {
        TrajectoryOutcome outcome;
        outcome.messages = refusalMessages(*check.refusal);
        return outcome;
    }
    const std::int16_t I = *roundToInt16(shot.intervalYd);
    const double F = shot.finalDistanceYd;
    const TrajectoryReadings& in = check.readings;
    MarchState state = in.state;
    const double MV = in.MV, W = in.W, thetaW = in.thetaW, V0 = in.V0;
    const double H = in.H, phi = in.phi, S = in.S, D = in.D, Wt = in.Wt;

    // F <= 2000 keeps N5, NumRows and every 16-bit product below in range.
    const std::int16_t N5 = *roundToInt16(F / 5);
    const std::int32_t NumRows = *roundToInt32(((F * 3) / I) / 3);

    // A sight-in distance beyond the last row is still marched to, in rows of the same interval
    // that the table does not show: the line of sight must pass through the bullet's height there.
    // With row 0 alone there is nothing to line up.
    std::int32_t marchRows = NumRows;
    if (NumRows > 0 && S > NumRows * I) {
        std::int32_t sightRow = static_cast<std::int32_t>(std::ceil(S / I));
        while (sightRow * I < S)
            ++sightRow;
        marchRows = std::max(NumRows, sightRow);
    }

    // The velocity table, continued in the same 5-yard steps for rows past its last point (the row
    // count is rounded, and unseen rows lead to the sight-in distance). Each step from an entry
    // leaves that entry's band and power term behind for the rows between it and the next entry.
    TrajectoryResult r;
    const std::int32_t lastRowYards = marchRows * I;
    const std::size_t entries =
        static_cast<std::size_t>(std::max<std::int32_t>({N5, lastRowYards / 5, 0})) + 1;
    std::vector<double>& steps = r.VelTable;
    std::vector<StepFrom> from(entries - 1);
    steps.assign(entries, 0.0);
    steps[0] = V0;
    double tableMult = state.Mult, tableExpo = state.Expo;
    for (std::size_t i = 1; i < entries; ++i) {
        DragConstants(steps[i - 1], state.Mult, state.Expo);
        StepFrom& f = from[i - 1];
        f.Mult = state.Mult;
        f.Expo = state.Expo;
        f.PX = state.Expo == 1 ? 0 : powerTerm(steps[i - 1], state);
        steps[i] = velocityAfter(steps[i - 1], 15, f.PX, state);
        if (i == static_cast<std::size_t>(std::max<std::int16_t>(N5, 0))) {
            tableMult = state.Mult;
            tableExpo = state.Expo;
        }
    }
    if (entries - 1 > static_cast<std::size_t>(std::max<std::int16_t>(N5, 0))) {
        // The march goes on with the state as the table itself left it.
        state.Mult = tableMult;
        state.Expo = tableExpo;
    }
    // A row's end velocity: the table's own entry on a 5-yard point, otherwise the velocity
    // carried on from the 5-yard point at or below the row under that point's band.
    auto endVelocity = [&](std::int32_t yards) {
        const std::int32_t j = yards / 5;
        const std::int32_t rest = yards - j * 5;
        const std::size_t e = static_cast<std::size_t>(j);
        if (rest == 0)
            return steps[e];
        MarchState carry = state;
        if (e >= from.size())
            return VelocityAfter(steps[e], static_cast<double>(rest * 3), carry);
        carry.Mult = from[e].Mult;
        carry.Expo = from[e].Expo;
        return velocityAfter(steps[e], static_cast<double>(rest * 3), from[e].PX, carry);
    };

    const std::size_t rows = static_cast<std::size_t>(NumRows) + 1;
    const std::size_t marched = static_cast<std::size_t>(marchRows) + 1;
    r.NumRows = NumRows;
    r.TrajDist.assign(marched, 0);
    r.TrajTime.assign(marched, 0);
    r.TrajVel.assign(marched, 0);
    r.TrajEnergy.assign(marched, 0);
    r.TrajDrop.assign(marched, 0);
    r.TrajPath.assign(marched, 0);
    r.TrajDrift.assign(marched, 0);

    r.TrajVel[0] = V0;
    r.TrajDrift[0] = 0;
    r.TrajEnergy[0] = square(MV) * Wt / 450436;
    double V1 = V0;
    double B1 = VelBoundary(V1);
    state.TanTheta = 0;
    MarchPowers powers(state);
    const double windFactor = (std::sin(thetaW) * W) * 17.6;

    for (std::int32_t i = 1; i <= marchRows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        DragConstants(V1, state.Mult, state.Expo);
        const std::int32_t yards = i * I;
        const double V2 = endVelocity(yards);
        // A stopped row and all after it stay 0 in every column, its distance included.
        if (V1 == 0 || V2 == 0)
            break;
        r.TrajDist[k] = static_cast<double>((i * 3) * I);
        const double B2 = VelBoundary(V2);
        const IntervalStep step = advance(V1, V2, B1, B2, I, state, powers);
        r.TrajTime[k] = r.TrajTime[k - 1] + step.dT;
        r.TrajVel[k] = V2;
        r.TrajDrop[k] = step.dY * 12 + r.TrajDrop[k - 1];
        r.TrajDrift[k] = windFactor * (r.TrajTime[k] - r.TrajDist[k] / MV);
        V1 = V2;
        B1 = B2;
        r.TrajEnergy[k] = square(V1) * Wt / 450436;
    }

    // Whole yards of a row; 0 for rows the march did not reach.
    auto Yd = [&](std::size_t k) {
        const std::optional<std::int32_t> feet = roundToInt32(r.TrajDist[k]);
        return feet ? *feet / 3 : 0;
    };

    // The first row at or beyond the sight-in distance, wherever it lies.
    double SightInDrop = 0;
    std::size_t sightInRow = 0;
    for (std::size_t k = 1; k < marched; ++k) {
        if (Yd(k) >= S) {
            SightInDrop = r.TrajDrop[k];
            sightInRow = k;
            break;
        }
    }
    // The march stopped, or its numbers ran out unseen, before the bullet got there. A shown row
    // that is no number is refused below for what it is.
    if (NumRows > 0 && S > 0 && (sightInRow == 0 || (sightInRow >= rows && !std::isfinite(SightInDrop))))
        return refuse(refusal::SightInReach);
    for (auto* column :
         {&r.TrajDist, &r.TrajTime, &r.TrajVel, &r.TrajEnergy, &r.TrajDrop, &r.TrajPath, &r.TrajDrift})
        column->resize(rows);
    r.VelTable.resize(static_cast<std::size_t>(std::max<std::int16_t>(N5, 0)) + 1);

    const double angleFactor = 1 - (1 - std::cos(phi));
    for (std::size_t k = 0; k < rows; ++k) {
        r.TrajDrop[k] = angleFactor * r.TrajDrop[k];
        if (S == 0)
            r.TrajPath[k] = r.TrajDrop[k];
        else
            r.TrajPath[k] = Yd(k) / S * (H - SightInDrop) + (r.TrajDrop[k] - H);
    }

    // Whatever got through the checks above must still give a table of numbers.
    if (const char* refusal = finishTable(r, D, shot.finalDistanceText))
        return refuse(refusal);

    TrajectoryOutcome outcome;
    outcome.table = std::move(r);
    return outcome;
}

const char* columnsRefusal(const TrajectoryResult& r)
{
    if (!allFinite(r.VelTable) || !allFinite(r.TrajTime) || !allFinite(r.TrajVel) || !allFinite(r.TrajDrop))
        return refusal::DragRange;
    if (!allFinite(r.TrajEnergy))
        return refusal::WeightRange;
    if (!allFinite(r.TrajDrift))
        return refusal::WindRange;
    if (!allFinite(r.TrajPath))
        return refusal::PathRange;
    return nullptr;
}

const char* finishTable(TrajectoryResult& r, double PBD, const std::string& FinDist)
{
    if (const char* refusal = columnsRefusal(r))
        return refusal;

    const std::size_t rows = r.TrajPath.size();
    const double half = PBD / 2;
    if (half >= std::abs(r.TrajPath[rows - 1])) {
        r.pointBlankText = "> " + FinDist;
    } else {
        for (std::size_t k = rows - 1; k-- > 0;) {
            if (half >= std::abs(r.TrajPath[k])) {
                const double span = r.TrajDist[k + 1] - r.TrajDist[k];
                const double rise = r.TrajPath[k + 1] - r.TrajPath[k];
                // The path leaves the band through the edge it actually crosses.
                const double toEdge = r.TrajPath[k + 1] > half ? half - r.TrajPath[k] : half + r.TrajPath[k];
                const double feet = std::abs(span * toEdge / rise) + r.TrajDist[k];
                if (const std::optional<std::int32_t> yards = roundToInt32(feet / 3))
                    r.pointBlankText = std::to_string(*yards);
                break;
            }
        }
    }
    return cellWidthRefusal(r);
}

const char* cellWidthRefusal(const TrajectoryResult& r)
{
    // Below these magnitudes a column's text cannot pass MaxCellChars, so only the rare larger
    // value is written out to be measured; the distance, a 32-bit count of yards, always fits.
    struct WidthCheck {
        const std::vector<double>* column;
        double surelyFits;
        const char* refusal;
    };
    static_assert(MaxCellChars == 15, "the magnitudes below are worked out for 15 characters");
    const WidthCheck widths[] = {
        {&r.TrajTime, 1e8, refusal::DragRange},      {&r.TrajVel, 1e13, refusal::DragRange},
        {&r.TrajEnergy, 1e13, refusal::WeightRange}, {&r.TrajDrop, 1e10, refusal::DragRange},
        {&r.TrajPath, 1e10, refusal::PathRange},     {&r.TrajDrift, 1e10, refusal::WindRange}};
    for (std::size_t k = 0; k < gridRowCount(r); ++k) {
        for (std::size_t c = 0; c < std::size(widths); ++c) {
            if (std::abs((*widths[c].column)[k]) < widths[c].surelyFits)
                continue;
            const std::string text = gridText(r, k, c + 1);
            if (text.size() > MaxCellChars)
                return widths[c].refusal;
            // The range card shows the path and the drift with their signs turned: a full cell
            // without a minus gains one there.
            if (c + 1 >= 5 && text.size() == MaxCellChars && text.front() != '-')
                return widths[c].refusal;
        }
    }
    return nullptr;
}

} // namespace engine
