// The program as main() starts it, given the command line a file manager gives `korvane %f`: the
// rifle named opens in the main window; a file Open would refuse gets Open's message and leaves
// the boxes at their defaults.
#include "program.h"

#include "bullet_data/database.h"
#include "engine/files/riflefile.h"
#include "toolkit/filedialog.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/splashform.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using trajectorywindow::Form1;

namespace {

engine::Rifle sampleRifle()
{
    engine::Rifle rifle;
    rifle.BulletName = "Lapua 185 gr Scenar";
    rifle.inputs.MuzzleVel = "2560";
    rifle.inputs.BallCoef = "0.5";
    rifle.inputs.BulWt = "185";
    return rifle;
}

} // namespace

class TestStartProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namedRifleOpensAtStart_data();
    void namedRifleOpensAtStart();
    void refusedRifleLeavesTheDefaults_data();
    void refusedRifleLeavesTheDefaults();

private:
    QString write(const QString& name, const QByteArray& bytes);
    Form1* start(const QStringList& arguments);
    engine::Rifle defaults();

    QTemporaryDir m_dir;
    std::unique_ptr<toolkit::MessageRecorder> m_messages;
};

void TestStartProgram::init()
{
    QLocale::setDefault(QLocale::c());
    const QString db = m_dir.filePath(QStringLiteral("bullets.mdb"));
    if (!QFile::exists(db)) {
        QVERIFY(QFile::copy(QStringLiteral(KORVANE_BULLETS_SEED), db));
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    }
    toolkit::setProgramFolder(m_dir.path());
    bulletdata::recheckDatabase();
    toolkit::setExitHandler([](int) {});
    toolkit::setHelpViewer({});
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    app::registerProgramWindows();
}

void TestStartProgram::cleanup()
{
    toolkit::setOpenFileAnswer(std::nullopt);
    trajectorywindow::setPlotHandler({});
    toolkit::resetWindows();
    bulletdata::closeConnection();
    m_messages.reset();
    toolkit::setProgramFolder(QString());
    toolkit::setExitHandler({});
}

QString TestStartProgram::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

Form1* TestStartProgram::start(const QStringList& arguments)
{
    app::startProgram(QStringList{QStringLiteral("korvane")} + arguments);
    auto* form = qobject_cast<Form1*>(toolkit::existingWindow(QStringLiteral("Form1")));
    return form && form->isVisible() ? form : nullptr;
}

engine::Rifle TestStartProgram::defaults()
{
    Form1 fresh;
    return fresh.rifle();
}

void TestStartProgram::namedRifleOpensAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("before"); // arguments ahead of the file's name

    QTest::newRow("saved as .korvane") << "r.korvane" << QStringList();
    QTest::newRow("saved as .json before") << "r.json" << QStringList();
    QTest::newRow("after an option Korvane lacks") << "r.korvane" << QStringList{"--new-window"};
    QTest::newRow("named like an option, after --") << "-r.korvane" << QStringList{"--"};
}

void TestStartProgram::namedRifleOpensAtStart()
{
    QFETCH(QString, name);
    QFETCH(QStringList, before);
    engine::Rifle rifle = sampleRifle();
    const QString path = write(name, QByteArray::fromStdString(engine::writeRifleFile(rifle)));
    QVERIFY(!path.isEmpty());
    rifle.Card = defaults().Card; // a file without the card's boxes leaves the window's own

    Form1* form = start(before + QStringList{path, m_dir.filePath(QStringLiteral("second.korvane"))});
    QVERIFY(form);
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QVERIFY(form->rifle() == rifle);
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtMuzVel"))->text(), QStringLiteral("2560"));
}

void TestStartProgram::refusedRifleLeavesTheDefaults_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("name");     // empty: no file is named
    QTest::addColumn<QByteArray>("bytes"); // empty: nothing is written

    QTest::newRow("missing") << QStringList() << "gone.korvane" << QByteArray();
    QTest::newRow("other JSON") << QStringList() << "other.json"
                                << QByteArray(R"({"format": "other", "version": 1})");
    QTest::newRow("damaged") << QStringList() << "cut.korvane"
                             << QByteArray::fromStdString(engine::writeRifleFile(sampleRifle())).left(80);
    QTest::newRow("nothing named") << QStringList() << QString() << QByteArray();
    QTest::newRow("only an option") << QStringList{"--new-window"} << QString() << QByteArray();
}

void TestStartProgram::refusedRifleLeavesTheDefaults()
{
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = bytes.isEmpty() ? m_dir.filePath(name) : write(name, bytes);
    QVERIFY(!path.isEmpty());
    const engine::Rifle untouched = defaults();

    Form1* form = start(name.isEmpty() ? before : before + QStringList{path});
    QVERIFY(form);
    QVERIFY(form->rifle() == untouched);
    if (name.isEmpty()) {
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
        return;
    }
    QCOMPARE(m_messages->messages().size(), 1);

    // The message File > Open Rifle... gives for the same file.
    const toolkit::ShownMessage atStart = m_messages->messages().front();
    m_messages->clear();
    toolkit::setOpenFileAnswer(path);
    form->mnuFileOpenRifle_Click();
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(atStart.text, m_messages->messages().front().text);
    QCOMPARE(atStart.icon, m_messages->messages().front().icon);
    QVERIFY(atStart.text.contains(QDir::toNativeSeparators(path)));
}

QTEST_MAIN(TestStartProgram)
#include "tst_startprogram.moc"
