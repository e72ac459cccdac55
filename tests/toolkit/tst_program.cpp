// Windows by name (made once, on first use, their deferred parts when asked for), what start-up
// puts off until the main window is on screen, the exit hook and the busy pointer.
#include "toolkit/program.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryFile>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void windowIsMadeOnceOnFirstUse();
    void deferredPartsWaitForWindow();
    void unknownWindowIsNull();
    void putOffStepsWaitForTheFirstPicture_data();
    void putOffStepsWaitForTheFirstPicture();
    void exitGoesThroughTheHook();
    void busyPointerIsRestored();
    void overflowIconsDrawAsTheStyles_data();
    void overflowIconsDrawAsTheStyles();
    void programFolderHasNoTrailingSeparator();
    void dataFolderIsShareKorvaneWhenInstalled();
    void qtMessagesReachStandardErrorEscaped_data();
    void qtMessagesReachStandardErrorEscaped();
};

void TestProgram::cleanup()
{
    toolkit::resetWindows();
    toolkit::setExitHandler({});
}

void TestProgram::windowIsMadeOnceOnFirstUse()
{
    int made = 0;
    toolkit::registerWindow(QStringLiteral("frmTest"), [&made] {
        ++made;
        return new QWidget;
    });
    QCOMPARE(made, 0);
    QCOMPARE(toolkit::existingWindow(QStringLiteral("frmTest")), nullptr);
    QWidget* w = toolkit::window(QStringLiteral("frmTest"));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmTest"));
    QVERIFY(!w->isVisible());
    QCOMPARE(toolkit::window(QStringLiteral("frmTest")), w);
    QCOMPARE(made, 1);
}

namespace {
class Deferring : public QWidget, public toolkit::DeferredParts {
public:
    void makeParts() override { ++asked; }
    int asked = 0;
};
} // namespace

void TestProgram::deferredPartsWaitForWindow()
{
    int made = 0;
    toolkit::registerWindow(QStringLiteral("frmTest"), [&made] {
        ++made;
        return new Deferring;
    });
    auto* w = dynamic_cast<Deferring*>(toolkit::prepareWindow(QStringLiteral("frmTest")));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmTest"));
    QCOMPARE(w->asked, 0);
    QCOMPARE(toolkit::prepareWindow(QStringLiteral("frmTest")), w);
    QCOMPARE(toolkit::existingWindow(QStringLiteral("frmTest")), w);
    QCOMPARE(w->asked, 0);
    // Whoever asks for it by name gets it ready for use, start-up's window or a new one.
    QCOMPARE(toolkit::window(QStringLiteral("frmTest")), w);
    QCOMPARE(w->asked, 1);
    QCOMPARE(made, 1);
    toolkit::registerWindow(QStringLiteral("frmTest"), [] { return new Deferring; });
    auto* fresh = dynamic_cast<Deferring*>(toolkit::window(QStringLiteral("frmTest")));
    QVERIFY(fresh);
    QCOMPARE(fresh->asked, 1);
}

void TestProgram::unknownWindowIsNull()
{
    QCOMPARE(toolkit::window(QStringLiteral("frmNobody")), nullptr);
    QCOMPARE(toolkit::prepareWindow(QStringLiteral("frmNobody")), nullptr);
    toolkit::showWindow(nullptr); // harmless
}

void TestProgram::putOffStepsWaitForTheFirstPicture_data()
{
    QTest::addColumn<bool>("startingUp");
    QTest::addColumn<bool>("mainShown");
    QTest::addColumn<bool>("contextKept");
    QTest::addColumn<QStringList>("ran"); // when the step ran
    QTest::newRow("outside a start-up: at once") << false << true << true << QStringList{"at once"};
    QTest::newRow("main window shown: after its first paint")
        << true << true << true << QStringList{"painted"};
    QTest::newRow("no main window on show: as start-up ends")
        << true << false << true << QStringList{"ended"};
    QTest::newRow("its context deleted: dropped") << true << true << false << QStringList{};
}

void TestProgram::putOffStepsWaitForTheFirstPicture()
{
    QFETCH(bool, startingUp);
    QFETCH(bool, mainShown);
    QFETCH(bool, contextKept);
    QFETCH(QStringList, ran);
    QStringList seen;
    QString now = QStringLiteral("at once");
    auto* context = new QObject;
    if (startingUp)
        toolkit::beginStartUp();
    toolkit::afterStartUp(context, [&] { seen << now; });
    if (!contextKept)
        delete context;
    QWidget main;
    if (mainShown)
        main.show();
    now = QStringLiteral("ended");
    if (startingUp)
        toolkit::endStartUp(&main);
    now = QStringLiteral("painted");
    if (mainShown)
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::qWait(50);
    QCOMPARE(seen, ran);
    if (contextKept)
        delete context;
}

