// The checks before a computation: muzzle velocity, coefficient, the sight-in multiple, the
// final-distance limit, and the whole command with the engine's refusals in order.
#include "engine/files/riflefile.h"
#include "engine/flight/distancerows.h"
#include "engine/output/metric.h"
#include "engine/read/checks.h"

#include <QtTest>

using namespace engine;

Q_DECLARE_METATYPE(engine::Messages)
Q_DECLARE_METATYPE(engine::TrajectoryInputs)

namespace {

Messages msgs(std::initializer_list<Message> list)
{
    return Messages(list);
}

const Message muzzleMax{"Maximum Muzzle Velocity=4400 ft/s", Icon::None};
const Message muzzleZero{"Muzzle VelocityMust be > 0", Icon::None};
const Message checkCoef{"Please check Ballistics Coefficient", Icon::Warning};

Message siteInMessage(const char* number)
{
    return {std::string("Site in distance must be a multiple of\nTable Interval. Changing to ") + number,
            Icon::Warning};
}

} // namespace

class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void calculateChecks_data();
    void calculateChecks();
    void finalDistanceLimit_data();
    void finalDistanceLimit();
    void command();
    void commandReadsEveryBoxInItsFormat_data();
    void commandReadsEveryBoxInItsFormat();
    void sightInAndInterval_data();
    void sightInAndInterval();
};

