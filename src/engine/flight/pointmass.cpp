#include "engine/flight/pointmass.h"

#include "engine/flight/standardair.h"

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

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180;

// Time, velocity (along, up from and right of the line of sight) and position off the line.
using State = std::array<double, 6>;
enum { T, VU, VN, VZ, N, Z };

// The air along the path over the heights a flight can reach: two polynomials in the height,
// fitted once per flight through AirAtHeight at the Chebyshev points of that span. The standard
// lapse then costs a few products a stage where AirAtHeight is a power, two exponentials and two
// roots. Within the span the cubics keep to a part in 10^7 (10^6 for a steep 2000-yard shot in
// saturated air, 10^10 for a level one); beyond it AirAtHeight answers.
class AirColumn {
public:
    AirColumn() = default;
    AirColumn(double tempF, double pressureInHg, double humidity, double low, double high);
    // DragScale x the density ratio and 1 / the speed of sound at `height` ft above the muzzle.
    void at(double height, double& drag, double& perSound) const;

private:
    static constexpr std::size_t Terms = 4;
    double m_tempF = 0, m_pressureInHg = 0, m_humidity = 0;
    double m_mid = 0, m_half = 1, m_perHalf = 1;
    std::array<double, Terms> m_drag{}, m_perSound{}; // by powers of (height - mid) / half
};

AirColumn::AirColumn(double tempF, double pressureInHg, double humidity, double low, double high)
    : m_tempF(tempF), m_pressureInHg(pressureInHg), m_humidity(humidity), m_mid((low + high) / 2),
      m_half((high - low) / 2), m_perHalf(1 / m_half)
{
    constexpr double Pi = 3.14159265358979323846;
    std::array<double, Terms> drag{}, perSound{}; // Chebyshev coefficients
    for (std::size_t j = 0; j < Terms; ++j) {
        const double node = (double(j) + 0.5) * Pi / Terms;
        const Air air = AirAtHeight(tempF, pressureInHg, humidity, m_mid + m_half * std::cos(node));
        for (std::size_t k = 0; k < Terms; ++k) {
            const double weight = (k == 0 ? 1.0 : 2.0) / Terms * std::cos(double(k) * node);
            drag[k] += weight * DragScale * air.densityRatio;
            perSound[k] += weight / air.speedOfSound;
        }
    }
    // T(k+1) = 2x T(k) - T(k-1), as powers of x.
    std::array<double, Terms> before{}, now{};
    before[0] = 1;
    now[1] = 1;
    m_drag[0] = drag[0];
    m_perSound[0] = perSound[0];
    for (std::size_t k = 1; k < Terms; ++k) {
        for (std::size_t i = 0; i < Terms; ++i) {
            m_drag[i] += drag[k] * now[i];
            m_perSound[i] += perSound[k] * now[i];
        }
        std::array<double, Terms> next{};
        for (std::size_t i = 0; i < Terms; ++i)
            next[i] = (i > 0 ? 2 * now[i - 1] : 0) - before[i];
        before = now;
        now = next;
    }
}

void AirColumn::at(double height, double& drag, double& perSound) const
{
    const double x = (height - m_mid) * m_perHalf;
    if (!(std::abs(x) <= 1)) {
        const Air air = AirAtHeight(m_tempF, m_pressureInHg, m_humidity, height);
        drag = DragScale * air.densityRatio;
        perSound = 1 / air.speedOfSound;
        return;
    }
    // Two powers at a time, so the products need not wait on one another.
    const double x2 = x * x;
    drag = (m_drag[0] + m_drag[1] * x) + x2 * (m_drag[2] + m_drag[3] * x);
    perSound = (m_perSound[0] + m_perSound[1] * x) + x2 * (m_perSound[2] + m_perSound[3] * x);
}

// The wind's velocity in the line of sight's frame, from `from` ft along it on.
struct Wind {
    double from = 0;
    double wu = 0, wn = 0, wz = 0;
};

