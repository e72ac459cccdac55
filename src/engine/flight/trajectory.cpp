#include "engine/flight/trajectory.h"

#include "engine/flight/distancerows.h"
#include "engine/flight/finish.h"
#include "engine/flight/modelparts.h"

#include "engine/flight/atmosphere.h"
#include "engine/flight/drag.h"
#include "engine/read/shot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

using parts::radians;
using parts::refuse;
using parts::square;

namespace {

constexpr double g = 32.174; // ft/s^2

// The step functions' closed forms once their powers are known: at each end of a piece its
// retardation R and the reciprocals taken of it; per band, with A = a^(1-Expo), A2 = a^(2(1-Expo))
// and C = BC/Rho, the factors every piece under the band shares. The public step functions and the
// march evaluate through these, so the formulas exist once.
struct End {
    double R, inv, invSq, invRV;
};

End endAt(double Vel, double R)
{
    return {R, 1 / R, 1 / square(R), 1 / (R * Vel)};
}

struct BandTerms {
    double timeBelow, riseAbove, fallBelow, turnBelow;
};

// A2 only for the fall.
BandTerms bandTerms(double C, double A, double A2, double Expo)
{
    return {A * Expo, g * C / (A * (Expo + 1)), A2 * ((Expo + 1) * 2 * Expo), A * (Expo + 1)};
}

double timeOver(const End& e1, const End& e2, double C, const BandTerms& b)
{
    return ((e2.inv - e1.inv) * C) / b.timeBelow;
}

// The height over a piece is (rise + TanTheta1) * Dist - fall, and its slope at the end
// TanTheta1 - turn: only the slope it starts with waits for the piece before.
double riseOver(double Vel1, const End& e1, const BandTerms& b)
{
    return b.riseAbove / (e1.R * Vel1);
}

double fallOver(const End& e1, const End& e2, double C, const BandTerms& b)
{
    return (e2.invSq - e1.invSq) * g * square(C) / b.fallBelow;
}

double turnOver(const End& e1, const End& e2, double C, const BandTerms& b)
{
    return (e2.invRV - e1.invRV) * g * C / b.turnBelow;
}

// A piece of a row under one band, from Vel1 to Vel2 over Dist feet.
struct PieceAsked {
    double Vel1, Vel2, Dist, Mult, Expo;
};

// The piece with everything but its starting slope worked out.
struct Piece {
    double dT, rise, fall, turn, Dist;
};

// A row from V1 to V2 (band edges B1, B2) over units * scale feet, split once at V1's lower edge
// when V2 lies in another band; a second edge crossed inside the row is run under V2's band.
// Mult and Expo hold V1's band and are left at the band of the row's last piece. Gives the number
// of pieces written to `out`.
int splitRow(double V1, double V2, double B1, double B2, double units, double scale, double& Mult,
             double& Expo, PieceAsked (&out)[2])
{
    if (B1 == B2) {
        out[0] = {V1, V2, units * scale, Mult, Expo};
        return 1;
    }
    out[0] = {V1, B1, (B1 - V1) / (V2 - V1) * units * scale, Mult, Expo};
    DragConstants(V2, Mult, Expo);
    out[1] = {B1, V2, (V2 - B1) / (V2 - V1) * units * scale, Mult, Expo};
    return 2;
}

// A block of pieces worked out in passes, each over every piece before the next: the bands and
// which ends are known, found in turn as the march has always found them; then the retardations,
// whose powers need no piece before and so overlap; then the reciprocals and the pieces' terms,
// whose divisions overlap alike. An end's reciprocals are those the piece before has just taken
// of the same retardation, where one starts at the velocity and under the band the other ended.
class PieceBlock {
public:
    static constexpr std::size_t Size = 64;

    explicit PieceBlock(const MarchState& s) : m_C(s.BC / s.Rho), m_a(s.a) {}