void TestChecks::calculateChecks_data()
{
    QTest::addColumn<QString>("muzzle");
    QTest::addColumn<QString>("coef");
    QTest::addColumn<QString>("siteIn");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<QString>("muzzleAfter");
    QTest::addColumn<QString>("siteInAfter");

    QTest::newRow("all well") << "2700"
                              << "0.4"
                              << "200"
                              << "25" << msgs({}) << true << "2700"
                              << "200";
    QTest::newRow("above 4400 is corrected and goes on") << "4500"
                                                         << "0.4"
                                                         << "200"
                                                         << "25" << msgs({muzzleMax}) << true << "4400"
                                                         << "200";
    QTest::newRow("exactly 4400 passes silently") << "4400"
                                                  << "0.4"
                                                  << "200"
                                                  << "25" << msgs({}) << true << "4400"
                                                  << "200";
    QTest::newRow("defaults stop at the muzzle velocity") << "0"
                                                          << "0"
                                                          << "200"
                                                          << "25" << msgs({muzzleZero}) << false << "0"
                                                          << "200";
    QTest::newRow("empty muzzle velocity") << ""
                                           << "0.4"
                                           << "200"
                                           << "25" << msgs({muzzleZero}) << false << ""
                                           << "200";
    QTest::newRow("muzzle velocity not a number") << "fast"
                                                  << "0.4"
                                                  << "200"
                                                  << "25" << msgs({muzzleZero}) << false << "fast"
                                                  << "200";
    QTest::newRow("velocity with a unit passes") << "2900 fps"
                                                 << "0.4"
                                                 << "200"
                                                 << "25" << msgs({}) << true << "2900 fps"
                                                 << "200";
    QTest::newRow("coefficient still 0") << "2700"
                                         << "0"
                                         << "200"
                                         << "25" << msgs({checkCoef}) << false << "2700"
                                         << "200";
    QTest::newRow("coefficient 0.1 passes") << "2700"
                                            << "0.1"
                                            << "200"
                                            << "25" << msgs({}) << true << "2700"
                                            << "200";
    QTest::newRow("coefficient 1 passes") << "2700"
                                          << "1"
                                          << "200"
                                          << "25" << msgs({}) << true << "2700"
                                          << "200";
    QTest::newRow("coefficient 0.09 refused") << "2700"
                                              << "0.09"
                                              << "200"
                                              << "25" << msgs({checkCoef}) << false << "2700"
                                              << "200";
    QTest::newRow("coefficient 1.01 refused") << "2700"
                                              << "1.01"
                                              << "200"
                                              << "25" << msgs({checkCoef}) << false << "2700"
                                              << "200";
    QTest::newRow("4400 message first, then the coefficient")
        << "5000"
        << "0"
        << "200"
        << "25" << msgs({muzzleMax, checkCoef}) << false << "4400"
        << "200";
    QTest::newRow("210 becomes 200, two blanks before the number")
        << "2700"
        << "0.4"
        << "210"
        << "25" << msgs({siteInMessage(" 200")}) << true << "2700"
        << "200";
    QTest::newRow("62.5 becomes 50 (2.5 to even)") << "2700"
                                                   << "0.4"
                                                   << "62.5"
                                                   << "25" << msgs({siteInMessage(" 50")}) << true << "2700"
                                                   << "50";
    QTest::newRow("37.5 becomes 50 (1.5 to even)") << "2700"
                                                   << "0.4"
                                                   << "37.5"
                                                   << "25" << msgs({siteInMessage(" 50")}) << true << "2700"
                                                   << "50";
    QTest::newRow("50.5 passes with its fraction") << "2700"
                                                   << "0.4"
                                                   << "50.5"
                                                   << "25" << msgs({}) << true << "2700"
                                                   << "50.5";
    QTest::newRow("sight-in 0 passes") << "2700"
                                       << "0.4"
                                       << "0"
                                       << "25" << msgs({}) << true << "2700"
                                       << "0";
    QTest::newRow("negative multiple has no blank") << "2700"
                                                    << "0.4"
                                                    << "-60"
                                                    << "25" << msgs({siteInMessage("-50")}) << true << "2700"
                                                    << "-50";
    // The check read the two boxes strictly where the table reads their leading numbers: "1,000"
    // was an interval of 1000 here (the sight-in became 0) and of 1 yard in the table.
    QTest::newRow("sight-in with a unit reads as the table reads it") << "2700"
                                                                      << "0.4"
                                                                      << "200 yd"
                                                                      << "25" << msgs({}) << true << "2700"
                                                                      << "200 yd";
    QTest::newRow("interval 1,000 is 1 yard, as in the table") << "2700"
                                                               << "0.4"
                                                               << "200"
                                                               << "1,000" << msgs({}) << true << "2700"
                                                               << "200";
    QTest::newRow("interval with a unit") << "2700"
                                          << "0.4"
                                          << "210"
                                          << "25 yds" << msgs({siteInMessage(" 200")}) << true << "2700"
                                          << "200";
    // The rows step by the rounded interval: 203 would miss them.
    QTest::newRow("a fractional interval steps by its whole yards") << "2700"
                                                                    << "0.4"
                                                                    << "200"
                                                                    << "25.4" << msgs({}) << true << "2700"
                                                                    << "200";
    QTest::newRow("sight-in beyond 2000 yards")
        << "2700"
        << "0.4"
        << "2500"
        << "25" << msgs({{refusal::SightInReach, Icon::Warning}}) << false << "2700"
        << "2500";
    QTest::newRow("empty interval is refused")
        << "2700"
        << "0.4"
        << "200"
        << "" << msgs({{refusal::Interval, Icon::Warning}}) << false << "2700"
        << "200";
    QTest::newRow("interval 0 is refused")
        << "2700"
        << "0.4"
        << "200"
        << "0" << msgs({{refusal::Interval, Icon::Warning}}) << false << "2700"
        << "200";
    QTest::newRow("quotient beyond 16 bits")
        << "2700"
        << "0.4"
        << "-40000"
        << "1" << msgs({{refusal::SightInRange, Icon::Warning}}) << false << "2700"
        << "-40000";
    QTest::newRow("multiple beyond 16 bits")
        << "2700"
        << "0.4"
        << "-33000"
        << "25" << msgs({{refusal::SightInRange, Icon::Warning}}) << false << "2700"
        << "-33000";
}

