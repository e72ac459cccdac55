#pragma once
// The data-bound grid of the bullet windows: columns from a constant table (field, header, width in
// twips), record selectors, a row written when the user leaves it, Delete on selected rows, and a
// hint drawn in an empty grid saying how to add a row.
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <vector>

namespace bulletdata {

class SqlGridModel;

struct GridColumn {
    const char* field;
    const char* header; // nullptr: the field's name
    int widthTwips;
};

// The columns' fields, left to right.
QStringList fieldsOf(const std::vector<GridColumn>& columns);

class GridView : public QTableView {
    Q_OBJECT
public:
    // `headerLines`: the height of the column headers in lines of text (they wrap within it).
    GridView(SqlGridModel* model, const std::vector<GridColumn>& columns, int headerLines,
             QWidget* parent = nullptr);

    SqlGridModel* gridModel() const { return m_model; }

    // The grid's current data row, or -1 (no row, or the new-row line).
    int currentDataRow() const;
    // Closes an open cell editor keeping its text, then writes the current row.
    // False when the file refused it (the model has said so through writeRefused).
    bool commitPending();
    // Makes the first row current (after a new row source), or none when the grid is empty.
    void selectFirstRow();

    // Text drawn over an empty grid.
    void setEmptyHint(const QString& hint);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void currentRowMoved(const QModelIndex& current, const QModelIndex& previous);

    SqlGridModel* m_model;
    QString m_emptyHint;
    bool m_returning = false;
};

// Column headers `lines` lines high, whose text wraps within them.
class WrappingHeader : public QHeaderView {
    Q_OBJECT
public:
    WrappingHeader(int lines, QWidget* parent);
    QSize sizeHint() const override;

private:
    int m_lines;
};

} // namespace bulletdata
