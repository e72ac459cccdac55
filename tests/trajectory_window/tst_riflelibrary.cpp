// The rifle library window: rifles made from the main window come back after a restart and are
// chosen in one step with the day kept; a save cut short by a crash leaves the library as it was;
// a library or an imported file that cannot be read is refused with its message; each command.
#include "engine/files/library.h"
#include "toolkit/filedialog.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/safefile.h"
#include "toolkit/settings.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/librarystore.h"
#include "trajectory_window/riflelibrary.h"
#include "trajectory_window/windows.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "../i18n/shown.h"
#include "../plantedfiles.h"

using testsupport::shown;
using trajectorywindow::Form1;
using trajectorywindow::frmRifleLibrary;

namespace {

// The library window's words as the run shows them.
QString libraryText(const char* english)
{
    return shown("trajectorywindow::frmRifleLibrary", english);
}

engine::Rifle rifle(const char* bullet, const char* velocity, const char* weight)
{
    engine::Rifle r;
    r.inputs.MuzzleVel = velocity;
    r.inputs.BallCoef = ".223";
    r.inputs.BulWt = weight;
    r.inputs.DragModel = "G7";
    r.inputs.SiteHt = "1.75";
    r.inputs.SiteIn = "100";
    r.BulletName = bullet;
    r.ClickValue = "0.1";
    r.ClickUnit = "MIL";
    return r;
}

// Tikka (loads "168 SMK", "175 SMK") and Bergara (load "143 ELD-X").
engine::RifleLibrary twoRifles()
{
    engine::RifleLibrary library;
    engine::LibraryRifle tikka = engine::libraryRifleOf(rifle("168 SMK", "2650", "168"), "Tikka", "168 SMK");
    tikka.Loads.push_back(engine::libraryLoadOf(rifle("175 SMK", "2580", "175"), "175 SMK"));
    library.Rifles.push_back(tikka);
    library.Rifles.push_back(
        engine::libraryRifleOf(rifle("143 ELD-X", "2700", "143"), "Bergara", "143 ELD-X"));
    return library;
}

QByteArray bytesOf(const engine::RifleLibrary& library)
{
    return QByteArray::fromStdString(engine::writeRifleLibrary(library));
}

} // namespace

class TestRifleLibrary : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void survivesARestartAndIsChosenInOneStep();
    void crashMidSaveLeavesTheLibrary();
    void unreadableLibraryIsSetAside_data();
    void unreadableLibraryIsSetAside();
    void importRefusesWhatOpenRefuses_data();
    void importRefusesWhatOpenRefuses();
    void commands_data();
    void commands();
    void exportedRifleOpensAsTheLoad();
    void keyboard();

private:
    Form1* form() const { return qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1"))); }
    frmRifleLibrary* libraryWindow() const
    {
        return qobject_cast<frmRifleLibrary*>(toolkit::window(QStringLiteral("frmRifleLibrary")));
    }
    void click(const char* button) const
    {
        libraryWindow()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    void type(const char* box, const QString& text) const
    {
        form()->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
    }
    QString boxText(const char* box) const
    {
        return form()->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
    }
    QStringList tree() const;
    void restart();

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    std::unique_ptr<QTemporaryDir> m_data;
    QTemporaryDir m_files;
};

void TestRifleLibrary::init()
{
    QLocale::setDefault(QLocale::system());
    toolkit::setExitHandler([](int) {});
    m_data = std::make_unique<QTemporaryDir>();
    toolkit::setUserDataFolder(m_data->path());
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    toolkit::showWindow(form());
}

void TestRifleLibrary::cleanup()
{
    toolkit::setSaveFileAnswer(std::nullopt);
    toolkit::setOpenFileAnswer(std::nullopt);
    toolkit::resetWindows();
    m_messages.reset();
    toolkit::setUserDataFolder(QString());
    toolkit::setExitHandler({});
}

void TestRifleLibrary::restart()
{
    // Every window gone, the settings too; what stays is the data folder.
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    toolkit::showWindow(form());
}

QStringList TestRifleLibrary::tree() const
{
    QStringList lines;
    auto* view = libraryWindow()->findChild<QTreeWidget*>(QStringLiteral("tvwRifles"));
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        lines << view->topLevelItem(r)->text(0);
        for (int l = 0; l < view->topLevelItem(r)->childCount(); ++l)
            lines << QStringLiteral("  ") + view->topLevelItem(r)->child(l)->text(0);
    }
    return lines;
}

