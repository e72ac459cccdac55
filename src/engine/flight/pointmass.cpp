#include "engine/flight/pointmass.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double g = 32.174; // ft/s^2
// pi/8 x the standard air's 0.0764742 lb/ft^3 / 144 in^2/ft^2: turns Cd v^2 / BC (BC in lb/in^2)
// into a retardation in ft/s^2.
constexpr double DragScale = 2.08551e-4;
// Steps of a flight before it is given up; a flight of 2000 yards takes well under a hundred.
constexpr int MaxSteps = 20000;
// Below this forward speed (ft/s along the line of sight) the bullet gets no further.
constexpr double MinForwardSpeed = 1;

// Time, velocity (along, up from and right of the line of sight) and position off the line.
using State = std::array<double, 6>;
enum { T, VU, VN, VZ, N, Z };

// What stays fixed through one flight.
struct Flight {
    const DragCurve* curve = &G1Curve;
    double drag = 0;               // DragScale x density ratio
    double perSound = 0;           // 1 / speed of sound
    double wu = 0, wn = 0, wz = 0; // the wind's velocity in the line of sight's frame
    double gu = 0, gn = 0;         // gravity in that frame
    double BC = 0;
    // Empty, or contiguous from 0 ft/s up, each band up to the next one's `from`: the velocities no
    // published band holds fly BC.
    std::vector<BCBand> bands;
    std::vector<DropScalePoint> dropScale;
    double tolerance = DefaultTolerance;
};

// The published bands (sorted, apart) and the gaps around and between them, which fly `outside`.
std::vector<BCBand> covering(std::span<const BCBand> bands, double outside)
{
    std::vector<BCBand> all;
    if (bands.empty())
        return all;
    double edge = 0;
    for (const BCBand& b : bands) {
        if (b.from > edge)
            all.push_back({outside, edge, b.from});
        all.push_back(b);
        edge = b.to;
    }
    if (std::isfinite(edge))
        all.push_back({outside, edge});
    return all;
}

// The bullet's state changes per foot along the line of sight.
State slope(const Flight& f, double BC, const State& y)
{
    const double ru = y[VU] - f.wu, rn = y[VN] - f.wn, rz = y[VZ] - f.wz;
    const double air = std::sqrt(ru * ru + rn * rn + rz * rz);
    const double mach = air * f.perSound;
    // An untrued flight multiplies by nothing, so it keeps every bit.
    const double Cd =
        f.dropScale.empty() ? f.curve->Cd(mach) : f.curve->Cd(mach) * DropScaleAt(f.dropScale, mach);
    const double k = f.drag * Cd * air / BC;
    const double perFoot = 1 / y[VU];
    return {perFoot,
            (f.gu - k * ru) * perFoot,
            (f.gn - k * rn) * perFoot,
            (-k * rz) * perFoot,
            y[VN] * perFoot,
            y[VZ] * perFoot};
}

} // namespace

double DropScaleAt(std::span<const DropScalePoint> points, double mach)
{
    if (points.empty() || !(mach < DropScaleTopMach))
        return 1;
    double aboveMach = DropScaleTopMach, aboveFactor = 1;
    for (const DropScalePoint& p : points) {
        if (mach >= p.mach) {
            const double t = (aboveMach - mach) / (aboveMach - p.mach);
            return aboveFactor + t * (p.factor - aboveFactor);
        }
        aboveMach = p.mach;
        aboveFactor = p.factor;
    }
    return aboveFactor;
}

