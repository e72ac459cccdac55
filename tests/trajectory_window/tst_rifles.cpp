// Form1's rifle files: saved, closed and opened again every box is as it was; a refused file
// changes nothing and gets one message; Open Recent keeps the last eight, newest first; the
// graph's lock on the final distance holds; the desktop, given Korvane's MIME type, knows a saved
// rifle by its name or by what it holds.
#include "engine/files/riflefile.h"
#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/gridmodel.h"
#include "trajectory_window/recentrifles.h"
#include "trajectory_window/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../i18n/shown.h"
#include "../plantedfiles.h"
#include "../the308.h"

using testsupport::shown;

using trajectorywindow::Form1;

namespace {

// Every box of the window a rifle holds, by object name.
const char* const boxNames[] = {"txtFinDist",      "txtDistInt", "txtMuzVel",     "txtBallCoef",
                                "txtBulWt",        "txtTemp",    "txtAtmPress",   "txtElev",
                                "txtPBD",          "txtSiteIn",  "txtShootAngle", "txtCrossWindVel",
                                "txtCrossWindAng", "txtSiteHt",  "txtHumidity",   "txtClickValue"};

} // namespace

class TestRifles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuCommands();
    void savedClosedAndOpenedAgain();
    void reopenedRifleKnowsItsBullet_data();
    void reopenedRifleKnowsItsBullet();
    void savedUnderOneLocaleOpensAlikeUnderAnother_data();
    void savedUnderOneLocaleOpensAlikeUnderAnother();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void recentRifles();
    void saveFailureIsTold();
    void saveRefusesLinksAndSpecialFiles_data();
    void saveRefusesLinksAndSpecialFiles();
    void graphLockKeepsTheFinalDistance();
    void desktopKnowsRifleFiles_data();
    void desktopKnowsRifleFiles();
    void wholeFlightOfThe308();
    void zeroOfItsOwn();

private:
    // findChild() gives null unless both the object name and the class match, so T must be the
    // widget's real class or a base of it.
    template <class T> T* child(const char* name) const
    {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    void makeForm();
    QString save(const char* name);
    QStringList boxTexts() const;
    QStringList recentCaptions();

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    // Not owned here: the toolkit hands the window out, and cleanup() clears the pointer once the
    // windows are reset.
    Form1* m_form = nullptr;
    QTemporaryDir m_dir;
};

void TestRifles::init()
{
    // Fixes number formatting and parsing to the C locale, so results don't depend on the
    // machine's settings.
    QLocale::setDefault(QLocale::c());
    toolkit::setExitHandler([](int) {});
    trajectorywindow::registerWindows();
    // A new recorder for each test, made before the form, so checks such as "exactly one message"
    // count that test's messages alone.
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    makeForm();
}

// Also called in mid-test to reopen the window. QVERIFY leaves only this helper when it fails, not
// the test that called it.
void TestRifles::makeForm()
{
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
}

// Dialog answers are global to the toolkit, so they are withdrawn here; otherwise one test's path
// would answer the next test's dialog.
void TestRifles::cleanup()
{
    toolkit::setSaveFileAnswer(std::nullopt);
    toolkit::setOpenFileAnswer(std::nullopt);
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
}

// Saves by way of the menu handler, so the dialog, the writing and the recent list are all
// exercised. The path is returned whether or not the save worked; callers check the file or the
// messages themselves.
QString TestRifles::save(const char* name)
{
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    toolkit::setSaveFileAnswer(path);
    m_form->mnuFileSaveRifle_Click();
    return path;
}

// Gives 20 strings: the 16 boxes in boxNames order, two combo texts, "1" or "0" for the check box,
// and the bullet name. The coefficient bands are not among them, which is why tests compare
// rifle() as well.
QStringList TestRifles::boxTexts() const
{
    QStringList texts;
    for (const char* name : boxNames)
        texts << box(name)->text();
    texts << child<QComboBox>("cboDragModel")->currentText()
          << child<QComboBox>("cboClickUnit")->currentText()
          << QString::number(child<QCheckBox>("chkUseBands")->isChecked()) << m_form->CurBulletName();
    return texts;
}

