#pragma once
// The printed trajectory report: the inputs as the boxes hold them, then one line per row of the
// latest table, each text ending in its own print column.
#include "engine/flight/trajectory.h"
#include "engine/read/boxes.h"
#include "engine/read/units.h"
#include "toolkit/printer.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace trajectorywindow {

// The texts the report's heading shows, taken from the main window as they stand.
struct ReportHeading {
    QString CurBulletName;
    std::array<QString, engine::Boxes.size()> boxes; // every box's text, indexed by engine::BoxId
    QString pointBlankRange;                         // the point-blank box's text
    QString temperatureLabel;                        // the window's label, "Temperature, °F"
    QString barometerLabel;                          // "Barometer, in Hg"
    engine::Units units = engine::Units::Imperial;   // of the boxes and of the table's rows

    QString& operator[](engine::BoxId id) { return boxes[static_cast<std::size_t>(id)]; }
    const QString& operator[](engine::BoxId id) const { return boxes[static_cast<std::size_t>(id)]; }
};

using ReportLine = std::vector<toolkit::PrintItem>;

// The nine heading lines (the bullet's name first), the three table-heading lines and, when a
// table exists, its rows.
inline constexpr std::size_t ReportHeadingLines = 9;
inline constexpr std::size_t ReportTableHeadingLines = 3;
std::vector<ReportLine> reportLines(const ReportHeading& heading, const engine::TrajectoryResult* table);

// The texts of one row's printed columns (all but the velocity) and the print column each ends in,
// left to right. A metric row is written in metres, joules and centimetres from the table's
// imperial columns.
struct RowText {
    QString text;
    int lastColumn;
};
std::vector<RowText> reportRow(const engine::TrajectoryResult& table, std::size_t row,
                               engine::Units units = engine::Units::Imperial);

} // namespace trajectorywindow