void TestChecks::calculateChecks()
{
    QFETCH(QString, muzzle);
    QFETCH(QString, coef);
    QFETCH(QString, siteIn);
    QFETCH(QString, interval);
    QFETCH(Messages, messages);
    QFETCH(bool, proceed);
    QFETCH(QString, muzzleAfter);
    QFETCH(QString, siteInAfter);
    TrajectoryInputs in;
    in.MuzzleVel = muzzle.toStdString();
    in.BallCoef = coef.toStdString();
    in.SiteIn = siteIn.toStdString();
    in.DistInt = interval.toStdString();
    const CheckOutcome outcome = CalculateTrajectoryChecks(in);
    QVERIFY(outcome.messages == messages);
    QCOMPARE(outcome.proceed, proceed);
    QCOMPARE(QString::fromStdString(in.MuzzleVel), muzzleAfter);
    QCOMPARE(QString::fromStdString(in.SiteIn), siteInAfter);
}

void TestChecks::finalDistanceLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("limited");
    QTest::newRow("2500 is limited") << "2500" << true;
    QTest::newRow("2000 passes") << "2000" << false;
    QTest::newRow("a fraction above 2000") << "2000.5" << true;
    QTest::newRow("with a unit") << "3000 yds" << true;
    QTest::newRow("not a number") << "far" << false;
}

void TestChecks::finalDistanceLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, limited);
    const FinalDistanceOutcome outcome = FinalDistanceLimit(text.toStdString());
    QCOMPARE(outcome.message.has_value(), limited);
    QCOMPARE(outcome.correctedText.has_value(), limited);
    if (limited) {
        QVERIFY(*outcome.message == (Message{"Maximum Distance = 2000 yds", Icon::None}));
        QCOMPARE(*outcome.correctedText, std::string("2000"));
        // The corrected text fires the change once more, and then passes.
        QVERIFY(!FinalDistanceLimit(*outcome.correctedText).message);
    }
}

void TestChecks::command()
{
    TrajectoryInputs in;
    in.MuzzleVel = "4500";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.SiteIn = "210";
    in.AtmPress = "0";
    CalculateCommandOutcome outcome = CalculateTrajectoryCommand(in);
    QVERIFY(outcome.messages == msgs({muzzleMax, siteInMessage(" 200")}));
    QVERIFY(outcome.table);
    QCOMPARE(outcome.table->TrajVel[0], 4400.0);
    QCOMPARE(outcome.inputs.MuzzleVel, std::string("4400"));
    QCOMPARE(outcome.inputs.SiteIn, std::string("200"));
    QCOMPARE(outcome.inputs.AtmPress, std::string("29.5552383834244"));

    // A refusal by the computation comes after the checks' own messages, and no table comes back.
    in.Elev = "90000";
    outcome = CalculateTrajectoryCommand(in);
    QVERIFY(outcome.messages ==
            msgs({muzzleMax, siteInMessage(" 200"), {refusal::Elevation, Icon::Warning}}));
    QVERIFY(!outcome.table);
    QCOMPARE(outcome.inputs.AtmPress, std::string("0")); // the correction did not run

    // A check that stops leaves the computation out.
    in.BallCoef = "0";
    outcome = CalculateTrajectoryCommand(in);
    QVERIFY(outcome.messages == msgs({muzzleMax, checkCoef}));
    QVERIFY(!outcome.table);
}