QStringList TestRifles::recentCaptions()
{
    auto* recent = m_form->findChild<QMenu*>(QStringLiteral("mnuFileOpenRecent"));
    // The menu is never popped up here, so the signal Qt would send just before showing it is sent
    // by hand, giving the form its chance to refresh the entries.
    emit recent->aboutToShow();
    QStringList captions;
    for (const QAction* a : recent->actions())
        captions << a->text();
    return captions;
}

void TestRifles::menuCommands()
{
    auto* file = m_form->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QStringList captions;
    for (const QAction* a : file->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The rifle commands follow the program's own, which keep their places.
    QCOMPARE(captions.mid(0, 3),
             (QStringList{shown("Form1", "&Print Ballistics Table"), "-", shown("Form1", "E&xit")}));
    QCOMPARE(
        captions.mid(captions.size() - 6),
        (QStringList{"-", shown("Form1", "&Open Rifle..."), shown("trajectorywindow::Form1", "Open Rec&ent"),
                     shown("Form1", "&Save Rifle As..."), shown("Form1", "Rifle &Library..."),
                     shown("trajectorywindow::Form1", "&Use Rifle")}));
    auto* recent = m_form->findChild<QMenu*>(QStringLiteral("mnuFileOpenRecent"));
    QVERIFY(!recent->isEnabled()); // nothing opened or saved yet
    QCOMPARE(m_form->findChild<QAction*>(QStringLiteral("mnuFileOpenRifle"))->shortcut(),
             QKeySequence(QKeySequence::Open));
    QCOMPARE(m_form->findChild<QAction*>(QStringLiteral("mnuFileSaveRifle"))->shortcut(),
             QKeySequence(QKeySequence::Save));
    // Cancel in either dialog changes nothing.
    const QStringList before = boxTexts();
    toolkit::setSaveFileAnswer(QString());
    m_form->mnuFileSaveRifle_Click();
    toolkit::setOpenFileAnswer(QString());
    m_form->mnuFileOpenRifle_Click();
    QCOMPARE(boxTexts(), before);
    QVERIFY(m_messages->messages().isEmpty());
    QVERIFY(!recent->isEnabled());
}

void TestRifles::savedClosedAndOpenedAgain()
{
    const QString bands = QStringLiteral("[[0.462, 2200, null], [0.447, 1700, 2200], [0.424, 0, 1700]]");
    m_form->setBulletCoefficients(QStringLiteral("0.462"), QString(), bands);
    m_form->setBulletName(QStringLiteral("Sierra 168 gr HPBT \"MatchKing\" — 7,62"));
    child<QComboBox>("cboDragModel")->setCurrentIndex(1);
    child<QCheckBox>("chkUseBands")->setChecked(true);
    const char* const texts[] = {"1000", "50",  "2700 ft/s", ".462", "168", "-5",   "0",  "5280",
                                 "8.5",  "300", " 1,5 ",     "12.5", "270", "1.85", "65", "0.05"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        box(boxNames[i])->setText(QString::fromUtf8(texts[i]));
    child<QComboBox>("cboClickUnit")->setCurrentIndex(1);
    box("txtClickValue")->setText(QStringLiteral("0.05"));
    const QStringList saved = boxTexts();
    const engine::Rifle rifle = m_form->rifle();
    QVERIFY(rifle.inputs.BCBands == bands.toStdString());

    const QString path = save("m.json");
    QVERIFY(toolkit::lastSaveFileRequest()->suggestedPath.endsWith(
        QStringLiteral("Sierra 168 gr HPBT _MatchKing_ _ 7_62.korvane")));
    QVERIFY(QFile::exists(path));
    QVERIFY(m_messages->messages().isEmpty());

    // Closed: a new window with its defaults.
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    makeForm();
    QVERIFY(boxTexts() != saved);
    toolkit::setOpenFileAnswer(path);
    m_form->mnuFileOpenRifle_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(boxTexts(), saved);
    QVERIFY(m_form->rifle() == rifle);
    QCOMPARE(child<QLabel>("lblBullName")->text(), QString::fromStdString(rifle.BulletName));
    QCOMPARE(recentCaptions(), QStringList{"&1 m.json"});
}

void TestRifles::reopenedRifleKnowsItsBullet_data()
{
    QTest::addColumn<QString>("G7");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<bool>("metric");
    // Reopened, the tab said the bullet had no G7 coefficient and G7 kept the G1 figure.
    QTest::newRow("G1 and G7 figures and bands")
        << "0.218"
        << "[[0.462,2600,null],[0.447,1800,2600],[0.424,0,1800]]" << false;
    QTest::newRow("G1 and G7 figures, no bands") << "0.218"
                                                 << "" << false;
    QTest::newRow("no G7 figure") << ""
                                  << "[[0.462,2600,null],[0.447,0,2600]]" << false;
    QTest::newRow("in metric") << "0.218"
                               << "[[0.462,2600,null],[0.447,0,2600]]" << true;
}

// What the Ballistics Model tab offers for each model after the bullet is looked up, as the
// lookup hands it over, and after the rifle is saved, closed and opened again from Open Recent.
void TestRifles::reopenedRifleKnowsItsBullet()
{
    QFETCH(QString, G7);
    QFETCH(QString, bands);
    QFETCH(bool, metric);
    if (metric)
        m_form->findChild<QAction*>(QStringLiteral("mnuViewUnitsMetric"))->trigger();
    m_form->setBulletCoefficients(QStringLiteral("0.462"), G7, bands);
    m_form->setBallCoeff(QStringLiteral("0.462"));
    m_form->setBulWeight(QStringLiteral("168"));
    m_form->setBulletName(QStringLiteral("Sierra 168 HPBT"));
    box("txtMuzVel")->setText(QStringLiteral("2650"));
    auto offered = [this] {
        QStringList tab;
        auto* model = child<QComboBox>("cboDragModel");
        for (int i : {1, 2, 0}) {
            model->setCurrentIndex(i);
            tab << model->currentText() << box("txtBallCoef")->text()
                << child<QLabel>("lblModelBullet")->text() << child<QLabel>("lblG1Coef")->text()
                << child<QLabel>("lblG7Coef")->text() << child<QLabel>("lblBands")->text()
                << child<QLabel>("lblModelNote")->text()
                << QString::number(child<QCheckBox>("chkUseBands")->isEnabled());
        }
        return tab;
    };
    const QStringList before = offered();
    QCOMPARE(before.at(1), QStringLiteral("0.462"));
    QCOMPARE(before.at(9), G7.isEmpty() ? QStringLiteral("0.462") : G7); // G7 hands the G7 figure
    const QString path = save("looked up.json");
    QVERIFY(m_messages->messages().isEmpty());

    // Closed, and started again with the list of recent rifles (which the tests' settings drop).
    toolkit::resetWindows();
    trajectorywindow::rememberRifle(path);
    trajectorywindow::registerWindows();
    makeForm();
    m_form->setBulletName(QStringLiteral("another bullet"));
    m_form->findChild<QAction*>(QStringLiteral("mnuFileRecent1"))->trigger();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(offered(), before);
}

void TestRifles::savedUnderOneLocaleOpensAlikeUnderAnother_data()
{
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    // The boxes' texts went into the file as typed: "29,92" saved in de_DE opened in C as 29.
    QTest::newRow("de_DE to C") << "de_DE"
                                << "C";
    QTest::newRow("C to de_DE") << "C"
                                << "de_DE";
    QTest::newRow("de_DE to fr_FR") << "de_DE"
                                    << "fr_FR";
}

// The same table to the last bit and the same click, the numbers shown in the new locale's mark;
// the file holds "." decimals.
void TestRifles::savedUnderOneLocaleOpensAlikeUnderAnother()
{
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    const auto reopen = [this](const QString& locale) {
        toolkit::resetWindows();
        QLocale::setDefault(QLocale(locale));
        trajectorywindow::registerWindows();
        makeForm();
    };
    const auto typed = [](const char* plain) { return toolkit::inUserDecimal(QString::fromLatin1(plain)); };
    const auto table = [this] {
        m_messages->clear();
        m_form->mnuCalculateTrajectory_Click();
        return m_form->table() ? std::optional(*m_form->table()) : std::nullopt;
    };

    reopen(savedIn);
    child<QComboBox>("cboDragModel")->setCurrentIndex(2); // G7 reads the humidity too
    for (const auto& [name, plain] : {std::pair{"txtMuzVel", "2700.5 ft/s"},
                                      {"txtBallCoef", "0.243"},
                                      {"txtBulWt", "168.5"},
                                      {"txtAtmPress", "29.92"},
                                      {"txtTemp", "40.5"},
                                      {"txtSiteHt", "1.75"},
                                      {"txtShootAngle", "2.5"},
                                      {"txtPBD", "7.5"},
                                      {"txtHumidity", "37.5"},
                                      {"txtClickValue", "0.05"}})
        box(name)->setText(typed(plain));
    const std::optional<engine::TrajectoryResult> before = table();
    QVERIFY2(before, qPrintable(m_messages->texts().join('\n')));
    const std::optional<engine::ClickValue> click = m_form->clickValue();
    QVERIFY(click);
    const QString path = save("travels.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    for (const char* member : {"\"AtmPress\": \"29.92\"", "\"MuzzleVel\": \"2700.5 ft/s\"",
                               "\"SiteHt\": \"1.75\"", "\"Humidity\": \"37.5\"", "\"value\": \"0.05\""})
        QVERIFY2(written.contains(member), member);

    reopen(openedIn);
    QVERIFY(m_form->openRifle(path));
    QCOMPARE(box("txtAtmPress")->text(), typed("29.92"));
    QCOMPARE(box("txtMuzVel")->text(), typed("2700.5 ft/s"));
    QCOMPARE(box("txtClickValue")->text(), typed("0.05"));
    const std::optional<engine::TrajectoryResult> after = table();
    QVERIFY2(after, qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(after->TrajDist, before->TrajDist);
    QCOMPARE(after->TrajTime, before->TrajTime);
    QCOMPARE(after->TrajVel, before->TrajVel);
    QCOMPARE(after->TrajEnergy, before->TrajEnergy);
    QCOMPARE(after->TrajDrop, before->TrajDrop);
    QCOMPARE(after->TrajPath, before->TrajPath);
    QCOMPARE(after->TrajDrift, before->TrajDrift);
    QCOMPARE(after->pointBlankText, before->pointBlankText);
    QVERIFY(m_form->clickValue());
    QCOMPARE(m_form->clickValue()->amount, click->amount);
}

void TestRifles::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file there; "FIFO" a pipe, "ZERO" a link to /dev/zero
    QTest::addColumn<QString>("reason");
    engine::Rifle other;
    other.inputs.MuzzleVel = "3100";
    const std::string good = engine::writeRifleFile(other);
    auto replaced = [&](const char* from, const char* to) {
        std::string text = good;
        text.replace(text.find(from), std::strlen(from), to);
        return QByteArray::fromStdString(text);
    };
    QTest::newRow("truncated") << QByteArray::fromStdString(good.substr(0, 100))
                               << "it is damaged or is no JSON text";
    QTest::newRow("wrong version") << replaced("\"version\": 2", "\"version\": 3")
                                   << "it was saved by a later version of Korvane";
    QTest::newRow("huge") << QByteArray(int(engine::MaxRifleFileBytes) + 1, '{')
                          << "it is larger than a rifle file can be";
    QTest::newRow("wrong type") << replaced("\"3100\"", "3100")
                                << "its box \"MuzzleVel\" is missing or is not a line of text";
    QTest::newRow("foreign") << QByteArray("{\"type\": \"FeatureCollection\", \"features\": []}")
                             << "it is not a rifle file";
    QTest::newRow("unknown units") << replaced("\"imperial\"", "\"furlongs\"")
                                   << "its units are not \"imperial\" or \"metric\"";
    QTest::newRow("no such file") << QByteArray() << "it cannot be read";
    // A pipe was opened as a file and held the window until something wrote into it.
    QTest::newRow("a pipe") << QByteArray("FIFO") << "it is not a file but a device, a pipe or the like";
    QTest::newRow("a link to /dev/zero")
        << QByteArray("ZERO") << "it is not a file but a device, a pipe or the like";
}

void TestRifles::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString earlier = save("earlier.json");
    box("txtMuzVel")->setText(QStringLiteral("2950"));
    m_form->setBulletName(QStringLiteral("Kept"));
    const QStringList before = boxTexts();
    const engine::Rifle rifle = m_form->rifle();

    const QString path = m_dir.filePath(QStringLiteral("hostile.json"));
    QFile::remove(path);
    if (bytes == "FIFO" || bytes == "ZERO") {
        QVERIFY(planted::make(bytes == "FIFO" ? "a pipe" : "a link to /dev/zero", path, QString()));
    } else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    toolkit::setOpenFileAnswer(path);
    m_form->mnuFileOpenRifle_Click();
    QCOMPARE(m_messages->texts(),
             QStringList{"\"" + QDir::toNativeSeparators(path) + "\" cannot be opened as a rifle: " + reason +
                         ". Nothing was changed."});
    QCOMPARE(m_messages->messages().front().icon, toolkit::MsgIcon::Warning);
    QCOMPARE(boxTexts(), before);
    QVERIFY(m_form->rifle() == rifle);
    QCOMPARE(trajectorywindow::recentRifles(), QStringList{QFileInfo(earlier).absoluteFilePath()});
}