// What stays fixed through one flight.
struct Flight {
    const DragCurve* curve = &G1Curve;
    double drag = 0;         // DragScale x density ratio
    double perSound = 0;     // 1 / speed of sound
    std::vector<Wind> winds; // ascending by `from`, the first from 0
    double gu = 0, gn = 0;   // gravity in that frame
    double BC = 0;
    // Empty, or contiguous from 0 ft/s up, each band up to the next one's `from`: the velocities no
    // published band holds fly BC.
    std::vector<BCBand> bands;
    std::vector<DropScalePoint> dropScale;
    double tolerance = DefaultTolerance;
    // The turning Earth: its rotation in the frame.
    bool earth = false;
    std::array<double, 3> spin{};
    // The air along the path, and what turns a point into its height above the muzzle.
    bool airAlongPath = false;
    AirColumn column;
    double sinLos = 0, cosLos = 1, muzzleN = 0;
};

// The drag's scale and 1 / the speed of sound at s ft along the line of sight and y.
void airAt(const Flight& f, double s, const State& y, double& drag, double& perSound)
{
    if (f.airAlongPath) {
        f.column.at(s * f.sinLos + (y[N] - f.muzzleN) * f.cosLos, drag, perSound);
    } else {
        drag = f.drag;
        perSound = f.perSound;
    }
}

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