void TestChecks::commandReadsEveryBoxInItsFormat_data()
{
    QTest::addColumn<TrajectoryInputs>("inC"); // the boxes as korvane-cli reads them
    QTest::addColumn<QString>("decimal");      // of the window's format: "," groups with ".", else a blank
    QTest::addColumn<bool>("metric");

    TrajectoryInputs in;
    in.MuzzleVel = "2700.5 fps";
    in.BallCoef = "0.462";
    in.BulWt = "168.5";
    in.SiteIn = "200.5";
    in.SiteHt = "1.75";
    in.ShootAngle = "2.5";
    in.CrossWindVel = "7.5";
    in.CrossWindAng = "67.5";
    in.Elev = "1250.5";
    in.AtmPress = "29.92";
    in.Temp = "40.5";
    in.PBD = "7.5";
    in.Humidity = "37.5";
    // Each box but the strict two read "," as the end of its number: 0.462 was 0, 29.92 was 29.
    QTest::newRow("closed form, de_DE") << in << "," << false;
    QTest::newRow("closed form, fr_FR") << in << "\u202F" << false;
    TrajectoryInputs t = in;
    t.DragModel = "G1";
    t.BCBands = "[[0.462, 2200, null], [0.447, 0, 2200]]";
    QTest::newRow("G1 table with bands") << t << "," << false;
    t = in;
    t.DragModel = "G7";
    t.BallCoef = "0.243";
    QTest::newRow("G7 table") << t << "," << false;
    t = in;
    t.AtmPress = "0";
    t.Temp = "0.0";
    t.SiteIn = "210.5";
    t.MuzzleVel = "4500.5";
    t.CrossWindVel = "0"; // a head wind would take the start beyond 4400 ft/s
    QTest::newRow("standard air, the velocity and the sight-in corrected") << t << "," << false;
    t = in;
    t.DragModel = "G7";
    t.AtmPress = "0";
    t.Temp = "0";
    QTest::newRow("standard air in a G7 table") << t << "," << false;
    t = metricDefaults();
    t.MuzzleVel = "822.96";
    t.BallCoef = "0.462";
    t.BulWt = "10.9";
    t.CrossWindVel = "4.5";
    t.Temp = "";
    t.SiteIn = "110.5";
    QTest::newRow("metric") << t << "," << true;
    t.MuzzleVel = "1400.5";
    t.CrossWindVel = "0";
    QTest::newRow("metric, the velocity cut") << t << "," << true;
}

// The command given the boxes in a window's format computes korvane-cli's table from the same
// numbers, to the last bit, says the same and writes back the same numbers in that format.
void TestChecks::commandReadsEveryBoxInItsFormat()
{
    QFETCH(TrajectoryInputs, inC);
    QFETCH(QString, decimal);
    QFETCH(bool, metric);
    const NumberFormat format{",", decimal == "," ? "." : decimal.toStdString()};
    const TrajectoryInputs typed = boxesInFormat(inC, {}, format);
    QVERIFY(typed.BallCoef != inC.BallCoef);
    if (metric) {
        const MetricCommandOutcome c = CalculateMetricTrajectoryCommand(inC);
        const MetricCommandOutcome window = CalculateMetricTrajectoryCommand(typed, format);
        QVERIFY(c.table && window.table);
        QVERIFY(window.messages == c.messages);
        QVERIFY(boxesInFormat(window.inputs, format, {}) == c.inputs);
        QCOMPARE(window.table->grid, c.table->grid);
        QCOMPARE(window.table->rows.table.TrajPath, c.table->rows.table.TrajPath);
        return;
    }
    const CalculateCommandOutcome c = CalculateTrajectoryCommand(inC);
    const CalculateCommandOutcome window = CalculateTrajectoryCommand(typed, format);
    QVERIFY(c.table && window.table);
    QVERIFY(window.messages == c.messages);
    QVERIFY(boxesInFormat(window.inputs, format, {}) == c.inputs);
    QCOMPARE(window.table->TrajDist, c.table->TrajDist);
    QCOMPARE(window.table->TrajTime, c.table->TrajTime);
    QCOMPARE(window.table->TrajVel, c.table->TrajVel);
    QCOMPARE(window.table->TrajEnergy, c.table->TrajEnergy);
    QCOMPARE(window.table->TrajDrop, c.table->TrajDrop);
    QCOMPARE(window.table->TrajPath, c.table->TrajPath);
    QCOMPARE(window.table->TrajDrift, c.table->TrajDrift);
    QCOMPARE(window.table->pointBlankText, c.table->pointBlankText);
}

