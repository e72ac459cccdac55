#pragma once
// The picture box the graph draws on: a user scale (x1, y1)-(x2, y2), a pen (width and colour),
// lines, points, lines from the current position and text, all kept on a backing image so the
// drawing survives repaints, hiding, covering and high-DPI screens. Also the captured picture a
// box can hold, and the line shape used for legend samples.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace toolkit {

// A captured image with its size in HiMetric (1/100 mm), as a picture object reports it.
struct Picture {
    QImage image;
    QSizeF himetric;
    bool hasPalette = false; // true-colour surfaces never carry one
};

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool border = false);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }

    // --- Drawing; everything lands on the backing image ---------------------------------------
    void cls(); // clears to the background colour; the current position goes to the scale's origin
    // x1: left edge, y1: top edge, x2: right edge, y2: bottom edge, in the box's own units.
    // A zero extent is taken as one unit so nothing divides by zero.
    void setScale(double x1, double y1, double x2, double y2);
    void setDrawWidth(int pixels);
    int drawWidth() const { return m_drawWidth; }
    void setForeColor(const QColor& color);
    QColor foreColor() const { return m_foreColor; }

    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
    void pset(double x, double y, std::optional<QColor> color = std::nullopt); // becomes the current position
    void lineTo(double x, double y);                                           // from the current position
    // One stroke through every point, so a dash runs on across the joints; the last point becomes
    // the current position. No points draws nothing.
    void polyline(const QList<QPointF>& points, Qt::PenStyle style);
    QPointF currentPosition() const { return m_current; }

    void setTextPosition(double x, double y);
    void print(const QString& text); // top-left corner at the text position
    void printNumber(double value);  // " 12 ", "-3 "
    void printNumber(float value);   // single-precision values in their own shortest form
    static QString numberText(double value);
    static QString numberText(float value);

    // Where a point of the user scale lands, in the widget's logical pixels.
    QPointF toPixels(double x, double y) const;
    // The drawing as shown (device pixels at the screen's ratio).
    const QImage& image() const { return m_image; }
    // The drawing area inside the border, in logical pixels.
    QRect drawingArea() const { return contentsRect(); }

    // Places a child by twips measured from the drawing area's corner (inside the border).
    void placeChildTwips(QWidget* child, int left, int top, int width, int height) const;

    // --- A held picture ------------------------------------------------------------------------
    void setPicture(std::optional<Picture> picture);
    const std::optional<Picture>& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Everything drawn since the last clear, in logical pixels, so the image can be rendered
    // again at any size or pixel ratio.
    struct Stroke {
        enum Kind { Line, Point, Text, Polyline } kind;
        QPointF a, b;
        QColor color;
        int width = 1;
        QString text;
        QFont font;
        QList<QPointF> points; // a polyline's
        Qt::PenStyle style = Qt::SolidLine;
    };
    void ensureImage();
    void render(QPainter& painter, const Stroke& stroke) const;
    void add(Stroke stroke);

    QList<Stroke> m_strokes;
    QImage m_image;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_drawWidth = 1;
    double m_x1 = 0, m_y1 = 0, m_x2 = 1, m_y2 = 1;
    bool m_scaleSet = false;
    QPointF m_current;
    QPointF m_textPos;
    std::optional<Picture> m_picture;
};

// A straight line between two points of its parent, in one colour; the legend's sample lines.
class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent = nullptr);
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return m_color; }
    void setPenStyle(Qt::PenStyle style);
    Qt::PenStyle penStyle() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
    Qt::PenStyle m_style = Qt::SolidLine;
};

} // namespace toolkit