// The bullet's state changes per foot along the line of sight, at s ft along it.
State slope(const Flight& f, double BC, const Wind& w, double s, const State& y)
{
    const double ru = y[VU] - w.wu, rn = y[VN] - w.wn, rz = y[VZ] - w.wz;
    const double air = std::sqrt(ru * ru + rn * rn + rz * rz);
    double drag = 0, perSound = 0;
    airAt(f, s, y, drag, perSound);
    const double mach = air * perSound;
    // An untrued flight multiplies by nothing, so it keeps every bit.
    const double Cd =
        f.dropScale.empty() ? f.curve->Cd(mach) : f.curve->Cd(mach) * DropScaleAt(f.dropScale, mach);
    const double k = drag * Cd * air / BC;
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

// The slope of the flight's change d by Earth's rotation, to first order, at one point y of the
// flight with its slope `slope` under the wind w: the Coriolis push, the drag's answer to the
// change of velocity it has made and the change of the time per foot. The push is across the path,
// so the air speed and with it the drag coefficient change only to the second order.
class EarthChange {
public:
    EarthChange(const Flight& f, const Wind& w, const State& y, const State& slope)
        : m_slope(slope), m_perVu(1 / y[VU]), m_c(CoriolisAcceleration(f.spin, {y[VU], y[VN], y[VZ]}))
    {
        // The drag's factor k of the slope's (g - k r) / vu, r the velocity through the air.
        const double ru = y[VU] - w.wu, rn = y[VN] - w.wn, rz = y[VZ] - w.wz;
        m_k = ((f.gu - slope[VU] * y[VU]) * ru + (f.gn - slope[VN] * y[VU]) * rn - slope[VZ] * y[VU] * rz) /
              (ru * ru + rn * rn + rz * rz);
    }
    State of(const State& d) const
    {
        const double perFoot = m_slope[T], q = -d[VU] * m_perVu;
        return {m_slope[T] * q,
                m_slope[VU] * q + (m_c[0] - m_k * d[VU]) * perFoot,
                m_slope[VN] * q + (m_c[1] - m_k * d[VN]) * perFoot,
                m_slope[VZ] * q + (m_c[2] - m_k * d[VZ]) * perFoot,
                m_slope[N] * q + d[VN] * perFoot,
                m_slope[Z] * q + d[VZ] * perFoot};
    }

private:
    State m_slope;
    double m_perVu, m_k = 0;
    std::array<double, 3> m_c;
};

double speed(double vu, double vn, double vz)
{
    return std::sqrt(vu * vu + vn * vn + vz * vz);
}

double speed(const State& y)
{
    return speed(y[VU], y[VN], y[VZ]);
}

int bandIndex(std::span<const BCBand> bands, double Vel)
{
    int i = 0;
    while (i + 1 < int(bands.size()) && Vel >= bands[std::size_t(i) + 1].from)
        ++i;
    return i;
}

// The weights of the cubic through both ends of a step with their slopes, at the fraction th of
// the step: of the start's value and slope, then of the end's.
struct CubicWeights {
    double h00, h10, h01, h11;

    explicit CubicWeights(double th)
    {
        const double th2 = th * th, th3 = th2 * th;
        h00 = 2 * th3 - 3 * th2 + 1;
        h10 = th3 - 2 * th2 + th;
        h01 = -2 * th3 + 3 * th2;
        h11 = th3 - th2;
    }
    // A value from its ends' values and slopes over a step of h.
    double of(double v0, double slope0, double v1, double slope1, double h) const
    {
        return h00 * v0 + h10 * h * slope0 + h01 * v1 + h11 * h * slope1;
    }
};

// The cubic through both ends of a step with their slopes, at the fraction th of the step. Inlined
// where a long table reads it at every row.
[[gnu::always_inline]] inline State between(const State& y0, const State& f0, const State& y1,
                                            const State& f1, double h, double th)
{
    const CubicWeights w(th);
    State y;
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = w.of(y0[i], f0[i], y1[i], f1[i], h);
    return y;
}

struct Step {
    State y;          // at the end
    State f;          // slope at the end
    double error = 0; // against the tolerance: at most 1 is accepted
};

// Dormand-Prince 5(4) from s, its last stage the slope at the end.
Step dormandPrince(const Flight& fl, double BC, const Wind& w, double s0, const State& y, const State& k1,
                   double h)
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
    auto stage = [&](double c, auto&& combine) {
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = y[i] + h * combine(i);
        return slope(fl, BC, w, s0 + c * h, t);
    };
    const State k2 = stage(1.0 / 5, [&](std::size_t i) { return a21 * k1[i]; });
    const State k3 = stage(3.0 / 10, [&](std::size_t i) { return a31 * k1[i] + a32 * k2[i]; });
    const State k4 = stage(4.0 / 5, [&](std::size_t i) { return a41 * k1[i] + a42 * k2[i] + a43 * k3[i]; });
    const State k5 =
        stage(8.0 / 9, [&](std::size_t i) { return a51 * k1[i] + a52 * k2[i] + a53 * k3[i] + a54 * k4[i]; });
    const State k6 = stage(1, [&](std::size_t i) {
        return a61 * k1[i] + a62 * k2[i] + a63 * k3[i] + a64 * k4[i] + a65 * k5[i];
    });
    Step s;
    for (std::size_t i = 0; i < s.y.size(); ++i)
        s.y[i] = y[i] + h * (b1 * k1[i] + b3 * k3[i] + b4 * k4[i] + b5 * k5[i] + b6 * k6[i]);
    s.f = slope(fl, BC, w, s0 + h, s.y);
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

// Integrates from the muzzle (s = 0) to sEnd, or as far as the bullet gets; onStep(wind, s0, y0,
// f0, s1, y1, f1) sees every accepted step. A step ends where a wind zone begins.
template <class OnStep> Reached integrate(const Flight& fl, State y, double sEnd, OnStep&& onStep)
{
    double s = 0;
    int band = fl.bands.empty() ? -1 : bandIndex(fl.bands, speed(y));
    double BC = band < 0 ? fl.BC : fl.bands[std::size_t(band)].BC;
    std::size_t zone = 0;
    auto zoneEnd = [&] {
        return zone + 1 < fl.winds.size() ? std::min(sEnd, fl.winds[zone + 1].from) : sEnd;
    };
    double end = zoneEnd();
    State f = slope(fl, BC, fl.winds[zone], s, y);
    double h = std::min(sEnd, 60.0);
    for (int n = 0; s < sEnd; ++n) {
        const Wind& wind = fl.winds[zone];
        if (std::isnan(y[VU]) || n >= MaxSteps || !(h > 1e-9))
            return {s, FlightEnd::Lost};
        if (!(y[VU] > MinForwardSpeed)) {
            if (speed(y) < 2 * MinForwardSpeed)
                return {s, FlightEnd::Stopped};
            return {s, -wind.wu > std::abs(y[VN]) ? FlightEnd::HeldBack : FlightEnd::TurnedAcross};
        }
        const double proposed = h;
        const bool last = h >= end - s;
        if (last)
            h = end - s;
        Step st = dormandPrince(fl, BC, wind, s, y, f, h);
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
                    st = dormandPrince(fl, BC, wind, s, y, f, hEdge);
                    onStep(wind, s, y, f, s + hEdge, st.y, st.f);
                    s += hEdge;
                    y = st.y;
                }
                band = to;
                BC = fl.bands[std::size_t(band)].BC;
                f = slope(fl, BC, wind, s, y);
                continue;
            }
        }
        const double s1 = last ? end : s + h;
        onStep(wind, s, y, f, s1, st.y, st.f);
        s = s1;
        y = st.y;
        f = st.f;
        h *= st.error > 0 ? std::min(5.0, std::max(0.2, 0.9 * std::pow(st.error, -0.2))) : 5.0;
        if (last && s < sEnd) {
            // The next zone's wind from here on, at the step the edge cut short.
            ++zone;
            end = zoneEnd();
            f = slope(fl, BC, fl.winds[zone], s, y);
            h = std::max(h, proposed);
        }
    }
    return {s, std::nullopt};
}