namespace {

double speed(const State& y)
{
    return std::sqrt(y[VU] * y[VU] + y[VN] * y[VN] + y[VZ] * y[VZ]);
}

int bandIndex(std::span<const BCBand> bands, double Vel)
{
    int i = 0;
    while (i + 1 < int(bands.size()) && Vel >= bands[std::size_t(i) + 1].from)
        ++i;
    return i;
}

// The cubic through both ends of a step with their slopes, at the fraction th of the step.
State between(const State& y0, const State& f0, const State& y1, const State& f1, double h, double th)
{
    const double th2 = th * th, th3 = th2 * th;
    const double h00 = 2 * th3 - 3 * th2 + 1, h10 = th3 - 2 * th2 + th;
    const double h01 = -2 * th3 + 3 * th2, h11 = th3 - th2;
    State y;
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = h00 * y0[i] + h10 * h * f0[i] + h01 * y1[i] + h11 * h * f1[i];
    return y;
}

struct Step {
    State y;          // at the end
    State f;          // slope at the end
    double error = 0; // against the tolerance: at most 1 is accepted
};

// Dormand-Prince 5(4), its last stage the slope at the end.
Step dormandPrince(const Flight& fl, double BC, const State& y, const State& k1, double h)
{
    constexpr double a21 = 1.0 / 5;
    constexpr double a31 = 3.0 / 40, a32 = 9.0 / 40;
    constexpr double a41 = 44.0 / 45, a42 = -56.0 / 15, a43 = 32.0 / 9;
    constexpr double a51 = 19372.0 / 6561, a52 = -25360.0 / 2187, a53 = 64448.0 / 6561, a54 = -212.0 / 729;
    constexpr double a61 = 9017.0 / 3168, a62 = -355.0 / 33, a63 = 46732.0 / 5247, a64 = 49.0 / 176,
                     a65 = -5103.0 / 18656;
    constexpr double b1 = 35.0 / 384, b3 = 500.0 / 1113, b4 = 125.0 / 192, b5 = -2187.0 / 6784,
                     b6 = 11.0 / 84;
    constexpr double e1 = 71.0 / 57600, e3 = -71.0 / 16695, e4 = 71.0 / 1920, e5 = -17253.0 / 339200,
                     e6 = 22.0 / 525, e7 = -1.0 / 40;
    State t;
    auto stage = [&](auto&& combine) {
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = y[i] + h * combine(i);
        return slope(fl, BC, t);
    };
    const State k2 = stage([&](std::size_t i) { return a21 * k1[i]; });
    const State k3 = stage([&](std::size_t i) { return a31 * k1[i] + a32 * k2[i]; });
    const State k4 = stage([&](std::size_t i) { return a41 * k1[i] + a42 * k2[i] + a43 * k3[i]; });
    const State k5 =
        stage([&](std::size_t i) { return a51 * k1[i] + a52 * k2[i] + a53 * k3[i] + a54 * k4[i]; });
    const State k6 = stage(
        [&](std::size_t i) { return a61 * k1[i] + a62 * k2[i] + a63 * k3[i] + a64 * k4[i] + a65 * k5[i]; });
    Step s;
    for (std::size_t i = 0; i < s.y.size(); ++i)
        s.y[i] = y[i] + h * (b1 * k1[i] + b3 * k3[i] + b4 * k4[i] + b5 * k5[i] + b6 * k6[i]);
    s.f = slope(fl, BC, s.y);
    // Each part against its own size: seconds, ft/s and feet, none below a floor that keeps a
    // quantity passing through 0 (the height, the drift) from asking for ever smaller steps.
    constexpr State floor = {0.1, 100, 100, 100, 1, 1};
    for (std::size_t i = 0; i < s.y.size(); ++i) {
        const double e = h * (e1 * k1[i] + e3 * k3[i] + e4 * k4[i] + e5 * k5[i] + e6 * k6[i] + e7 * s.f[i]);
        const double scale = fl.tolerance * std::max({std::abs(y[i]), std::abs(s.y[i]), floor[i]});
        s.error = std::max(s.error, std::abs(e) / scale);
    }
    if (!std::isfinite(s.error))
        s.error = std::numeric_limits<double>::infinity();
    return s;
}

// How far an integration got, and what stopped it short of its end.
struct Reached {
    double s = 0; // ft along the line of sight
    std::optional<FlightEnd> why;
};

// Integrates from the muzzle (s = 0) to sEnd, or as far as the bullet gets; onStep(s0, y0, f0,
// s1, y1, f1) sees every accepted step.
template <class OnStep> Reached integrate(const Flight& fl, State y, double sEnd, OnStep&& onStep)
{
    double s = 0;
    int band = fl.bands.empty() ? -1 : bandIndex(fl.bands, speed(y));
    double BC = band < 0 ? fl.BC : fl.bands[std::size_t(band)].BC;
    State f = slope(fl, BC, y);
    double h = std::min(sEnd, 60.0);
    for (int n = 0; s < sEnd; ++n) {
        if (std::isnan(y[VU]) || n >= MaxSteps || !(h > 1e-9))
            return {s, FlightEnd::Lost};
        if (!(y[VU] > MinForwardSpeed)) {
            if (speed(y) < 2 * MinForwardSpeed)
                return {s, FlightEnd::Stopped};
            return {s, -fl.wu > std::abs(y[VN]) ? FlightEnd::HeldBack : FlightEnd::TurnedAcross};
        }
        const bool last = h >= sEnd - s;
        if (last)
            h = sEnd - s;
        Step st = dormandPrince(fl, BC, y, f, h);
        if (st.error > 1) {
            h *= std::max(0.2, 0.9 * std::pow(st.error, -0.2));
            continue;
        }
        if (band >= 0) {
            const int next = bandIndex(fl.bands, speed(st.y));
            if (next != band) {
                // Land on the band's edge, then go on under the next band's coefficient.
                const int to = next < band ? band - 1 : band + 1;
                const double edge = fl.bands[std::size_t(std::max(band, to))].from;
                double lo = 0, hi = 1;
                for (int i = 0; i < 40; ++i) {
                    const double mid = (lo + hi) / 2;
                    const bool beyond = (speed(between(y, f, st.y, st.f, h, mid)) < edge) == (to < band);
                    (beyond ? hi : lo) = mid;
                }
                const double hEdge = hi * h;
                if (hEdge > 1e-9) {
                    st = dormandPrince(fl, BC, y, f, hEdge);
                    onStep(s, y, f, s + hEdge, st.y, st.f);
                    s += hEdge;
                    y = st.y;
                }
                band = to;
                BC = fl.bands[std::size_t(band)].BC;
                f = slope(fl, BC, y);
                continue;
            }
        }
        const double s1 = last ? sEnd : s + h;
        onStep(s, y, f, s1, st.y, st.f);
        s = s1;
        y = st.y;
        f = st.f;
        h *= st.error > 0 ? std::min(5.0, std::max(0.2, 0.9 * std::pow(st.error, -0.2))) : 5.0;
    }
    return {s, std::nullopt};
}

Flight flight(const PointMassInputs& in, double shootAngle, double windSpeed)
{
    Flight f;
    f.curve = in.curve;
    f.drag = DragScale * in.air.densityRatio;
    f.perSound = 1 / in.air.speedOfSound;
    const double along = windSpeed * std::cos(in.windAngle); // from behind: blows downrange
    f.wu = along * std::cos(shootAngle);
    f.wn = -along * std::sin(shootAngle);
    f.wz = windSpeed * std::sin(in.windAngle); // from the left: blows to the right
    f.gu = -g * std::sin(shootAngle);
    f.gn = -g * std::cos(shootAngle);
    f.BC = in.BC;
    f.bands = covering(in.bands, in.BC);
    f.dropScale = in.dropScale;
    f.tolerance = in.tolerance;
    return f;
}

State muzzle(const PointMassInputs& in, double boreAngle)
{
    return {0,
            in.muzzleVelocity * std::cos(boreAngle),
            in.muzzleVelocity * std::sin(boreAngle),
            0,
            -in.sightHeight / 12,
            0};
}

// The bullet's height above the level line of sight at the zero range, for a bore angle.
std::optional<double> heightAtZero(const Flight& level, const PointMassInputs& in, double boreAngle)
{
    State end{};
    const Reached reached = integrate(
        level, muzzle(in, boreAngle), in.zeroRange,
        [&](double, const State&, const State&, double, const State& y1, const State&) { end = y1; });
    if (reached.why)
        return std::nullopt;
    return end[N];
}

// The low bore angle that crosses the line of sight at the zero range: the secant method from
// a level bore, where the height grows almost in proportion to the angle.
std::optional<double> solveZero(const PointMassInputs& in)
{
    const Flight level = flight(in, 0, 0);
    double a0 = 0;
    std::optional<double> n0 = heightAtZero(level, in, a0);
    if (!n0)
        return std::nullopt;
    double a1 = a0 - *n0 / in.zeroRange;
    for (int i = 0; i < 30; ++i) {
        if (!(std::abs(a1) < 1.0471975512)) // 60 degrees
            return std::nullopt;
        const std::optional<double> n1 = heightAtZero(level, in, a1);
        if (!n1)
            return std::nullopt;
        if (std::abs(*n1) < 1e-7) // ft: about a millionth of an inch
            return a1;
        const double a2 = *n1 == *n0 ? a1 - *n1 / in.zeroRange : a1 - *n1 * (a1 - a0) / (*n1 - *n0);
        a0 = a1;
        n0 = n1;
        a1 = a2;
    }
    return std::nullopt;
}

// ---- the BC Bands text ----------------------------------------------------------------------

struct Reader {
    std::string_view text;
    std::size_t at = 0;

