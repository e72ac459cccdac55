#pragma once
// The result grids' header rows, drawn by hand: the style's own header would break "ft/sec" and
// "ft-lb" in two, and has no band over a group of columns.
#include <QHeaderView>

namespace trajectorywindow {

// Draws each section's frame as the style does, without its text.
class ResultHeader : public QHeaderView {
public:
    explicit ResultHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintFrame(QPainter* painter, const QRect& rect, int logicalIndex) const;
};

// GridMain's header: texts break at blanks only, centred.
class GridHeader : public ResultHeader {
public:
    using ResultHeader::ResultHeader;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// The range card's header: each unit in its section's lower half, each group ("Come-up",
// "Wind hold") once across the upper halves of its columns.
class CardHeader : public ResultHeader {
public:
    using ResultHeader::ResultHeader;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trajectorywindow
