// Form1 in metric units: View > Units converts the boxes and comes back to exactly what they held,
// a metric table is the imperial engine's flight at round metres, the table keeps its units until
// the next Calculate, the limits speak metric, the choice is remembered, and a metric rifle saved,
// closed and opened again fills every box as it was.
#include "engine/flight/distancerows.h"
#include "engine/output/metric.h"
#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "trajectory_window/cardmodel.h"
#include "trajectory_window/export.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/report.h"
#include "trajectory_window/windows.h"

#include "../i18n/shown.h"

using testsupport::shownEngine;

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using trajectorywindow::Form1;
using namespace engine::units;

namespace {

const char* const boxNames[] = {"txtFinDist",      "txtDistInt", "txtMuzVel",     "txtBallCoef",
                                "txtBulWt",        "txtTemp",    "txtAtmPress",   "txtElev",
                                "txtPBD",          "txtSiteIn",  "txtShootAngle", "txtCrossWindVel",
                                "txtCrossWindAng", "txtSiteHt"};

QString joinedLine(const trajectorywindow::ReportLine& line)
{
    QString text;
    for (const toolkit::PrintItem& item : line)
        if (!item.isColumn)
            text += item.string + QLatin1Char('|');
    return text;
}

} // namespace

class TestMetricWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void metricTableIsTheImperialFlightAtRoundMetres();
    void switchingConvertsAndComesBackExactly_data();
    void switchingConvertsAndComesBackExactly();
    void untouchedWindowTakesRoundDefaults();
    void tableKeepsItsUnitsUntilCalculate();
    void limitsSpeakMetric_data();
    void limitsSpeakMetric();
    void handedOverFiguresAreConverted();
    void metricBoxesInACommaLocale();
    void rememberedBetweenRuns();
    void cardReportAndCsvInMetric();
    void marksSayWhatTheCommandLineSays_data();
    void marksSayWhatTheCommandLineSays();

private:
    template <class T> T* child(const char* name) const
    {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QString label(const char* name) const
    {
        return child<QLabel>((std::string("lbl") + (name + 3)).c_str())->text();
    }
    void makeForm();
    void typeMetricBullet();
    QStringList boxTexts() const;
    QString header(int column) const
    {
        return child<QTableView>("GridMain")->model()->headerData(column, Qt::Horizontal).toString();
    }

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    Form1* m_form = nullptr;
};

void TestMetricWindow::init()
{
    QLocale::setDefault(QLocale::c());
    toolkit::clearSettings();
    toolkit::setExitHandler([](int) {});
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    makeForm();
}

void TestMetricWindow::makeForm()
{
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
}

void TestMetricWindow::cleanup()
{
    toolkit::setSaveFileAnswer(std::nullopt);
    toolkit::setOpenFileAnswer(std::nullopt);
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
    toolkit::clearSettings();
}

void TestMetricWindow::typeMetricBullet()
{
    m_form->findChild<QAction*>(QStringLiteral("mnuViewUnitsMetric"))->trigger();
    QCOMPARE(m_form->units(), engine::Units::Metric);
    const std::pair<const char*, const char*> typed[] = {
        {"txtMuzVel", "822.96"},  {"txtBallCoef", ".523"}, {"txtBulWt", "10.9"}, {"txtSiteIn", "100"},
        {"txtFinDist", "300"},    {"txtDistInt", "25"},    {"txtTemp", "15"},    {"txtAtmPress", "1013.2"},
        {"txtSiteHt", "3.8"},     {"txtElev", "0"},        {"txtPBD", "25"},     {"txtCrossWindVel", "4"},
        {"txtCrossWindAng", "90"}};
    for (const auto& [name, text] : typed)
        box(name)->setText(QString::fromLatin1(text));
    box("txtSiteHt")->setText(toolkit::inUserDecimal(QStringLiteral("3.8"))); // read strictly
}

QStringList TestMetricWindow::boxTexts() const
{
    QStringList texts;
    for (const char* name : boxNames)
        texts << box(name)->text();
    texts << label("txtMuzVel") << child<QComboBox>("cboDragModel")->currentText() << m_form->CurBulletName();
    return texts;
}

