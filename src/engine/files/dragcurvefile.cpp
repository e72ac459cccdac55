#include "engine/files/dragcurvefile.h"

#include "engine/files/json.h"
#include "engine/output/printable.h"
#include "engine/read/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr double GrainsPerKilogram = 1 / 0.00006479891;
constexpr double InchesPerMetre = 1 / 0.0254;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> split(std::string_view line, std::string_view marks)
{
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find_first_of(marks, from);
        fields.push_back(trimmed(line.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos)
            return fields;
        from = at + 1;
    }
}

std::optional<double> finiteNumber(std::string_view text)
{
    const std::optional<double> value = strictNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::string atLine(std::size_t line, std::string_view what)
{
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// "BRL, name, mass kg, diameter m, length m, Radar Data": the name may hold commas of its own.
struct RadarHeading {
    std::string name;
    double massKg = 0, diameterM = 0;
};

std::optional<RadarHeading> radarHeading(std::string_view line)
{
    const std::vector<std::string_view> f = split(line, ",");
    if (f.size() < 6 || !sameNoCase(f.front(), "BRL") || !sameNoCase(f.back(), "Radar Data"))
        return std::nullopt;
    RadarHeading h;
    for (std::size_t i = 1; i + 4 < f.size(); ++i)
        h.name += (i > 1 ? ", " : "") + std::string(f[i]);
    h.massKg = finiteNumber(f[f.size() - 4]).value_or(-1);
    h.diameterM = finiteNumber(f[f.size() - 3]).value_or(-1);
    return h;
}

bool isRadarFirstLine(std::string_view line)
{
    const std::vector<std::string_view> f = split(line, ",");
    return !f.empty() && sameNoCase(f.front(), "BRL");
}

} // namespace

MeasuredCurve::MeasuredCurve(std::string name, std::vector<DragPoint> points, double massGrains,
                             double diameterInches)
    : m_name(std::move(name)), m_points(std::move(points)), m_segments(m_points.size() - 1),
      m_massGrains(massGrains),
      m_diameterInches(diameterInches), m_curve{m_name.c_str(), m_points, m_segments, m_cell}
{
    m_curve.gridded = MakeCurveSpline(m_points, m_segments, m_cell);
}

bool MeasuredCurve::sameCurve(const MeasuredCurve& other) const
{
    auto same = [](std::span<const DragPoint> a, std::span<const DragPoint> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DragPoint& p, const DragPoint& q) {
            return p.Mach == q.Mach && p.Cd == q.Cd;
        });
    };
    return m_name == other.m_name && m_massGrains == other.m_massGrains &&
           m_diameterInches == other.m_diameterInches && same(m_points, other.m_points);
}

bool CurveInUse::operator==(const CurveInUse& other) const
{
    if (ownReference != other.ownReference)
        return false;
    if (!measured || !other.measured)
        return !measured && !other.measured;
    return measured == other.measured || measured->sameCurve(*other.measured);
}

const char* dragPointRefusal(std::span<const DragPoint> before, const DragPoint& p)
{
    if (before.size() >= MaxDragCurveRows)
        return "a curve holds at most 1000 rows";
    if (!(p.Mach >= 0) || !std::isfinite(p.Mach))
        return "the Mach number is below 0";
    if (!before.empty() && !(p.Mach > before.back().Mach))
        return "the Mach number is not above the row before's";
    if (!(p.Cd >= 0) || !std::isfinite(p.Cd))
        return "the drag coefficient is below 0";
    return nullptr;
}

const char* dragCurveLengthRefusal(std::size_t count)
{
    if (count == 0)
        return "holds no rows of Mach and Cd";
    if (count == 1)
        return "holds one row: a curve needs two or more";
    return nullptr;
}

double SectionalDensity(double weightGrains, double diameterInches)
{
    return weightGrains / 7000 / (diameterInches * diameterInches);
}

DragCurveReading readDragCurve(std::string_view bytes, std::string_view fileName)
{
    auto refuse = [](std::string reason) { return DragCurveReading{nullptr, std::move(reason)}; };
    if (bytes.size() > MaxDragCurveFileBytes)
        return refuse("it is larger than 1 MiB");
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);

    // The lines, each checked for text as it comes: a NUL or a control character is no text file.
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from <= bytes.size();) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(from, end - from);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        for (const char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return refuse(atLine(lines.size() + 1, "it is not a text file"));
        if (!validUtf8(line))
            return refuse(atLine(lines.size() + 1, "it is not a text file"));
        lines.push_back(line);
        from = end + 1;
    }

    std::optional<RadarHeading> radar;
    std::size_t first = 0;
    if (!lines.empty() && isRadarFirstLine(lines.front())) {
        radar = radarHeading(lines.front());
        if (!radar)
            return refuse(atLine(1, "radar data must begin \"BRL, name, mass kg, diameter m, length m, "
                                    "Radar Data\""));
        if (!(radar->massKg > 0) || !(radar->diameterM > 0))
            return refuse(atLine(1, "the mass and the diameter must be numbers above 0"));
        first = 1;
    }

    std::vector<DragPoint> points;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        if (trimmed(lines[i]).empty())
            continue;
        const std::vector<std::string_view> f = split(lines[i], radar ? "\t" : ",;\t");
        std::optional<double> a, b;
        if (f.size() == 2) {
            a = finiteNumber(f[0]);
            b = finiteNumber(f[1]);
        }
        if (!a || !b) {
            // A CSV may name its columns on its first line.
            if (!radar && points.empty() && i == 0)
                continue;
            return refuse(atLine(lineNumber, radar ? "a row must be a Cd and a Mach number separated by a tab"
                                                   : "a row must be two numbers, Mach and Cd"));
        }
        const DragPoint p = radar ? DragPoint{*b, *a} : DragPoint{*a, *b};
        if (const char* reason = dragPointRefusal(points, p))
            return refuse(atLine(lineNumber, reason));
        points.push_back(p);
    }
    if (const char* reason = dragCurveLengthRefusal(points.size()))
        return refuse(std::string("it ") + reason);

    std::string name;
    if (radar && !radar->name.empty()) {
        name = radar->name;
    } else {
        name = std::string(fileName.substr(fileName.find_last_of("/\\") + 1));
        if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
            name.resize(dot);
    }
    return {std::make_shared<const MeasuredCurve>(std::move(name), std::move(points),
                                                  radar ? radar->massKg * GrainsPerKilogram : 0,
                                                  radar ? radar->diameterM * InchesPerMetre : 0),
            {}};
}

std::string dragCurveRefusalText(std::string_view fileName, std::string_view reason)
{
    return "\"" + printableText(fileName) + "\" cannot be loaded as a drag curve: " + std::string(reason) +
           ". Nothing was changed.";
}

} // namespace engine