    // The next piece of the block; at most Size before `work`.
    void add(const PieceAsked& p)
    {
        if (p.Expo != m_expo) {
            const double A = std::pow(m_a, 1 - p.Expo);
            m_band = bandTerms(m_C, A, std::pow(m_a, 2 * (1 - p.Expo)), p.Expo);
            m_expo = p.Expo;
        }
        const std::size_t i = m_count++;
        m_asked[i] = p;
        m_terms[i] = m_band;
        m_same[i] = p.Vel1 == m_vel && p.Mult == m_mult && p.Expo == m_endExpo;
        m_vel = p.Vel2;
        m_mult = p.Mult;
        m_endExpo = p.Expo;
    }

    // The pieces added since the last call, with everything but their starting slopes; the next
    // block starts empty.
    const Piece* work()
    {
        const std::size_t n = m_count;
        for (std::size_t i = 0; i < n; ++i)
            m_R2[i] = Retardation(m_asked[i].Vel2, m_asked[i].Mult, m_asked[i].Expo);
        for (std::size_t i = 0; i < n; ++i)
            m_e2[i] = endAt(m_asked[i].Vel2, m_R2[i]);
        for (std::size_t i = 0; i < n; ++i) {
            const PieceAsked& p = m_asked[i];
            m_e1[i] = m_same[i] ? (i == 0 ? m_end : m_e2[i - 1])
                                : endAt(p.Vel1, Retardation(p.Vel1, p.Mult, p.Expo));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const End &e1 = m_e1[i], &e2 = m_e2[i];
            const BandTerms& b = m_terms[i];
            m_pieces[i] = {timeOver(e1, e2, m_C, b), riseOver(m_asked[i].Vel1, e1, b),
                           fallOver(e1, e2, m_C, b), turnOver(e1, e2, m_C, b), m_asked[i].Dist};
        }
        if (n > 0)
            m_end = m_e2[n - 1];
        m_count = 0;
        return m_pieces;
    }

private:
    double m_C;
    double m_a;
    double m_expo = std::numeric_limits<double>::quiet_NaN();
    BandTerms m_band{};
    double m_vel = std::numeric_limits<double>::quiet_NaN();
    double m_mult = 0;
    double m_endExpo = 0;
    End m_end{};
    std::size_t m_count = 0;
    PieceAsked m_asked[Size];
    BandTerms m_terms[Size];
    bool m_same[Size];
    double m_R2[Size];
    End m_e1[Size], m_e2[Size];
    Piece m_pieces[Size];
};

// A row's pieces in turn from the slope TanTheta, which they leave at the row's end.
IntervalStep runRow(const Piece* pieces, int count, double& TanTheta)
{
    IntervalStep step;
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        const double dY = (p.rise + TanTheta) * p.Dist - p.fall;
        TanTheta = TanTheta - p.turn;
        // As the row has always summed them: the later piece first.
        step.dT = i == 0 ? p.dT : p.dT + step.dT;
        step.dY = i == 0 ? dY : dY + step.dY;
    }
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

// The exponent VelocityAfter's closed form raises to, outside band 1.
double rootOf(const MarchState& s)
{
    return -1 / (s.Expo - 1);
}

// VelocityAfter once DragConstants has set Vel's band in s and, outside band 1, PX = powerTerm and
// root = rootOf.
double velocityAfter(double Vel, double Dist, double PX, double root, const MarchState& s)
{
    if (s.Expo == 1)
        return Vel * std::exp(((-s.Rho * s.Mult) / s.BC) * Dist);
    return std::pow(PX * Dist + 1, root) * Vel;
}

// The velocity at every 5 yards, each step of 15 feet under the band of the entry it starts from,
// and the velocity at any distance carried on from the entry at or below it under that entry's
// band. `s` gives Rho, a, BC and the band a velocity above every band keeps.
class VelocityTable {
public:
    // onEntry(table, i) once entry i can be read from (at), before the next is worked out: the chain of
    // entries, each two powers waiting for the one before, then overlaps what the caller does.
    template <class OnEntry>
    VelocityTable(double V0, std::size_t steps, MarchState& s, OnEntry onEntry) : m_s(s)
    {
        entries.assign(steps + 1, 0.0);
        m_from.resize(steps + 1);
        entries[0] = V0;
        for (std::size_t i = 0;; ++i) {
            DragConstants(entries[i], s.Mult, s.Expo);
            if (m_bands.empty() || m_bands.back().Mult != s.Mult || m_bands.back().Expo != s.Expo)
                m_bands.push_back({s.Mult, s.Expo, s.Expo == 1 ? 0 : rootOf(s)});
            From& f = m_from[i];
            f.band = static_cast<std::uint32_t>(m_bands.size() - 1);
            f.PX = s.Expo == 1 ? 0 : powerTerm(entries[i], s);
            if (i == steps) {
                onEntry(std::as_const(*this), i);
                break;
            }
            entries[i + 1] = velocityAfter(entries[i], 15, f.PX, m_bands.back().root, s);
            onEntry(std::as_const(*this), i);
        }
    }
    VelocityTable(double V0, std::size_t steps, MarchState& s)
        : VelocityTable(V0, steps, s, [](const VelocityTable&, std::size_t) {})
    {
    }