void TestMetricWindow::metricTableIsTheImperialFlightAtRoundMetres()
{
    typeMetricBullet();
    m_form->setBulletName(QStringLiteral("Match .308"));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    const engine::MetricTable* table = m_form->metricTable();
    QVERIFY(table);
    QCOMPARE(table->grid.size(), std::size_t(13));

    // The same bullet in imperial, computed by the engine at 25 m steps in feet (300 m: 984.25 ft).
    engine::TrajectoryInputs imperial;
    imperial.MuzzleVel = exactText(feetFromMetres(822.96));
    imperial.BallCoef = ".523";
    imperial.BulWt = exactText(grainsFromGrams(10.9));
    imperial.SiteIn = exactText(yardsFromMetres(100));
    imperial.SiteHt = exactText(inchesFromCentimetres(3.8));
    imperial.Temp = exactText(fahrenheitFromCelsius(15));
    imperial.AtmPress = exactText(inHgFromHectopascals(1013.2));
    imperial.PBD = exactText(inchesFromCentimetres(25));
    imperial.CrossWindVel = exactText(mphFromMetresPerSecond(4));
    imperial.CrossWindAng = "90";
    std::vector<double> feet;
    for (int k = 1; k <= 12; ++k)
        feet.push_back(feetFromMetres(25.0 * k));
    QCOMPARE(feet.back(), 984.251968503937);
    const engine::DistanceRowsOutcome reference = engine::CalcTrajectoryAt(imperial, feet);
    QVERIFY(reference.rows);
    const engine::TrajectoryResult& r = reference.rows->table;
    const std::size_t last = 12;
    const QStringList expected = {
        "300",
        QString::fromStdString(engine::formatNumber(r.TrajTime[last], "0.0000")),
        QString::fromStdString(engine::formatNumber(metresFromFeet(r.TrajVel[last]), "#")),
        QString::fromStdString(engine::formatNumber(joulesFromFootPounds(r.TrajEnergy[last]), "#")),
        QString::fromStdString(engine::formatNumber(centimetresFromInches(r.TrajDrop[last]), "0.0")),
        QString::fromStdString(engine::formatNumber(centimetresFromInches(r.TrajPath[last]), "0.0")),
        QString::fromStdString(engine::formatNumber(centimetresFromInches(r.TrajDrift[last]), "0.0"))};
    auto* grid = child<QTableView>("GridMain");
    QCOMPARE(grid->model()->rowCount(), 13);
    QStringList shown;
    for (int c = 0; c < 7; ++c)
        shown << grid->model()->index(12, c).data().toString();
    QCOMPARE(shown, expected);
    QCOMPARE(grid->model()->index(4, 0).data().toString(), QStringLiteral("100"));
    QCOMPARE(grid->model()->index(4, 5).data().toString(), QStringLiteral("0.0")); // the zero
    QCOMPARE(header(0), shownEngine("Distance, m"));
    QCOMPARE(header(3), shownEngine("Energy, J"));
    QCOMPARE(child<QLabel>("lblPBR")->text(),
             testsupport::shown("trajectorywindow::Form1", "Point Blank Range, m"));
    QVERIFY(child<QLabel>("lblStatus")->text().contains(QStringLiteral("822.96 m/s")));

    // Saved, closed (the next window opens imperial) and opened again: every box as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("metric.json"));
    const QStringList saved = boxTexts();
    toolkit::setSaveFileAnswer(path);
    m_form->mnuFileSaveRifle_Click();
    QVERIFY(QFile::exists(path));
    toolkit::resetWindows();
    toolkit::clearSettings();
    trajectorywindow::registerWindows();
    makeForm();
    QCOMPARE(m_form->units(), engine::Units::Imperial);
    toolkit::setOpenFileAnswer(path);
    m_form->mnuFileOpenRifle_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(m_form->units(), engine::Units::Metric);
    QCOMPARE(boxTexts(), saved);
    QVERIFY(m_form->findChild<QAction*>(QStringLiteral("mnuViewUnitsMetric"))->isChecked());
}

