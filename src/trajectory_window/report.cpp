#include "report.h"

#include "engine/flight/tablemodel.h"
#include "engine/output/columns.h"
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

// The heading's texts before their box's text, in imperial and in metric.
struct HeadingWords {
    const char* sightIn;
    const char* wind;
    const char* sightHeight;
    const char* elevation;
    const char* pointBlankDiameter;
    const char* pointBlankRange;
    const char* muzzleVelocity;
    const char* bulletWeight;
};
const HeadingWords imperialWords{
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Sight in Distance, yds: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Cross Wind Velocity, mph: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Site Height, in: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Elevation Above Sea Level, ft: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Diameter, in: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Range, yds: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Muzzle Velocity, ft/s: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Bullet Weight, grains: "),
};
const HeadingWords metricWords{
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Sight in Distance, m: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Cross Wind Velocity, m/s: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Sight Height, cm: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Elevation Above Sea Level, m: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Diameter, cm: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Point Blank Range, m: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Muzzle Velocity, m/s: "),
    QT_TRANSLATE_NOOP("trajectorywindow::Report", "Bullet Weight, g: "),
};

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
    const bool metric = h.units == engine::Units::Metric;
    const HeadingWords& words = metric ? metricWords : imperialWords;
    std::vector<ReportLine> lines;
    lines.push_back(pair(h.CurBulletName));
    lines.push_back(pair(Text::tr(words.sightIn) + h[engine::BoxId::SiteIn],
                         Text::tr("Shooting Angle, °: ") + h[engine::BoxId::ShootAngle]));
    lines.push_back(pair(Text::tr(words.wind) + h[engine::BoxId::CrossWindVel],
                         Text::tr("Cross Wind Angle, °: ") + h[engine::BoxId::CrossWindAng]));
    lines.push_back(pair(Text::tr(words.sightHeight) + h[engine::BoxId::SiteHt],
                         h.temperatureLabel + QStringLiteral(": ") + h[engine::BoxId::Temp]));
    // Five characters hold a barometer in inches to the hundredth; hectopascals need the whole box.
    lines.push_back(pair(h.barometerLabel + QStringLiteral(": ") +
                             (metric ? h[engine::BoxId::AtmPress] : h[engine::BoxId::AtmPress].left(5)),
                         Text::tr(words.elevation) + h[engine::BoxId::Elev]));
    lines.push_back(pair(Text::tr(words.pointBlankDiameter) + h[engine::BoxId::PBD],
                         Text::tr(words.pointBlankRange) + h.pointBlankRange));
    lines.push_back(pair(Text::tr(words.muzzleVelocity) + h[engine::BoxId::MuzzleVel],
                         Text::tr("Ballistics Coefficient: ") + h[engine::BoxId::BallCoef]));
    if (table && table->model != engine::DragModel::ClosedForm)
        lines.push_back(
            pair(Text::tr(words.bulletWeight) + h[engine::BoxId::BulWt],
                 Text::tr("Drag Model: ") + toolkit::engineText(engine::dragModelTitle(table->model))));
    else
        lines.push_back(pair(Text::tr(words.bulletWeight) + h[engine::BoxId::BulWt]));
    // A spinning bullet's stability factor and jump, in the words the table shows beside it.
    if (table)
        for (const std::string& line : engine::spinLines(*table))
            lines.push_back(pair(QString::fromStdString(line)));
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
