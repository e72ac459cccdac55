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
#include <QWindow>

// The picture lives in a static library, whose resources must be pulled in by name, from outside
// any namespace.
static void initSplashResource()
{
    Q_INIT_RESOURCE(splash);
}

namespace trajectorywindow {

namespace {

// Places and sizes in twips.
constexpr int innerWidth = 6315;
constexpr int innerHeight = 3705;
constexpr QRect image1Place(0, 0, 6330, 3720);
constexpr QRect txtVerPlace(2640, 720, 1215, 285);

const QColor versionBack(0, 255, 255);
const QColor versionText_(0, 0, 255);

} // namespace

QString versionText()
{
    return QStringLiteral("Ver %1.%2.%3")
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
    m_Image1->setPixmap(QPixmap(QStringLiteral(":/korvane/splash.png")));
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
}

void SplashForm::letEventsRun()
{
    QCoreApplication::processEvents();
}

void SplashForm::waitUntilDrawn()
{
    // A window manager maps the window a moment after show(); the picture should be on screen
    // before the slow part begins, but start-up must not hang on a screen that never answers.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    repaint();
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
