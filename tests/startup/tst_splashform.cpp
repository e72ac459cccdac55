// The start-up window: its picture and version, the order in which start-up makes and shows the
// windows, and the same window as About from every window that has a Help menu.
#include "standins.h"

#include "korvane/version.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"
#include "trajectory_window/splashform.h"

#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

using startuptest::log;
using trajectorywindow::SplashForm;

class TestSplashForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void versionTextFromTheBuild();
    void pictureAndPlaces();
    void pictureIsThePngAsQtReadsIt();
    void onlyStoredRowsAreCopied_data();
    void onlyStoredRowsAreCopied();
    void startUpMakesTheWindowsInOrder();
    void startUpWithTheProgramsWindows();
    void userCannotPutItAwayWhileStarting();
    void aboutFromEachWindow_data();
    void aboutFromEachWindow();
    void clickOrEscapePutsAboutAway_data();
    void clickOrEscapePutsAboutAway();

private:
    SplashForm* startProgram();
    QTemporaryDir m_folder;
    toolkit::MessageRecorder* m_messages = nullptr;
};

void TestSplashForm::initTestCase()
{
    QVERIFY(m_folder.isValid());
    startuptest::useProgramFolder(m_folder.path());
    // Form1 ends the run when closed; a test must go on.
    toolkit::setExitHandler([](int) {});
}

void TestSplashForm::cleanup()
{
    toolkit::resetWindows();
    log().clear();
    delete m_messages;
    m_messages = nullptr;
}

SplashForm* TestSplashForm::startProgram()
{
    m_messages = new toolkit::MessageRecorder;
    startuptest::registerProgramWindows();
    return qobject_cast<SplashForm*>(toolkit::window(QStringLiteral("SplashForm")));
}