    // A distance as the entry at or below it and the feet past that entry.
    struct Place {
        std::size_t entry;
        double rest;
    };
    static Place placeOf(double feet)
    {
        const double j = std::floor(feet / 15);
        return {static_cast<std::size_t>(j), feet - j * 15};
    }

    // feet: 0 up to the last entry's 15 * steps, or within 15 feet past it.
    double at(double feet) const { return at(placeOf(feet)); }
    double at(const Place& place) const
    {
        const std::size_t e = place.entry;
        if (place.rest == 0)
            return entries[e];
        const From& f = m_from[e];
        const Band& b = m_bands[f.band];
        MarchState carry = m_s;
        carry.Mult = b.Mult;
        carry.Expo = b.Expo;
        return velocityAfter(entries[e], place.rest, f.PX, b.root, carry);
    }

    std::vector<double> entries;

private:
    // An entry's band, and what its powers need of it; a table has a few. Kept apart from the
    // entries so that a long table's scratch stays small.
    struct Band {
        double Mult = 0;
        double Expo = 0;
        double root = 0;
    };
    struct From {
        double PX = 0;
        std::uint32_t band = 0;
    };
    MarchState m_s;
    std::vector<Band> m_bands;
    std::vector<From> m_from;
};

} // namespace

namespace {

// No A2: the time and the turn do without it.
constexpr double noA2 = std::numeric_limits<double>::quiet_NaN();

} // namespace

double DeltaTime(double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC, double a)
{
    const double C = BC / Rho;
    return timeOver(endAt(Vel1, Retardation(Vel1, Mult, Expo)), endAt(Vel2, Retardation(Vel2, Mult, Expo)), C,
                    bandTerms(C, std::pow(a, 1 - Expo), noA2, Expo));
}

double DeltaY(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
              double a, double Dist)
{
    const End e1 = endAt(Vel1, Retardation(Vel1, Mult, Expo)),
              e2 = endAt(Vel2, Retardation(Vel2, Mult, Expo));
    const double C = BC / Rho;
    const BandTerms band = bandTerms(C, std::pow(a, 1 - Expo), std::pow(a, 2 * (1 - Expo)), Expo);
    return (riseOver(Vel1, e1, band) + TanTheta1) * Dist - fallOver(e1, e2, C, band);
}

double TanTheta2(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
                 double a)
{
    const double C = BC / Rho;
    return TanTheta1 - turnOver(endAt(Vel1, Retardation(Vel1, Mult, Expo)),
                                endAt(Vel2, Retardation(Vel2, Mult, Expo)), C,
                                bandTerms(C, std::pow(a, 1 - Expo), noA2, Expo));
}

