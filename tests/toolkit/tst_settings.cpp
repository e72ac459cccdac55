// What is remembered between runs: where a remembered window may open on the screens there are
// now, a window's place restored and kept, and a run's own settings that leave no trace.
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QScreen>
#include <QTest>
#include <QWidget>

#include "../plantedfiles.h"

using Screens = QList<QRect>;
Q_DECLARE_METATYPE(Screens)

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { toolkit::clearSettings(); }

    void placeOnScreens_data();
    void placeOnScreens();
    void windowPlaceKeptAndRestored();
    void sizeOnlyLeavesThePlaceToTheWindow();
    void maximizedComesBackMaximized();
    void aRunsOwnSettingsStartEmpty();
    void userSettingsThatAreNoFileAreLeftAlone_data();
    void userSettingsThatAreNoFileAreLeftAlone();
    void dataFolderIsTheUsersOnlyWhenKept();
};

void TestSettings::placeOnScreens_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QRect>("expected");
    const QRect left(0, 0, 1920, 1050); // a task bar takes the bottom 30 pixels
    const QRect right(1920, 0, 1280, 1024);
    const QSize min(400, 300);
    QTest::newRow("inside its screen: unchanged")
        << QRect(100, 100, 800, 600) << min << Screens{left} << QRect(100, 100, 800, 600);
    QTest::newRow("on the second screen: unchanged")
        << QRect(2000, 50, 800, 600) << min << Screens{left, right} << QRect(2000, 50, 800, 600);
    QTest::newRow("second screen gone: middle of the first")
        << QRect(2000, 50, 800, 600) << min << Screens{left} << QRect(560, 225, 800, 600);
    QTest::newRow("hanging off the right edge: pulled in")
        << QRect(1700, 100, 800, 600) << min << Screens{left} << QRect(1120, 100, 800, 600);
    QTest::newRow("above the top: pulled down")
        << QRect(100, -200, 800, 600) << min << Screens{left} << QRect(100, 0, 800, 600);
    QTest::newRow("across two screens: onto the one it covers most")
        << QRect(1800, 100, 800, 600) << min << Screens{left, right} << QRect(1920, 100, 800, 600);
    QTest::newRow("larger than a smaller screen now: fitted to it")
        << QRect(0, 0, 2400, 1400) << min << Screens{QRect(0, 0, 1366, 738)} << QRect(0, 0, 1366, 738);
    QTest::newRow("never below the design size, even on a tiny screen")
        << QRect(0, 0, 800, 600) << min << Screens{QRect(0, 0, 320, 240)} << QRect(0, 0, 400, 300);
    QTest::newRow("a screen that does not start at 0,0")
        << QRect(-3000, -3000, 500, 400) << min << Screens{QRect(-1280, 0, 1280, 1024)}
        << QRect(-889, 312, 500, 400);
    QTest::newRow("nothing remembered") << QRect() << min << Screens{left} << QRect();
}

void TestSettings::placeOnScreens()
{
    QFETCH(QRect, saved);
    QFETCH(QSize, minimum);
    QFETCH(Screens, screens);
    QFETCH(QRect, expected);
    QCOMPARE(toolkit::placeOnScreens(saved, minimum, screens), expected);
}

void TestSettings::windowPlaceKeptAndRestored()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(screen.topLeft() + QPoint(30, 40), QSize(320, 200));
    {
        QWidget w;
        w.setMinimumSize(200, 150);
        toolkit::rememberWindowGeometry(&w, QStringLiteral("Probe"));
        w.setGeometry(left);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setGeometry(left);
        w.hide(); // remembered here
    }
    QWidget again;
    again.resize(250, 180);
    toolkit::rememberWindowGeometry(&again, QStringLiteral("Probe"));
    QCOMPARE(again.geometry(), left);
    QCOMPARE(toolkit::settings()->value(QStringLiteral("Probe/geometry")).toRect(), left);

    // A window never shown is never remembered: it keeps what was there.
    {
        QWidget unseen;
        toolkit::rememberWindowGeometry(&unseen, QStringLiteral("Probe"));
        unseen.setGeometry(QRect(screen.topLeft(), QSize(210, 160)));
        unseen.hide();
    }
    QCOMPARE(toolkit::settings()->value(QStringLiteral("Probe/geometry")).toRect(), left);
}

void TestSettings::sizeOnlyLeavesThePlaceToTheWindow()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    toolkit::settings()->setValue(QStringLiteral("Graph/geometry"),
                                  QRect(screen.topLeft() + QPoint(5, 5), QSize(300, 220)));
    QWidget w;
    w.setGeometry(QRect(screen.center() - QPoint(100, 80), QSize(200, 160)));
    const QPoint centre = w.geometry().center();
    toolkit::rememberWindowGeometry(&w, QStringLiteral("Graph"), false);
    QCOMPARE(w.size(), QSize(300, 220));
    QVERIFY((w.geometry().center() - centre).manhattanLength() <= 2);
}