void TestMetricWindow::switchingConvertsAndComesBackExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imperial");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("metricLabel");
    QTest::newRow("velocity") << "txtMuzVel"
                              << "2700"
                              << "823"
                              << "Muzzle Velocity, m/s";
    QTest::newRow("weight") << "txtBulWt"
                            << "150"
                            << "9.72"
                            << "Bullet Weight, g";
    QTest::newRow("barometer") << "txtAtmPress"
                               << "29.555"
                               << "1000.8"
                               << "Barometer, hPa";
    QTest::newRow("standard temperature") << "txtTemp"
                                          << "0"
                                          << ""
                                          << "Temperature, °C";
    QTest::newRow("temperature") << "txtTemp"
                                 << "59"
                                 << "15"
                                 << "Temperature, °C";
    QTest::newRow("distance") << "txtFinDist"
                              << "1000"
                              << "914"
                              << "Distance, m";
    QTest::newRow("longest distance") << "txtFinDist"
                                      << "2000"
                                      << "1828.8"
                                      << "Distance, m";
    // Read strictly, so written in the user's decimal mark.
    QTest::newRow("sight height") << "txtSiteHt" << toolkit::inUserDecimal(QStringLiteral("1.5"))
                                  << toolkit::inUserDecimal(QStringLiteral("3.81")) << "Sight Height, cm";
    QTest::newRow("wind") << "txtCrossWindVel"
                          << "10"
                          << "4.5"
                          << "Crosswind, m/s";
    QTest::newRow("coefficient") << "txtBallCoef"
                                 << ".462"
                                 << ".462"
                                 << "Ballistics Coefficient";
    QTest::newRow("not a number") << "txtElev"
                                  << "high"
                                  << "high"
                                  << "Elevation, m";
}

void TestMetricWindow::switchingConvertsAndComesBackExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, imperial);
    QFETCH(QString, metric);
    QFETCH(QString, metricLabel);
    QLineEdit* b = box(name.toLatin1().constData());
    const QString imperialLabel = label(name.toLatin1().constData());
    box("txtPBD")->setText(QStringLiteral("7")); // a box of the user's: the others convert
    b->setText(imperial);
    m_form->setUnits(engine::Units::Metric);
    QCOMPARE(b->text(), metric);
    QCOMPARE(label(name.toLatin1().constData()), shownEngine(metricLabel.toUtf8().constData()));
    QCOMPARE(b->accessibleName(), shownEngine(metricLabel.toUtf8().constData()));
    QVERIFY(m_messages->messages().isEmpty()); // 2000 yd held at 1828.8 m without a word
    m_form->setUnits(engine::Units::Imperial);
    QCOMPARE(b->text(), imperial);
    QCOMPARE(label(name.toLatin1().constData()), imperialLabel);
    // Round and round, still nothing lost.
    for (int i = 0; i < 3; ++i) {
        m_form->setUnits(engine::Units::Metric);
        m_form->setUnits(engine::Units::Imperial);
    }
    QCOMPARE(b->text(), imperial);
}

void TestMetricWindow::untouchedWindowTakesRoundDefaults()
{
    // Nothing typed yet: 300 m every 25 m sighted in at 100 m, not 274 m every 23 m at 183 m.
    m_form->setUnits(engine::Units::Metric);
    QStringList metric;
    for (const char* name : {"txtFinDist", "txtDistInt", "txtSiteIn", "txtTemp", "txtAtmPress", "txtPBD"})
        metric << box(name)->text();
    QCOMPARE(metric, (QStringList{"300", "25", "100", "15", "1013.2", "25"}));
    QCOMPARE(box("txtSiteHt")->text(), toolkit::inUserDecimal(QStringLiteral("3.8")));
    m_form->setUnits(engine::Units::Imperial);
    QCOMPARE(box("txtSiteIn")->text(), QStringLiteral("200"));
    QCOMPARE(box("txtAtmPress")->text(), QStringLiteral("29.555"));
    // One box of the user's and every number is converted instead.
    box("txtMuzVel")->setText(QStringLiteral("2700"));
    m_form->setUnits(engine::Units::Metric);
    QCOMPARE(box("txtSiteIn")->text(), QStringLiteral("183"));
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("823"));
}

void TestMetricWindow::tableKeepsItsUnitsUntilCalculate()
{
    box("txtMuzVel")->setText(QStringLiteral("2700"));
    box("txtBallCoef")->setText(QStringLiteral(".4"));
    box("txtBulWt")->setText(QStringLiteral("150"));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(m_form->table() && !m_form->metricTable());
    const QString yards = header(0);
    m_form->setUnits(engine::Units::Metric);
    // Nothing is computed: the table on show and its headers stay in yards.
    QCOMPARE(header(0), yards);
    QCOMPARE(child<QLabel>("lblPBR")->text(),
             testsupport::shown("trajectorywindow::Form1", "Point Blank Range, yd"));
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("823"));
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(m_form->metricTable());
    QCOMPARE(header(0), shownEngine("Distance, m"));
    QCOMPARE(child<QLabel>("lblPBR")->text(),
             testsupport::shown("trajectorywindow::Form1", "Point Blank Range, m"));
    // Edited in metric, a box converts its new number on the way back.
    box("txtMuzVel")->setText(QStringLiteral("900"));
    m_form->setUnits(engine::Units::Imperial);
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2953"));
    QCOMPARE(box("txtBulWt")->text(), QStringLiteral("150"));
}

