#pragma once
// The Range Card tab's grid: the card's rows, made and written out only for the cells shown.
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"
#include "engine/read/units.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

namespace trajectorywindow {

struct HeaderParts;

class RangeCardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The card of `table` (nullptr: none) with `click`, its rows made only as they are asked for;
    // without clicks (no valid click value) the two clicks columns stay empty. A metric card takes
    // `metric`'s distance texts and shows its come-up and wind hold in cm. The tables must outlive
    // the card or the next setSource. `units` names the columns of an empty card.
    // `extras`, when given, adds a column for each wind bracket and the lead, after the nine; a
    // bracket not flown yet is flown by `bracketPlan` when a cell, row or width first needs it
    // (bracketsFlown() then), so a Calculate with the card hidden flies none.
    void setSource(const engine::TrajectoryResult* table, const engine::ClickValue& click, bool withClicks,
                   const engine::MetricTable* metric = nullptr, engine::Units units = engine::Units::Imperial,
                   std::optional<engine::CardExtras> extras = std::nullopt,
                   std::optional<engine::CardRowPlan> bracketPlan = std::nullopt);
    // What the columns after the nine show (nullptr: none), the brackets flown.
    const engine::CardExtras* extras() const;
    // The same, the brackets as they are: enough for the headers and the assumptions.
    const engine::CardExtras* extrasAsRead() const { return m_extras ? &*m_extras : nullptr; }
    // Every row, made on first use.
    const std::vector<engine::RangeCardRow>& rows() const;
    // One row (0..rowCount() - 1), made alone.
    engine::RangeCardRow row(int row) const;
    // The rows of each column's least and greatest number, which hold its widest text.
    std::vector<engine::ExtremeRows> extremeRows() const;
    // The same for the nine columns alone, which need no bracket flown.
    std::vector<engine::ExtremeRows> plainExtremeRows() const;
    bool withClicks() const { return m_withClicks; }
    // The rows' table (nullptr: none).
    const engine::TrajectoryResult* table() const { return m_table; }
    engine::Units units() const { return m_units; }
    // The text a cell shows.
    QString cellText(int row, int column) const;
    std::string cellString(int row, int column) const;
    // The header's group and unit of a column, the extra ones too.
    struct HeaderParts headerParts(int column) const;
    // How many of the columns come after the nine, and the click's unit they are in.
    int extraColumnCount() const { return int(m_extraHeaders.size()); }
    engine::AngleUnit extraUnit() const { return m_click.unit; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The brackets were flown: the widths of their columns can be measured.
    void bracketsFlown();

private:
    // The nine columns of a row, which no bracket changes.
    engine::RangeCardRow plainRow(int row) const;

    const engine::TrajectoryResult* m_table = nullptr;
    const engine::MetricTable* m_metric = nullptr;
    engine::ClickValue m_click;
    int m_rowCount = 0;
    bool m_withClicks = true;
    engine::Units m_units = engine::Units::Imperial;
    mutable std::optional<engine::CardExtras> m_extras;
    std::optional<engine::CardRowPlan> m_bracketPlan;
    std::vector<std::string> m_extraHeaders;
    mutable std::optional<std::vector<engine::RangeCardRow>> m_rows;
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
// Any header text so split: "Wind 10 mph, MOA" is group "Wind 10 mph", unit "MOA".
HeaderParts headerPartsOf(const QString& text);

} // namespace trajectorywindow
