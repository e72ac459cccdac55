#include "gridmodel.h"

#include "engine/metric.h"

namespace trajectorywindow {

void TrajectoryTableModel::setTable(const engine::TrajectoryResult* table)
{
    beginResetModel();
    m_table = table;
    m_metric = nullptr;
    m_units = engine::Units::Imperial;
    endResetModel();
}

void TrajectoryTableModel::setMetricTable(const std::vector<engine::GridRow>* cells)
{
    beginResetModel();
    m_table = nullptr;
    m_metric = cells;
    m_units = engine::Units::Metric;
    endResetModel();
}

int TrajectoryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (m_metric)
        return int(m_metric->size());
    return m_table ? int(engine::gridRowCount(*m_table)) : 1;
}

int TrajectoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(engine::GridHeaders.size());
}

QVariant TrajectoryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (m_metric)
            return QString::fromStdString((*m_metric)[size_t(index.row())][size_t(index.column())]);
        if (!m_table)
            return QString();
        return QString::fromStdString(
            engine::gridText(*m_table, size_t(index.row()), size_t(index.column())));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TrajectoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(engine::GridHeaders.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto& headers = m_units == engine::Units::Metric ? engine::MetricGridHeaders : engine::GridHeaders;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return tr(headers[size_t(section)].c_str());
    return {};
}

} // namespace trajectorywindow