void TestRifleLibrary::survivesARestartAndIsChosenInOneStep()
{
    type("txtMuzVel", QStringLiteral("2650"));
    type("txtBulWt", QStringLiteral("168"));
    type("txtSiteHt", toolkit::inUserDecimal(QStringLiteral("1.75")));
    type("txtSiteIn", QStringLiteral("100"));
    form()->setBulletName(QStringLiteral("Sierra 168 gr SMK"));
    toolkit::showWindow(libraryWindow());
    click("cmdNewRifle");
    auto* view = libraryWindow()->findChild<QTreeWidget*>(QStringLiteral("tvwRifles"));
    view->currentItem()->setText(0, QStringLiteral("Tikka T3x"));
    type("txtMuzVel", QStringLiteral("2580"));
    type("txtBulWt", QStringLiteral("175"));
    form()->setBulletName(QStringLiteral("Sierra 175 gr SMK"));
    libraryWindow()->select(0);
    click("cmdNewLoad");
    QCOMPARE(tree(), (QStringList{"Tikka T3x", "  Sierra 168 gr SMK", "  Sierra 175 gr SMK"}));
    QVERIFY(m_messages->messages().isEmpty());

    restart();
    // Today's weather and distance, and a bullet that is not the rifle's.
    type("txtTemp", QStringLiteral("95"));
    type("txtFinDist", QStringLiteral("700"));
    type("txtMuzVel", QStringLiteral("3100"));
    type("txtSiteHt", QStringLiteral("3"));
    auto* use = form()->findChild<QMenu*>(QStringLiteral("mnuFileUseRifle"));
    emit use->aboutToShow();
    QStringList captions;
    for (const QAction* a : use->actions())
        captions << a->text();
    QCOMPARE(captions,
             (QStringList{"Tikka T3x \u2014 Sierra 168 gr SMK", "Tikka T3x \u2014 Sierra 175 gr SMK"}));
    use->actions()[0]->trigger();
    QCOMPARE(boxText("txtMuzVel"), QStringLiteral("2650"));
    QCOMPARE(boxText("txtBulWt"), QStringLiteral("168"));
    QCOMPARE(boxText("txtSiteHt"), toolkit::inUserDecimal(QStringLiteral("1.75")));
    QCOMPARE(boxText("txtTemp"), QStringLiteral("95"));
    QCOMPARE(boxText("txtFinDist"), QStringLiteral("700"));
    QCOMPARE(form()->CurBulletName(), QStringLiteral("Sierra 168 gr SMK"));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRifleLibrary::crashMidSaveLeavesTheLibrary()
{
    const QString path = trajectorywindow::rifleLibraryPath();
    QVERIFY(planted::writeBytes(path, bytesOf(twoRifles())));
    // The library's own save, killed halfway through its writing by the file-size limit.
    engine::RifleLibrary next = twoRifles();
    for (int i = 0; i < 20; ++i)
        next.Rifles.push_back(next.Rifles[0]);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlim_t half = rlim_t(bytesOf(next).size() / 2);
        const rlimit limit{half, half};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        trajectorywindow::saveRifleLibrary(nullptr, next);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
    toolkit::showWindow(libraryWindow());
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(libraryWindow()->library() == twoRifles(), true);
    const QStringList left = QDir(m_data->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2); // the library and the half-written file beside it
    // The next save is not stopped by what the crash left.
    libraryWindow()->select(1);
    click("cmdDuplicate");
    restart();
    toolkit::showWindow(libraryWindow());
    QCOMPARE(tree(), (QStringList{"Tikka", "  168 SMK", "  175 SMK", "Bergara", "  143 ELD-X", "Bergara 2",
                                  "  143 ELD-X"}));
}

void TestRifleLibrary::unreadableLibraryIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QByteArray later = bytesOf(twoRifles());
    later.replace("\"version\": 1", "\"version\": 3");
    QTest::newRow("a later version's") << later << "it was saved by a later version of Korvane";
    QByteArray badModel = bytesOf(twoRifles());
    badModel.replace("\"DragModel\": \"G7\"", "\"DragModel\": \"<b>G9</b>\"");
    QTest::newRow("a drag model it does not know") << badModel
                                                   << "its rifle \"Tikka\", load \"168 SMK\": its drag model "
                                                      "is not \"closed-form\", \"G1\", \"G7\" or \"curve\"";
    QTest::newRow("cut short by a full disk")
        << bytesOf(twoRifles()).left(300) << "it is damaged or is no JSON text";
}

