#include "cardpdf.h"

#include "cardmodel.h"

#include "korvane/version.h"
#include "toolkit/fonts.h"
#include "toolkit/safefile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace trajectorywindow {

namespace {

// Named as Text::tr so that lupdate files the texts under the context they are looked up in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(trajectorywindow::RangeCardPdf)
};

// One family for every line; the table's print columns are measured in it too.
const char* const family = "Arial";

// Sizes in points. On a sheet the card is what a shooter reads on the bench, so it gets the
// larger type; a pocket card is read at hand's length and has little room.
struct Style {
    double margin;
    double title;
    double subtitle;
    double inputs;
    double report;
    double card;
    double cardRow;
    double cardHeader;
    double footer;
    double gap;
    double padding;
    int inputColumns;
    bool pocket;
};

constexpr Style sheet{36, 18, 12, 9.5, 11, 13, 20, 32, 8, 10, 4, 3, false};
constexpr Style pocketCard{14, 11, 8, 6, 6, 7.5, 11, 18, 5.5, 5, 2, 2, true};

constexpr double minimumCellSize = 4;

const QColor zebra(0xEE, 0xEE, 0xEE);
const QColor rule(0x99, 0x99, 0x99);

// A column of the card as printed: one of the card's cells, one after the nine, or the row's
// velocity.
struct PrintedColumn {
    int cell; // index into RangeCardCells; velocityCell for the velocity; extraCell for the others
    HeaderParts header;
    double share;   // of the page's width
    int extra = -1; // index into the row's extra texts
};
constexpr int velocityCell = -1;
constexpr int extraCell = -2;

// A pocket card with the brackets or the lead has no room for the inches and the velocity.
bool pocketLeavesOut(const RangeCardDocument& doc, bool pocket)
{
    return pocket && !doc.extraHeaders.empty();
}

std::vector<PrintedColumn> printedColumns(const RangeCardDocument& doc, bool pocket)
{
    // The turret's own unit on a pocket card; on a sheet both.
    const int otherUnit = doc.clickUnit == engine::AngleUnit::MOA ? 3 : 2;
    const bool narrow = pocketLeavesOut(doc, pocket);
    std::vector<int> cells;
    for (int c = 0; c < int(engine::RangeCardHeaders.size()); ++c)
        if (!pocket || (c != otherUnit && c != otherUnit + 4 && (!narrow || (c != 1 && c != 5))))
            cells.push_back(c);
    std::vector<PrintedColumn> columns;
    const double distance = pocket ? 0.12 : 0.1;
    const double velocity = narrow ? 0 : pocket ? 0.12 : 0.09;
    const double each = (1 - distance - velocity) / double(cells.size() - 1 + doc.extraHeaders.size());
    for (const int c : cells)
        columns.push_back({c, headerParts(c, doc.units), c == 0 ? distance : each});
    for (std::size_t e = 0; e < doc.extraHeaders.size(); ++e)
        columns.push_back({extraCell, headerPartsOf(doc.extraHeaders[e]), each, int(e)});
    // Last, so the corrections stay beside the distance they belong to.
    const QString velocityHeader =
        doc.units == engine::Units::Metric ? Text::tr("Velocity, m/s") : Text::tr("Velocity, ft/s");
    if (!narrow)
        columns.push_back({velocityCell, {QString(), velocityHeader}, velocity});
    return columns;
}

// Lays the document out page by page. Run once without a painter to count the pages, then
// again with one to draw them; both runs take the same decisions.
class CardLayout {
public:
    CardLayout(QPdfWriter& device, const RangeCardDocument& document, const Style& style, QPainter* painter,
               int pageCount)
        : m_device(device), m_doc(document), m_style(style), m_painter(painter), m_pageCount(pageCount),
          m_columns(printedColumns(document, style.pocket))
    {
        m_unit = device.resolution() / 72.0;
        const QRect area = device.pageLayout().paintRectPixels(device.resolution());
        m_width = area.width();
        m_footerTop = area.height() - pt(m_style.footer * 2);
    }

    int run()
    {
        startPage();
        title();
        inputs();
        card();
        if (!m_style.pocket)
            reportTable();
        footer();
        return m_page;
    }

private:
    double pt(double points) const { return points * m_unit; }

