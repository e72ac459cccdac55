#include "picturebox.h"

#include "twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <charconv>
#include <cmath>

namespace toolkit {

namespace {

template <class T> QString shortestPlain(T value)
{
    if (!std::isfinite(value))
        return QString::number(static_cast<double>(value));
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

template <class T> QString numberWithBlanks(T value)
{
    const QString digits = shortestPlain(value);
    return (digits.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + digits +
           QLatin1Char(' ');
}

// Thin axis-parallel lines sit on pixel centres so grids stay crisp under antialiasing.
double snap(double device, double deviceWidth)
{
    const long w = std::lround(deviceWidth);
    return (w % 2 == 1) ? std::floor(device) + 0.5 : std::round(device);
}

} // namespace

PictureBox::PictureBox(QWidget* parent, bool border) : QFrame(parent)
{
    if (border) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    m_image = QImage(); // rendered again with the new ground
    update();
}

void PictureBox::cls()
{
    m_strokes.clear();
    m_image = QImage();
    m_current = QPointF(m_x1, m_y1);
    m_textPos = m_current;
    update();
}

void PictureBox::setScale(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = (x2 == x1) ? x1 + 1 : x2;
    m_y2 = (y2 == y1) ? y1 + 1 : y2;
    m_scaleSet = true;
}

void PictureBox::setDrawWidth(int pixels)
{
    m_drawWidth = std::max(1, pixels);
}

void PictureBox::setForeColor(const QColor& color)
{
    m_foreColor = color;
}

QPointF PictureBox::toPixels(double x, double y) const
{
    const QRect area = drawingArea();
    if (!m_scaleSet) // twips, like a box whose scale was never set
        return {pixelsToTwipsX(1) > 0 ? x / pixelsToTwipsX(1) : x,
                pixelsToTwipsY(1) > 0 ? y / pixelsToTwipsY(1) : y};
    return {(x - m_x1) / (m_x2 - m_x1) * area.width(), (y - m_y1) / (m_y2 - m_y1) * area.height()};
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> color)
{
    add({Stroke::Line,
         toPixels(x1, y1),
         toPixels(x2, y2),
         color.value_or(m_foreColor),
         m_drawWidth,
         {},
         {},
         {},
         Qt::SolidLine});
    m_current = QPointF(x2, y2);
}

void PictureBox::pset(double x, double y, std::optional<QColor> color)
{
    const QPointF p = toPixels(x, y);
    add({Stroke::Point, p, p, color.value_or(m_foreColor), m_drawWidth, {}, {}, {}, Qt::SolidLine});
    m_current = QPointF(x, y);
}

void PictureBox::lineTo(double x, double y)
{
    line(m_current.x(), m_current.y(), x, y);
}

void PictureBox::polyline(const QList<QPointF>& points, Qt::PenStyle style)
{
    if (points.isEmpty())
        return;
    QList<QPointF> pixels;
    pixels.reserve(points.size());
    for (const QPointF& p : points)
        pixels.append(toPixels(p.x(), p.y()));
    add({Stroke::Polyline, pixels.front(), pixels.back(), m_foreColor, m_drawWidth, {}, {}, pixels, style});
    m_current = points.back();
}

void PictureBox::setTextPosition(double x, double y)
{
    m_textPos = QPointF(x, y);
}

void PictureBox::print(const QString& text)
{
    const QPointF p = toPixels(m_textPos.x(), m_textPos.y());
    add({Stroke::Text, p, p, m_foreColor, m_drawWidth, text, font(), {}, Qt::SolidLine});
}

void PictureBox::printNumber(double value)
{
    print(numberText(value));
}

void PictureBox::printNumber(float value)
{
    print(numberText(value));
}

QString PictureBox::numberText(double value)
{
    return numberWithBlanks(value);
}

QString PictureBox::numberText(float value)
{
    return numberWithBlanks(value);
}

void PictureBox::placeChildTwips(QWidget* child, int left, int top, int width, int height) const
{
    const QRect r = twipsRect(left, top, width, height);
    child->setGeometry(r.translated(drawingArea().topLeft()));
}

void PictureBox::setPicture(std::optional<Picture> picture)
{
    m_picture = std::move(picture);
    update();
}

void PictureBox::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = drawingArea().size();
    const QSize device(std::max(1, qRound(logical.width() * ratio)),
                       std::max(1, qRound(logical.height() * ratio)));
    if (!m_image.isNull() && m_image.size() == device && m_image.devicePixelRatio() == ratio)
        return;
    m_image = QImage(device, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(m_backColor);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Stroke& s : std::as_const(m_strokes))
        render(painter, s);
}

void PictureBox::render(QPainter& painter, const Stroke& s) const
{
    const qreal ratio = m_image.devicePixelRatio();
    switch (s.kind) {
    case Stroke::Line: {
        QPointF a = s.a, b = s.b;
        const double deviceWidth = s.width * ratio;
        if (a.y() == b.y()) {
            const double y = snap(a.y() * ratio, deviceWidth) / ratio;
            a.setY(y);
            b.setY(y);
        }
        if (a.x() == b.x()) {
            const double x = snap(a.x() * ratio, deviceWidth) / ratio;
            a.setX(x);
            b.setX(x);
        }
        // Round caps: a line drawn as many short pieces shows no seams at the joints.
        painter.setPen(QPen(s.color, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(a, b);
        break;
    }
    case Stroke::Point: {
        const double x = std::floor(s.a.x() * ratio) / ratio;
        const double y = std::floor(s.a.y() * ratio) / ratio;
        painter.fillRect(QRectF(x, y, s.width, s.width), s.color);
        break;
    }
    case Stroke::Polyline:
        painter.setPen(QPen(s.color, s.width, s.style, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(s.points.constData(), int(s.points.size()));
        break;
    case Stroke::Text: {
        painter.setFont(s.font);
        painter.setPen(s.color);
        const QFontMetricsF metrics(s.font, &m_image);
        painter.drawText(QPointF(s.a.x(), s.a.y() + metrics.ascent()), s.text);
        break;
    }
    }
}

void PictureBox::add(Stroke stroke)
{
    ensureImage();
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        render(painter, stroke);
    }
    m_strokes.append(std::move(stroke));
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event); // the border
    ensureImage();
    QPainter painter(this);
    const QRect area = drawingArea();
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), m_image);
    if (m_picture && !m_picture->image.isNull() && m_strokes.isEmpty())
        painter.drawImage(area.topLeft(), m_picture->image);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_image = QImage(); // rendered again at the new size on the next paint or stroke
}

void PictureBox::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        update();
}

LineShape::LineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setBorderColor(const QColor& color)
{
    m_color = color;
    update();
}

void LineShape::setPenStyle(Qt::PenStyle style)
{
    m_style = style;
    update();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_style == Qt::SolidLine) {
        painter.fillRect(QRect(0, (height() - 1) / 2, width(), 1), m_color);
        return;
    }
    const double y = (height() - 1) / 2 + 0.5;
    painter.setPen(QPen(m_color, 1, m_style, Qt::FlatCap));
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}

} // namespace toolkit