void TestProgram::exitGoesThroughTheHook()
{
    std::optional<int> code;
    toolkit::setExitHandler([&code](int c) { code = c; });
    toolkit::exitProgram();
    QCOMPARE(code, std::optional<int>(0));
}

void TestProgram::busyPointerIsRestored()
{
    {
        toolkit::BusyPointer busy;
        QVERIFY(toolkit::pointerIsBusy());
    }
    QVERIFY(!toolkit::pointerIsBusy());
}

void TestProgram::programFolderHasNoTrailingSeparator()
{
    toolkit::setProgramFolder(QStringLiteral("/tmp/korvane/"));
    QCOMPARE(toolkit::programFolder(), QStringLiteral("/tmp/korvane"));
    toolkit::setProgramFolder(QString());
    QVERIFY(!toolkit::programFolder().endsWith(QLatin1Char('/')));
}

void TestProgram::dataFolderIsShareKorvaneWhenInstalled()
{
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.path() + QStringLiteral("/bin");
    toolkit::setProgramFolder(bin);
    QCOMPARE(toolkit::dataFolder(), bin); // a build keeps its data beside the program

    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/korvane")));
    QCOMPARE(toolkit::dataFolder(), prefix.path() + QStringLiteral("/share/korvane"));
    toolkit::setProgramFolder(QString());
}

void TestProgram::qtMessagesReachStandardErrorEscaped_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("written");
    // A help link so named reached the terminal raw in Qt's warning, setting its title.
    QTest::newRow("title and clear screen in a link")
        << QStringLiteral("QTextBrowser: No document for \x1b]0;pwned\x07\x1b[2J")
        << QByteArray("QTextBrowser: No document for \\u001b]0;pwned\\u0007\\u001b[2J\n");
    QTest::newRow("C1 controls") << QStringLiteral("a\u009bb") << QByteArray("a\\u009bb\n");
    QTest::newRow("the message's own line feeds stay")
        << QStringLiteral("first\nsecond") << QByteArray("first\nsecond\n");
    QTest::newRow("plain words stay")
        << QStringLiteral("Sierra 168 gr \u00b0") << QByteArray("Sierra 168 gr \xc2\xb0\n");
}

void TestProgram::qtMessagesReachStandardErrorEscaped()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, written);
    QTemporaryFile caught;
    QVERIFY(caught.open());
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    QVERIFY(kept >= 0 && ::dup2(int(caught.handle()), STDERR_FILENO) >= 0);
    const QtMessageHandler previous = toolkit::writeQtMessagesPrintably();
    qWarning("%s", qUtf8Printable(message));
    qInstallMessageHandler(previous);
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    caught.seek(0);
    QCOMPARE(caught.readAll(), written);
}

QTEST_MAIN(TestProgram)
// The overflow buttons read their icons only when drawn, and draw what the style's own would.
void TestProgram::overflowIconsDrawAsTheStyles_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("menu bar and horizontal toolbar")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
    QTest::newRow("right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
    QTest::newRow("vertical toolbar") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
}

void TestProgram::overflowIconsDrawAsTheStyles()
{
    QFETCH(int, which);
    QFETCH(bool, rightToLeft);
    const auto pixmap = QStyle::StandardPixmap(which);
    std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> later(
        toolkit::overflowIconsWhenDrawn(QStyleFactory::create(QStringLiteral("Fusion"))));
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QIcon expected = own->standardIcon(pixmap, &option);
    const QIcon icon = later->standardIcon(pixmap, &option);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    for (const int side : {8, 12, 16, 24, 32}) {
        const QSize size(side, side);
        QCOMPARE(icon.actualSize(size), expected.actualSize(size));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            QCOMPARE(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        QImage styled = drawn;
        drawn.fill(Qt::white);
        styled.fill(Qt::white);
        {
            QPainter p(&drawn);
            icon.paint(&p, drawn.rect());
        }
        {
            QPainter p(&styled);
            expected.paint(&p, styled.rect());
        }
        QCOMPARE(drawn, styled);
    }
}

#include "tst_program.moc"