void TestSettings::maximizedComesBackMaximized()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect normal(screen.topLeft() + QPoint(20, 20), QSize(300, 200));
    {
        QWidget w;
        toolkit::rememberWindowGeometry(&w, QStringLiteral("Big"));
        w.setGeometry(normal);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isMaximized());
        w.hide();
    }
    // Maximized again, and its normal place kept for when the user restores it.
    QCOMPARE(toolkit::settings()->value(QStringLiteral("Big/geometry")).toRect(), normal);
    QWidget again;
    toolkit::rememberWindowGeometry(&again, QStringLiteral("Big"));
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    QCOMPARE(again.geometry(), normal);
}

void TestSettings::aRunsOwnSettingsStartEmpty()
{
    // Tests and benchmarks never see the user's settings, nor what an earlier test left.
    toolkit::settings()->setValue(QStringLiteral("Probe/value"), 7);
    QCOMPARE(toolkit::settings()->value(QStringLiteral("Probe/value")).toInt(), 7);
    QVERIFY(!toolkit::settings()->fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
    toolkit::resetWindows(); // the end of a test
    QVERIFY(toolkit::settings()->allKeys().isEmpty());
}

void TestSettings::userSettingsThatAreNoFileAreLeftAlone_data()
{
    QTest::addColumn<QString>("standing"); // what stands where the settings file belongs
    QTest::addColumn<QString>("reason");   // empty: it is used
    QTest::newRow("a settings file is used") << "a file" << QString();
    QTest::newRow("none yet: made") << "nothing" << QString();
    // Korvane.ini made a pipe held the start before any window showed.
    QTest::newRow("a pipe") << "a pipe"
                            << "it is not a file but a folder, a device, a pipe or the like";
    QTest::newRow("a folder") << "a folder"
                              << "it is not a file but a folder, a device, a pipe or the like";
    // A link in its place was written through, out of the folder.
    QTest::newRow("a link to another file") << "a link to a file"
                                            << "it is a symbolic link, which Korvane does not write through";
    QTest::newRow("a dangling link") << "a dangling link"
                                     << "it is a symbolic link, which Korvane does not write through";
}

void TestSettings::userSettingsThatAreNoFileAreLeftAlone()
{
    QFETCH(QString, standing);
    QFETCH(QString, reason);
    QTemporaryDir home, elsewhere;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Korvane")));
    const QString file = home.filePath(QStringLiteral("Korvane/Korvane.ini"));
    const QString target = elsewhere.filePath(QStringLiteral("target.ini"));
    QVERIFY(standing == QLatin1String("a file") ? planted::writeBytes(file, "[Export]\nfolder=/kept\n")
                                                : planted::make(standing, file, target));

    toolkit::MessageRecorder messages;
    toolkit::keepSettingsBetweenRuns(file);
    const QString folder = toolkit::settings()->value(QStringLiteral("Export/folder")).toString();
    toolkit::settings()->setValue(QStringLiteral("View/units"), QStringLiteral("metric"));
    QCoreApplication::processEvents();
    const QString kept = toolkit::settings()->value(QStringLiteral("View/units")).toString();
    toolkit::keepSettingsForThisRunOnly();
    QCoreApplication::processEvents();

    QCOMPARE(kept, QStringLiteral("metric")); // the run goes on, remembering for itself
    if (reason.isEmpty()) {
        QCOMPARE(folder, standing == QLatin1String("a file") ? QStringLiteral("/kept") : QString());
        QVERIFY(messages.messages().isEmpty());
        QVERIFY(QFile(file).open(QIODevice::ReadOnly));
        return;
    }
    QCOMPARE(folder, QString()); // the defaults
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY2(messages.texts().first().contains(QDir::toNativeSeparators(file)) &&
                 messages.texts().first().contains(reason),
             qPrintable(messages.texts().first()));
    // What stands there is as it was.
    QCOMPARE(QFileInfo(file).isSymLink(), standing.contains(QLatin1String("link")));
    QCOMPARE(planted::bytesOf(target), standing == QLatin1String("a link to a file") ? "kept" : "(none)");
}

void TestSettings::dataFolderIsTheUsersOnlyWhenKept()
{
    const QString users = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString runs = toolkit::userDataFolder();
    QVERIFY(runs != users);
    QVERIFY(QFileInfo(runs).isDir());
    QTemporaryDir home;
    const QString pipe = home.filePath(QStringLiteral("Korvane.ini"));
    QVERIFY(planted::make(QStringLiteral("a pipe"), pipe, {}));
    toolkit::MessageRecorder messages;
    toolkit::keepSettingsBetweenRuns(pipe);
    QCOMPARE(toolkit::userDataFolder(), users);
    // Settings refused for what stands at their file leave the rifle library where it is.
    toolkit::settings();
    QCOMPARE(toolkit::userDataFolder(), users);
    toolkit::setUserDataFolder(home.path());
    QCOMPARE(toolkit::userDataFolder(), home.path());
    toolkit::setUserDataFolder(QString());
    toolkit::keepSettingsForThisRunOnly();
    QCoreApplication::processEvents();
    QCOMPARE(toolkit::userDataFolder(), runs);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
