#include "resultgrid.h"

#include <QPointer>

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