void TestRifles::recentRifles()
{
    for (int i = 1; i <= 10; ++i) {
        // Each file gets its own velocity, 2001 to 2010, so the box later tells which file was
        // opened.
        box("txtMuzVel")->setText(QString::number(2000 + i));
        save(QStringLiteral("r%1.json").arg(i).toLatin1().constData());
    }
    const QStringList captions = recentCaptions();
    QCOMPARE(captions.size(), trajectorywindow::MaxRecentRifles);
    QCOMPARE(captions.front(), QStringLiteral("&1 r10.json"));
    // Ten saves into eight places: r10 down to r3 remain, and r2 and r1 have dropped off.
    QCOMPARE(captions.back(), QStringLiteral("&8 r3.json"));
    // Choosing one opens it and brings it to the front.
    m_form->findChild<QAction*>(QStringLiteral("mnuFileRecent4"))->trigger();
    // Fourth from the top of r10, r9, r8, r7 is r7, saved with 2007.
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2007"));
    QCOMPARE(recentCaptions().mid(0, 2), (QStringList{"&1 r7.json", "&2 r10.json"}));
    // A file gone since is told once and leaves the list.
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("r9.json"))));
    // With r7 moved to the front the order is r7, r10, r9, so the third entry is the file just
    // removed.
    m_form->findChild<QAction*>(QStringLiteral("mnuFileRecent3"))->trigger();
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2007"));
    QVERIFY(!recentCaptions().join(' ').contains(QLatin1String("r9.json")));
    QCOMPARE(recentCaptions().size(), 7);
}