    QFont font(double points, bool bold = false) const
    {
        QFont f = toolkit::designFont(QString::fromLatin1(family), points);
        f.setBold(bold);
        return f;
    }

    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, &m_device); }

    void startPage()
    {
        ++m_page;
        m_y = 0;
    }

    void newPage()
    {
        footer();
        if (m_painter)
            m_device.newPage();
        startPage();
    }

    // Room for `height` device units on this page, or a new page.
    void need(double height)
    {
        if (m_y > 0 && m_y + height > m_footerTop)
            newPage();
    }

    // Draws `s` in one line within `box`; what does not fit is cut with an ellipsis, or with
    // `shrinkToFit` drawn in smaller type.
    void text(const QRectF& box, const QFont& f, const QString& s, Qt::Alignment align,
              bool shrinkToFit = false)
    {
        if (!m_painter)
            return;
        QFont used = f;
        // A number cut at its edge reads as another number: a cell too narrow shrinks its type.
        if (shrinkToFit) {
            const double needed = metrics(used).horizontalAdvance(s);
            if (needed > box.width() && needed > 0)
                // A hair under the ratio: the size is rounded to what the font has.
                used.setPointSizeF(
                    std::max(minimumCellSize, used.pointSizeF() * 0.97 * box.width() / needed));
        }
        m_painter->setFont(used);
        const QString shown = metrics(used).elidedText(s, Qt::ElideRight, box.width());
        m_painter->drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    }

    void textLine(const QFont& f, const QString& s)
    {
        const double h = metrics(f).lineSpacing();
        need(h);
        text(QRectF(0, m_y, m_width, h), f, s, Qt::AlignLeft);
        m_y += h;
    }

    void title()
    {
        textLine(font(m_style.title, true), Text::tr("Range Card"));
        if (!m_doc.bulletName.isEmpty())
            textLine(font(m_style.subtitle, true), m_doc.bulletName);
        // A card is only good for the air and the load it was computed for.
        if (m_doc.computedAt.isValid())
            textLine(
                font(m_style.subtitle * 0.85),
                Text::tr("Computed %1").arg(m_doc.computedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        if (!m_doc.rowsText.isEmpty())
            textLine(font(m_style.inputs), m_doc.rowsText);
        m_y += pt(m_style.gap / 2);
    }

    // Each input as "label: text", filled down the columns in the window's order.
    void inputs()
    {
        const QFont f = font(m_style.inputs);
        const double h = metrics(f).lineSpacing();
        const int columns = m_style.inputColumns;
        const int count = int(m_doc.inputs.size());
        const int rows = (count + columns - 1) / columns;
        need(rows * h);
        const double width = m_width / columns;
        for (int i = 0; i < count; ++i) {
            const LabelledInput& in = m_doc.inputs[std::size_t(i)];
            const QRectF box((i / rows) * width, m_y + (i % rows) * h, width - pt(m_style.padding * 2), h);
            text(box, f, Text::tr("%1: %2").arg(in.label, in.text), Qt::AlignLeft);
        }
        m_y += rows * h + pt(m_style.gap / 3);
        textLine(font(m_style.inputs, true),
                 Text::tr("One click: %1.   Come-up: U up, D down.   Wind hold: R right, L left.")
                     .arg(m_doc.clickText));
        m_y += pt(m_style.gap / 2);
    }

    double columnWidth(std::size_t column) const { return m_width * m_columns[column].share; }

    double columnLeft(std::size_t column) const
    {
        double x = 0;
        for (std::size_t c = 0; c < column; ++c)
            x += columnWidth(c);
        return x;
    }

    // Where a group of columns starts (the come-up, the wind hold, the velocity).
    bool startsGroup(std::size_t column) const
    {
        return column > 0 && (m_columns[column].header.group.isEmpty() ||
                              m_columns[column].header.group != m_columns[column - 1].header.group);
    }

    void cardHeader()
    {
        const double h = pt(m_style.cardHeader);
        const QFont f = font(m_style.card - 1.5, true);
        const double padding = pt(m_style.padding);
        if (m_painter) {
            m_painter->save();
            m_painter->setPen(QPen(rule, pt(0.75)));
            m_painter->drawLine(QPointF(0, m_y + h), QPointF(m_width, m_y + h));
            m_painter->restore();
        }
        for (std::size_t c = 0; c < m_columns.size();) {
            const HeaderParts& parts = m_columns[c].header;
            std::size_t last = c;
            while (!parts.group.isEmpty() && last + 1 < m_columns.size() &&
                   m_columns[last + 1].header.group == parts.group)
                ++last;
            const double left = columnLeft(c);
            const double right = columnLeft(last) + columnWidth(last);
            if (parts.group.isEmpty()) {
                // "Distance, yards" on two lines over the whole header.
                const QStringList words = parts.unit.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const double half = h / 2;
                const double width = right - left - padding;
                text(QRectF(left, m_y, width, half), f, words.value(0), Qt::AlignRight, true);
                text(QRectF(left, m_y + half, width, half), f, words.mid(1).join(QLatin1Char(' ')),
                     Qt::AlignRight, true);
            } else {
                // A bracket's group names its wind: shrunk rather than cut to "Wind 1…".
                text(QRectF(left, m_y, right - left, h / 2), f, parts.group, Qt::AlignHCenter, true);
                if (m_painter) {
                    m_painter->save();
                    m_painter->setPen(QPen(rule, pt(0.5)));
                    m_painter->drawLine(QPointF(left + padding, m_y + h / 2),
                                        QPointF(right - padding, m_y + h / 2));
                    m_painter->restore();
                }
                for (std::size_t u = c; u <= last; ++u)
                    text(QRectF(columnLeft(u), m_y + h / 2, columnWidth(u) - padding, h / 2), f,
                         m_columns[u].header.unit, Qt::AlignRight, true);
            }
            c = last + 1;
        }
        m_y += h + pt(2);
    }

    QString cellText(std::size_t row, const PrintedColumn& column) const
    {
        if (column.cell == velocityCell)
            return row < m_doc.velocity.size() ? m_doc.velocity[row] : QString();
        if (column.cell == extraCell)
            return row < m_doc.extra.size() && std::size_t(column.extra) < m_doc.extra[row].size()
                       ? m_doc.extra[row][std::size_t(column.extra)]
                       : QString();
        return QString::fromStdString(m_doc.card[row][std::size_t(column.cell)]);
    }

    void card()
    {
        const double rowHeight = pt(m_style.cardRow);
        need(pt(m_style.cardHeader) + 3 * rowHeight);
        cardHeader();
        const QFont plain = font(m_style.card);
        const QFont bold = font(m_style.card, true);
        for (std::size_t r = 0; r < m_doc.card.size(); ++r) {
            if (m_y + rowHeight > m_footerTop) {
                newPage();
                cardHeader();
            }
            if (m_painter && r % 2 == 1)
                m_painter->fillRect(QRectF(0, m_y, m_width, rowHeight), zebra);
            if (m_painter) {
                // Thin rules keep the distance, the come-up, the wind hold and the velocity apart.
                m_painter->save();
                m_painter->setPen(QPen(rule, pt(0.5)));
                for (std::size_t c = 0; c < m_columns.size(); ++c) {
                    if (!startsGroup(c))
                        continue;
                    const double x = columnLeft(c);
                    m_painter->drawLine(QPointF(x, m_y), QPointF(x, m_y + rowHeight));
                }
                m_painter->restore();
            }
            for (std::size_t c = 0; c < m_columns.size(); ++c) {
                const PrintedColumn& column = m_columns[c];
                const QRectF cell(columnLeft(c), m_y, columnWidth(c) - pt(m_style.padding), rowHeight);
                const bool clicks = column.cell != velocityCell && isClicksColumn(column.cell);
                text(cell, clicks ? bold : plain, cellText(r, column), Qt::AlignRight, true);
            }
            m_y += rowHeight;
        }
        m_y += pt(m_style.gap / 2);
        // What the columns after the nine assume, and what a pocket card had no room for.
        const QFont note = font(m_style.inputs);
        for (const QString& line : m_doc.assumptions)
            textLine(note, line);
        if (pocketLeavesOut(m_doc, m_style.pocket))
            textLine(note,
                     Text::tr("Left out to fit the card: the come-up and wind hold in %1, and the velocity.")
                         .arg(m_doc.units == engine::Units::Metric ? Text::tr("cm") : Text::tr("inches")));
        m_y += pt(m_style.gap / 2);
    }

    // One line of the printed report, its texts placed at their print columns.
    void reportLine(const ReportLine& line)
    {
        const QFont f = font(m_style.report);
        const QFontMetricsF m = metrics(f);
        need(m.lineSpacing());
        const double avg = m.averageCharWidth();
        double x = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const toolkit::PrintItem& item = line[i];
            if (item.isColumn) {
                x = std::max(0, item.columnNumber - 1) * avg;
                continue;
            }
            // A text reaches to the next column of the line, or to the page's edge.
            double right = m_width;
            for (std::size_t j = i + 1; j < line.size(); ++j) {
                if (line[j].isColumn) {
                    right = std::max(0, line[j].columnNumber - 1) * avg;
                    break;
                }
            }
            const double room = std::max(avg, right - x);
            text(QRectF(x, m_y, room, m.lineSpacing()), f, item.string, Qt::AlignLeft);
            x += std::min(m.horizontalAdvance(item.string), room);
        }
        m_y += m.lineSpacing();
    }

    void reportTable()
    {
        if (m_doc.report.size() <= ReportHeadingLines)
            return;
        const QFont sub = font(m_style.subtitle, true);
        const double hs = metrics(sub).height();
        const double line = metrics(font(m_style.report)).lineSpacing();
        need(hs + (ReportTableHeadingLines + 3) * line);
        text(QRectF(0, m_y, m_width, hs), sub, Text::tr("Trajectory table"), Qt::AlignLeft);
        m_y += hs;
        const auto headingBegin = m_doc.report.begin() + std::ptrdiff_t(ReportHeadingLines);
        const auto headingEnd =
            headingBegin +
            std::ptrdiff_t(std::min(ReportTableHeadingLines, m_doc.report.size() - ReportHeadingLines));
        for (auto it = headingBegin; it != headingEnd; ++it)
            reportLine(*it);
        for (auto it = headingEnd; it != m_doc.report.end(); ++it) {
            if (m_y + line > m_footerTop) {
                newPage();
                for (auto h = headingBegin; h != headingEnd; ++h)
                    reportLine(*h);
            }
            reportLine(*it);
        }
    }

    // On every page, so a page that strays still says whose card it is and when it was made.
    void footer()
    {
        if (!m_painter)
            return;
        const QFont f = font(m_style.footer);
        const double h = metrics(f).height();
        const double top = m_footerTop + pt(m_style.footer);
        QStringList left{Text::tr("Korvane %1")
                             .arg(QStringLiteral("%1.%2.%3")
                                      .arg(korvane::versionMajor)
                                      .arg(korvane::versionMinor)
                                      .arg(korvane::versionRevision))};
        if (m_page > 1) {
            if (!m_doc.bulletName.isEmpty())
                left << m_doc.bulletName;
            if (m_doc.computedAt.isValid())
                left << m_doc.computedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        }
        text(QRectF(0, top, m_width * 0.75, h), f, left.join(QStringLiteral(" \u00B7 ")), Qt::AlignLeft);
        text(QRectF(m_width * 0.75, top, m_width * 0.25, h), f,
             Text::tr("Page %1 of %2").arg(m_page).arg(m_pageCount), Qt::AlignRight);
    }

    QPdfWriter& m_device;
    const RangeCardDocument& m_doc;
    const Style& m_style;
    QPainter* m_painter;
    int m_pageCount;
    std::vector<PrintedColumn> m_columns;
    double m_unit = 1;
    double m_width = 0;
    double m_footerTop = 0;
    double m_y = 0;
    int m_page = 0;
};

} // namespace