void TestChecks::sightInAndInterval_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("siteIn");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<QString>("siteInAfter"); // empty: refused
    QTest::addColumn<double>("zeroYards");    // where the path is 0; 0: no line of sight
    const Message halfInterval{refusal::SightInHalfInterval, Icon::Warning};
    const Message negative{refusal::SightInNegative, Icon::Warning};
    auto row = [](const char* name, const char* model, const char* siteIn, const char* interval,
                  const Messages& messages, const char* after, double zero) {
        QTest::newRow(name) << model << siteIn << interval << messages << after << zero;
    };
    // Moved to 0 it gave a table with no line of sight at all, and exit 0.
    row("closed form, 100 at 500", "closed-form", "100", "500", msgs({halfInterval}), "", 0);
    row("closed form, exactly half the interval", "closed-form", "250", "500", msgs({halfInterval}), "", 0);
    row("closed form, just over half", "closed-form", "251", "500", msgs({siteInMessage(" 500")}), "500",
        500);
    row("closed form, 12 at 25", "closed-form", "12", "25", msgs({halfInterval}), "", 0);
    row("closed form, just below 0", "closed-form", "-10", "25", msgs({negative}), "", 0);
    row("closed form, 0 at 500", "closed-form", "0", "500", msgs({}), "0", 0);
    row("closed form, 100 at 30 moves to 90", "closed-form", "100", "30", msgs({siteInMessage(" 90")}), "90",
        90);
    row("closed form, 210 at 10", "closed-form", "210", "10", msgs({}), "210", 210);
    // The drag tables were zeroed at the closed form's row: 90 yards for 100 at 30.
    row("G7, 100 at 30", "G7", "100", "30", msgs({}), "100", 100);
    row("G7, 100 at 500", "G7", "100", "500", msgs({}), "100", 100);
    row("G1, 62.5 at 25", "G1", "62.5", "25", msgs({}), "62.5", 62.5);
    row("G1, 12 at 25", "G1", "12", "25", msgs({}), "12", 12);
    row("G1, 0 at 500", "G1", "0", "500", msgs({}), "0", 0);
    row("G1, just below 0", "G1", "-10", "25", msgs({negative}), "", 0);
}

// Each model's zero: the closed form's on a row of the table, a drag table's where it was typed.
void TestChecks::sightInAndInterval()
{
    QFETCH(QString, model);
    QFETCH(QString, siteIn);
    QFETCH(QString, interval);
    QFETCH(Messages, messages);
    QFETCH(QString, siteInAfter);
    QFETCH(double, zeroYards);
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.FinDist = "1000";
    in.DragModel = model.toStdString();
    in.SiteIn = siteIn.toStdString();
    in.DistInt = interval.toStdString();
    const CalculateCommandOutcome outcome = CalculateTrajectoryCommand(in);
    QVERIFY(outcome.messages == messages);
    QCOMPARE(outcome.table.has_value(), !siteInAfter.isEmpty());
    if (!outcome.table)
        return;
    QCOMPARE(QString::fromStdString(outcome.inputs.SiteIn), siteInAfter);
    if (zeroYards == 0) {
        // No line of sight: the path is the drop from the bore line.
        QCOMPARE(outcome.table->TrajPath, outcome.table->TrajDrop);
        return;
    }
    // The line of sight crosses the bullet at the zero, row or no row.
    const DistanceRowsOutcome at = CalcTrajectoryAt(outcome.inputs, {zeroYards * 3});
    QVERIFY(at.rows);
    QVERIFY2(std::abs(at.rows->table.TrajPath[1]) < 1e-3,
             qPrintable(QString::number(at.rows->table.TrajPath[1])));
    for (std::size_t k = 0; k < gridRowCount(*outcome.table); ++k)
        if (outcome.table->TrajDist[k] == zeroYards * 3)
            QCOMPARE(gridText(*outcome.table, k, 5), std::string("0.00"));
}

QTEST_APPLESS_MAIN(TestChecks)
#include "tst_checks.moc"