void TestRifles::saveFailureIsTold()
{
    const QString path = m_dir.filePath(QStringLiteral("no such folder/r.json"));
    toolkit::setSaveFileAnswer(path);
    m_form->mnuFileSaveRifle_Click();
    QCOMPARE(m_messages->messages().size(), 1);
    const QString saved = shown("Form1", "The rifle could not be saved to \"%1\": %2");
    QVERIFY(m_messages->texts().front().startsWith(
        saved.section(QLatin1String("%2"), 0, 0).arg(QDir::toNativeSeparators(path))));
    QVERIFY(trajectorywindow::recentRifles().isEmpty());
}

void TestRifles::saveRefusesLinksAndSpecialFiles_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("reason");
    // A link planted where the rifle was saved was written through, out of the folder.
    QTest::newRow("a link to another file") << "a link to a file"
                                            << "it is a symbolic link, which Korvane does not write through";
    QTest::newRow("a dangling link") << "a dangling link"
                                     << "it is a symbolic link, which Korvane does not write through";
    // A pipe was replaced by the rifle file.
    QTest::newRow("a pipe") << "a pipe"
                            << "it is not a file but a folder, a device, a pipe or the like";
}

void TestRifles::saveRefusesLinksAndSpecialFiles()
{
    QFETCH(QString, standing);
    QFETCH(QString, reason);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.json"));
    const QString path = m_dir.filePath(QStringLiteral("planted.json"));
    QFile::remove(path);
    QVERIFY(planted::make(standing, path, target));

    toolkit::setSaveFileAnswer(path);
    m_form->mnuFileSaveRifle_Click();
    QCOMPARE(m_messages->texts(),
             QStringList{shown("Form1", "The rifle could not be saved to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path),
                                  shown("toolkit::SafeFile", reason.toUtf8().constData()))});
    QCOMPARE(QFileInfo(path).isSymLink(), standing != QLatin1String("a pipe"));
    QCOMPARE(planted::bytesOf(target), standing == QLatin1String("a link to a file") ? "kept" : "(none)");
    QVERIFY(trajectorywindow::recentRifles().isEmpty());
}

