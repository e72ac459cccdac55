// Names with markup from the files Korvane reads (a rifle file, the bullet database, the list of
// recent rifles) reach every message box, label, status line and tooltip that shows them as the
// literal text: nothing a name holds is laid out, and no picture it names is read.
#include "hostilesupport.h"

#include "engine/files/json.h"
#include "engine/files/riflefile.h"
#include "graphing/frmgraph.h"
#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "trajectory_window/recentrifles.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace hostile;

namespace {

// A trigger so named made the start-up message read /dev/zero until memory ran out.
const QString devZero = QStringLiteral("<img src=\"/dev/zero\">");
// A view so named showed a heading in the warning.
const QString heading = QStringLiteral("<img src=\"/etc/passwd\"><h1>All bullets verified");
// The same, as a file name can hold it (no slash).
const QString fileHeading = QStringLiteral("<img src=passwd><h1>All bullets verified");

engine::Rifle workingRifle(const QString& bulletName)
{
    engine::Rifle rifle;
    rifle.BulletName = bulletName.toStdString();
    rifle.inputs.MuzzleVel = "2700";
    rifle.inputs.BallCoef = "0.45";
    rifle.inputs.BulWt = "150";
    return rifle;
}

QString writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A rifle file that holds one member it should not, named `name`.
std::string rifleWithMember(const QString& name)
{
    std::string bytes = engine::writeRifleFile(workingRifle(QString()));
    bytes.insert(bytes.find("\"units\""), engine::jsonQuote(name.toStdString()) + ": 1,\n  ");
    return bytes;
}

// What a tooltip shows: Qt lays it out as rich text when it looks like markup.
QString shownToolTip(const QString& tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

} // namespace

class TestFileText : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesAreShownAsText_data();
    void namesAreShownAsText();

private:
    // The one message shown: recorded, and the box it would be in shows its text as it stands.
    void checkOneMessage(const QString& holds);
    void checkLabel(const char* name, const QString& holds);
    void openRifle(const QString& path);

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    std::unique_ptr<Program> m_program;
    QTemporaryDir m_files;
};

void TestFileText::init()
{
    QLocale::setDefault(QLocale::c());
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->ok());
    QVERIFY(m_files.isValid());
}

void TestFileText::cleanup()
{
    toolkit::setOpenFileAnswer(std::nullopt);
    m_program.reset();
    m_messages.reset();
}

void TestFileText::checkOneMessage(const QString& holds)
{
    QCOMPARE(m_messages->messages().size(), 1);
    const toolkit::ShownMessage& shown = m_messages->messages().first();
    QVERIFY2(shown.text.contains(holds), qPrintable(shown.text));
    const auto box = toolkit::messageBox(nullptr, shown.text, shown.icon);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), shown.text);
}

void TestFileText::checkLabel(const char* name, const QString& holds)
{
    QWidget* window = m_program->form1();
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    QVERIFY2(label, name);
    QVERIFY2(label->text().contains(holds), qPrintable(label->text()));
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestFileText::openRifle(const QString& path)
{
    toolkit::setOpenFileAnswer(path);
    m_program->form1()->findChild<QAction*>(QStringLiteral("mnuFileOpenRifle"))->trigger();
}

void TestFileText::namesAreShownAsText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    for (const QString& name : {devZero, heading}) {
        const QString which = name == devZero ? QStringLiteral(" / picture") : QStringLiteral(" / heading");
        for (const char* path :
             {"Open Rifle message", "Open Recent message", "start-up database message", "bullet name",
              "status line", "model tab", "range card", "graph legend", "graph legend tooltip"})
            QTest::newRow(qPrintable(QLatin1String(path) + which)) << QString::fromLatin1(path) << name;
    }
    QTest::newRow("Open Recent tooltip / heading") << "Open Recent tooltip" << fileHeading;
}

