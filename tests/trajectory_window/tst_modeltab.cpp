// Form1's Ballistics Model tab: its choices and defaults, the looked-up bullet's coefficients and
// bands, the coefficient box following the model, and the model named on the table, the card, the
// report and the CSV export of a drag-table computation; the closed form's outputs name nothing.
#include "engine/files/riflefile.h"
#include "engine/flight/tablemodel.h"
#include "engine/output/columns.h"
#include "engine/read/checks.h"
#include "toolkit/filedialog.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/report.h"
#include "trajectory_window/windows.h"

#include "../i18n/shown.h"

using testsupport::shown;
using testsupport::shownEngine;

#include "app/cli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sstream>

using trajectorywindow::Form1;

class TestModelTab : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void choicesAndDefaults();
    void bulletCoefficientsAndBands();
    void g7RifleFliesItsOwnBands();
    void coefficientFollowsTheModel_data();
    void coefficientFollowsTheModel();
    void g7TableIsNamedWhereverItIsShown_data();
    void g7TableIsNamedWhereverItIsShown();
    void closedFormNamesNothing();
    void humidityReachesTheEngine_data();
    void humidityReachesTheEngine();
    void loadedCurveIsChosenAndFlown_data();
    void loadedCurveIsChosenAndFlown();
    void unloadedCurveKeepsTheModel_data();
    void unloadedCurveKeepsTheModel();
    void curveTravelsInTheRifleFile_data();
    void curveTravelsInTheRifleFile();

private:
    template <class T> T* child(const char* name) const
    {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    void chooseModel(int index) { child<QComboBox>("cboDragModel")->setCurrentIndex(index); }
    // Chooses "Load drag curve..." with the open dialog answering `answer`.
    void loadCurve(const QString& answer);
    QString curveFile(const char* name, const QByteArray& bytes);
    void calculate(const char* coefficient, const QString& velocity = QStringLiteral("2700"));

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    Form1* m_form = nullptr;
    QTemporaryDir m_dir;
};

void TestModelTab::init()
{
    QLocale::setDefault(QLocale::c());
    toolkit::setExitHandler([](int) {});
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
}

void TestModelTab::cleanup()
{
    toolkit::setSaveFileAnswer(std::nullopt);
    toolkit::setOpenFileAnswer(std::nullopt);
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
}

void TestModelTab::calculate(const char* coefficient, const QString& velocity)
{
    box("txtMuzVel")->setText(velocity);
    box("txtBallCoef")->setText(QString::fromLatin1(coefficient));
    box("txtBulWt")->setText(QStringLiteral("168"));
    box("txtFinDist")->setText(QStringLiteral("1000"));
    box("txtDistInt")->setText(QStringLiteral("100"));
    m_form->mnuCalculateTrajectory_Click();
}

void TestModelTab::loadCurve(const QString& answer)
{
    toolkit::setOpenFileAnswer(answer);
    auto* combo = child<QComboBox>("cboDragModel");
    combo->setCurrentIndex(combo->findText(shown("trajectorywindow::Form1", "Load drag curve...")));
}

QString TestModelTab::curveFile(const char* name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", name);
    return path;
}

void TestModelTab::choicesAndDefaults()
{
    auto* combo = child<QComboBox>("cboDragModel");
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{shownEngine("Closed form, G1 power law"), shownEngine("G1 drag table"),
                                 shownEngine("G7 drag table"),
                                 shown("trajectorywindow::Form1", "Load drag curve...")}));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(m_form->dragModelInUse(), QStringLiteral("closed-form"));
    QCOMPARE(box("txtHumidity")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>("lblHumidity")->buddy(), box("txtHumidity"));
    QCOMPARE(child<QLabel>("lblDragModel")->buddy(), combo);
    QVERIFY(!child<QCheckBox>("chkUseBands")->isEnabled());
    const engine::TrajectoryInputs in = m_form->trajectoryInputs();
    QCOMPARE(in.DragModel, std::string("closed-form"));
    QCOMPARE(in.Humidity, std::string("0"));
    QCOMPARE(in.BCBands, std::string());
    chooseModel(2);
    QCOMPARE(m_form->dragModelInUse(), QStringLiteral("G7"));
    QCOMPARE(m_form->trajectoryInputs().DragModel, std::string("G7"));
    // F1 on the tab explains the models.
    child<QTabWidget>("SSTab1")->setCurrentIndex(3);
    QCOMPARE(toolkit::helpTopic(m_form), std::optional<int>(13));
}