void TestRifles::graphLockKeepsTheFinalDistance()
{
    box("txtFinDist")->setText(QStringLiteral("800"));
    box("txtMuzVel")->setText(QStringLiteral("2800"));
    const QString path = save("far.json");
    box("txtFinDist")->setText(QStringLiteral("400"));
    box("txtMuzVel")->setText(QStringLiteral("0"));
    m_form->setFinalDistanceEnabled(false);
    QVERIFY(m_form->openRifle(path));
    QCOMPARE(box("txtFinDist")->text(), QStringLiteral("400"));
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2800"));
    QCOMPARE(m_messages->texts(),
             QStringList{shown("trajectorywindow::Form1",
                               "\"%1\" stays %2 while the graph holds lines at that distance; the "
                               "rifle's %3 can be typed once the graph is cleared.")
                             .arg(testsupport::shownEngine("Distance, yds"), "400", "800")});
    QCOMPARE(m_messages->messages().front().icon, toolkit::MsgIcon::Information);
}

// What a desktop takes `file` for once Korvane's MIME type is installed under `dataHome`, asked as
// a file manager asks: `gio` for GNOME's and GTK's, `xdg-mime` (File::MimeInfo's `mimetype` outside
// a known desktop) for xdg-open's.
static QString desktopType(const QString& dataHome, const QString& tool, const QString& file)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    QProcess process;
    process.setProcessEnvironment(env);
    if (tool == QLatin1String("gio"))
        process.start(tool, {QStringLiteral("info"), QStringLiteral("-a"),
                             QStringLiteral("standard::content-type"), file});
    else
        process.start(tool, {QStringLiteral("query"), QStringLiteral("filetype"), file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("content-type: "));
    return (at < 0 ? out : out.mid(at + 14)).trimmed();
}