double VelocityAfter(double Vel, double Dist, MarchState& state)
{
    DragConstants(Vel, state.Mult, state.Expo);
    const bool band1 = state.Expo == 1;
    return velocityAfter(Vel, Dist, band1 ? 0 : powerTerm(Vel, state), band1 ? 0 : rootOf(state), state);
}

std::vector<double> BuildVelocityTable(double V0, std::int32_t N5, MarchState& state)
{
    return VelocityTable(V0, static_cast<std::size_t>(std::max<std::int32_t>(N5, 0)), state).entries;
}

IntervalStep AdvanceInterval(double V1, double V2, std::int16_t I, MarchState& s)
{
    PieceAsked asked[2];
    const int count = splitRow(V1, V2, VelBoundary(V1), VelBoundary(V2), I, 3, s.Mult, s.Expo, asked);
    PieceBlock block(s);
    for (int i = 0; i < count; ++i)
        block.add(asked[i]);
    return runRow(block.work(), count, s.TanTheta);
}

namespace {

// The march behind FlyClosedForm, at points at(0) to at(n - 1).
template <class At>
ClosedFormFlight flyClosedForm(const TrajectoryReadings& in, std::size_t n, At at, double scale,
                               std::int32_t steps)
{
    const double farthest = n == 0 ? 0 : at(n - 1) * scale;
    MarchState state = in.state;

    ClosedFormFlight flight;
    TrajectoryResult& r = flight.rows;
    forEachColumn(r, [n](std::vector<double>& column) { column.assign(n + 1, 0); });
    r.NumRows = static_cast<std::int32_t>(n);
    r.TrajVel[0] = in.V0;
    writeVelocityColumns(r, 0, in.MV, in.Wt);

    // The rows' velocities need only the table, each a power of its own that waits for no other:
    // each row's as soon as its entry is known.
    std::size_t next = 1;
    VelocityTable table(in.V0,
                        std::max(static_cast<std::size_t>(std::max<std::int32_t>(steps, 0)),
                                 static_cast<std::size_t>(std::floor(farthest / 15))),
                        state, [&](const VelocityTable& known, std::size_t entry) {
                            for (; next <= n; ++next) {
                                const VelocityTable::Place place =
                                    VelocityTable::placeOf(at(next - 1) * scale);
                                if (place.entry > entry)
                                    break;
                                r.TrajVel[next] = known.at(place);
                            }
                        });
    // A stopped row and all after it stay 0 in every column, its distance included.
    std::size_t reached = 0;
    while (reached < n && r.TrajVel[reached + 1] != 0)
        ++reached;
    flight.reached = reached;
    std::fill(r.TrajVel.begin() + static_cast<std::ptrdiff_t>(reached) + 1, r.TrajVel.end(), 0.0);

    // Rows in blocks (PieceBlock), then the march itself, where only the slope carries from row
    // to row.
    constexpr std::size_t Block = PieceBlock::Size / 2;
    int perRow[Block];
    PieceBlock block(state);
    double B1 = VelBoundary(in.V0);
    double TanTheta = 0;
    for (std::size_t first = 1; first <= reached; first += Block) {
        const std::size_t last = std::min(reached, first + Block - 1);
        for (std::size_t k = first; k <= last; ++k) {
            const double V1 = r.TrajVel[k - 1], V2 = r.TrajVel[k];
            DragConstants(V1, state.Mult, state.Expo);
            const double B2 = VelBoundary(V2);
            PieceAsked asked[2];
            const double units = at(k - 1) - (k == 1 ? 0 : at(k - 2));
            const int split = splitRow(V1, V2, B1, B2, units, scale, state.Mult, state.Expo, asked);
            for (int i = 0; i < split; ++i)
                block.add(asked[i]);
            perRow[k - first] = split;
            B1 = B2;
        }
        const Piece* piece = block.work();
        for (std::size_t k = first; k <= last; ++k) {
            const IntervalStep step = runRow(piece, perRow[k - first], TanTheta);
            piece += perRow[k - first];
            r.TrajTime[k] = r.TrajTime[k - 1] + step.dT;
            r.TrajDrop[k] = step.dY * 12 + r.TrajDrop[k - 1];
        }
    }
    // What waits for no row before it, in passes of its own.
    const double windFactor = (std::sin(in.thetaW) * in.W) * 17.6;
    for (std::size_t k = 1; k <= reached; ++k)
        r.TrajDist[k] = at(k - 1) * scale;
    for (std::size_t k = 1; k <= reached; ++k)
        r.TrajDrift[k] = windFactor * (r.TrajTime[k] - r.TrajDist[k] / in.MV);
    for (std::size_t k = 1; k <= reached; ++k)
        writeVelocityColumns(r, k, r.TrajVel[k], in.Wt);
    r.VelTable = std::move(table.entries);
    return flight;
}

} // namespace

