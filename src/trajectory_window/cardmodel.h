#pragma once
// The Range Card tab's grid: the card's rows, written out as texts only for the cells shown.
#include "engine/rangecard.h"
#include "engine/units.h"

#include <QAbstractTableModel>

#include <vector>

namespace trajectorywindow {

class RangeCardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows to show; without clicks (no valid click value) the two clicks columns stay empty.
    // Metric rows carry their distance in metres and show their come-up and wind hold in cm.
    void setRows(std::vector<engine::RangeCardRow> rows, bool withClicks,
                 engine::Units units = engine::Units::Imperial);
    const std::vector<engine::RangeCardRow>& rows() const { return m_rows; }
    bool withClicks() const { return m_withClicks; }
    engine::Units units() const { return m_units; }
    // The text a cell shows.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<engine::RangeCardRow> m_rows;
    bool m_withClicks = true;
    engine::Units m_units = engine::Units::Imperial;
};

// Whether a card column counts clicks, the figure a shooter dials.
bool isClicksColumn(int column);

// A header text split at its comma: "Come-up, MOA" is group "Come-up", unit "MOA"; a text
// without a group ("Distance, yards") keeps both lines in `unit`'s place.
struct HeaderParts {
    QString group;
    QString unit;
};
HeaderParts headerParts(int column, engine::Units units = engine::Units::Imperial);

} // namespace trajectorywindow
