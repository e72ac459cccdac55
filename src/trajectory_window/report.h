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
    engine::Units units = engine::Units::Imperial;   // of the boxes and of the table's rows

    QString& operator[](engine::BoxId id) { return boxes[static_cast<std::size_t>(id)]; }
    const QString& operator[](engine::BoxId id) const { return boxes[static_cast<std::size_t>(id)]; }
};

using ReportLine = std::vector<toolkit::PrintItem>;

// A place in the report's heading: a box's report words (engine::Boxes) and its text, the
// point-blank range found, or nothing.
struct HeadingItem {
    enum Kind { Box, PointBlankRange, Nothing } kind = Nothing;
    engine::BoxId id{};
    constexpr HeadingItem() = default;
    constexpr HeadingItem(engine::BoxId box) : kind(Box), id(box) {}
    constexpr explicit HeadingItem(Kind k) : kind(k) {}
};
inline constexpr HeadingItem PointBlankRangeFound{HeadingItem::PointBlankRange};

// The heading's lines under the bullet's name: the left part, and the right from its column.
inline constexpr auto HeadingLayout = std::to_array<std::array<HeadingItem, 2>>({
    {engine::BoxId::SiteIn, engine::BoxId::ShootAngle},
    {engine::BoxId::CrossWindVel, engine::BoxId::CrossWindAng},
    {engine::BoxId::SiteHt, engine::BoxId::Temp},
    {engine::BoxId::AtmPress, engine::BoxId::Elev},
    {engine::BoxId::PBD, PointBlankRangeFound},
    {engine::BoxId::MuzzleVel, engine::BoxId::BallCoef},
    {engine::BoxId::BulWt, engine::BoxId::DragModel}, // the model only for a drag table
});

// Each box with report words has one place, and each place's box has its words in both systems.
constexpr bool headingPlacesEachReportedBoxOnce()
{
    for (const engine::BoxRow& b : engine::Boxes) {
        int places = 0;
        for (const auto& line : HeadingLayout)
            for (const HeadingItem& item : line)
                places += item.kind == HeadingItem::Box && item.id == b.id ? 1 : 0;
        if (places != (b.reportLabel ? 1 : 0) ||
            (b.reportLabel == nullptr) != (b.metricReportLabel == nullptr))
            return false;
    }
    return true;
}
static_assert(headingPlacesEachReportedBoxOnce(), "HeadingLayout places every box that has report words");

// The heading lines (the bullet's name, the layout, a blank line), the three table-heading lines
// and, when a table exists, its rows.
inline constexpr std::size_t ReportHeadingLines = HeadingLayout.size() + 2;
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
