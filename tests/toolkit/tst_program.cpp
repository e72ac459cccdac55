// Windows by name (made once, on first use, their deferred parts when asked for), the exit hook and
// the busy pointer.
#include "toolkit/program.h"

#include <QWidget>
#include <QtTest>

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void windowIsMadeOnceOnFirstUse();
    void deferredPartsWaitForWindow();
    void unknownWindowIsNull();
    void exitGoesThroughTheHook();
    void busyPointerIsRestored();
    void programFolderHasNoTrailingSeparator();
    void dataFolderIsShareKorvaneWhenInstalled();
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

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
