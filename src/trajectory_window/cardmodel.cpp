#include "cardmodel.h"

#include "engine/metric.h"

#include <QCoreApplication>
#include <QFont>

namespace trajectorywindow {

namespace {

constexpr int distanceColumn = 0;

const std::string& headerText(int column, engine::Units units)
{
    const auto& headers =
        units == engine::Units::Metric ? engine::MetricRangeCardHeaders : engine::RangeCardHeaders;
    return headers[size_t(column)];
}

} // namespace

bool isClicksColumn(int column)
{
    return column == 4 || column == 8;
}

HeaderParts headerParts(int column, engine::Units units)
{
    const QString text =
        QCoreApplication::translate("trajectorywindow::RangeCardModel", headerText(column, units).c_str());
    if (column == distanceColumn)
        return {QString(), text};
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {QString(), text};
    return {text.left(comma), text.mid(comma + 1).trimmed()};
}

void RangeCardModel::setRows(std::vector<engine::RangeCardRow> rows, bool withClicks, engine::Units units)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_withClicks = withClicks;
    m_units = units;
    endResetModel();
}

QString RangeCardModel::cellText(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= columnCount())
        return {};
    if (isClicksColumn(column) && !m_withClicks)
        return {};
    const engine::RangeCardRow& shown = m_rows[size_t(row)];
    return QString::fromStdString(m_units == engine::Units::Metric
                                      ? engine::metricRangeCardText(shown, size_t(column))
                                      : engine::rangeCardText(shown, size_t(column)));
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
        return tr(headerText(section, m_units).c_str());
    return {};
}

} // namespace trajectorywindow