ClosedFormFlight FlyClosedForm(const TrajectoryReadings& in, std::span<const double> at, double scale,
                               std::int32_t steps)
{
    return flyClosedForm(
        in, at.size(), [at](std::size_t i) { return at[i]; }, scale, steps);
}

ClosedFormFlight FlyClosedForm(const TrajectoryReadings& in, double every, std::size_t count, double scale,
                               std::int32_t steps)
{
    return flyClosedForm(
        in, count, [every](std::size_t i) { return static_cast<double>(i + 1) * every; }, scale, steps);
}

void ClosedFormSightLine(TrajectoryResult& r, const TrajectoryReadings& in, double SightInDrop,
                         RowWatch* watch)
{
    const double angleFactor = 1 - (1 - std::cos(in.phi));
    const std::size_t n = r.TrajDrop.size();
    for (std::size_t k = 0; k < n; ++k)
        r.TrajDrop[k] = angleFactor * r.TrajDrop[k];
    // A row the march did not reach lies at 0, like the muzzle.
    if (in.S == 0)
        r.TrajPath = r.TrajDrop;
    else if (in.zeroUp == 0)
        for (std::size_t k = 0; k < n; ++k)
            r.TrajPath[k] = (r.TrajDist[k] / 3) / in.S * (in.H - SightInDrop) + (r.TrajDrop[k] - in.H);
    else
        // The bore laid so the zero hit zeroUp above the aim at the sight-in distance.
        for (std::size_t k = 0; k < n; ++k)
            r.TrajPath[k] =
                (r.TrajDist[k] / 3) / in.S * (in.H - SightInDrop + in.zeroUp) + (r.TrajDrop[k] - in.H);
    // And turned so it hit zeroRight to the right there: the drift grows along that line.
    if (in.zeroRight != 0 && in.S > 0)
        for (std::size_t k = 0; k < n; ++k)
            r.TrajDrift[k] += (r.TrajDist[k] / 3) / in.S * in.zeroRight;
    if (watch)
        watch->rows(r, 0, n);
}