void TestRifleLibrary::unreadableLibraryIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = trajectorywindow::rifleLibraryPath();
    QVERIFY(planted::writeBytes(path, bytes));
    toolkit::showWindow(libraryWindow());
    QCOMPARE(m_messages->messages().size(), 1);
    const QString text = m_messages->messages()[0].text;
    // The library's messages were looked up in a context no translation was filed under.
    const QString said = libraryText(
        "The rifle library \"%1\" cannot be read: %2. It was kept as \"%3\", and the library starts empty.");
    const QString start = said.section(QLatin1String("%3"), 0, 0).arg(QDir::toNativeSeparators(path), reason);
    const QString end = said.section(QLatin1String("%3"), 1);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String(".refused") + end));
    QVERIFY(tree().isEmpty());
    // What the user kept is kept where the message says, and the library goes on without it.
    const QString aside = text.mid(start.size()).chopped(end.size());
    QCOMPARE(planted::bytesOf(aside), bytes);
    click("cmdNewRifle");
    QCOMPARE(tree(), (QStringList{libraryText("New rifle"), "  " + libraryText("Load")}));
    QCOMPARE(planted::bytesOf(aside), bytes);
}

void TestRifleLibrary::importRefusesWhatOpenRefuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = QByteArray::fromStdString(engine::writeRifleFile(rifle("x", "2650", "168")));
    QTest::newRow("a library, not a rifle")
        << "a file" << bytesOf(twoRifles()) << "it is damaged or is no JSON text";
    QByteArray box = good;
    box.replace("\"SiteHt\"", "\"Sling\"");
    QTest::newRow("a box it does not have")
        << "a file" << box << "it holds a box \"Sling\", which this version does not have";
    QTest::newRow("larger than a rifle file")
        << "a file" << QByteArray(int(engine::MaxRifleFileBytes) + 1, ' ')
        << "it is larger than a rifle file can be";
    QTest::newRow("a pipe") << "a pipe" << QByteArray() << QString::fromLatin1(engine::NotRegularReason);
}

void TestRifleLibrary::importRefusesWhatOpenRefuses()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(planted::writeBytes(trajectorywindow::rifleLibraryPath(), bytesOf(twoRifles())));
    const QString path = m_files.filePath(QStringLiteral("crafted.korvane"));
    QFile::remove(path);
    if (what == QLatin1String("a pipe"))
        QVERIFY(planted::make(what, path, {}));
    else
        QVERIFY(planted::writeBytes(path, bytes));
    toolkit::showWindow(libraryWindow());
    toolkit::setOpenFileAnswer(path);
    click("cmdImport");
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages()[0].text,
             QString::fromStdString(engine::rifleRefusalText(path.toStdString(), reason.toStdString())));
    QCOMPARE(libraryWindow()->library() == twoRifles(), true);
    QCOMPARE(planted::bytesOf(trajectorywindow::rifleLibraryPath()), bytesOf(twoRifles()));
}