void TestMetricWindow::limitsSpeakMetric_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::newRow("muzzle velocity") << "txtMuzVel"
                                     << "1400"
                                     << "Maximum Muzzle Velocity=1341.12 m/s"
                                     << "1341.12";
    QTest::newRow("interval") << "txtDistInt"
                              << "0"
                              << "\"Interval, m\" must hold a number of metres from 1 to 32767."
                              << "0";
    QTest::newRow("sight height") << "txtSiteHt"
                                  << "one"
                                  << "\"Sight Height, cm\" must hold a number of centimetres."
                                  << "one";
}

void TestMetricWindow::limitsSpeakMetric()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, after);
    typeMetricBullet();
    box(name.toLatin1().constData())->setText(text);
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(!m_messages->texts().isEmpty(), "no message");
    QVERIFY2(m_messages->texts().front().startsWith(message), qPrintable(m_messages->texts().join('\n')));
    QCOMPARE(box(name.toLatin1().constData())->text(), after);

    // The distance box holds at the metric limit as it is typed.
    m_messages->clear();
    box("txtFinDist")->setText(QStringLiteral("2000"));
    QCOMPARE(m_messages->texts(), QStringList{"Maximum Distance = 1828.8 m"});
    QCOMPARE(box("txtFinDist")->text(), QStringLiteral("1828.8"));
}

void TestMetricWindow::handedOverFiguresAreConverted()
{
    // The bullet windows hand over the database's grains and ft/s.
    m_form->setUnits(engine::Units::Metric);
    m_form->setMuzzleVelocity(QStringLiteral("2700"));
    m_form->setBulWeight(QStringLiteral("150"));
    m_form->setBallCoeff(QStringLiteral(".462"));
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("823"));
    QCOMPARE(box("txtBulWt")->text(), QStringLiteral("9.72"));
    QCOMPARE(box("txtBallCoef")->text(), QStringLiteral(".462"));
    m_form->setUnits(engine::Units::Imperial);
    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2700"));

    // A bullet's G1 bands are the database's ft/s; the Ballistics Model tab names them in m/s.
    m_form->setBulletCoefficients(
        QStringLiteral("0.462"), QString(),
        QStringLiteral("[[0.462, 2200, null], [0.447, 1700, 2200], [0.424, 0, 1700]]"));
    m_form->setUnits(engine::Units::Metric);
    QCOMPARE(child<QLabel>("lblBands")->text(),
             testsupport::shown("trajectorywindow::Form1", "G1 velocity bands: %1")
                 .arg(QStringList{testsupport::shown("Form1", "%1 from %2 m/s").arg("0.462", "671"),
                                  testsupport::shown("Form1", "%1 from %2 m/s").arg("0.447", "518"),
                                  testsupport::shown("Form1", "%1 from %2 m/s").arg("0.424", "0")}
                          .join(QStringLiteral(", "))));
}

