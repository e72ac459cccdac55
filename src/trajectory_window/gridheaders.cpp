#include "gridheaders.h"

#include "cardmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionHeader>

namespace trajectorywindow {

namespace {

HeaderParts cardHeaderParts(const QAbstractItemModel* model, int column)
{
    const auto* card = qobject_cast<const RangeCardModel*>(model);
    return card ? card->headerParts(column) : headerParts(column);
}

} // namespace

void ResultHeader::paintFrame(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    paintFrame(painter, rect, logicalIndex);

    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QFontMetrics metrics(font());
    const int room = rect.width() - 4;
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    const int lineHeight = metrics.height();
    int top = rect.top() + (rect.height() - lineHeight * int(lines.size())) / 2;
    for (const QString& line : lines) {
        painter->drawText(QRect(rect.left() + 2, top, room, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                          line);
        top += lineHeight;
    }
    painter->restore();
}

void CardHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Each section paints its unit in the lower half; the groups are painted over the upper
    // halves afterwards, one band across their columns.
    paintFrame(painter, rect, logicalIndex);

    const HeaderParts parts = cardHeaderParts(model(), logicalIndex);
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    QRect textRect = rect.adjusted(2, 0, -2, 0);
    if (!parts.group.isEmpty())
        textRect.setTop(rect.top() + rect.height() / 2);
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, parts.unit);
    painter->restore();
}

void CardHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (!model())
        return;
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& palette = this->palette();
    int first = 0;
    while (first < count()) {
        const QString group = cardHeaderParts(model(), first).group;
        int last = first;
        while (last + 1 < count() && cardHeaderParts(model(), last + 1).group == group)
            ++last;
        if (!group.isEmpty()) {
            const int left = sectionViewportPosition(first);
            const int right = sectionViewportPosition(last) + sectionSize(last);
            const QRect band(left, 0, right - left, height() / 2);
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = band;
            option.position = QStyleOptionHeader::OnlyOneSection;
            style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
            painter.setPen(palette.color(QPalette::ButtonText));
            painter.drawText(band, Qt::AlignCenter, group);
        }
        first = last + 1;
    }
}

} // namespace trajectorywindow
