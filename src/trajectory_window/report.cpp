#include "report.h"

#include "engine/flight/tablemodel.h"
#include "engine/output/columns.h"
#include "engine/read/boxes.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"
#include "toolkit/translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <type_traits>

namespace trajectorywindow {

namespace {

using toolkit::PrintItem;

// Named as Text::tr so that lupdate files the texts under the context they are looked up in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(trajectorywindow::Report)
};

constexpr int rightPartColumn = 40;

ReportLine pair(const QString& left, const QString& right = QString())
{
    ReportLine line{PrintItem::text(left)};
    if (!right.isEmpty())
        line.insert(line.end(), {PrintItem::column(rightPartColumn), PrintItem::text(right)});
    return line;
}

const char* const pointBlankRangeWords[] = {
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Range, yds"),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Range, m")};

QString headingText(const ReportHeading& h, HeadingItem item, const engine::TrajectoryResult* table)
{
    const bool metric = h.units == engine::Units::Metric;
    if (item.kind == HeadingItem::Nothing)
        return QString();
    if (item.kind == HeadingItem::PointBlankRange)
        return Text::tr(pointBlankRangeWords[metric]) + QStringLiteral(": ") + h.pointBlankRange;
    const engine::BoxRow& b = engine::box(item.id);
    const QString words =
        toolkit::engineText(metric ? b.metricReportLabel : b.reportLabel) + QStringLiteral(": ");
    if (item.id == engine::BoxId::DragModel)
        return table && table->model != engine::DragModel::ClosedForm
                   ? words + toolkit::engineText(engine::dragModelTitle(table->model))
                   : QString();
    // Five characters hold a barometer in inches to the hundredth; hectopascals need the whole box.
    if (item.id == engine::BoxId::AtmPress && !metric)
        return words + h[item.id].left(5);
    return words + h[item.id];
}

double at(const std::vector<double>& column, std::size_t row)
{
    return row < column.size() ? column[row] : 0.0;
}

} // namespace

std::vector<RowText> reportRow(const engine::TrajectoryResult& table, std::size_t row, engine::Units units)
{
    std::vector<RowText> texts;
    for (const engine::Column& c : engine::Columns) {
        if (!c.reportColumn)
            continue;
        const engine::ColumnUnits& u = c.in(units);
        texts.push_back(
            {QString::fromStdString(engine::formatNumber(u.shown(at(table.*c.values, row)), u.reportPattern)),
             c.reportLastColumn});
    }
    return texts;
}

std::vector<ReportLine> reportLines(const ReportHeading& h, const engine::TrajectoryResult* table)
{
    std::vector<ReportLine> lines;
    lines.push_back(pair(h.CurBulletName));
    for (const auto& [left, right] : HeadingLayout)
        lines.push_back(pair(headingText(h, left, table), headingText(h, right, table)));
    lines.push_back(pair(QString()));

    static_assert(std::extent_v<decltype(engine::ColumnUnits::reportHeading)> == ReportTableHeadingLines);
    for (std::size_t l = 0; l < ReportTableHeadingLines; ++l) {
        ReportLine line;
        for (const engine::Column& c : engine::Columns)
            if (c.reportColumn)
                line.insert(line.end(),
                            {PrintItem::column(c.reportColumn),
                             PrintItem::text(toolkit::engineText(c.in(h.units).reportHeading[l]))});
        lines.push_back(std::move(line));
    }

    if (!table)
        return lines;
    const std::size_t rows = std::size_t(std::max(0, table->NumRows)) + 1;
    for (std::size_t i = 0; i < rows; ++i) {
        ReportLine line;
        for (const RowText& t : reportRow(*table, i, h.units))
            line.insert(line.end(),
                        {PrintItem::column(t.lastColumn + 1 - int(t.text.size())), PrintItem::text(t.text)});
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace trajectorywindow