TrajectoryOutcome ClosedFormTable(const Shot& shot)
{
    // Inputs the model cannot compute are refused before anything is changed.
    const ShotCheck check = checkShot(shot);
    if (check.refusal) {
        TrajectoryOutcome outcome;
        outcome.messages = refusalMessages(*check.refusal);
        return outcome;
    }
    const RowsAsked asked = rowsAsked(shot);
    const std::int16_t I = asked.Interval;
    const std::int32_t NumRows = asked.NumRows;
    const TrajectoryReadings& in = check.readings;
    const double S = in.S;
    const std::int16_t N5 = *roundToInt16(asked.FinalDistance / 5);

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

    // The velocity table runs to the final distance, and on in the same 5-yard steps for rows past
    // it (the row count is rounded, and unseen rows lead to the sight-in distance).
    ClosedFormFlight flight = FlyClosedForm(in, I, static_cast<std::size_t>(marchRows), 3, N5);
    TrajectoryResult& r = flight.rows;

    // The first row at or beyond the sight-in distance, wherever it lies.
    double SightInDrop = 0;
    std::size_t sightInRow = 0;
    for (std::size_t k = 1; k <= flight.reached; ++k) {
        if (r.TrajDist[k] / 3 >= S) {
            SightInDrop = r.TrajDrop[k];
            sightInRow = k;
            break;
        }
    }
    // The march stopped, or its numbers ran out unseen, before the bullet got there. A shown row
    // that is no number is refused below for what it is.
    const std::size_t rows = static_cast<std::size_t>(NumRows) + 1;
    if (NumRows > 0 && S > 0 && (sightInRow == 0 || (sightInRow >= rows && !std::isfinite(SightInDrop))))
        return refuse(refusal::SightInReach);
    forEachColumn(r, [rows](std::vector<double>& column) { column.resize(rows); });
    r.NumRows = NumRows;
    r.VelTable.resize(static_cast<std::size_t>(std::max<std::int16_t>(N5, 0)) + 1);

    // Whatever got through the checks above must still give a table of numbers.
    RowWatch watch(in.D);
    watch.velocities(r.VelTable);
    ClosedFormSightLine(r, in, SightInDrop, &watch);
    if (const char* refusal = watch.finish(r, shot.finalDistanceText))
        return refuse(refusal);

    TrajectoryOutcome outcome;
    outcome.table = std::move(r);
    return outcome;
}

DistanceRowsOutcome ClosedFormRowsAt(const Shot& shot, const std::vector<double>& rowFeet)
{
    DistanceRowsOutcome outcome;
    const ShotCheck check = checkShot(shot, ShotRows::Given);
    if (check.refusal) {
        outcome.messages = refusalMessages(*check.refusal);
        return outcome;
    }
    const TrajectoryReadings& in = check.readings;

    // The march stops at every row and at the sight-in distance itself.
    const double sightFeet = in.S * 3;
    std::vector<double> points = rowFeet;
    std::optional<std::size_t> sightPoint; // its row in the march
    const auto sightAt = std::lower_bound(points.begin(), points.end(), sightFeet);
    const bool apart = in.S > 0 && (sightAt == points.end() || *sightAt != sightFeet);
    if (in.S > 0)
        sightPoint = static_cast<std::size_t>(sightAt - points.begin()) + 1;
    if (apart)
        points.insert(sightAt, sightFeet);

    ClosedFormFlight flight = FlyClosedForm(in, points, 1);
    TrajectoryResult& r = flight.rows;
    std::optional<double> sightInDrop;
    if (sightPoint && *sightPoint <= flight.reached)
        sightInDrop = r.TrajDrop[*sightPoint];
    if (in.S > 0 && (!sightInDrop || !std::isfinite(*sightInDrop)))
        return refuse<DistanceRowsOutcome>(refusal::SightInReach);
    if (apart)
        forEachColumn(r, [at = static_cast<std::ptrdiff_t>(*sightPoint)](std::vector<double>& column) {
            column.erase(column.begin() + at);
        });
    r.NumRows = static_cast<std::int32_t>(rowFeet.size());
    r.VelTable.clear();

    RowWatch watch(in.D);
    ClosedFormSightLine(r, in, sightInDrop.value_or(0), &watch);
    if (const char* refusal = watch.columnsRefusal())
        return refuse<DistanceRowsOutcome>(refusal);

    DistanceRows result;
    const PointBlank pbr = watch.pointBlank(r);
    result.pointBlankFeet = pbr.feet;
    result.pointBlankBeyond = pbr.beyond;
    result.table = std::move(r);
    outcome.rows = std::move(result);
    return outcome;
}

} // namespace engine
