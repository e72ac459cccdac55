#pragma once
// The drag models: the closed form, the standard drag functions G1 and G7 and a measured curve,
// each a row of DragModels. A table model's curve is drag coefficient against Mach number, read
// through a monotone cubic spline: the standard ones as published with their projectile, a
// measured one as loaded from its file (dragcurvefile.h).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// ClosedForm: the nine-band power law of drag.h; G1 and G7: a point-mass trajectory over the table;
// Measured: the same over the curve the inputs carry (TrajectoryInputs::Curve).
// The row of each is DragModels[std::size_t(model)].
enum class DragModel { ClosedForm, G1, G7, Measured };

struct DragPoint {
    double Mach;
    double Cd;
};

// Cd = c0 + t (c1 + t (c2 + t c3)), t the offset in Mach from `left`.
struct DragSegment {
    double left = 0;
    double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};

// Every point of a standard curve lies on a multiple of 1/CurveCellsPerMach up to Mach 5, so a
// segment is found by one index. A measured curve's points may lie anywhere: its cell is where the
// search for the segment starts.
inline constexpr int CurveCellsPerMach = 40;
inline constexpr int CurveCells = 5 * CurveCellsPerMach;

// A drag function as data: its points, Mach ascending, and the monotone cubic through them
// (Fritsch-Carlson slopes, made once from the points by MakeCurveSpline).
struct DragCurve {
    const char* name; // "G1"
    std::span<const DragPoint> points;
    std::span<const DragSegment> segments;               // one per pair of neighbouring points
    std::span<const std::uint16_t, CurveCells + 1> cell; // the last segment starting at or below k/40
    // Every point on the 1/40 grid up to Mach 5: the cell's segment is the one.
    bool gridded = true;

    // Cd at Mach (any value; below the first point keeps its value, past the last point keeps its
    // value). Exact at the points; between them the cubic, so no bump appears that the table does
    // not have.
    double Cd(double Mach) const;
};

extern const DragCurve G1Curve;
extern const DragCurve G7Curve;

// The spline through `points` (two or more, Mach ascending): `segments` one fewer than the points,
// and the cells. True when every point lies on the 1/40 grid up to Mach 5 (DragCurve::gridded).
bool MakeCurveSpline(std::span<const DragPoint> points, std::span<DragSegment> segments,
                     std::span<std::uint16_t, CurveCells + 1> cell);

// Coefficients a table model accepts, in the box and in every band: wider than any real bullet
// (airgun pellets near 0.02, the heaviest .50 solids near 1.1 G1).
inline constexpr double TableCoefficientMin = 0.01;
inline constexpr double TableCoefficientMax = 2;

struct DragModelSpec {
    DragModel id;
    const char* key;       // what TrajectoryInputs::DragModel, the rifle file and --model hold
    const char* title;     // how the window's choice list and the printouts name it
    const char* shortName; // the table tab's label, short enough for the window
    double coefficientMin, coefficientMax;
    const DragCurve* curve; // nullptr: the closed form, or a measured curve the inputs carry
    // Flies velocity bands, each band's coefficient a figure of this table. A curve's bands would
    // have no published figures to come from.
    bool bands;
};

// In the window's choice order; the first is the default (an empty text reads as it).
inline constexpr std::array<DragModelSpec, 4> DragModels = {{
    {DragModel::ClosedForm, "closed-form", "Closed form, G1 power law", "Closed form", 0.1, 1, nullptr,
     false},
    {DragModel::G1, "G1", "G1 drag table", "G1 table", TableCoefficientMin, TableCoefficientMax, &G1Curve,
     true},
    {DragModel::G7, "G7", "G7 drag table", "G7 table", TableCoefficientMin, TableCoefficientMax, &G7Curve,
     true},
    {DragModel::Measured, "curve", "Measured drag curve", "Curve table", TableCoefficientMin,
     TableCoefficientMax, nullptr, false},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < DragModels.size(); ++i)
            if (DragModels[i].id != static_cast<DragModel>(i))
                return false;
        return true;
    }(),
    "DragModels is indexed by DragModel");

constexpr const DragModelSpec& dragModelSpec(DragModel model)
{
    return DragModels[static_cast<std::size_t>(model)];
}

// Two texts alike but for the case of ASCII letters: how a model's key and a curve file's heading
// are matched.
bool sameNoCase(std::string_view a, std::string_view b);

// A key of DragModels in any case (an empty text is the closed form). nullopt for any other text.
std::optional<DragModel> parseDragModel(std::string_view text);
// "closed-form", "G1", "G7" or "curve": what parseDragModel reads back, and korvane-cli's JSON name.
const char* dragModelKey(DragModel model);
// How the window and the printouts name a model: "Closed form, G1 power law", "G1 drag table",
// "G7 drag table", "Measured drag curve".
const char* dragModelTitle(DragModel model);
// The keys joined: "closed-form" + between + "G1" + between + "G7" + last + "curve".
std::string dragModelKeys(std::string_view between, std::string_view last);

// The Calculate command's coefficient check, by the model's bounds. A measured curve passes: its
// flight checks the coefficient, as only it knows whether the curve's own reference replaces it.
bool CoefficientAccepted(DragModel model, double BC);

// The published points of a standard table model. Empty for the closed form and a measured curve.
std::span<const DragPoint> DragTable(DragModel model);

// The standard curve's Cd at Mach; 0 for the closed form and a measured curve, which the model
// alone does not give.
double DragCoefficient(DragModel model, double Mach);

} // namespace engine