void TestModelTab::bulletCoefficientsAndBands()
{
    const QString bands = QStringLiteral("[[0.462, 2200, null], [0.447, 1700, 2200], [0.424, 0, 1700]]");
    // In the lookup's order: the figures, then the name.
    m_form->setBulletCoefficients(QStringLiteral("0.462"), QString(), bands);
    m_form->setBulletName(QStringLiteral("Sierra MatchKing"));
    QCOMPARE(child<QLabel>("lblModelBullet")->text(), QStringLiteral("Sierra MatchKing"));
    const QString none = shown("trajectorywindow::Form1", "none in the table");
    QCOMPARE(child<QLabel>("lblG1Coef")->text(),
             shown("trajectorywindow::Form1", "G1 coefficient: %1").arg("0.462"));
    QCOMPARE(child<QLabel>("lblG7Coef")->text(),
             shown("trajectorywindow::Form1", "G7 coefficient: %1").arg(none));
    QCOMPARE(child<QLabel>("lblBands")->text(),
             shown("trajectorywindow::Form1", "G1 velocity bands: %1")
                 .arg(QStringList{shown("Form1", "%1 from %2 ft/s").arg("0.462", "2200"),
                                  shown("Form1", "%1 from %2 ft/s").arg("0.447", "1700"),
                                  shown("Form1", "%1 from %2 ft/s").arg("0.424", "0")}
                          .join(QStringLiteral(", "))));
    auto* useBands = child<QCheckBox>("chkUseBands");
    QVERIFY(!useBands->isEnabled()); // the closed form has no bands
    chooseModel(1);
    QVERIFY(useBands->isEnabled());
    QCOMPARE(m_form->trajectoryInputs().BCBands, std::string());
    useBands->setChecked(true);
    QCOMPARE(m_form->trajectoryInputs().BCBands, bands.toStdString());
    // G7 has no use for G1 bands: they are let go.
    chooseModel(2);
    QVERIFY(!useBands->isEnabled() && !useBands->isChecked());
    QCOMPARE(m_form->trajectoryInputs().BCBands, std::string());
    QCOMPARE(child<QLabel>("lblModelNote")->text(),
             shown("trajectorywindow::Form1",
                   "This bullet has no G7 coefficient in the table: type its maker's G7 figure into "
                   "\"Ballistics Coefficient\"."));
    // A name handed over without figures (a factory cartridge) leaves none of the old bullet's.
    m_form->setBulletName(QStringLiteral("Maker C Test Magnum"));
    QCOMPARE(child<QLabel>("lblG1Coef")->text(),
             shown("trajectorywindow::Form1", "G1 coefficient: %1").arg(none));
    QCOMPARE(child<QLabel>("lblBands")->text(),
             shown("trajectorywindow::Form1", "G1 velocity bands: %1").arg(none));
}