// In de_DE the metric boxes show and read a comma, and compute what korvane-cli computes from the
// same figures with points.
void TestMetricWindow::metricBoxesInACommaLocale()
{
    toolkit::resetWindows();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    trajectorywindow::registerWindows();
    makeForm();
    m_form->setUnits(engine::Units::Metric);
    // The defaults, and the database's figures handed over in grains and ft/s with points.
    QCOMPARE(box("txtAtmPress")->text(), QStringLiteral("1013,2"));
    QCOMPARE(box("txtSiteHt")->text(), QStringLiteral("3,8"));
    m_form->setMuzzleVelocity(QStringLiteral("2700"));
    m_form->setBulWeight(QStringLiteral("150.5"));
    m_form->setBallCoeff(QStringLiteral(".462"));
    QCOMPARE(box("txtBulWt")->text(), QStringLiteral("9,75"));
    QCOMPARE(box("txtBallCoef")->text(), QStringLiteral(",462"));
    box("txtCrossWindVel")->setText(QStringLiteral("4,5"));
    m_form->setBulletCoefficients(QStringLiteral("0.462"), QString(),
                                  QStringLiteral("[[0.462, 2200, null]]"));
    QCOMPARE(child<QLabel>("lblG1Coef")->text(),
             testsupport::shown("trajectorywindow::Form1", "G1 coefficient: %1").arg("0,462"));
    QCOMPARE(child<QLabel>("lblBands")->text(),
             testsupport::shown("trajectorywindow::Form1", "G1 velocity bands: %1")
                 .arg(testsupport::shown("Form1", "%1 from %2 m/s").arg("0,462", "671")));

    m_form->mnuCalculateTrajectory_Click();
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('\n')));
    QVERIFY(m_form->metricTable());
    engine::TrajectoryInputs inC = engine::metricDefaults();
    inC.MuzzleVel = "823";
    inC.BulWt = "9.75";
    inC.BallCoef = ".462";
    inC.CrossWindVel = "4.5";
    const engine::MetricCommandOutcome cli = engine::CalculateMetricTrajectoryCommand(inC);
    QVERIFY(cli.table);
    QCOMPARE(m_form->metricTable()->grid, cli.table->grid);
    QCOMPARE(m_form->metricTable()->rows.table.TrajPath, cli.table->rows.table.TrajPath);
}

void TestMetricWindow::rememberedBetweenRuns()
{
    m_form->setUnits(engine::Units::Metric);
    const QVariant stored = toolkit::settings()->value(QStringLiteral("View/units"));
    QCOMPARE(stored.toString(), QStringLiteral("metric"));
    toolkit::resetWindows(); // forgets this run's settings too
    toolkit::settings()->setValue(QStringLiteral("View/units"), stored);
    trajectorywindow::registerWindows();
    makeForm();
    QCOMPARE(m_form->units(), engine::Units::Metric);
    QVERIFY(m_form->findChild<QAction*>(QStringLiteral("mnuViewUnitsMetric"))->isChecked());
    // Round metric figures to start from, not converted yards.
    QCOMPARE(box("txtFinDist")->text(), QStringLiteral("300"));
    QCOMPARE(box("txtSiteIn")->text(), QStringLiteral("100"));
    QCOMPARE(box("txtSiteHt")->text(), toolkit::inUserDecimal(QStringLiteral("3.8")));
    QCOMPARE(box("txtAtmPress")->text(), QStringLiteral("1013.2"));
    QCOMPARE(label("txtFinDist"), shownEngine("Distance, m"));
    QCOMPARE(header(0), shownEngine("Distance, m"));
    // The other tabs' boxes start metric too: a powder reference of 59 under a °F label was read
    // as 59 °C.
    QCOMPARE(box("txtPowderRefTemp")->text(), QStringLiteral("15"));
    QCOMPARE(label("txtPowderRefTemp"), shownEngine("Velocity measured at, °C"));
    QCOMPARE(label("txtZone2From"), shownEngine("Second wind from, m"));
    QCOMPARE(label("txtZeroTemp"), shownEngine("Zero temperature, °C"));
}