    void blanks()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }
    bool take(char c)
    {
        blanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool takeWord(std::string_view word)
    {
        blanks();
        if (text.substr(at, word.size()) == word) {
            at += word.size();
            return true;
        }
        return false;
    }
    std::optional<double> number()
    {
        blanks();
        double value = 0;
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
        if (ec != std::errc() || !std::isfinite(value))
            return std::nullopt;
        at += std::size_t(end - first);
        return value;
    }
};

} // namespace

std::optional<std::vector<BCBand>> parseBCBands(std::string_view text)
{
    Reader r{text};
    r.blanks();
    std::vector<BCBand> bands;
    if (r.at == text.size())
        return bands;
    if (!r.take('['))
        return std::nullopt;
    if (!r.take(']')) {
        do {
            if (!r.take('['))
                return std::nullopt;
            const std::optional<double> BC = r.number();
            if (!BC || !r.take(','))
                return std::nullopt;
            const std::optional<double> from = r.number();
            if (!from || !r.take(','))
                return std::nullopt;
            BCBand band{*BC, *from};
            if (!r.takeWord("null")) {
                const std::optional<double> to = r.number();
                if (!to || !(*to > *from))
                    return std::nullopt;
                band.to = *to;
            }
            if (!r.take(']'))
                return std::nullopt;
            if (!(*BC >= TableCoefficientMin && *BC <= TableCoefficientMax) || *from < 0)
                return std::nullopt;
            bands.push_back(band);
        } while (r.take(','));
        if (!r.take(']'))
            return std::nullopt;
    }
    r.blanks();
    if (r.at != text.size())
        return std::nullopt;
    std::stable_sort(bands.begin(), bands.end(),
                     [](const BCBand& a, const BCBand& b) { return a.from < b.from; });
    // Two coefficients for one velocity: which the maker meant cannot be told.
    for (std::size_t i = 1; i < bands.size(); ++i)
        if (bands[i].from < bands[i - 1].to)
            return std::nullopt;
    return bands;
}