// A G7 rifle's bands are its own G7 figures: the tab shows and flies them on G7, the bullet's G1
// bands on G1, and the rifle saved again keeps them.
void TestModelTab::g7RifleFliesItsOwnBands()
{
    engine::Rifle rifle;
    rifle.BulletName = "Berger 185 Hybrid";
    rifle.inputs.DragModel = "G7";
    rifle.inputs.MuzzleVel = "2700";
    rifle.inputs.BallCoef = "0.283";
    rifle.inputs.BulWt = "185";
    rifle.inputs.BCBands = "[[0.283,2000,null],[0.27,0,2000]]";
    rifle.Bullet = engine::BulletCoefficients{"0.56", "0.283", "[[0.56,2200,null],[0.54,0,2200]]"};
    m_form->takeRifle(rifle, false);
    auto* useBands = child<QCheckBox>("chkUseBands");
    const QString from = shown("Form1", "%1 from %2 ft/s");
    QCOMPARE(child<QLabel>("lblBands")->text(),
             shown("trajectorywindow::Form1", "G7 velocity bands of the rifle: %1")
                 .arg(from.arg("0.283", "2000") + QStringLiteral(", ") + from.arg("0.27", "0")));
    QVERIFY(useBands->isEnabled() && useBands->isChecked());
    QCOMPARE(m_form->trajectoryInputs().BCBands, rifle.inputs.BCBands);
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QCOMPARE(m_form->table()->model, engine::DragModel::G7);
    const engine::Rifle saved = m_form->currentRifle();
    QCOMPARE(saved.inputs.BCBands, rifle.inputs.BCBands);
    const engine::RifleReading back = engine::readRifleFile(engine::writeRifleFile(saved));
    QVERIFY2(back.rifle, back.reason.c_str());

    // The bullet's G1 bands belong to the G1 table.
    chooseModel(1);
    QVERIFY(child<QLabel>("lblBands")
                ->text()
                .startsWith(
                    shown("trajectorywindow::Form1", "G1 velocity bands: %1").arg(from.arg("0.56", "2200"))));
    useBands->setChecked(true);
    QCOMPARE(m_form->trajectoryInputs().BCBands, rifle.Bullet->Bands);
    chooseModel(2);
    QCOMPARE(m_form->trajectoryInputs().BCBands, rifle.inputs.BCBands);
    // Another bullet's lookup lets the rifle's bands go.
    m_form->setBulletCoefficients(QStringLiteral("0.462"), QStringLiteral("0.243"), QString());
    QVERIFY(!useBands->isEnabled());
    QCOMPARE(m_form->trajectoryInputs().BCBands, std::string());
}

void TestModelTab::coefficientFollowsTheModel_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    // The figures are handed over with a point and shown with a comma: the box must still be known
    // to hold the looked-up one.
    QTest::newRow("de_DE") << "de_DE";
}

void TestModelTab::coefficientFollowsTheModel()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const auto typed = [](const char* plain) { return toolkit::inUserDecimal(QString::fromLatin1(plain)); };
    m_form->setBulletCoefficients(QStringLiteral("0.523"), QStringLiteral("0.263"), QString());
    m_form->setBallCoeff(QStringLiteral("0.523"));
    QCOMPARE(child<QLabel>("lblG7Coef")->text(),
             shown("trajectorywindow::Form1", "G7 coefficient: %1").arg(typed("0.263")));
    chooseModel(2);
    QCOMPARE(box("txtBallCoef")->text(), typed("0.263"));
    chooseModel(1);
    QCOMPARE(box("txtBallCoef")->text(), typed("0.523"));
    // A figure the user typed stays.
    box("txtBallCoef")->setText(typed("0.51"));
    chooseModel(2);
    QCOMPARE(box("txtBallCoef")->text(), typed("0.51"));
}

void TestModelTab::g7TableIsNamedWhereverItIsShown_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("velocity");
    QTest::newRow("imperial") << false << "2700";
    // A metric table named no model: the window asked the imperial table it had just reset.
    QTest::newRow("metric") << true << "823";
}

