#include "splashform.h"

#include "korvane/version.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QResource>
#include <QWindow>

#include <climits>
#include <cstring>

// The picture lives in a static library, whose resources must be pulled in by name, from outside
// any namespace.
static void initSplashResource()
{
    Q_INIT_RESOURCE(splash);
}

namespace trajectorywindow {

namespace {

quint32 bigEndian(const uchar* at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | quint32(at[3]);
}

// Places and sizes in twips.
constexpr int innerWidth = 6315;
constexpr int innerHeight = 3705;
constexpr QRect image1Place(0, 0, 6330, 3720);
constexpr QRect txtVerPlace(2640, 720, 1215, 285);

const QColor versionBack(0, 255, 255);
const QColor versionText_(0, 0, 255);

} // namespace

QImage storedPngImage(const QByteArray& png)
{
    const auto* bytes = reinterpret_cast<const uchar*>(png.constData());
    const qsizetype size = png.size();
    if (size < 8 || png.left(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return {};
    quint32 width = 0, height = 0;
    quint32 dotsPerMeterX = 0, dotsPerMeterY = 0;
    QByteArray zlib;
    bool ended = false;
    for (qsizetype at = 8; !ended;) {
        if (at + 12 > size)
            return {};
        const quint32 length = bigEndian(bytes + at);
        const QByteArray type = png.mid(at + 4, 4);
        const uchar* data = bytes + at + 8;
        if (length > quint32(size - at - 12))
            return {};
        if (type == "IHDR") {
            // 8 bits a sample, RGB, deflate, the one filter method, not interlaced.
            if (at != 8 || length != 13 || data[8] != 8 || data[9] != 2 || data[10] || data[11] || data[12])
                return {};
            width = bigEndian(data);
            height = bigEndian(data + 4);
        } else if (type == "pHYs") {
            if (length != 9)
                return {};
            if (data[8] == 1) { // per metre; an aspect ratio alone says nothing of the size
                dotsPerMeterX = bigEndian(data);
                dotsPerMeterY = bigEndian(data + 4);
            }
        } else if (type == "IDAT") {
            zlib.append(reinterpret_cast<const char*>(data), length);
        } else if (type == "IEND") {
            ended = true;
        } else {
            return {}; // colour space, gamma, text: Qt's reader knows what to make of them
        }
        at += 12 + length;
    }
    // Anything larger than a start-up picture is left to Qt's reader and its limits.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 || dotsPerMeterX > INT_MAX ||
        dotsPerMeterY > INT_MAX)
        return {};

    // A zlib header without a dictionary, then stored blocks only, the last one marked.
    const auto* z = reinterpret_cast<const uchar*>(zlib.constData());
    const qsizetype zsize = zlib.size();
    if (zsize < 2 || (z[0] & 0x0f) != 8 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[1] & 0x20))
        return {};
    QByteArray rows;
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    rows.reserve(rowBytes * height);
    bool last = false;
    for (qsizetype at = 2; !last;) {
        if (at + 5 > zsize || (z[at] & 0x06) != 0)
            return {};
        last = z[at] & 1;
        const int length = z[at + 1] | z[at + 2] << 8;
        if ((z[at + 3] | z[at + 4] << 8) != (~length & 0xffff) || at + 5 + length > zsize)
            return {};
        rows.append(reinterpret_cast<const char*>(z + at + 5), length);
        at += 5 + length;
    }
    if (rows.size() != rowBytes * qsizetype(height))
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB888);
    for (int y = 0; y < int(height); ++y) {
        const char* row = rows.constData() + y * rowBytes;
        if (row[0] != 0) // a filtered row
            return {};
        std::memcpy(image.scanLine(y), row + 1, std::size_t(rowBytes - 1));
    }
    if (dotsPerMeterX > 0)
        image.setDotsPerMeterX(int(dotsPerMeterX));
    if (dotsPerMeterY > 0)
        image.setDotsPerMeterY(int(dotsPerMeterY));
    // As Qt's reader gives a 24-bit PNG.
    image.convertTo(QImage::Format_RGB32);
    return image;
}

QString versionText()
{
    return QCoreApplication::translate("trajectorywindow::SplashForm", "Ver %1.%2.%3")
        .arg(korvane::versionMajor)
        .arg(korvane::versionMinor)
        .arg(korvane::versionRevision);
}

SplashForm::SplashForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    initSplashResource();
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QString());
    setAccessibleName(tr("About Korvane"));
    // Putting it away after start-up must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(toolkit::twipsSize(innerWidth, innerHeight));

    m_Image1 = new QLabel(this);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_Image1->setLineWidth(1);
    m_Image1->setScaledContents(true);
    // Read at every start: its stored rows are copied rather than decoded.
    const QString picturePath = QStringLiteral(":/korvane/splash.png");
    const QImage picture = storedPngImage(QResource(picturePath).uncompressedData());
    m_Image1->setPixmap(picture.isNull() ? QPixmap(picturePath) : QPixmap::fromImage(picture));
    m_Image1->setAccessibleName(tr("Korvane: a rifle's bullet path over a range to a target"));
    toolkit::placeTwips(m_Image1, image1Place.x(), image1Place.y(), image1Place.width(),
                        image1Place.height());

    m_txtVer = new QLineEdit(this);
    m_txtVer->setObjectName(QStringLiteral("txtVer"));
    m_txtVer->setReadOnly(true);
    m_txtVer->setFrame(false);
    m_txtVer->setAlignment(Qt::AlignCenter);
    m_txtVer->setFocusPolicy(Qt::NoFocus);
    // A click on the version is a click on the window.
    m_txtVer->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = m_txtVer->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, versionBack);
        pal.setColor(group, QPalette::Text, versionText_);
    }
    m_txtVer->setPalette(pal);
    m_txtVer->setAccessibleName(tr("Version"));
    toolkit::placeTwips(m_txtVer, txtVerPlace.x(), txtVerPlace.y(), txtVerPlace.width(),
                        txtVerPlace.height());
    m_txtVer->raise();
}

void SplashForm::Form_Load()
{
    m_starting = true;
    toolkit::beginStartUp();
    toolkit::centreOnScreen(this);
    m_txtVer->setText(versionText());
    show();
    letEventsRun();
    waitUntilDrawn();

    // Each makes what is not seen yet when it is first shown or asked for.
    toolkit::prepareWindow(QStringLiteral("FindCoeff"));
    letEventsRun();
    toolkit::prepareWindow(QStringLiteral("frmBallCoef"));
    letEventsRun();
    QWidget* main = toolkit::prepareWindow(QStringLiteral("Form1"));
    if (main)
        toolkit::showWindow(main);
    hide();
    m_starting = false;
    // What the windows put off runs once the main window is on screen.
    toolkit::endStartUp(main);
}

void SplashForm::letEventsRun()
{
    QCoreApplication::processEvents();
}

void SplashForm::waitUntilDrawn()
{
    // A window manager maps the window a moment after show(); the picture should be on screen
    // before the slow part begins, but start-up must not hang on a screen that never answers.
    // The window is drawn as it is exposed, so once exposed it needs no second drawing.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void SplashForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_starting)
        hide();
}

void SplashForm::keyPressEvent(QKeyEvent* event)
{
    const bool closingKey =
        event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (closingKey && !m_starting) {
        event->accept();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void registerSplash()
{
    toolkit::registerWindow(QStringLiteral("SplashForm"), [] {
        auto* splash = new SplashForm;
        splash->Form_Load();
        return splash;
    });
}

} // namespace trajectorywindow