// A wind of `speed` ft/s from `angle` (0 from behind, pi/2 from the left) in the frame of a line
// of sight shootAngle above the horizontal.
Wind windOf(double from, double speed, double angle, double shootAngle)
{
    const double along = speed * std::cos(angle); // from behind: blows downrange
    return {from, along * std::cos(shootAngle), -along * std::sin(shootAngle),
            speed * std::sin(angle)}; // from the left: blows to the right
}

// The muzzle below the line of sight, turned with a canted rifle (cant in degrees).
double muzzleN(const PointMassInputs& in, double cant)
{
    return cant == 0 ? -in.sightHeight / 12 : -in.sightHeight / 12 * std::cos(cant * RadiansPerDegree);
}

// A flight out to sEnd ft.
Flight flight(const PointMassInputs& in, double shootAngle, double windSpeed, double sEnd,
              const FlightEffects& e = {})
{
    Flight f;
    f.curve = in.curve;
    f.drag = DragScale * in.air.densityRatio;
    f.perSound = 1 / in.air.speedOfSound;
    f.winds = {windOf(0, windSpeed, in.windAngle, shootAngle)};
    // A zone from where another begins replaces it.
    for (const WindZone& zone : e.windZones) {
        const Wind w = windOf(std::max(zone.from, 0.0), zone.speed, zone.angle, shootAngle);
        if (w.from <= f.winds.back().from)
            f.winds.back() = w;
        else
            f.winds.push_back(w);
    }
    f.gu = -g * std::sin(shootAngle);
    f.gn = -g * std::cos(shootAngle);
    f.BC = in.BC;
    f.bands = covering(in.bands, in.BC);
    f.dropScale = in.dropScale;
    f.tolerance = in.tolerance;
    f.earth = e.latitude.has_value();
    if (f.earth)
        f.spin = EarthSpin(*e.latitude, e.azimuth, shootAngle);
    f.airAlongPath = e.airAlongPath;
    if (f.airAlongPath) {
        f.sinLos = std::sin(shootAngle);
        f.cosLos = std::cos(shootAngle);
        f.muzzleN = muzzleN(in, e.cant);
        // Up the line of sight, and a quarter of the way again above and below it.
        const double climb = sEnd * f.sinLos, margin = sEnd / 4 + 10;
        f.column = AirColumn(in.tempF, in.pressureInHg, in.humidity, std::min(climb, 0.0) - margin,
                             std::max(climb, 0.0) + margin);
    }
    return f;
}