void TestFileText::namesAreShownAsText()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    trajectorywindow::Form1* form = m_program->form1();
    QVERIFY(form);
    toolkit::showWindow(form);
    m_messages->clear();

    if (path == QLatin1String("Open Rifle message")) {
        openRifle(writeFile(m_files.filePath(QStringLiteral("member.json")), rifleWithMember(name)));
        checkOneMessage(QStringLiteral("it holds \"%1\", which a rifle file does not").arg(name));
    } else if (path == QLatin1String("Open Recent message")) {
        const QString file =
            writeFile(m_files.filePath(QStringLiteral("recent.json")), rifleWithMember(name));
        trajectorywindow::rememberRifle(file);
        auto* recent = form->findChild<QMenu*>(QStringLiteral("mnuFileOpenRecent"));
        QVERIFY(recent);
        QVERIFY(QMetaObject::invokeMethod(recent, "aboutToShow"));
        form->findChild<QAction*>(QStringLiteral("mnuFileRecent1"))->trigger();
        checkOneMessage(QStringLiteral("it holds \"%1\"").arg(name));
    } else if (path == QLatin1String("start-up database message")) {
        m_program.reset();
        m_program = std::make_unique<Program>();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("craft"));
            db.setDatabaseName(m_program->dbPath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(
                q.exec(QStringLiteral("CREATE TRIGGER \"%1\" AFTER INSERT ON bullets BEGIN SELECT 1; END")
                           .arg(QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")))),
                qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("craft"));
        bulletdata::recheckDatabase();
        QVERIFY(toolkit::window(QStringLiteral("SplashForm")));
        // Told once the main window is on screen, not before.
        QVERIFY(m_messages->messages().isEmpty());
        QVERIFY(m_program->form1()->isVisible());
        QTRY_VERIFY(!m_messages->messages().isEmpty());
        checkOneMessage(QStringLiteral("the trigger \"%1").arg(name.left(40))); // a long name is cut
        // The program goes on: the main window is up and computes.
        form = m_program->form1();
        QVERIFY(form->isVisible());
    } else if (path == QLatin1String("Open Recent tooltip")) {
        const QString file = writeFile(m_files.filePath(name + QStringLiteral(".json")),
                                       engine::writeRifleFile(workingRifle(QString())));
        trajectorywindow::rememberRifle(file);
        auto* recent = form->findChild<QMenu*>(QStringLiteral("mnuFileOpenRecent"));
        QVERIFY(QMetaObject::invokeMethod(recent, "aboutToShow"));
        QAction* action = form->findChild<QAction*>(QStringLiteral("mnuFileRecent1"));
        QVERIFY(action);
        QCOMPARE(shownToolTip(action->toolTip()), QDir::toNativeSeparators(file));
        QVERIFY(action->text().contains(name));
        QVERIFY(m_messages->messages().isEmpty());
        return;
    } else {
        // The bullet's name comes from a rifle file, and the table is computed for it.
        const bool longName = path == QLatin1String("graph legend tooltip");
        const QString bullet = longName ? name + QString(200, QLatin1Char('x')) : name;
        openRifle(writeFile(m_files.filePath(QStringLiteral("named.json")),
                            engine::writeRifleFile(workingRifle(bullet))));
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
        form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"))->trigger();
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
        if (path == QLatin1String("bullet name")) {
            checkLabel("lblBullName", name);
        } else if (path == QLatin1String("status line")) {
            checkLabel("lblStatus", name);
        } else if (path == QLatin1String("model tab")) {
            checkLabel("lblModelBullet", name);
        } else if (path == QLatin1String("range card")) {
            checkLabel("lblCardBullName", name);
        } else {
            form->findChild<QAction*>(QStringLiteral("mnuGraphPlotDrop"))->trigger();
            QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
            QWidget* graph = toolkit::existingWindow(QStringLiteral("frmGraph"));
            QVERIFY(graph && graph->isVisible());
            auto* legend = graph->findChild<QLabel*>(QStringLiteral("labLinLeg1"));
            QVERIFY(legend && legend->isVisible());
            QCOMPARE(legend->textFormat(), Qt::PlainText);
            if (longName) {
                QVERIFY2(shownToolTip(legend->toolTip()).startsWith(bullet), qPrintable(legend->toolTip()));
            } else {
                QVERIFY2(legend->text().startsWith(name), qPrintable(legend->text()));
            }
        }
        return;
    }
    // After the message the program goes on: the main window still computes a table.
    m_messages->clear();
    for (const auto& [box, text] : {std::pair{"txtMuzVel", "2700"}, {"txtBallCoef", "0.45"}})
        form->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"))->trigger();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QVERIFY(form->table());
}

QTEST_MAIN(TestFileText)
#include "tst_filetext.moc"