void TestRifleLibrary::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("rifle");
    QTest::addColumn<int>("load");         // -1: the rifle itself
    QTest::addColumn<QString>("argument"); // a new name; the answer "Delete" or "Keep"
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("message");
    const QStringList before{"Tikka", "  168 SMK", "  175 SMK", "Bergara", "  143 ELD-X"};
    QTest::newRow("duplicate a rifle") << "cmdDuplicate" << 0 << -1 << QString()
                                       << QStringList{"Tikka",     "  168 SMK", "  175 SMK", "Tikka 2",
                                                      "  168 SMK", "  175 SMK", "Bergara",   "  143 ELD-X"}
                                       << QString();
    QTest::newRow("duplicate a load")
        << "cmdDuplicate" << 0 << 1 << QString()
        << QStringList{"Tikka", "  168 SMK", "  175 SMK", "  175 SMK 2", "Bergara", "  143 ELD-X"}
        << QString();
    QTest::newRow("rename a rifle") << "cmdRename" << 1 << -1 << " Bergara B14 "
                                    << QStringList{"Tikka", "  168 SMK", "  175 SMK", "Bergara B14",
                                                   "  143 ELD-X"}
                                    << QString();
    QTest::newRow("rename a load") << "cmdRename" << 0 << 0 << "168 SMK, cold bore"
                                   << QStringList{"Tikka", "  168 SMK, cold bore", "  175 SMK", "Bergara",
                                                  "  143 ELD-X"}
                                   << QString();
    QTest::newRow("rename to a rifle's name taken")
        << "cmdRename" << 1 << -1 << "Tikka" << before
        << libraryText("The library already holds a rifle called \"%1\".").arg("Tikka");
    QTest::newRow("rename a load to its sibling's name")
        << "cmdRename" << 0 << 1 << "168 SMK" << before
        << libraryText("\"%1\" already has a load called \"%2\".").arg("Tikka", "168 SMK");
    QTest::newRow("rename to nothing")
        << "cmdRename" << 0 << -1 << "  " << before
        << libraryText("A name is a line of text of at most %1 bytes.").arg(1000);
    QTest::newRow("delete a load")
        << "cmdDelete" << 0 << 0 << "Delete" << QStringList{"Tikka", "  175 SMK", "Bergara", "  143 ELD-X"}
        << libraryText("Delete the load \"%1\" of \"%2\"?").arg("168 SMK", "Tikka");
    QTest::newRow("delete a rifle, kept")
        << "cmdDelete" << 0 << -1 << "Keep" << before
        << libraryText("Delete the rifle \"%1\" and its loads?").arg("Tikka");
    QTest::newRow("delete a rifle") << "cmdDelete" << 0 << -1 << "Delete"
                                    << QStringList{"Bergara", "  143 ELD-X"}
                                    << libraryText("Delete the rifle \"%1\" and its loads?").arg("Tikka");
    QTest::newRow("delete a rifle's only load")
        << "cmdDelete" << 1 << 0 << "Delete" << QStringList{"Tikka", "  168 SMK", "  175 SMK"}
        << libraryText("\"%1\" is the only load of \"%2\". Delete the rifle \"%2\"?")
               .arg("143 ELD-X", "Bergara");
    QTest::newRow("new rifle from the main window") << "cmdNewRifle" << 0 << -1 << QString()
                                                    << QStringList{"Tikka",
                                                                   "  168 SMK",
                                                                   "  175 SMK",
                                                                   "Bergara",
                                                                   "  143 ELD-X",
                                                                   libraryText("New rifle"),
                                                                   "  " + libraryText("Load")}
                                                    << QString();
    QTest::newRow("new load from the main window")
        << "cmdNewLoad" << 1 << 0 << QString()
        << QStringList{"Tikka",   "  168 SMK",   "  175 SMK",
                       "Bergara", "  143 ELD-X", "  " + libraryText("Load")}
        << QString();
    QTest::newRow("import a rifle file")
        << "cmdImport" << 0 << -1 << QString()
        << QStringList{"Tikka",       "  168 SMK", "  175 SMK",          "Bergara",
                       "  143 ELD-X", "Tikka 2",   "  Hornady 178 ELD-X"}
        << QString();
}