// The bore's turn to the right of the line of sight that puts a zero's drift where it hit. In
// still level air the sideways speed keeps its share of the forward speed all the way, so the
// bullet is right of the line by the range times the turn's tangent.
double sideAim(const PointMassInputs& in)
{
    return in.zeroRight != 0 && in.zeroRange > 0 ? std::atan(in.zeroRight / in.zeroRange) : 0;
}

State muzzle(const PointMassInputs& in, double boreAngle)
{
    if (const double yaw = sideAim(in); yaw != 0)
        return {0,
                in.muzzleVelocity * std::cos(boreAngle) * std::cos(yaw),
                in.muzzleVelocity * std::sin(boreAngle),
                in.muzzleVelocity * std::cos(boreAngle) * std::sin(yaw),
                -in.sightHeight / 12,
                0};
    return {0,
            in.muzzleVelocity * std::cos(boreAngle),
            in.muzzleVelocity * std::sin(boreAngle),
            0,
            -in.sightHeight / 12,
            0};
}

// The bullet leaving a rifle canted by `cant` degrees: its sight line and bore turned about the
// line of sight.
State muzzle(const PointMassInputs& in, double boreAngle, double cant)
{
    State y = muzzle(in, boreAngle);
    if (cant != 0) {
        const double c = cant * RadiansPerDegree, lift = y[VN], side = y[VZ];
        y[VN] = side != 0 ? lift * std::cos(c) - side * std::sin(c) : lift * std::cos(c);
        y[VZ] = side != 0 ? lift * std::sin(c) + side * std::cos(c) : lift * std::sin(c);
        y[N] = muzzleN(in, cant);
        y[Z] = -in.sightHeight / 12 * std::sin(c);
    }
    return y;
}

// The bullet's height above the level line of sight at the zero range, for a bore angle.
std::optional<double> heightAtZero(const Flight& level, const PointMassInputs& in, double boreAngle)
{
    State end{};
    const Reached reached = integrate(level, muzzle(in, boreAngle), in.zeroRange,
                                      [&](const Wind&, double, const State&, const State&, double,
                                          const State& y1, const State&) { end = y1; });
    if (reached.why)
        return std::nullopt;
    return end[N];
}

