#include "gridmodel.h"

#include "toolkit/translations.h"

namespace trajectorywindow {

void TrajectoryTableModel::setTable(const engine::TrajectoryResult* table, engine::Units units)
{
    beginResetModel();
    m_table = table;
    m_units = units;
    endResetModel();
}

int TrajectoryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_table ? int(engine::gridRowCount(*m_table)) : 1;
}

int TrajectoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(engine::ColumnCount);
}

QVariant TrajectoryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (!m_table)
            return QString();
        return QString::fromStdString(
            engine::gridText(*m_table, size_t(index.row()), size_t(index.column()), m_units));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TrajectoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(engine::ColumnCount))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return toolkit::engineText(engine::Columns[size_t(section)].in(m_units).header);
    if (role == FileTextRole)
        return QString::fromUtf8(engine::Columns[size_t(section)].in(m_units).header);
    return {};
}

} // namespace trajectorywindow
