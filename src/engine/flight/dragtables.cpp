#include "engine/flight/dragtables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace engine {

namespace {

// Standard drag functions of the US Army Ballistic Research Laboratory (public reference data):
// G1 (Ingalls/Gâvre flat-base projectile) and G7 (long boat-tail projectile), drag coefficient
// against Mach number, as tabulated in R. L. McCoy, "Modern Exterior Ballistics" (Schiffer, 1999).
// See data/README.md.
constexpr std::array<DragPoint, 79> G1Points = {{
    {0.00, 0.2629},  {0.05, 0.2558}, {0.10, 0.2487},  {0.15, 0.2413}, {0.20, 0.2344},  {0.25, 0.2278},
    {0.30, 0.2214},  {0.35, 0.2155}, {0.40, 0.2104},  {0.45, 0.2061}, {0.50, 0.2032},  {0.55, 0.2020},
    {0.60, 0.2034},  {0.70, 0.2165}, {0.725, 0.2230}, {0.75, 0.2313}, {0.775, 0.2417}, {0.80, 0.2546},
    {0.825, 0.2706}, {0.85, 0.2901}, {0.875, 0.3136}, {0.90, 0.3415}, {0.925, 0.3734}, {0.95, 0.4084},
    {0.975, 0.4448}, {1.00, 0.4805}, {1.025, 0.5136}, {1.05, 0.5427}, {1.075, 0.5677}, {1.10, 0.5883},
    {1.125, 0.6053}, {1.15, 0.6191}, {1.20, 0.6393},  {1.25, 0.6518}, {1.30, 0.6589},  {1.35, 0.6621},
    {1.40, 0.6625},  {1.45, 0.6607}, {1.50, 0.6573},  {1.55, 0.6528}, {1.60, 0.6474},  {1.65, 0.6413},
    {1.70, 0.6347},  {1.75, 0.6280}, {1.80, 0.6210},  {1.85, 0.6141}, {1.90, 0.6072},  {1.95, 0.6003},
    {2.00, 0.5934},  {2.05, 0.5867}, {2.10, 0.5804},  {2.15, 0.5743}, {2.20, 0.5685},  {2.25, 0.5630},
    {2.30, 0.5577},  {2.35, 0.5527}, {2.40, 0.5481},  {2.45, 0.5438}, {2.50, 0.5397},  {2.60, 0.5325},
    {2.70, 0.5264},  {2.80, 0.5211}, {2.90, 0.5168},  {3.00, 0.5133}, {3.10, 0.5105},  {3.20, 0.5084},
    {3.30, 0.5067},  {3.40, 0.5054}, {3.50, 0.5040},  {3.60, 0.5030}, {3.70, 0.5022},  {3.80, 0.5016},
    {3.90, 0.5010},  {4.00, 0.5006}, {4.20, 0.4998},  {4.40, 0.4995}, {4.60, 0.4992},  {4.80, 0.4990},
    {5.00, 0.4988},
}};

constexpr std::array<DragPoint, 84> G7Points = {{
    {0.00, 0.1198}, {0.05, 0.1197},  {0.10, 0.1196}, {0.15, 0.1194},  {0.20, 0.1193}, {0.25, 0.1194},
    {0.30, 0.1194}, {0.35, 0.1194},  {0.40, 0.1193}, {0.45, 0.1193},  {0.50, 0.1194}, {0.55, 0.1193},
    {0.60, 0.1194}, {0.65, 0.1197},  {0.70, 0.1202}, {0.725, 0.1207}, {0.75, 0.1215}, {0.775, 0.1226},
    {0.80, 0.1242}, {0.825, 0.1266}, {0.85, 0.1306}, {0.875, 0.1368}, {0.90, 0.1464}, {0.925, 0.1660},
    {0.95, 0.2054}, {0.975, 0.2993}, {1.00, 0.3803}, {1.025, 0.4015}, {1.05, 0.4043}, {1.075, 0.4034},
    {1.10, 0.4014}, {1.125, 0.3987}, {1.15, 0.3955}, {1.20, 0.3884},  {1.25, 0.3810}, {1.30, 0.3732},
    {1.35, 0.3657}, {1.40, 0.3580},  {1.50, 0.3440}, {1.55, 0.3376},  {1.60, 0.3315}, {1.65, 0.3260},
    {1.70, 0.3209}, {1.75, 0.3160},  {1.80, 0.3117}, {1.85, 0.3078},  {1.90, 0.3042}, {1.95, 0.3010},
    {2.00, 0.2980}, {2.05, 0.2951},  {2.10, 0.2922}, {2.15, 0.2892},  {2.20, 0.2864}, {2.25, 0.2835},
    {2.30, 0.2807}, {2.35, 0.2779},  {2.40, 0.2752}, {2.45, 0.2725},  {2.50, 0.2697}, {2.55, 0.2670},
    {2.60, 0.2643}, {2.65, 0.2615},  {2.70, 0.2588}, {2.75, 0.2561},  {2.80, 0.2533}, {2.85, 0.2506},
    {2.90, 0.2479}, {2.95, 0.2451},  {3.00, 0.2424}, {3.10, 0.2368},  {3.20, 0.2313}, {3.30, 0.2258},
    {3.40, 0.2205}, {3.50, 0.2154},  {3.60, 0.2106}, {3.70, 0.2060},  {3.80, 0.2017}, {3.90, 0.1975},
    {4.00, 0.1935}, {4.20, 0.1861},  {4.40, 0.1793}, {4.60, 0.1730},  {4.80, 0.1672}, {5.00, 0.1618},
}};

template <std::size_t N> struct Spline {
    std::array<DragSegment, N - 1> segments{};
    std::array<std::uint16_t, CurveCells + 1> cell{};
};

constexpr double sign(double x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

constexpr double abs(double x)
{
    return x < 0 ? -x : x;
}

// Fritsch-Carlson slopes (the three-point end formula, held to the data's shape): monotone where
// the table is, so the steep transonic rise of G7 does not overshoot into a dip or a peak. Two
// points make a straight line.
constexpr bool makeSpline(std::span<const DragPoint> p, std::span<DragSegment> segments,
                          std::span<std::uint16_t, CurveCells + 1> cell)
{
    const std::size_t N = p.size();
    auto h = [&](std::size_t i) { return p[i + 1].Mach - p[i].Mach; };
    auto delta = [&](std::size_t i) { return (p[i + 1].Cd - p[i].Cd) / h(i); };
    auto slope = [&](std::size_t i) {
        if (N == 2)
            return delta(0);
        auto end = [](double h0, double h1, double d0, double d1) {
            double s = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
            if (sign(s) != sign(d0))
                s = 0;
            else if (sign(d0) != sign(d1) && abs(s) > abs(3 * d0))
                s = 3 * d0;
            return s;
        };
        if (i == 0)
            return end(h(0), h(1), delta(0), delta(1));
        if (i == N - 1)
            return end(h(N - 2), h(N - 3), delta(N - 2), delta(N - 3));
        const double before = delta(i - 1), after = delta(i);
        if (sign(before) != sign(after) || before == 0 || after == 0)
            return 0.0;
        const double w1 = 2 * h(i) + h(i - 1);
        const double w2 = h(i) + 2 * h(i - 1);
        return (w1 + w2) / (w1 / before + w2 / after);
    };
    double d = slope(0);
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const double next = slope(i + 1);
        DragSegment& g = segments[i];
        g.left = p[i].Mach;
        g.c0 = p[i].Cd;
        g.c1 = d;
        g.c2 = (3 * delta(i) - 2 * d - next) / h(i);
        g.c3 = (d + next - 2 * delta(i)) / (h(i) * h(i));
        d = next;
    }
    std::size_t segment = 0;
    for (int k = 0; k <= CurveCells; ++k) {
        const double at = double(k) / CurveCellsPerMach;
        while (segment + 2 < N && p[segment + 1].Mach <= at + 1e-12)
            ++segment;
        cell[std::size_t(k)] = static_cast<std::uint16_t>(segment);
    }
    for (const DragPoint& point : p) {
        if (!(point.Mach >= 0 && point.Mach <= 5))
            return false;
        const double steps = point.Mach * CurveCellsPerMach;
        if (abs(steps - static_cast<double>(static_cast<long long>(steps + 0.5))) > 1e-9)
            return false;
    }
    return true;
}

template <std::size_t N> constexpr Spline<N> makeSpline(const std::array<DragPoint, N>& p)
{
    Spline<N> s;
    makeSpline(p, s.segments, s.cell);
    return s;
}

constexpr Spline<G1Points.size()> G1Spline = makeSpline(G1Points);
constexpr Spline<G7Points.size()> G7Spline = makeSpline(G7Points);

} // namespace

bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const DragCurve G1Curve{"G1", G1Points, G1Spline.segments, G1Spline.cell};
const DragCurve G7Curve{"G7", G7Points, G7Spline.segments, G7Spline.cell};

bool MakeCurveSpline(std::span<const DragPoint> points, std::span<DragSegment> segments,
                     std::span<std::uint16_t, CurveCells + 1> cell)
{
    return makeSpline(points, segments, cell);
}

double DragCurve::Cd(double Mach) const
{
    if (!(Mach > points.front().Mach))
        return points.front().Cd;
    if (Mach >= points.back().Mach)
        return points.back().Cd;
    // A measured curve may reach past Mach 5, where the last cell is the search's start.
    std::size_t s = cell[static_cast<std::size_t>(std::min(Mach * CurveCellsPerMach, double(CurveCells)))];
    if (!gridded)
        while (s + 1 < segments.size() && Mach >= segments[s + 1].left)
            ++s;
    const DragSegment& g = segments[s];
    const double t = Mach - g.left;
    return g.c0 + t * (g.c1 + t * (g.c2 + t * g.c3));
}

std::optional<DragModel> parseDragModel(std::string_view text)
{
    if (text.empty())
        return DragModels.front().id;
    for (const DragModelSpec& m : DragModels)
        if (sameNoCase(text, m.key))
            return m.id;
    return std::nullopt;
}

const char* dragModelKey(DragModel model)
{
    return dragModelSpec(model).key;
}

const char* dragModelTitle(DragModel model)
{
    return dragModelSpec(model).title;
}

std::string dragModelKeys(std::string_view between, std::string_view last)
{
    std::string keys;
    for (std::size_t i = 0; i < DragModels.size(); ++i) {
        if (i > 0)
            keys += i + 1 == DragModels.size() ? last : between;
        keys += DragModels[i].key;
    }
    return keys;
}

bool CoefficientAccepted(DragModel model, double BC)
{
    const DragModelSpec& m = dragModelSpec(model);
    if (model == DragModel::Measured)
        return true;
    // The closed form's check lets a NaN through to its reading, which refuses it.
    if (!m.curve)
        return !(BC < m.coefficientMin || BC > m.coefficientMax);
    return BC >= m.coefficientMin && BC <= m.coefficientMax;
}

std::span<const DragPoint> DragTable(DragModel model)
{
    const DragCurve* curve = dragModelSpec(model).curve;
    return curve ? curve->points : std::span<const DragPoint>{};
}

double DragCoefficient(DragModel model, double Mach)
{
    const DragCurve* curve = dragModelSpec(model).curve;
    return curve ? curve->Cd(Mach) : 0;
}

} // namespace engine