void TestRifles::desktopKnowsRifleFiles_data()
{
    QTest::addColumn<QString>("name");     // empty: the name Save suggests
    QTest::addColumn<QByteArray>("bytes"); // empty: saved by the window
    QTest::addColumn<QString>("type");

    const QString rifle = QStringLiteral("application/x-korvane-rifle");
    QTest::newRow("saved as Save suggests") << QString() << QByteArray() << rifle;
    QTest::newRow("saved as .json before") << "old.json" << QByteArray() << rifle;
    QTest::newRow("written by hand, no blanks")
        << "typed.json" << QByteArray(R"({"format":"korvane-rifle","version":1})") << rifle;
    QTest::newRow("other JSON") << "other.json" << QByteArray(R"({"format": "other"})")
                                << QStringLiteral("application/json");
}

void TestRifles::desktopKnowsRifleFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QTemporaryDir dataHome;
    QVERIFY(QDir(dataHome.path()).mkpath(QStringLiteral("mime/packages")));
    QVERIFY(QFile::copy(QStringLiteral(KORVANE_MIME_XML),
                        dataHome.filePath(QStringLiteral("mime/packages/korvane.xml"))));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {dataHome.filePath(QStringLiteral("mime"))});
    QVERIFY2(update.waitForFinished(30000) && update.exitCode() == 0,
             "update-mime-database (shared-mime-info) did not run");

    if (name.isEmpty()) {
        toolkit::setSaveFileAnswer(QString());
        m_form->mnuFileSaveRifle_Click();
        name = QFileInfo(toolkit::lastSaveFileRequest()->suggestedPath).fileName();
    }
    QString path = m_dir.filePath(name);
    if (bytes.isEmpty()) {
        path = save(name.toUtf8().constData());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QVERIFY(QFile::exists(path));
    // Each needs its package: libglib2.0-bin, and xdg-utils with libfile-mimeinfo-perl.
    for (const QString& tool : {QStringLiteral("gio"), QStringLiteral("xdg-mime")})
        QVERIFY2(desktopType(dataHome.path(), tool, path) == type,
                 qPrintable(tool + QStringLiteral(": ") + desktopType(dataHome.path(), tool, path)));
}

