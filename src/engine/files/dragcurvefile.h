#pragma once
// A measured drag curve: drag coefficient against Mach number for one bullet, read from a file the
// shooter brings (a CSV of Mach and Cd, or the radar-data layout shooters exchange), and how a
// trajectory flies it: with the bullet's own reference or scaled by a coefficient.
#include "engine/flight/dragtables.h"
#include "engine/read/inputs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The largest curve file read, and the most rows it may hold.
inline constexpr std::size_t MaxDragCurveFileBytes = 1024 * 1024;
inline constexpr std::size_t MaxDragCurveRows = 1000;

// A curve as loaded; held through a shared pointer, as its DragCurve points into it.
class MeasuredCurve {
public:
    // points: two or more, Mach ascending from 0, Cd 0 or more (what readDragCurve accepts).
    MeasuredCurve(std::string name, std::vector<DragPoint> points, double massGrains, double diameterInches);
    MeasuredCurve(const MeasuredCurve&) = delete;
    MeasuredCurve& operator=(const MeasuredCurve&) = delete;

    const std::string& name() const { return m_name; } // the radar data's name, or the file's
    std::span<const DragPoint> points() const { return m_points; }
    double massGrains() const { return m_massGrains; }         // the radar data's; 0 when not given
    double diameterInches() const { return m_diameterInches; } // the radar data's; 0 when not given
    const DragCurve& curve() const { return m_curve; }         // what the flight reads
    // The same name, figures and points, bit for bit: the same flight.
    bool sameCurve(const MeasuredCurve& other) const;

private:
    std::string m_name;
    std::vector<DragPoint> m_points;
    std::vector<DragSegment> m_segments;
    std::array<std::uint16_t, CurveCells + 1> m_cell{};
    double m_massGrains = 0;
    double m_diameterInches = 0;
    DragCurve m_curve;
};

// Sectional density (lb/in²) of a bullet of weightGrains over diameterInches.
double SectionalDensity(double weightGrains, double diameterInches);

struct DragCurveReading {
    std::shared_ptr<const MeasuredCurve> curve; // nullptr: refused
    std::string reason;                         // why, naming the line where one is at fault
};

// Reads a curve file's bytes. CSV: rows of Mach and Cd separated by a comma, a semicolon or a tab,
// after a header line or none. Radar data: a first line "BRL, name, mass kg, diameter m, length m,
// Radar Data", then rows of Cd and Mach separated by a tab. Numbers in the C format; blank lines
// are skipped. Refused: over MaxDragCurveFileBytes, not UTF-8 text, no rows or one, more than
// MaxDragCurveRows, a row that is not two numbers, a Mach below 0 or not above the row before, a
// Cd below 0 or not finite. `fileName` names a CSV curve (its extension left off).
DragCurveReading readDragCurve(std::string_view bytes, std::string_view fileName);

// The rules every curve's points keep, wherever they come from (a curve file, a rifle file), in
// the words a refusal gives after naming the row. Why `p` cannot follow `before` (the points taken
// so far); nullptr when it can.
const char* dragPointRefusal(std::span<const DragPoint> before, const DragPoint& p);
// Why `count` points make no curve, after "it" ("holds one row: ..."); nullptr when they make one.
const char* dragCurveLengthRefusal(std::size_t count);

// The one message a refused file gets, naming it (`fileName`, UTF-8) and the reason.
std::string dragCurveRefusalText(std::string_view fileName, std::string_view reason);

} // namespace engine

namespace engine::refusal {

inline constexpr const char* NoDragCurve =
    "No drag curve is loaded: choose \"Load drag curve...\" in \"Drag model\" on the \"Ballistics Model\" "
    "tab.";
inline constexpr const char* CurveOwnReferenceWeight =
    "\"Bullet Weight, grains\" must hold a weight above 0 to fly a drag curve with its own reference.";
inline constexpr const char* CurveOwnReferenceDiameter =
    "The drag curve gives no diameter: fly it scaled by \"Ballistics Coefficient\" instead of with its own "
    "reference.";

} // namespace engine::refusal
