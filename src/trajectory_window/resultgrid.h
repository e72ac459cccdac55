#pragma once
// The two result grids' shared set-up: read-only grids of computed rows whose columns keep their
// design widths, widen for a number that would not fit, and share out the room of a wider window.
#include "engine/output/columns.h"
#include "toolkit/twips.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace trajectorywindow {

// A result grid wider than its design gives the extra width to its columns, each in proportion
// to its own width, so the numbers spread over the grid rather than huddle at its left.
class ColumnSpreader : public QObject {
public:
    ColumnSpreader(QTableView* grid, int designWidth)
        : QObject(grid), m_grid(grid), m_designWidth(designWidth)
    {
        grid->viewport()->installEventFilter(this);
        // The grid's model may come after the widths (see setUpResultGrid): its columns take them.
        connect(grid->horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { spread(); });
    }

    // The widths the columns need at the design size.
    void setBaseWidths(std::vector<int> widths)
    {
        m_base = std::move(widths);
        spread();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            spread();
        return false;
    }

private:
    void spread()
    {
        const int extra = std::max(0, m_grid->width() - m_designWidth);
        long total = 0;
        for (int w : m_base)
            total += w;
        int given = 0;
        for (std::size_t c = 0; c < m_base.size(); ++c) {
            const int share = total > 0 ? int(long(extra) * m_base[c] / total) : 0;
            // The last column takes what rounding left, so the columns end at the grid's edge.
            const int width = c + 1 == m_base.size() ? m_base[c] + extra - given : m_base[c] + share;
            given += share;
            m_grid->setColumnWidth(int(c), width);
        }
    }

    QTableView* m_grid;
    int m_designWidth;
    std::vector<int> m_base;
};

// Draws a result grid's cells as the style does, its one line of text laid out once: the style
// lays each cell's text out twice (once to size it), which was half the cost of a Calculate.
// A selected or focused cell, or any but a plain one-line text that fits, is the style's own.
class ResultCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A grid that shows computed rows: read-only, fixed rows and columns, every number whole; its
// cells drawn by ResultCellDelegate.
// `model` is attached when the grid is first shown, or by attachResultModels: measuring the
// header and rows of a tab not opened yet would only lengthen start-up.
void setUpResultGrid(QTableView* grid, QAbstractItemModel* model, const QFont& font);
// Attaches the model of every result grid in `window` that has none yet.
void attachResultModels(QWidget* window);

// The columns' design widths (twips) in pixels.
inline std::vector<int> designWidths(std::span<const int> widthsTwips)
{
    std::vector<int> widths;
    for (const int twips : widthsTwips)
        widths.push_back(toolkit::twipsToPixelsX(twips));
    return widths;
}

// A column keeps its design width unless a number is wider (a muzzle velocity of a few ft/s
// drops millions of inches): a right-aligned number cut at its left edge reads as another
// number, so the column widens and the grid scrolls sideways.
// Only the rows `measured` names for each column are measured, their digits as the font's widest:
// the rows of the column's least and greatest numbers (engine::ExtremeRows) hold its widest text,
// so a 2001-row table fits its columns from a handful of texts and no number is ever cut.
template <typename CellText>
void widenColumnsToFit(QTableView* view, std::span<const int> designTwips,
                       std::span<const engine::ExtremeRows> measured, CellText cellText,
                       const QAbstractItemModel& model)
{
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    std::vector<int> widths;
    for (std::size_t c = 0; c < designTwips.size(); ++c) {
        QFont font = view->font();
        if (const QVariant f = model.index(0, int(c)).data(Qt::FontRole); f.isValid())
            font = f.value<QFont>().resolve(font);
        const QFontMetrics metrics(font);
        char widestDigit = '0';
        for (char d = '1'; d <= '9'; ++d) {
            if (metrics.horizontalAdvance(QLatin1Char(d)) >
                metrics.horizontalAdvance(QLatin1Char(widestDigit)))
                widestDigit = d;
        }
        int width = toolkit::twipsToPixelsX(designTwips[c]);
        for (const std::size_t r : c < measured.size() ? measured[c] : engine::ExtremeRows{}) {
            std::string shape = cellText(r, c);
            for (char& ch : shape) {
                if (ch >= '0' && ch <= '9')
                    ch = widestDigit;
            }
            width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(shape)) + margins);
        }
        widths.push_back(width);
    }
    for (QObject* child : view->children()) {
        if (auto* spreader = dynamic_cast<ColumnSpreader*>(child)) {
            spreader->setBaseWidths(std::move(widths));
            return;
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        view->setColumnWidth(int(c), widths[c]);
}

} // namespace trajectorywindow
