// Draws Korvane's pictures: the start-up picture (splash.png, 420 x 246, 24 bits), the program
// icon at three sizes and the rifle file's icon at the same sizes, from its SVG. Run by hand after a change,
// then commit the PNGs. The start-up picture is stored unfiltered and uncompressed (its resource is not
// compressed either): it is read at every start, and copying its rows out is quicker than inflating them.
//   cmake --build <build> --target korvane_draw_pictures && <build>/bin/korvane_draw_pictures data
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The bullet's path over the range, in picture pixels: leaves the muzzle below the sight line,
// rises through it, and drops back onto it at the target.
QPointF pathPoint(double x)
{
    const double muzzleX = 104, targetX = 384;
    const double t = (x - muzzleX) / (targetX - muzzleX);
    const double sightY = 171.0 - 2.0 * t; // the line of sight, slightly downhill in the picture
    const double rise = 110.0 * t * (1.0 - t) - 7.0 * (1.0 - t); // below at the muzzle, above mid-range
    return {x, sightY - rise};
}

void drawTarget(QPainter& p, QPointF centre, double r)
{
    const QColor rings[] = {QColor(250, 250, 245), QColor(30, 30, 30), QColor(250, 250, 245),
                            QColor(200, 30, 30)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(rings[i]);
        const double ri = r * (1.0 - i * 0.24);
        p.drawEllipse(centre, ri, ri);
    }
}

QImage drawSplash()
{
    QImage img(420, 246, QImage::Format_RGB888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 172);
    sky.setColorAt(0.0, QColor(16, 40, 84));
    sky.setColorAt(0.62, QColor(86, 134, 190));
    sky.setColorAt(1.0, QColor(222, 233, 240));
    p.fillRect(0, 0, 420, 176, sky);

    // Far hills, then near ones.
    QPainterPath far;
    far.moveTo(0, 168);
    for (int x = 0; x <= 420; x += 6)
        far.lineTo(x, 160 - 9 * std::sin(x / 47.0) - 5 * std::sin(x / 13.0 + 1.0));
    far.lineTo(420, 190);
    far.lineTo(0, 190);
    p.fillPath(far, QColor(104, 128, 136));
    QPainterPath near;
    near.moveTo(0, 176);
    for (int x = 0; x <= 420; x += 6)
        near.lineTo(x, 171 - 6 * std::sin(x / 71.0 + 2.0));
    near.lineTo(420, 200);
    near.lineTo(0, 200);
    p.fillPath(near, QColor(72, 104, 70));

    QLinearGradient grass(0, 178, 0, 246);
    grass.setColorAt(0.0, QColor(104, 142, 62));
    grass.setColorAt(1.0, QColor(52, 84, 34));
    p.fillRect(QRectF(0, 180, 420, 66), grass);
    // The mown lane towards the target.
    QPainterPath lane;
    lane.moveTo(0, 236);
    lane.lineTo(372, 196);
    lane.lineTo(400, 196);
    lane.lineTo(120, 246);
    lane.lineTo(0, 246);
    p.fillPath(lane, QColor(132, 166, 84, 150));

    // Distance posts with their yards.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(9);
    small.setBold(true);
    p.setFont(small);
    const struct {
        double x;
        const char* yards;
    } posts[] = {{174, "100"}, {244, "200"}, {314, "300"}};
    for (const auto& post : posts) {
        p.fillRect(QRectF(post.x - 1.5, 186, 3, 14), QColor(245, 245, 235));
        p.fillRect(QRectF(post.x - 9, 200, 18, 10), QColor(245, 245, 235));
        p.setPen(QColor(40, 50, 40));
        p.drawText(QRectF(post.x - 9, 200, 18, 10), Qt::AlignCenter, QString::fromLatin1(post.yards));
    }

    // Target on its stand.
    p.setPen(QPen(QColor(92, 64, 40), 3));
    p.drawLine(QPointF(378, 180), QPointF(374, 200));
    p.drawLine(QPointF(392, 180), QPointF(396, 200));
    p.fillRect(QRectF(366, 150, 38, 36), QColor(214, 196, 150));
    drawTarget(p, QPointF(385, 169), 15);

    // Bench and rifle.
    p.fillRect(QRectF(12, 190, 74, 7), QColor(110, 76, 44));
    p.fillRect(QRectF(18, 197, 5, 22), QColor(90, 62, 36));
    p.fillRect(QRectF(74, 197, 5, 22), QColor(90, 62, 36));
    QPainterPath stock;
    stock.moveTo(14, 178);
    stock.lineTo(30, 176);
    stock.lineTo(52, 180);
    stock.lineTo(70, 180);
    stock.lineTo(72, 185);
    stock.lineTo(46, 186);
    stock.lineTo(34, 190);
    stock.lineTo(14, 190);
    stock.closeSubpath();
    p.fillPath(stock, QColor(132, 84, 44));
    p.fillRect(QRectF(50, 177, 56, 3.5), QColor(40, 42, 46)); // barrel
    p.fillRect(QRectF(44, 170, 30, 4), QColor(28, 30, 34));   // scope
    p.fillRect(QRectF(42, 169, 4, 6), QColor(28, 30, 34));
    p.fillRect(QRectF(72, 169, 4, 6), QColor(28, 30, 34));
    p.fillRect(QRectF(52, 174, 3, 3), QColor(28, 30, 34));
    p.fillRect(QRectF(64, 174, 3, 3), QColor(28, 30, 34));

    // The line of sight, dashed, from the scope to the bull.
    QPen sight(QColor(255, 255, 255, 190), 1.2, Qt::DashLine);
    p.setPen(sight);
    p.drawLine(QPointF(76, 171.6), QPointF(385, 169));

    // The bullet's path, with the bullet shown at equal times: the marks close up as it slows.
    QPainterPath path;
    p.setBrush(Qt::NoBrush);
    path.moveTo(pathPoint(106));
    for (double x = 108; x <= 384; x += 2)
        path.lineTo(pathPoint(x));
    p.setPen(QPen(QColor(255, 190, 60, 90), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 214, 90), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    double x = 106, step = 34;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 200));
    while (x < 370) {
        p.drawEllipse(pathPoint(x), 2.2, 2.2);
        x += step;
        step *= 0.9;
    }

    // Name and line, around the place the version box takes (176..257, 48..67).
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRectF(2, 4, 430, 42), Qt::AlignCenter, QStringLiteral("Korvane"));
    p.setPen(QColor(250, 250, 255));
    p.drawText(QRectF(0, 2, 430, 42), Qt::AlignCenter, QStringLiteral("Korvane"));

    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(12);
    line.setItalic(true);
    p.setFont(line);
    p.setPen(QColor(232, 240, 250));
    p.drawText(QRectF(0, 74, 432, 18), Qt::AlignCenter,
               QStringLiteral("External ballistics for rifle shooters"));

    // Height ticks down the left edge, as on a trajectory chart.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int y = 100; y <= 170; y += 10)
        p.drawLine(QPointF(6, y), QPointF(y % 20 == 0 ? 16 : 12, y));
    p.end();
    return img;
}