QPageSize localPageSize()
{
    const QLocale::MeasurementSystem system = QLocale().measurementSystem();
    return system == QLocale::MetricSystem ? QPageSize(QPageSize::A4) : QPageSize(QPageSize::Letter);
}

bool isPocketPage(const QPageSize& page)
{
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    const QSizeF size = page.size(QPageSize::Point);
    return std::min(size.width(), size.height()) < std::min(a5.width(), a5.height()) - 1;
}

namespace {

// The card into `file`, as a PDF of its pages.
bool writePdf(QIODevice& file, const RangeCardDocument& document, QString* why, int* pages)
{
    const Style& style = isPocketPage(document.pageSize) ? pocketCard : sheet;
    QPdfWriter writer(&file);
    writer.setPageSize(document.pageSize);
    // Half an inch all round on a sheet, as the printed report has; a pocket card needs its room.
    writer.setPageMargins(QMarginsF(style.margin, style.margin, style.margin, style.margin),
                          QPageLayout::Point);
    writer.setResolution(600);
    writer.setTitle(document.bulletName.isEmpty() ? Text::tr("Range Card")
                                                  : Text::tr("Range Card: %1").arg(document.bulletName));
    writer.setCreator(QStringLiteral("Korvane"));

    const int pageCount = CardLayout(writer, document, style, nullptr, 0).run();
    QPainter painter;
    if (!painter.begin(&writer)) {
        *why = Text::tr("The PDF could not be started.");
        return false;
    }
    CardLayout(writer, document, style, &painter, pageCount).run();
    painter.end();
    if (pages)
        *pages = pageCount;
    return true;
}

} // namespace

bool writeRangeCardPdf(const QString& path, const RangeCardDocument& document, QString* why, int* pages)
{
    return toolkit::writeWholeFile(
        path, [&](QIODevice& file, QString* failure) { return writePdf(file, document, failure, pages); },
        why);
}

} // namespace trajectorywindow