// The lookup's Hornady 168 gr ELD Match on the G7 table: the table, the card, the report and the
// CSV say "G7", in either units.
void TestModelTab::g7TableIsNamedWhereverItIsShown()
{
    QFETCH(bool, metric);
    QFETCH(QString, velocity);
    m_form->setUnits(metric ? engine::Units::Metric : engine::Units::Imperial);
    m_form->setBulletName(QStringLiteral("Hornady ELD Match"));
    chooseModel(2);
    calculate("0.263", velocity);
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(m_form->table());
    QCOMPARE(m_form->table()->model, engine::DragModel::G7);
    if (!metric)
        QCOMPARE(engine::gridText(*m_form->table(), engine::gridRowCount(*m_form->table()) - 1, 0),
                 std::string("1000"));
    QCOMPARE(child<QLabel>("lblTableModel")->text(), QStringLiteral("G7"));
    QCOMPARE(child<QLabel>("lblTableModel")->toolTip(), shownEngine("G7 drag table"));
    QCOMPARE(child<QLabel>("lblCardBullName")->text(),
             QStringLiteral("Hornady ELD Match, ") + shownEngine("G7 drag table"));

    trajectorywindow::ReportHeading heading;
    bool named = false;
    for (const trajectorywindow::ReportLine& line : trajectorywindow::reportLines(heading, m_form->table()))
        for (const toolkit::PrintItem& item : line)
            named = named || item.string == shownEngine("Drag Model") + QStringLiteral(": ") +
                                                shownEngine("G7 drag table");
    QVERIFY(named);

    const QString path = m_dir.filePath(QStringLiteral("g7.csv"));
    toolkit::setSaveFileAnswer(path);
    m_form->mnuFileExportCSV_Click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QVERIFY2(csv.contains(QLatin1String("\r\n\"Drag model\",\"G7 drag table\"\r\n")),
             qPrintable(csv.left(900)));
    QVERIFY(csv.contains(QLatin1String("\r\n\"Relative humidity, %\",0\r\n")));
}

void TestModelTab::closedFormNamesNothing()
{
    calculate("0.5");
    QVERIFY(m_form->table());
    QCOMPARE(m_form->table()->model, engine::DragModel::ClosedForm);
    QCOMPARE(child<QLabel>("lblTableModel")->text(), QString());
    trajectorywindow::ReportHeading heading;
    for (const trajectorywindow::ReportLine& line : trajectorywindow::reportLines(heading, m_form->table()))
        for (const toolkit::PrintItem& item : line)
            QVERIFY(!item.string.contains(shown("trajectorywindow::Report", "Drag Model: ")));
    // The same coefficient check as ever: 0.05 is no closed-form coefficient.
    calculate("0.05");
    QCOMPARE(m_messages->texts().last(), QStringLiteral("Please check Ballistics Coefficient"));
}

void TestModelTab::humidityReachesTheEngine_data()
{
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<QString>("message"); // empty: computed
    QTest::newRow("50") << "50"
                        << "";
    QTest::newRow("empty reads as 0") << ""
                                      << "";
    QTest::newRow("150") << "150" << QString::fromUtf8(engine::refusal::Humidity);
    QTest::newRow("-1") << "-1" << QString::fromUtf8(engine::refusal::Humidity);
}

void TestModelTab::humidityReachesTheEngine()
{
    QFETCH(QString, humidity);
    QFETCH(QString, message);
    chooseModel(1);
    box("txtHumidity")->setText(humidity);
    calculate("0.5");
    if (message.isEmpty()) {
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
        engine::TrajectoryInputs in = m_form->trajectoryInputs();
        const engine::TrajectoryResult expected = *engine::CalculateTrajectoryCommand(in).table;
        QCOMPARE(engine::gridRowCount(*m_form->table()), engine::gridRowCount(expected));
        for (std::size_t r = 0; r < engine::gridRowCount(expected); ++r)
            QCOMPARE(engine::gridRow(*m_form->table(), r), engine::gridRow(expected, r));
    } else {
        QCOMPARE(m_messages->texts(), QStringList{message});
        QVERIFY(!m_form->table());
    }
}

namespace {

// A long boat-tail bullet's curve, a few radar rows of Cd and Mach.
const QByteArray RadarRows = "0.1361\t0.5\n0.1427\t0.78\n0.1772\t0.91\n0.3785\t0.985\n0.4599\t1.06\n"
                             "0.4442\t1.22\n0.3956\t1.5\n0.3529\t1.9\n0.3265\t2.2\n0.3128\t2.5\n0.2788\t3\n";

} // namespace

void TestModelTab::loadedCurveIsChosenAndFlown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("own");
    QTest::newRow("radar data flies as the bullet's own")
        << "BRL, Match 168, 0.010886, 0.0078232, 0.0309, Radar Data\n" + RadarRows << "Match 168" << true;
    QTest::newRow("a CSV curve is scaled by the coefficient")
        << QByteArray("Mach,Cd\n0.5,0.12\n0.9,0.15\n1.0,0.38\n1.5,0.34\n2.5,0.27\n3,0.24\n") << "lbt"
        << false;
}