void TestMetricWindow::cardReportAndCsvInMetric()
{
    typeMetricBullet();
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(m_form->metricTable());

    // The card: metres and centimetres; rows every 50 m need no row of the table at 50 m steps.
    const trajectorywindow::RangeCardModel* card = m_form->rangeCardModel();
    QCOMPARE(card->headerData(0, Qt::Horizontal).toString(), shownEngine("Distance, m"));
    QCOMPARE(card->headerData(1, Qt::Horizontal).toString(), shownEngine("Come-up, cm"));
    QCOMPARE(card->cellText(4, 0), QStringLiteral("100"));
    const QString comeUpAt300 = QString::fromStdString(
        engine::formatNumber(-centimetresFromInches(m_form->table()->TrajPath[12]), "0.0"));
    QCOMPARE(card->cellText(12, 1), comeUpAt300);
    box("txtDistInt")->setText(QStringLiteral("7")); // the boxes move on; the card keeps its table
    auto* rows = m_form->findChild<QComboBox*>(QStringLiteral("cboCardRows"));
    QCOMPARE(rows->itemText(1), testsupport::shown("trajectorywindow::RangeCardTab", "Every 50 m"));
    rows->setCurrentIndex(1);
    QCOMPARE(card->rowCount(), 7);
    QCOMPARE(card->cellText(6, 0), QStringLiteral("300"));
    // At 300 m the stepped card says what the table's own 300 m row says.
    QCOMPARE(card->cellText(6, 1), comeUpAt300);

    trajectorywindow::ReportHeading heading;
    heading.units = engine::Units::Metric;
    heading[engine::BoxId::MuzzleVel] = QStringLiteral("822.96");
    heading[engine::BoxId::AtmPress] = QStringLiteral("1013.2");
    const auto lines = trajectorywindow::reportLines(heading, m_form->table());
    QCOMPARE(joinedLine(lines[4]).section(QLatin1Char('|'), 0, 0),
             shownEngine("Barometer, hPa") + QStringLiteral(": 1013.2"));
    QVERIFY(
        joinedLine(lines[6]).startsWith(shownEngine("Muzzle Velocity, m/s") + QStringLiteral(": 822.96|")));
    QStringList units;
    for (const char* unit : {"m", "sec", "J", "cm", "of Sight, cm", "cm"})
        units << shownEngine(unit);
    QCOMPARE(joinedLine(lines[trajectorywindow::ReportHeadingLines + 1]),
             units.join(QLatin1Char('|')) + QLatin1Char('|'));
    const auto& grid = m_form->metricTable()->grid;
    const QString lastRow = joinedLine(lines.back());
    QCOMPARE(lastRow, QStringLiteral("300|%1|%2|%3|%4|%5|")
                          .arg(QString::fromStdString(grid[12][1]).mid(1),
                               QString::fromStdString(grid[12][3]), QString::fromStdString(grid[12][4]),
                               QString::fromStdString(grid[12][5]), QString::fromStdString(grid[12][6])));

    const QByteArray csv = trajectorywindow::tableCsv({}, *child<QTableView>("GridMain")->model());
    QVERIFY(csv.startsWith("\"Distance, m\",\"Time, sec\",\"Velocity, m/s\",\"Energy, J\",\"Drop, cm\""));
}

void TestMetricWindow::marksSayWhatTheCommandLineSays_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("field"); // index into the fields below
    using T = engine::TrajectoryInputs;
    const std::pair<const char*, std::string T::*> leading[] = {{"txtFinDist", &T::FinDist},
                                                                {"txtDistInt", &T::DistInt},
                                                                {"txtMuzVel", &T::MuzzleVel},
                                                                {"txtBallCoef", &T::BallCoef},
                                                                {"txtBulWt", &T::BulWt},
                                                                {"txtTemp", &T::Temp},
                                                                {"txtAtmPress", &T::AtmPress},
                                                                {"txtElev", &T::Elev},
                                                                {"txtPBD", &T::PBD},
                                                                {"txtSiteIn", &T::SiteIn},
                                                                {"txtCrossWindVel", &T::CrossWindVel},
                                                                {"txtCrossWindAng", &T::CrossWindAng}};
    for (const bool metric : {false, true})
        for (std::size_t i = 0; i < std::size(leading); ++i)
            QTest::addRow("%s %s", metric ? "metric" : "imperial", leading[i].first)
                << metric << QString::fromLatin1(leading[i].first) << int(i);
}

// The mark of a box read by its leading number says what korvane-cli's note says: the same label
// and words, from the engine.
void TestMetricWindow::marksSayWhatTheCommandLineSays()
{
    QFETCH(bool, metric);
    QFETCH(QString, name);
    QFETCH(int, field);
    using T = engine::TrajectoryInputs;
    std::string T::*const fields[] = {&T::FinDist, &T::DistInt, &T::MuzzleVel,    &T::BallCoef,
                                      &T::BulWt,   &T::Temp,    &T::AtmPress,     &T::Elev,
                                      &T::PBD,     &T::SiteIn,  &T::CrossWindVel, &T::CrossWindAng};
    if (metric)
        m_form->findChild<QAction*>(QStringLiteral("mnuViewUnitsMetric"))->trigger();
    QLineEdit* typed = m_form->findChild<QLineEdit*>(name);
    QVERIFY(typed);
    typed->setText(QStringLiteral("12 abc"));
    m_form->mnuCalculateTrajectory_Click();
    const engine::Units units = metric ? engine::Units::Metric : engine::Units::Imperial;
    // The same note as the command line's, in the window's language.
    QCOMPARE(typed->accessibleDescription(),
             testsupport::shownNote(QString::fromStdString(
                 engine::readingNote(engine::leadingBoxLabel(fields[field], units), 12))));
}

QTEST_MAIN(TestMetricWindow)
#include "tst_metricwindow.moc"