// The low bore angle that crosses the line of sight at the zero range: the secant method from
// a level bore, where the height grows almost in proportion to the angle. The rifle is sighted in
// upright and in still air, on ground that turns with it: of the effects only the air's is in it.
std::optional<double> solveZero(const PointMassInputs& today, const FlightEffects& effects)
{
    // A rifle zeroed in other air, at another velocity, is sighted in there.
    PointMassInputs then;
    if (today.zeroAir) {
        then = today;
        then.air = today.zeroAir->air;
        then.tempF = today.zeroAir->tempF;
        then.pressureInHg = today.zeroAir->pressureInHg;
        then.humidity = today.zeroAir->humidity;
        then.muzzleVelocity = today.zeroAir->muzzleVelocity;
    }
    const PointMassInputs& in = today.zeroAir ? then : today;
    Flight level = flight(in, 0, 0, in.zeroRange);
    if (effects.airAlongPath) {
        // A level shot climbs by inches: the muzzle's air as the path has it holds all the way.
        const Air air = AirAtHeight(in.tempF, in.pressureInHg, in.humidity, 0);
        level.drag = DragScale * air.densityRatio;
        level.perSound = 1 / air.speedOfSound;
    }
    // The height off where the zero hit.
    auto miss = [&](double angle) -> std::optional<double> {
        const std::optional<double> n = heightAtZero(level, in, angle);
        if (!n || in.zeroUp == 0)
            return n;
        return *n - in.zeroUp;
    };
    double a0 = 0;
    std::optional<double> n0 = miss(a0);
    if (!n0)
        return std::nullopt;
    double a1 = a0 - *n0 / in.zeroRange;
    for (int i = 0; i < 30; ++i) {
        if (!(std::abs(a1) < 1.0471975512)) // 60 degrees
            return std::nullopt;
        const std::optional<double> n1 = miss(a1);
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

// Hands a shot's points to `rows` as the flight passes them, each with the parts its effects add,
// a few at a time.
class ShotPoints {
public:
    ShotPoints(const Flight& shot, const PointMassInputs& in, const FlightEffects& effects,
               const PointMassFlight& out, std::span<const double> ranges, PointMassRows& rows)
        : m_shot(shot), m_ranges(ranges), m_rows(rows), m_spins(out.stabilityFactor.has_value())
    {
        if (m_spins) {
            m_atOneSecond = SpinDrift(*out.stabilityFactor, 1, effects.twistDirection, in.shootAngle);
            m_tanJump = std::tan(out.jump->radians);
        }
    }

    void step(const Wind& wind, double s0, const State& y0, const State& f0, double s1, const State& y1,
              const State& f1)
    {
        const double h = s1 - s0;
        // Litz's spin drift at the end of the step and its slope there (it grows as t^1.83).
        double spin1 = 0, spin1Slope = 0;
        if (m_spins && y1[T] > 0) {
            spin1 = m_atOneSecond * std::exp(SpinDriftPower * std::log(y1[T]));
            spin1Slope = SpinDriftPower * spin1 / y1[T] * f1[T];
        }
        // The Earth's change of the flight, to first order in its rotation: a few inches that
        // change slowly, integrated beside the step by the classic Runge-Kutta rule over its cubic.
        State d1{}, d1Slope{};
        if (m_shot.earth) {
            // The change's slope at the end of a step is the next one's at its start, but where a
            // coefficient band or a wind zone changed the flight's own slope.
            if (f0 != m_slopeOfD)
                m_dSlope = EarthChange(m_shot, wind, y0, f0).of(m_d);
            State midSlope;
            for (std::size_t i = 0; i < midSlope.size(); ++i)
                midSlope[i] = 1.5 * (y1[i] - y0[i]) / h - 0.25 * (f0[i] + f1[i]);
            const EarthChange mid(m_shot, wind, between(y0, f0, y1, f1, h, 0.5), midSlope);
            const EarthChange end(m_shot, wind, y1, f1);
            auto ahead = [&](const State& by, double k) {
                State x;
                for (std::size_t i = 0; i < x.size(); ++i)
                    x[i] = m_d[i] + k * by[i];
                return x;
            };
            const State k2 = mid.of(ahead(m_dSlope, h / 2));
            const State k3 = mid.of(ahead(k2, h / 2));
            const State k4 = end.of(ahead(k3, h));
            for (std::size_t i = 0; i < d1.size(); ++i)
                d1[i] = m_d[i] + h / 6 * (m_dSlope[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
            d1Slope = end.of(d1);
            m_slopeOfD = f1;
        }
        // The rows the step passes, a batch at a time: where each lies in the step, then its point,
        // then its speed, each a pass of its own. A row waits for no other, and a pass this short
        // lets the next rows' divisions and roots start before a row's cubic is done. The step's
        // ends are copied, as a point written to the batch could be one of them as far as the
        // compiler knows.
        const State a0 = y0, a0Slope = f0, a1 = y1, a1Slope = f1;
        while (m_next < m_ranges.size() && m_ranges[m_next] <= s1) {
            const double* range = m_ranges.data() + m_next;
            std::size_t n = 1;
            while (n < Batch && m_next + n < m_ranges.size() && range[n] <= s1)
                ++n;
            for (std::size_t j = 0; j < n; ++j)
                m_th[j] = (range[j] - s0) / h;
            for (std::size_t j = 0; j < n; ++j) {
                const State y = range[j] == s1 ? a1 : between(a0, a0Slope, a1, a1Slope, h, m_th[j]);
                PointMassPoint& p = m_batch[j];
                p = {range[j], y[T], 0, y[N], y[Z]};
                m_vu[j] = y[VU];
                m_vn[j] = y[VN];
                m_vz[j] = y[VZ];
                if (m_spins || m_shot.earth) {
                    // The parts between the step's ends by the same cubic.
                    const CubicWeights w(m_th[j]);
                    if (m_spins) {
                        p.spinDrift = w.of(m_spin, m_spinSlope, spin1, spin1Slope, h);
                        p.drift += p.spinDrift;
                        p.height += range[j] * m_tanJump;
                    }
                    if (m_shot.earth) {
                        p.coriolisRise = w.of(m_d[N], m_dSlope[N], d1[N], d1Slope[N], h);
                        p.coriolisDrift = w.of(m_d[Z], m_dSlope[Z], d1[Z], d1Slope[Z], h);
                        p.height += p.coriolisRise;
                        p.drift += p.coriolisDrift;
                    }
                }
            }
            for (std::size_t j = 0; j < n; ++j)
                m_batch[j].velocity = speed(m_vu[j], m_vn[j], m_vz[j]);
            m_rows.points(std::span(m_batch).first(n));
            m_next += n;
        }
        m_spin = spin1;
        m_spinSlope = spin1Slope;
        m_d = d1;
        m_dSlope = d1Slope;
    }

private:
    const Flight& m_shot;
    std::span<const double> m_ranges;
    PointMassRows& m_rows;
    static constexpr std::size_t Batch = 64;
    std::array<PointMassPoint, Batch> m_batch;
    // A batch's rows between passes: where in the step, and the velocity.
    double m_th[Batch];
    double m_vu[Batch], m_vn[Batch], m_vz[Batch];
    std::size_t m_next = 0;
    bool m_spins;
    double m_atOneSecond = 0, m_tanJump = 0;
    double m_spin = 0, m_spinSlope = 0; // at the start of the step
    State m_d{}, m_dSlope{}, m_slopeOfD{};
};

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

PointMassFlight FlyPointMass(const PointMassInputs& in, std::span<const double> ranges, PointMassRows& rows,
                             const FlightEffects& effects)
{
    PointMassFlight out;
    if (in.boreAngle) {
        out.boreAngle = *in.boreAngle;
    } else if (in.zeroRange > 0) {
        const std::optional<double> angle = solveZero(in, effects);
        if (!angle) {
            out.zeroed = false;
            return out;
        }
        out.boreAngle = *angle;
    }
    if (effects.spins()) {
        const SpinningBullet bullet{in.weight, effects.bulletDiameter, effects.bulletLength, effects.twist,
                                    effects.twistDirection};
        out.stabilityFactor = MillerStability(bullet, in.muzzleVelocity, in.tempF, in.pressureInHg);
        // The crosswind at the muzzle: a zone's that starts there, as the flight takes it.
        double windSpeed = in.windSpeed, windAngle = in.windAngle;
        for (const WindZone& zone : effects.windZones)
            if (!(zone.from > 0)) {
                windSpeed = zone.speed;
                windAngle = zone.angle;
            }
        out.jump = AerodynamicJump(*out.stabilityFactor, effects.bulletLength / effects.bulletDiameter,
                                   effects.twistDirection, windSpeed, windAngle);
    }
    rows.bore(out.boreAngle);
    if (ranges.empty())
        return out;

    const Flight shot = flight(in, in.shootAngle, in.windSpeed, ranges.back(), effects);
    ShotPoints points(shot, in, effects, out, ranges, rows);
    const Reached reached =
        integrate(shot, muzzle(in, out.boreAngle, effects.cant), ranges.back(),
                  [&](const Wind& wind, double s0, const State& y0, const State& f0, double s1,
                      const State& y1, const State& f1) { points.step(wind, s0, y0, f0, s1, y1, f1); });
    if (reached.why)
        out.stop = FlightStop{*reached.why, reached.s};
    return out;
}

PointMassFlight FlyPointMass(const PointMassInputs& in, std::span<const double> ranges,
                             const FlightEffects& effects)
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
    PointMassFlight out = FlyPointMass(in, ranges, kept, effects);
    out.points = std::move(kept.all);
    return out;
}

} // namespace engine