void TestModelTab::loadedCurveIsChosenAndFlown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, own);
    const QString item = shown("trajectorywindow::Form1", "Measured: %1").arg(name);
    chooseModel(2);
    loadCurve(curveFile(own ? "match.txt" : "lbt.csv", bytes));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(toolkit::lastOpenFileRequest());
    QCOMPARE(toolkit::lastOpenFileRequest()->caption, shown("trajectorywindow::Form1", "Load Drag Curve"));
    auto* combo = child<QComboBox>("cboDragModel");
    QCOMPARE(combo->currentText(), item);
    QCOMPARE(combo->count(), 5);
    QCOMPARE(m_form->dragModelInUse(), QStringLiteral("curve"));
    auto* ownReference = child<QCheckBox>("chkCurveOwnReference");
    QVERIFY(!ownReference->isHidden());
    QCOMPARE(ownReference->isEnabled(), own);
    QCOMPARE(ownReference->isChecked(), own);
    QVERIFY(child<QLabel>("lblModelNote")->text().contains(name));

    // The window flies the record it hands the engine, curve and all.
    calculate(own ? "0" : "0.22");
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    const engine::TrajectoryInputs in = m_form->trajectoryInputs();
    QVERIFY(in.Curve.measured);
    QCOMPARE(in.Curve.ownReference, own);
    QCOMPARE(m_form->dragCurveInUse(), in.Curve); // what the coefficient window is told
    QCOMPARE(m_form->table()->model, engine::DragModel::Measured);
    const engine::TrajectoryResult expected = *engine::CalculateTrajectoryCommand(in).table;
    QCOMPARE(engine::gridRowCount(*m_form->table()), engine::gridRowCount(expected));
    for (std::size_t r = 0; r < engine::gridRowCount(expected); ++r)
        QCOMPARE(engine::gridRow(*m_form->table(), r), engine::gridRow(expected, r));
    QCOMPARE(child<QLabel>("lblTableModel")->toolTip(), shownEngine("Measured drag curve"));
    // With its own reference the box's coefficient was not flown, and the status line says so.
    const QString status = child<QLabel>("lblStatus")->text();
    QVERIFY2(status.startsWith(shownEngine("Curve table") + QStringLiteral(" \u00b7 ")), qPrintable(status));
    const QString flown =
        own ? shown("trajectorywindow::Form1", "sectional density") : QStringLiteral("0.22");
    QVERIFY2(status.contains(shown("trajectorywindow::Form1", "BC %1").arg(flown)), qPrintable(status));

    // Another model leaves the curve in the list, and the record without it.
    chooseModel(2);
    QVERIFY(ownReference->isHidden());
    QVERIFY(!m_form->trajectoryInputs().Curve.measured);
    QCOMPARE(combo->itemText(3), item);
}

void TestModelTab::unloadedCurveKeepsTheModel_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QByteArray() << QString();
    QTest::newRow("a refused file")
        << QByteArray("Mach,Cd\n0.9,0.2\n0.8,0.3\n")
        << "\"%1\" cannot be loaded as a drag curve: line 3: the Mach number is not "
           "above the row before's. Nothing was changed.";
}

void TestModelTab::unloadedCurveKeepsTheModel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    chooseModel(2);
    const QString path = bytes.isEmpty() ? QString() : curveFile("bad.csv", bytes);
    loadCurve(path);
    QCOMPARE(m_messages->texts(), message.isEmpty() ? QStringList() : QStringList{message.arg(path)});
    auto* combo = child<QComboBox>("cboDragModel");
    QCOMPARE(combo->currentText(), shownEngine("G7 drag table"));
    QCOMPARE(combo->count(), 4);
    QCOMPARE(m_form->dragModelInUse(), QStringLiteral("G7"));
    QVERIFY(!m_form->trajectoryInputs().Curve.measured);
}