// The worked case in the window: the Rifle and Earth tab's boxes flown, each part a column, the
// stability beside the point-blank range, an east shot above a west one, and every new box back
// from its rifle file.
void TestRifles::wholeFlightOfThe308()
{
    const auto grid = [this] { return child<QTableView>("GridMain")->model(); };
    const auto column = [&](const QString& header) {
        for (int c = 0; c < grid()->columnCount(); ++c)
            if (grid()->headerData(c, Qt::Horizontal, trajectorywindow::FileTextRole).toString() == header)
                return c;
        return -1;
    };
    const auto cell = [&](int row, int c) {
        bool ok = false;
        const double x = QLocale().toDouble(grid()->index(row, c).data().toString(), &ok);
        return ok ? x : std::nan("");
    };
    // The closed form flies none of the tab: it says so.
    auto* spinFrame = child<QGroupBox>("fraSpinEarth");
    auto* why = child<QLabel>("lblEarthClosedForm");
    QVERIFY(!spinFrame->isEnabled() && !spinFrame->toolTip().isEmpty());
    QVERIFY(why->isVisibleTo(why->parentWidget()) && why->text() == spinFrame->toolTip());
    child<QComboBox>("cboDragModel")->setCurrentIndex(2);
    QVERIFY(spinFrame->isEnabled() && spinFrame->toolTip().isEmpty());
    QVERIFY(!why->isVisibleTo(why->parentWidget()));
    const std::pair<const char*, const char*> texts[] = {
        {"txtMuzVel", "2650"},     {"txtBallCoef", "0.223"},   {"txtBulWt", "168"},    {"txtSiteIn", "100"},
        {"txtCrossWindVel", "10"}, {"txtCrossWindAng", "270"}, {"txtFinDist", "1000"}, {"txtDistInt", "100"},
        {"txtTwist", "10"},        {"txtBulDia", "0.308"},     {"txtBulLen", "1.215"}, {"txtLatitude", "45"},
        {"txtAzimuth", "0"}};
    for (const auto& [name, text] : texts)
        box(name)->setText(toolkit::inUserDecimal(QString::fromLatin1(text)));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(grid()->columnCount(), 10);
    const int spin = column(QStringLiteral("Spin drift, in")),
              coriolis = column(QStringLiteral("Coriolis drift, in"));
    QVERIFY(spin > 0 && coriolis > 0);
    for (int r = 2; r <= 10; ++r)
        QVERIFY(cell(r, spin) > cell(r - 1, spin) && cell(r - 1, spin) > 0);
    QVERIFY(cell(10, coriolis) > 0);
    const QString sg = toolkit::inUserDecimal(QString::number(the308::millerStability(), 'f', 2));
    auto* spinLine = child<QLabel>("lblSpin");
    QVERIFY2(spinLine->isVisible() &&
                 spinLine->text().startsWith(shown("trajectorywindow::Form1", "Stability factor: %1, %2")
                                                 .arg(sg, shown("trajectorywindow::Form1", "stable"))),
             qPrintable(spinLine->text()));
    const int path = column(QStringLiteral("Dist from Line of Site, in"));
    QVERIFY(path > 0);
    box("txtAzimuth")->setText(QStringLiteral("90"));
    m_form->mnuCalculateTrajectory_Click();
    const double east = cell(10, path);
    box("txtAzimuth")->setText(QStringLiteral("270"));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(east > cell(10, path) + 1);

    // Every new box back from the file, in a new window.
    child<QComboBox>("cboTwistDir")->setCurrentIndex(1);
    child<QCheckBox>("chkAirAtMuzzle")->setChecked(true);
    const std::pair<const char*, const char*> more[] = {
        {"txtCant", "2"},        {"txtZone2From", "300"}, {"txtZone2Wind", "5"},   {"txtZone2Angle", "90"},
        {"txtZone3From", "600"}, {"txtZone3Wind", "15"},  {"txtZone3Angle", "180"}};
    for (const auto& [name, text] : more)
        box(name)->setText(QString::fromLatin1(text));
    const engine::TrajectoryInputs saved = m_form->trajectoryInputs();
    const QString file = save("the308.korvane");
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    makeForm();
    QVERIFY(!(m_form->trajectoryInputs() == saved));
    toolkit::setOpenFileAnswer(file);
    m_form->mnuFileOpenRifle_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QVERIFY(m_form->trajectoryInputs() == saved);
    QCOMPARE(child<QComboBox>("cboTwistDir")->currentIndex(), 1);
    QVERIFY(child<QCheckBox>("chkAirAtMuzzle")->isChecked());
}

