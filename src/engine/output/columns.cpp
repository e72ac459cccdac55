#include "engine/output/columns.h"

#include "engine/flight/effects.h"
#include "engine/read/numbers.h"

#include <algorithm>
#include <optional>

namespace engine {

double columnunits::wholeYardsFromFeet(double feet)
{
    const std::optional<std::int32_t> whole = roundToInt32(feet);
    return whole ? double(*whole / 3) : 0.0;
}

namespace {

GridRow headersIn(Units units)
{
    GridRow headers;
    for (std::size_t c = 0; c < ColumnCount; ++c)
        headers[c] = Columns[c].in(units).header;
    return headers;
}

} // namespace

const GridRow& gridHeaders(Units units)
{
    static const GridRow imperial = headersIn(Units::Imperial);
    static const GridRow metric = headersIn(Units::Metric);
    return units == Units::Metric ? metric : imperial;
}

std::size_t gridRowCount(const TrajectoryResult& table)
{
    return table.TrajDist.size();
}

std::string gridText(const TrajectoryResult& table, std::size_t row, std::size_t column, Units units)
{
    if (row >= gridRowCount(table) || column >= ColumnCount)
        return {};
    const Column& c = Columns[column];
    const std::vector<double>& values = table.*c.values;
    if (row >= values.size())
        return {};
    const ColumnUnits& u = c.in(units);
    return formatNumber(u.shown(values[row]), u.pattern);
}

bool columnShown(const TrajectoryResult& table, std::size_t column)
{
    return column < EveryTableColumns || (column < ColumnCount && !(table.*Columns[column].values).empty());
}

std::vector<std::string> spinLines(const TrajectoryResult& table)
{
    if (!table.StabilityFactor)
        return {};
    const double sg = *table.StabilityFactor;
    std::vector<std::string> lines = {"Stability factor: " + formatNumber(sg, "0.00") + ", " +
                                      std::string(stabilityWord(StabilityOf(sg)))};
    if (table.JumpMoa)
        lines.push_back("Aerodynamic jump, MOA: " + formatNumber(*table.JumpMoa, "0.00"));
    return lines;
}

ExtremeRows Extremes::rows() const
{
    if (!m_any)
        return {};
    if (m_leastRow == m_greatestRow)
        return {m_leastRow};
    return {m_leastRow, m_greatestRow};
}

std::array<ExtremeRows, ColumnCount> gridExtremeRows(const TrajectoryResult& table, Units units)
{
    std::array<ExtremeRows, ColumnCount> extremes;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        const std::vector<double>& values = table.*Columns[c].values;
        double (*shown)(double) = Columns[c].in(units).shown;
        Extremes column;
        const std::size_t rows = std::min(gridRowCount(table), values.size());
        for (std::size_t r = 0; r < rows; ++r)
            column.take(shown(values[r]), r);
        extremes[c] = column.rows();
    }
    return extremes;
}

GridRow gridRow(const TrajectoryResult& table, std::size_t row, Units units)
{
    GridRow texts;
    for (std::size_t c = 0; c < ColumnCount; ++c)
        texts[c] = gridText(table, row, c, units);
    return texts;
}

} // namespace engine
