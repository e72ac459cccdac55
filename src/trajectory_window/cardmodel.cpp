#include "cardmodel.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QStyleOptionHeader>

namespace trajectorywindow {

namespace {

constexpr int distanceColumn = 0;

} // namespace

bool isClicksColumn(int column)
{
    return column == 4 || column == 8;
}

HeaderParts headerParts(int column)
{
    const QString text = QCoreApplication::translate("trajectorywindow::RangeCardModel",
                                                     engine::RangeCardHeaders[size_t(column)].c_str());
    if (column == distanceColumn)
        return {QString(), text};
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {QString(), text};
    return {text.left(comma), text.mid(comma + 1).trimmed()};
}

void RangeCardModel::setRows(std::vector<engine::RangeCardCells> rows, bool withClicks)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_withClicks = withClicks;
    endResetModel();
}

QString RangeCardModel::cellText(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= columnCount())
        return {};
    if (isClicksColumn(column) && !m_withClicks)
        return {};
    return QString::fromStdString(m_rows[size_t(row)][size_t(column)]);
}

int RangeCardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RangeCardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(engine::RangeCardHeaders.size());
}

QVariant RangeCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        if (isClicksColumn(index.column())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant RangeCardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return tr(engine::RangeCardHeaders[size_t(section)].c_str());
    return {};
}

// --- The header ----------------------------------------------------------------------------------

void CardHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Each section paints its unit in the lower half; the groups are painted over the upper
    // halves afterwards, one band across their columns.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    const HeaderParts parts = headerParts(logicalIndex);
    painter->save();
    painter->setFont(font());
    painter->setPen(option.palette.color(QPalette::ButtonText));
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
        const QString group = headerParts(first).group;
        int last = first;
        while (last + 1 < count() && headerParts(last + 1).group == group)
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