double BandCoefficient(std::span<const BCBand> bands, double Vel, double outside)
{
    const std::vector<BCBand> all = covering(bands, outside);
    return all.empty() ? outside : all[std::size_t(bandIndex(all, Vel))].BC;
}

PointMassFlight FlyPointMass(const PointMassInputs& in, std::span<const double> ranges, PointMassRows& rows)
{
    PointMassFlight out;
    if (in.zeroRange > 0) {
        const std::optional<double> angle = solveZero(in);
        if (!angle) {
            out.zeroed = false;
            return out;
        }
        out.boreAngle = *angle;
    }
    rows.bore(out.boreAngle);
    if (ranges.empty())
        return out;

    const Flight shot = flight(in, in.shootAngle, in.windSpeed);
    // The points of a step, handed over a few at a time.
    std::array<PointMassPoint, 64> batch;
    std::size_t next = 0;
    const Reached reached = integrate(
        shot, muzzle(in, out.boreAngle), ranges.back(),
        [&](double s0, const State& y0, const State& f0, double s1, const State& y1, const State& f1) {
            const double h = s1 - s0;
            std::size_t n = 0;
            for (; next < ranges.size() && ranges[next] <= s1; ++next) {
                const State y = ranges[next] == s1 ? y1 : between(y0, f0, y1, f1, h, (ranges[next] - s0) / h);
                batch[n++] = {ranges[next], y[T], speed(y), y[N], y[Z]};
                if (n == batch.size()) {
                    rows.points(batch);
                    n = 0;
                }
            }
            if (n > 0)
                rows.points(std::span(batch).first(n));
        });
    if (reached.why)
        out.stop = FlightStop{*reached.why, reached.s};
    return out;
}

PointMassFlight FlyPointMass(const PointMassInputs& in, std::span<const double> ranges)
{
    struct Kept final : PointMassRows {
        std::vector<PointMassPoint> all;
        void bore(double) override {}
        void points(std::span<const PointMassPoint> some) override
        {
            all.insert(all.end(), some.begin(), some.end());
        }
    } kept;
    kept.all.reserve(ranges.size());
    PointMassFlight out = FlyPointMass(in, ranges, kept);
    out.points = std::move(kept.all);
    return out;
}

} // namespace engine