void TestRifleLibrary::commands()
{
    QFETCH(QString, command);
    QFETCH(int, rifle);
    QFETCH(int, load);
    QFETCH(QString, argument);
    QFETCH(QStringList, tree);
    QFETCH(QString, message);
    QVERIFY(planted::writeBytes(trajectorywindow::rifleLibraryPath(), bytesOf(twoRifles())));
    const QString imported = m_files.filePath(QStringLiteral("Tikka.korvane"));
    QVERIFY(planted::writeBytes(imported, QByteArray::fromStdString(engine::writeRifleFile(
                                              ::rifle("Hornady 178 ELD-X", "2600", "178")))));
    toolkit::setOpenFileAnswer(imported);
    toolkit::showWindow(libraryWindow());
    libraryWindow()->select(rifle, load < 0 ? std::nullopt : std::optional<int>(load));
    m_messages->answerNext(argument == QLatin1String("Delete") ? 0 : 1);
    click(qPrintable(command));
    if (command == QLatin1String("cmdRename")) {
        auto* view = libraryWindow()->findChild<QTreeWidget*>(QStringLiteral("tvwRifles"));
        view->currentItem()->setText(0, argument);
    }
    QCOMPARE(this->tree(), tree);
    QCOMPARE(m_messages->messages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_messages->messages()[0].text, message);
    // What the window shows is what the library holds.
    restart();
    toolkit::showWindow(libraryWindow());
    QCOMPARE(this->tree(), tree);
}

void TestRifleLibrary::exportedRifleOpensAsTheLoad()
{
    QVERIFY(planted::writeBytes(trajectorywindow::rifleLibraryPath(), bytesOf(twoRifles())));
    toolkit::showWindow(libraryWindow());
    libraryWindow()->select(0, 1);
    const QString path = m_files.filePath(QStringLiteral("exported.korvane"));
    toolkit::setSaveFileAnswer(path);
    click("cmdExport");
    QVERIFY(toolkit::lastSaveFileRequest()->suggestedPath.endsWith(QLatin1String("Tikka 175 SMK.korvane")));
    QCOMPARE(planted::bytesOf(path),
             QByteArray::fromStdString(engine::writeRifleFile(engine::rifleOf(twoRifles().Rifles[0], 1))));
    QVERIFY(form()->openRifle(path));
    QCOMPARE(boxText("txtMuzVel"), QStringLiteral("2580"));
    QCOMPARE(boxText("txtBulWt"), QStringLiteral("175"));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRifleLibrary::keyboard()
{
    QVERIFY(planted::writeBytes(trajectorywindow::rifleLibraryPath(), bytesOf(twoRifles())));
    toolkit::showWindow(libraryWindow());
    QVERIFY(QTest::qWaitForWindowExposed(libraryWindow()));
    auto* view = libraryWindow()->findChild<QTreeWidget*>(QStringLiteral("tvwRifles"));
    QCOMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentItem()->text(0), QStringLiteral("175 SMK"));
    // Return uses the load (and brings the main window to the front).
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(boxText("txtMuzVel"), QStringLiteral("2580"));
    toolkit::showWindow(libraryWindow());
    // Delete asks, and the safe answer keeps it.
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages()[0].answers, (QStringList{libraryText("Delete"), libraryText("Keep")}));
    QCOMPARE(libraryWindow()->library() == twoRifles(), true);
    // F2 edits the name in place, Return keeps it.
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("175 Berger"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(tree(), (QStringList{"Tikka", "  168 SMK", "  175 Berger", "Bergara", "  143 ELD-X"}));
    QVERIFY(libraryWindow()->isVisible());
    toolkit::clearHelpRequests();
    toolkit::showHelpFor(view); // what F1 asks for
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::optional<int>(14));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!libraryWindow()->isVisible());
}

QTEST_MAIN(TestRifleLibrary)
#include "tst_riflelibrary.moc"
