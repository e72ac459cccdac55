#pragma once
// GridMain's rows: a view over the engine's table that asks for a cell's text only when the grid
// shows it, so a long table costs no item and no text per cell. A metric table comes with its
// texts already written in metric units.
#include "engine/trajectory.h"
#include "engine/units.h"

#include <QAbstractTableModel>

#include <vector>

namespace trajectorywindow {

class TrajectoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table to show (nullptr: the one empty row the grid has before any computation), in
    // imperial units. Its headers are the imperial ones.
    void setTable(const engine::TrajectoryResult* table);
    // A metric table's cells (nullptr: the empty row, under metric headers).
    void setMetricTable(const std::vector<engine::GridRow>* cells);
    engine::Units units() const { return m_units; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const engine::TrajectoryResult* m_table = nullptr;
    const std::vector<engine::GridRow>* m_metric = nullptr;
    engine::Units m_units = engine::Units::Imperial;
};

} // namespace trajectorywindow