QTEST_MAIN(TestRifles)
// The Zero tab: a G7 rifle zeroed cold and 1 in high at 100 yd shows the 1 in there and hits higher
// at 1000 yd; its zero comes back from the rifle file; the closed form refuses the zero's air.
void TestRifles::zeroOfItsOwn()
{
    const auto cell = [this](int row) {
        const QAbstractItemModel* grid = child<QTableView>("GridMain")->model();
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->headerData(c, Qt::Horizontal, trajectorywindow::FileTextRole).toString() ==
                QLatin1String("Dist from Line of Site, in")) {
                bool ok = false;
                const double x = QLocale().toDouble(grid->index(row, c).data().toString(), &ok);
                return ok ? x : std::nan("");
            }
        return std::nan("");
    };
    child<QComboBox>("cboDragModel")->setCurrentIndex(2);
    const std::pair<const char*, const char*> texts[] = {{"txtMuzVel", "2700"},  {"txtBallCoef", "0.243"},
                                                         {"txtBulWt", "168"},    {"txtSiteIn", "100"},
                                                         {"txtFinDist", "1000"}, {"txtDistInt", "100"}};
    for (const auto& [name, text] : texts)
        box(name)->setText(toolkit::inUserDecimal(QString::fromLatin1(text)));
    m_form->mnuCalculateTrajectory_Click();
    const double onTheAim = cell(10);
    box("txtZeroTemp")->setText(QStringLiteral("20"));
    box("txtZeroUp")->setText(toolkit::inUserDecimal(QStringLiteral("1.0")));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    // 1 in high in the cold; a little more in today's warmer air.
    QVERIFY2(cell(1) > 1 && cell(1) < 1.05, qPrintable(QString::number(cell(1))));
    QVERIFY2(cell(10) > onTheAim + 10,
             qPrintable(QStringLiteral("%1 against %2").arg(cell(10)).arg(onTheAim)));
    // The exported table lists the zero's boxes that hold something, and only those.
    const QString csv = m_dir.filePath(QStringLiteral("zeroed.csv"));
    toolkit::setSaveFileAnswer(csv);
    m_form->mnuFileExportCSV_Click();
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(exported.readAll());
    QVERIFY2(text.contains(QStringLiteral("Zero temperature, °F")) &&
                 text.contains(QStringLiteral("Zero hit above aim, in")) &&
                 !text.contains(QStringLiteral("Zero humidity")),
             qPrintable(text.left(800)));

    const QString file = save("zeroed.korvane");
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    makeForm();
    QVERIFY(box("txtZeroTemp")->text().isEmpty());
    toolkit::setOpenFileAnswer(file);
    m_form->mnuFileOpenRifle_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(box("txtZeroTemp")->text(), QStringLiteral("20"));
    QCOMPARE(box("txtZeroUp")->text(), toolkit::inUserDecimal(QStringLiteral("1.0")));

    child<QComboBox>("cboDragModel")->setCurrentIndex(0);
    m_form->mnuCalculateTrajectory_Click();
    QCOMPARE(m_messages->texts(), QStringList{QString::fromUtf8(engine::refusal::ZeroAirNeedsTable)});
}

#include "tst_rifles.moc"
