#include "resultgrid.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

namespace trajectorywindow {

namespace {

constexpr int dataRowHeight = 240;

// The model a result grid is waiting for, with what sizes its rows: both need the grid's font
// measured, which a grid that is never shown can do without.
class PendingModel : public QObject {
public:
    PendingModel(QTableView* grid, QAbstractItemModel* model) : QObject(grid), m_grid(grid), m_model(model)
    {
        grid->installEventFilter(this);
    }

    void attach()
    {
        if (m_attached)
            return;
        m_attached = true;
        m_grid->removeEventFilter(this);
        m_grid->setModel(m_model);
        m_grid->verticalHeader()->setDefaultSectionSize(toolkit::twipsToPixelsY(dataRowHeight));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid && event->type() == QEvent::Show)
            attach();
        return false;
    }

private:
    QTableView* m_grid;
    QPointer<QAbstractItemModel> m_model;
    bool m_attached = false;
};

} // namespace

void ResultCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    constexpr QStyle::State styled = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    if ((opt.state & styled) || opt.features != QStyleOptionViewItem::HasDisplay ||
        opt.backgroundBrush.style() != Qt::NoBrush || opt.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style's CE_ItemViewItem for a plain cell: no background, the text in the palette's Text
    // colour, inside the focus frame's margins, aligned as a one-line layout of the cell's width.
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid())
        return;
    if (line.naturalTextWidth() > textRect.width()) { // elided: the style's way
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QRect laidOut = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                              layout.boundingRect().size().toSize(), textRect);
    const QPen before = painter->pen();
    painter->setPen(opt.palette.color(group, QPalette::Text));
    line.draw(painter, laidOut.topLeft());
    painter->setPen(before);
}

void setUpResultGrid(QTableView* grid, QAbstractItemModel* model, const QFont& font)
{
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrow keys move within the grid; Tab goes on to the next control.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setItemDelegate(new ResultCellDelegate(grid));
    auto* pending = new PendingModel(grid, model);
    if (grid->isVisible())
        pending->attach();
}

void attachResultModels(QWidget* window)
{
    for (QObject* child : window->findChildren<QObject*>())
        if (auto* pending = dynamic_cast<PendingModel*>(child))
            pending->attach();
}

} // namespace trajectorywindow
