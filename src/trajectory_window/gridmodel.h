#pragma once
// GridMain's rows: a view over the engine's table that asks for a cell's text only when the grid
// shows it, so a long table costs no item and no text per cell.
#include "engine/output/columns.h"
#include "engine/read/units.h"

#include <QAbstractTableModel>

namespace trajectorywindow {

// A header as files write it: in English, whatever language the window shows it in.
inline constexpr int FileTextRole = Qt::UserRole;

class TrajectoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table to show (nullptr: the one empty row the grid has before any computation), its
    // cells and headers written in `units`.
    void setTable(const engine::TrajectoryResult* table, engine::Units units = engine::Units::Imperial);
    engine::Units units() const { return m_units; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const engine::TrajectoryResult* m_table = nullptr;
    engine::Units m_units = engine::Units::Imperial;
};

} // namespace trajectorywindow
