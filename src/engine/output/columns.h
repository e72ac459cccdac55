#pragma once
// One description of each column of a trajectory table: where its numbers live in the result,
// and its header, unit and texts in either unit system, its width in the grid and its JSON key.
// The grid, the printed report, the CSV, the JSON, metric and the range card all read this table.
#include "engine/flight/trajectory.h"
#include "engine/read/units.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class ColumnId { Distance, Time, Velocity, Energy, Drop, Path, Drift };

// A column as one unit system writes it.
struct ColumnUnits {
    const char* header;           // the grid's header, as the CSV writes it too (on one line)
    const char* unit;             // the unit of `shown`, as the metric JSON names it
    double (*shown)(double);      // the result's number (engine units) in this system's unit
    const char* pattern;          // formatNumber's pattern in the grid, the CSV and the CLI
    const char* reportHeading[3]; // the printed report's three heading lines
    const char* reportPattern;    // formatNumber's pattern in the printed report
};

struct Column {
    ColumnId id;
    const char* key;                               // the JSON key: the result's member name
    std::vector<double> TrajectoryResult::*values; // in the engine's units (ft, s, ft/s, ft-lb, in)
    int widthTwips;                                // the grid's design width
    const char* tooWide;                           // the refusal of a cell wider than MaxCellChars
    int reportColumn;                              // the report's heading starts here; 0: not printed
    int reportLastColumn;                          // the report's numbers end in this print column
    ColumnUnits imperial;
    ColumnUnits metric;

    const ColumnUnits& in(Units units) const { return units == Units::Metric ? metric : imperial; }
};

namespace columnunits {
// Whole yards below the distance in feet, as the grid has always shown them; 0 for a distance no
// 32-bit count of feet holds.
double wholeYardsFromFeet(double feet);
inline double same(double value)
{
    return value;
}
} // namespace columnunits

inline constexpr Column Columns[] = {
    {ColumnId::Distance,
     "TrajDist",
     &TrajectoryResult::TrajDist,
     780,
     refusal::DragRange,
     1,
     6,
     {"Distance,   yards",
      "yd",
      columnunits::wholeYardsFromFeet,
      "#0",
      {"Distance,", "yards", "========"},
      "#0"},
     {"Distance, m", "m", units::metresFromFeet, "#0", {"Distance,", "m", "========"}, "#0"}},
    {ColumnId::Time,
     "TrajTime",
     &TrajectoryResult::TrajTime,
     600,
     refusal::DragRange,
     12,
     16,
     {"Time,    sec", "s", columnunits::same, "0.0000", {"Time,", "sec", "===="}, "#.0000"},
     {"Time, sec", "s", columnunits::same, "0.0000", {"Time,", "sec", "===="}, "#.0000"}},
    {ColumnId::Velocity,
     "TrajVel",
     &TrajectoryResult::TrajVel,
     800,
     refusal::DragRange,
     0,
     0,
     {"Velocity, ft/sec", "ft/s", columnunits::same, "#", {}, nullptr},
     {"Velocity, m/s", "m/s", units::metresFromFeet, "#", {}, nullptr}},
    {ColumnId::Energy,
     "TrajEnergy",
     &TrajectoryResult::TrajEnergy,
     800,
     refusal::WeightRange,
     20,
     24,
     {"Energy, ft-lb", "ft-lb", columnunits::same, "#", {"Energy,", "ft-lb", "======"}, "####"},
     {"Energy, J", "J", units::joulesFromFootPounds, "#", {"Energy,", "J", "======"}, "####"}},
    {ColumnId::Drop,
     "TrajDrop",
     &TrajectoryResult::TrajDrop,
     700,
     refusal::DragRange,
     30,
     34,
     {"Drop, inches", "in", columnunits::same, "0.00", {"Drop,", "in", "====="}, "0.00"},
     {"Drop, cm", "cm", units::centimetresFromInches, "0.0", {"Drop,", "cm", "====="}, "0.0"}},
    {ColumnId::Path,
     "TrajPath",
     &TrajectoryResult::TrajPath,
     1000,
     refusal::PathRange,
     38,
     47,
     {"Dist from Line of Site, in",
      "in",
      columnunits::same,
      "0.00",
      {"Dist From Line", "of Sight, in", "=============="},
      "0.00"},
     {"Dist from Line of Sight, cm",
      "cm",
      units::centimetresFromInches,
      "0.0",
      {"Dist From Line", "of Sight, cm", "=============="},
      "0.0"}},
    {ColumnId::Drift,
     "TrajDrift",
     &TrajectoryResult::TrajDrift,
     700,
     refusal::WindRange,
     54,
     58,
     {"Drift, in", "in", columnunits::same, "0.00", {"Drift,", "in", "====="}, "0.00"},
     {"Drift, cm", "cm", units::centimetresFromInches, "0.0", {"Drift,", "cm", "====="}, "0.0"}},
};

inline constexpr std::size_t ColumnCount = std::size(Columns);

// `f` on each column's numbers in the result, in the table's order: how a flight sizes its rows.
template <class F> void forEachColumn(TrajectoryResult& table, F f)
{
    for (const Column& c : Columns)
        f(table.*c.values);
}

constexpr bool inColumnOrder()
{
    for (std::size_t c = 0; c < ColumnCount; ++c)
        if (Columns[c].id != static_cast<ColumnId>(c))
            return false;
    return true;
}
static_assert(inColumnOrder(), "Columns is indexed by ColumnId");

constexpr const Column& column(ColumnId id)
{
    return Columns[static_cast<std::size_t>(id)];
}

// One text per column, left to right.
using GridRow = std::array<std::string, ColumnCount>;

// The grid's headers in `units`, left to right.
const GridRow& gridHeaders(Units units = Units::Imperial);

// Rows the grid shows: 0..NumRows of a computed table, none of an empty result.
std::size_t gridRowCount(const TrajectoryResult& table);

// The text the grid shows in `row` (0..gridRowCount - 1) and `column` (0..ColumnCount - 1), in
// `units`: in imperial the whole yards, the time "0.0000", velocity and energy "#", drop, path and
// drift "0.00"; in metric whole metres, "0.0000", m/s and J "#", cm "0.0". Empty outside the table.
// Made when asked for, so a long table costs only the cells someone looks at.
std::string gridText(const TrajectoryResult& table, std::size_t row, std::size_t column,
                     Units units = Units::Imperial);

// The rows holding a column's least and greatest number, as few as differ (none of an empty column).
// A number's text grows with its magnitude on either side of 0, so the column's widest text is one
// of theirs: a column fits its widest text without writing out every cell.
using ExtremeRows = std::vector<std::size_t>;

// Finds them, a row at a time; numbers that are no number are passed over.
class Extremes {
public:
    void take(double value, std::size_t row)
    {
        if (value != value)
            return;
        if (!m_any || value < m_least) {
            m_least = value;
            m_leastRow = row;
        }
        if (!m_any || value > m_greatest) {
            m_greatest = value;
            m_greatestRow = row;
        }
        m_any = true;
    }
    ExtremeRows rows() const;

private:
    double m_least = 0;
    double m_greatest = 0;
    std::size_t m_leastRow = 0;
    std::size_t m_greatestRow = 0;
    bool m_any = false;
};

// Each grid column's extreme rows, its numbers as gridText shows them in `units`.
std::array<ExtremeRows, ColumnCount> gridExtremeRows(const TrajectoryResult& table,
                                                     Units units = Units::Imperial);

// The texts of one row.
GridRow gridRow(const TrajectoryResult& table, std::size_t row, Units units = Units::Imperial);

} // namespace engine