void TestSplashForm::versionTextFromTheBuild()
{
    const QString expected = QStringLiteral("Ver %1.%2.%3")
                                 .arg(korvane::versionMajor)
                                 .arg(korvane::versionMinor)
                                 .arg(korvane::versionRevision);
    QCOMPARE(trajectorywindow::versionText(), expected);
    // Plain decimal numbers: no leading zeros, no blanks.
    QVERIFY(QRegularExpression(QStringLiteral("^Ver (0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                .match(expected)
                .hasMatch());

    SplashForm* splash = startProgram();
    QVERIFY(splash);
    QLineEdit* txtVer = splash->findChild<QLineEdit*>(QStringLiteral("txtVer"));
    QVERIFY(txtVer);
    QCOMPARE(txtVer->text(), expected);
    QVERIFY(txtVer->isReadOnly());
    QVERIFY(!txtVer->hasFrame());
    QCOMPARE(txtVer->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(txtVer->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(txtVer->palette().color(QPalette::Text), QColor(0, 0, 255));
}

void TestSplashForm::pictureAndPlaces()
{
    SplashForm splash;
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowTitle().isEmpty());
    QCOMPARE(splash.size(), toolkit::twipsSize(6315, 3705));

    QLabel* image = splash.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    QCOMPARE(image->geometry(), toolkit::twipsRect(0, 0, 6330, 3720));
    QCOMPARE(image->frameShape(), QFrame::Box);
    const QImage picture = image->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(420, 246));
    // 24 bits a pixel: 8-bit samples of colour type 2 (RGB, no alpha) in the PNG header.
    QFile png(QStringLiteral(":/korvane/splash.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray header = png.read(26);
    QCOMPARE(int(header.at(24)), 8);
    QCOMPARE(int(header.at(25)), 2);

    QLineEdit* txtVer = splash.findChild<QLineEdit*>(QStringLiteral("txtVer"));
    QCOMPARE(txtVer->geometry(), toolkit::twipsRect(2640, 720, 1215, 285));
    // In front of the picture: later in the stacking order.
    QVERIFY(splash.children().indexOf(txtVer) > splash.children().indexOf(image));
}

void TestSplashForm::pictureIsThePngAsQtReadsIt()
{
    SplashForm splash;
    const QImage shown = splash.Image1()->pixmap().toImage();
    const QImage decoded = QPixmap(QStringLiteral(":/korvane/splash.png")).toImage();
    QCOMPARE(shown.format(), decoded.format());
    QCOMPARE(shown.dotsPerMeterX(), decoded.dotsPerMeterX());
    QVERIFY(shown == decoded);
}

// The start-up picture's rows are copied out of the file only where the file holds them as they
// are shown; anything else is left to Qt's reader.
void TestSplashForm::onlyStoredRowsAreCopied_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("copied");
    QFile file(QStringLiteral(":/korvane/splash.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QTest::newRow("the start-up picture") << stored << true;

    QByteArray compressed;
    QBuffer buffer(&compressed);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(QImage::fromData(stored, "PNG").save(&buffer, "PNG"));
    QTest::newRow("the same picture as Qt writes it") << compressed << false;

    // The first row's filter byte follows the zlib header and the first block's header.
    QByteArray filtered = stored;
    filtered[stored.indexOf("IDAT") + 4 + 2 + 5] = 1;
    QTest::newRow("a row filtered") << filtered << false;

    QByteArray gamma = stored;
    gamma.insert(8 + 25, QByteArray("\0\0\0\4gAMA\0\0\xb1\x8f\0\0\0\0", 16)); // after IHDR
    QTest::newRow("with a gamma chunk") << gamma << false;

    QByteArray taller = stored;
    taller[8 + 8 + 7] = char(taller[8 + 8 + 7] + 1); // the height's last byte
    QTest::newRow("a row short") << taller << false;
    QTest::newRow("cut short") << stored.left(stored.size() / 2) << false;
    QTest::newRow("not a PNG") << QByteArray("GIF89a") << false;
}

void TestSplashForm::onlyStoredRowsAreCopied()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, copied);
    const QImage image = trajectorywindow::storedPngImage(png);
    QCOMPARE(!image.isNull(), copied);
    if (!copied)
        return;
    const QImage decoded = QImage::fromData(png, "PNG");
    QCOMPARE(image.format(), decoded.format());
    QCOMPARE(image.dotsPerMeterX(), decoded.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterY(), decoded.dotsPerMeterY());
    QVERIFY(image == decoded);
}

void TestSplashForm::startUpMakesTheWindowsInOrder()
{
    m_messages = new toolkit::MessageRecorder;
    startuptest::registerStandIn(QStringLiteral("FindCoeff"), 8);
    startuptest::registerStandIn(QStringLiteral("frmBallCoef"), 4);
    startuptest::registerStandIn(QStringLiteral("Form1"), std::nullopt);
    for (const char* name : {"frmLoads", "frmCommAmmo", "frmGraph"})
        startuptest::registerStandIn(QString::fromLatin1(name), std::nullopt);
    trajectorywindow::registerSplash();

    QWidget* splash = toolkit::window(QStringLiteral("SplashForm"));
    QVERIFY(splash);
    const QStringList expected = {
        QStringLiteral("made FindCoeff; visible: SplashForm"),
        QStringLiteral("made frmBallCoef; visible: SplashForm"),
        QStringLiteral("made Form1; visible: SplashForm"),
        QStringLiteral("shown Form1; visible: Form1,SplashForm"),
    };
    QCOMPARE(log(), expected);
    QCOMPARE(startuptest::visibleWindows(), QStringLiteral("Form1"));
    // Made on first use only.
    for (const char* name : {"frmLoads", "frmCommAmmo", "frmGraph"})
        QVERIFY2(!toolkit::existingWindow(QString::fromLatin1(name)), name);
    QVERIFY(!splash->isModal());
}

void TestSplashForm::startUpWithTheProgramsWindows()
{
    QWidget* splash = startProgram();
    QVERIFY(splash);
    QWidget* form1 = toolkit::existingWindow(QStringLiteral("Form1"));
    QWidget* findCoeff = toolkit::existingWindow(QStringLiteral("FindCoeff"));
    QWidget* ballCoef = toolkit::existingWindow(QStringLiteral("frmBallCoef"));
    QVERIFY(form1 && findCoeff && ballCoef);
    QVERIFY(form1->isVisible());
    QVERIFY(!findCoeff->isVisible());
    QVERIFY(!ballCoef->isVisible());
    QVERIFY(!splash->isVisible());
    for (const char* name : {"frmLoads", "frmCommAmmo", "frmGraph"})
        QVERIFY2(!toolkit::existingWindow(QString::fromLatin1(name)), name);
    // The main window's load has named the help file beside the program.
    QCOMPARE(toolkit::helpFile(), m_folder.path() + QStringLiteral("/Tavrin.hlp"));
}

void TestSplashForm::userCannotPutItAwayWhileStarting()
{
    m_messages = new toolkit::MessageRecorder;
    // A click and an Escape arrive while the lookup window loads.
    toolkit::registerWindow(QStringLiteral("FindCoeff"), [] {
        SplashForm* splash = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SplashForm*>(w))
                splash = s;
        QTest::mouseClick(splash, Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Escape);
        log() << QStringLiteral("after click and Escape; visible: %1").arg(startuptest::visibleWindows());
        return new startuptest::StandIn(QStringLiteral("FindCoeff"), 8);
    });
    startuptest::registerStandIn(QStringLiteral("Form1"), std::nullopt);
    trajectorywindow::registerSplash();
    toolkit::window(QStringLiteral("SplashForm"));
    QCOMPARE(log().value(0), QStringLiteral("after click and Escape; visible: SplashForm"));
}

void TestSplashForm::aboutFromEachWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("coefficient window") << QStringLiteral("frmBallCoef");
    QTest::newRow("lookup window") << QStringLiteral("FindCoeff");
    QTest::newRow("loads window") << QStringLiteral("frmLoads");
    QTest::newRow("commercial ammunition window") << QStringLiteral("frmCommAmmo");
}

void TestSplashForm::aboutFromEachWindow()
{
    QFETCH(QString, window);
    SplashForm* splash = startProgram();
    QVERIFY(splash);
    QWidget* findCoeff = toolkit::existingWindow(QStringLiteral("FindCoeff"));
    QWidget* behind = toolkit::window(window);
    QVERIFY(behind);
    toolkit::showWindow(behind);
    QVERIFY(QTest::qWaitForWindowExposed(behind));

    QAction* about = behind->findChild<QAction*>(QStringLiteral("mnuHelpAbout"));
    QVERIFY(about);
    QCOMPARE(about->text(), QStringLiteral("About"));
    about->trigger();

    QVERIFY(splash->isVisible());
    QCOMPARE(toolkit::existingWindow(QStringLiteral("SplashForm")), splash);
    QCOMPARE(splash->txtVer()->text(), trajectorywindow::versionText());
    // Not modal: the window behind stays usable, and start-up did not run again.
    QVERIFY(!splash->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(behind->isVisible());
    QVERIFY(behind->isEnabled());
    QCOMPARE(toolkit::existingWindow(QStringLiteral("FindCoeff")), findCoeff);
    QVERIFY(m_messages->messages().isEmpty());
}

void TestSplashForm::clickOrEscapePutsAboutAway_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::newRow("click on the picture") << true << QStringLiteral("Image1") << 0;
    QTest::newRow("click on the version") << true << QStringLiteral("txtVer") << 0;
    QTest::newRow("Escape") << false << QString() << int(Qt::Key_Escape);
    QTest::newRow("Enter") << false << QString() << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << false << QString() << int(Qt::Key_Enter);
}

void TestSplashForm::clickOrEscapePutsAboutAway()
{
    QFETCH(bool, byClick);
    QFETCH(QString, where);
    QFETCH(int, key);
    SplashForm* splash = startProgram();
    QWidget* form1 = toolkit::existingWindow(QStringLiteral("Form1"));
    form1->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    QVERIFY(splash->isVisible());
    if (byClick) {
        QWidget* part = splash->findChild<QWidget*>(where);
        QTest::mouseClick(splash, Qt::LeftButton, {}, part->geometry().center());
    } else {
        QTest::keyClick(splash, Qt::Key(key));
    }
    QVERIFY(!splash->isVisible());
    QVERIFY(form1->isVisible());
    // And it comes back as often as asked.
    form1->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    QVERIFY(splash->isVisible());
}

QTEST_MAIN(TestSplashForm)
#include "tst_splashform.moc"