// The icon, drawn on a 256 grid and scaled: a bullet's arc over a night-blue tile into a target.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0.0, QColor(30, 70, 130));
    tile.setColorAt(1.0, QColor(12, 30, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    QPainterPath tileShape;
    tileShape.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.save();
    p.setClipPath(tileShape);
    p.fillRect(QRectF(8, 196, 240, 52), QColor(62, 110, 50));
    p.restore();

    drawTarget(p, QPointF(196, 148), 36);

    QPainterPath arc;
    arc.moveTo(34, 170);
    arc.quadTo(104, 40, 196, 148);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 70, 110), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(255, 222, 110), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 156), QPointF(196, 148));
    p.end();
    return img;
}

void appendBigEndian(QByteArray& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

std::uint32_t crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char b : bytes)
        c = table[(c ^ std::uint8_t(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    appendBigEndian(png, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png += typed;
    appendBigEndian(png, crc32(typed));
}

// A 24-bit PNG whose rows are unfiltered and whose zlib stream holds stored blocks only.
QByteArray storedPng(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    for (int y = 0; y < img.height(); ++y) {
        rows.append('\0'); // filter: none
        rows.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 3);
    }
    QByteArray zlib("\x78\x01", 2);
    std::uint32_t a = 1, b = 0;
    for (const char c : rows) {
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    for (qsizetype at = 0; at < rows.size(); at += 65535) {
        const auto length = std::uint16_t(std::min<qsizetype>(65535, rows.size() - at));
        zlib.append(char(at + length == rows.size() ? 1 : 0));
        for (const std::uint16_t v : {length, std::uint16_t(~length)}) {
            zlib.append(char(v & 0xff));
            zlib.append(char(v >> 8));
        }
        zlib.append(rows.mid(at, length));
    }
    appendBigEndian(zlib, (b << 16) | a);

    QByteArray header;
    appendBigEndian(header, std::uint32_t(img.width()));
    appendBigEndian(header, std::uint32_t(img.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits a sample, RGB, not interlaced
    QByteArray density;
    appendBigEndian(density, std::uint32_t(img.dotsPerMeterX()));
    appendBigEndian(density, std::uint32_t(img.dotsPerMeterY()));
    density.append('\x01'); // per metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", density);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

bool written(bool ok, const QString& path)
{
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool save(const QImage& img, const QString& path)
{
    return written(img.save(path), path);
}

// The picture an SVG draws, at `size` pixels square.
QImage rendered(const QString& svg, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPainter p(&img);
    renderer.render(&p);
    return img;
}

bool saveStored(const QImage& img, const QString& path)
{
    QFile file(path);
    const QByteArray png = storedPng(img);
    return written(file.open(QIODevice::WriteOnly) && file.write(png) == png.size(), path);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir data(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data"));
    bool ok = saveStored(drawSplash(), data.filePath(QStringLiteral("splash/splash.png")));
    for (int size : {48, 128, 256})
        ok = save(drawIcon(size), data.filePath(QStringLiteral("icons/korvane-%1.png").arg(size))) && ok;
    const QString rifleIcon = QStringLiteral("icons/application-x-korvane-rifle");
    for (int size : {48, 128, 256})
        ok = save(rendered(data.filePath(rifleIcon + QStringLiteral(".svg")), size),
                  data.filePath(rifleIcon + QStringLiteral("-%1.png").arg(size))) &&
             ok;
    return ok ? 0 : 1;
}