namespace {

std::vector<std::string> cliArgs(const QStringList& args)
{
    std::vector<std::string> out;
    for (const QString& a : args)
        out.push_back(a.toStdString());
    return out;
}

// The JSON's array `key` holds exactly `values`, bit for bit.
bool sameDoubles(const QJsonObject& json, const char* key, const std::vector<double>& values)
{
    const QJsonArray array = json[QLatin1String(key)].toArray();
    if (std::size_t(array.size()) != values.size())
        return false;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const double v = array[i].toDouble();
        if (std::memcmp(&v, &values[std::size_t(i)], sizeof v) != 0)
            return false;
    }
    return true;
}

} // namespace

void TestModelTab::curveTravelsInTheRifleFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("savedOnG7"); // saved while the G7 table was chosen
    const QByteArray radar = "BRL, Match 168, 0.010886, 0.0078232, 0.0309, Radar Data\n" + RadarRows;
    const QByteArray csv = "Mach,Cd\n0.5,0.12\n0.9,0.15\n1.0,0.38\n1.5,0.34\n2.5,0.27\n3,0.24\n";
    QTest::newRow("radar data with its own reference") << radar << "Match 168" << true << false;
    QTest::newRow("a CSV curve scaled by the coefficient") << csv << "lbt" << false << false;
    QTest::newRow("radar data kept while the G7 table flies") << radar << "Match 168" << true << true;
}

// A curve saved in a rifle file comes back in a new window and flies bit for bit as before; the
// rifle file and the curve file given to korvane-cli fly the same bits.
void TestModelTab::curveTravelsInTheRifleFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, own);
    QFETCH(bool, savedOnG7);
    const QString curvePath = curveFile(own ? "match.txt" : "lbt.csv", bytes);
    loadCurve(curvePath);
    calculate(own ? "0.3" : "0.22");
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    const engine::TrajectoryResult flown = *m_form->table();
    QCOMPARE(flown.model, engine::DragModel::Measured);
    if (savedOnG7)
        chooseModel(2);
    const QString rifle = m_dir.filePath(QStringLiteral("curve.korvane"));
    toolkit::setSaveFileAnswer(rifle);
    m_form->mnuFileSaveRifle_Click();
    QVERIFY(QFile::exists(rifle));

    // A new window, as after a restart.
    toolkit::resetWindows();
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    toolkit::showWindow(m_form);
    QVERIFY(m_form->openRifle(rifle));
    auto* combo = child<QComboBox>("cboDragModel");
    const QString item = shown("trajectorywindow::Form1", "Measured: %1").arg(name);
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("curve"))), item);
    if (savedOnG7) {
        QCOMPARE(m_form->dragModelInUse(), QStringLiteral("G7"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("curve")));
    }
    QCOMPARE(combo->currentText(), item);
    QCOMPARE(child<QCheckBox>("chkCurveOwnReference")->isChecked(), own);
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    const engine::TrajectoryResult reopened = *m_form->table();
    QCOMPARE(reopened.TrajPath, flown.TrajPath);
    QVERIFY(std::memcmp(reopened.TrajPath.data(), flown.TrajPath.data(), flown.TrajPath.size() * 8) == 0);
    QVERIFY(std::memcmp(reopened.TrajVel.data(), flown.TrajVel.data(), flown.TrajVel.size() * 8) == 0);

    // korvane-cli: the rifle file as saved, and the curve file over its boxes.
    const QStringList fromRifle = {"trajectory", "--rifle", rifle, "--format", "json"};
    QStringList fromCurve = QStringList(fromRifle) << "--DragCurve" << curvePath;
    if (!own)
        fromCurve << "--BallCoef"
                  << "0.22";
    for (QStringList args : {fromRifle, fromCurve}) {
        if (savedOnG7)
            args << "--model"
                 << "curve";
        std::ostringstream out, err;
        QCOMPARE(cli::run(cliArgs(args), out, err), 0);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        QCOMPARE(json["model"].toString(), QStringLiteral("curve"));
        QVERIFY2(sameDoubles(json, "TrajPath", flown.TrajPath), qPrintable(args.join(QLatin1Char(' '))));
        QVERIFY(sameDoubles(json, "TrajVel", flown.TrajVel));
    }
}

QTEST_MAIN(TestModelTab)
#include "tst_modeltab.moc"
