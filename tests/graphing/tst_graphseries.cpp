// The graph series against the engine's own table: at a 5-yard interval the table's rows are the
// series' points, so the two must agree to the last bit; plus the series' own rules. In metric the
// line is the engine's rows at every 5 m, and its drops follow the imperial line's.
#include "engine/files/riflefile.h"
#include "engine/flight/distancerows.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/read/messages.h"
#include "engine/read/units.h"
#include "graphing/graphseries.h"

#include "tablerows.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using engine::TrajectoryInputs;
using graphing::CalcGraphLine;
using graphing::CalcMetricGraphLine;
using graphing::PlotDrop;
using graphing::PlotLineOfSight;

Q_DECLARE_METATYPE(TrajectoryInputs)

namespace {

TrajectoryInputs bullet()
{
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    return in;
}

std::vector<double> plot(const TrajectoryInputs& in, int kind)
{
    const auto out = CalcGraphLine(in, kind, "");
    if (!out.line) {
        qWarning("refused: %s", out.messages.empty() ? "(no message)" : out.messages.front().text.c_str());
        return {};
    }
    return out.line->values;
}

// 823 m/s, G1 0.4, 9.72 g on the metric defaults: 300 m, sighted in at 100 m, a 3.8 cm sight.
TrajectoryInputs metricBullet()
{
    TrajectoryInputs in = engine::metricDefaults();
    in.MuzzleVel = "823";
    in.BallCoef = "0.4";
    in.BulWt = "9.72";
    return in;
}

std::vector<double> plotMetric(const TrajectoryInputs& in, int kind, engine::NumberFormat format = {})
{
    const auto out = CalcMetricGraphLine(in, kind, "", format);
    if (!out.line) {
        qWarning("refused: %s", out.messages.empty() ? "(no message)" : out.messages.front().text.c_str());
        return {};
    }
    return out.line->values;
}

} // namespace

class tst_GraphSeries : public QObject {
    Q_OBJECT
private slots:
    void entryCheck_data();
    void entryCheck();
    void matchesTableAtFiveYards_data();
    void matchesTableAtFiveYards();
    void sameRefusalAsTheTable_data();
    void sameRefusalAsTheTable();
    void pointCount_data();
    void pointCount();
    void lineStarts();
    void sightInZeroGivesDropLine();
    void sightInOffTheFiveYardGrid();
    void sightInBeyondTheSearch_data();
    void sightInBeyondTheSearch();
    void angleSixtyHalvesTheDrops();
    void legend_data();
    void legend();
    void barometerAndTemperatureWrittenBack();
    void refusals_data();
    void refusals();
    void unknownKindDoesNothing();
    void dragTableLineIsItsTable_data();
    void dragTableLineIsItsTable();
    void metricLineIsTheRowsAtFiveMetres_data();
    void metricLineIsTheRowsAtFiveMetres();
    void metricDropFollowsTheImperialLine();
    void metricLineOfSight();
    void metricPointCount_data();
    void metricPointCount();
    void metricLegend_data();
    void metricLegend();
    void metricRefusals_data();
    void metricRefusals();
    void metricAirWrittenBack();
    void driftIsTheTablesDriftColumn_data();
    void driftIsTheTablesDriftColumn();
};

void tst_GraphSeries::entryCheck_data()
{
    QTest::addColumn<QString>("mv");
    QTest::addColumn<QString>("bc");
    QTest::addColumn<QString>("wt");
    QTest::addColumn<QString>("message"); // empty: passes
    QTest::newRow("defaults: the last failing one is named") << "0"
                                                             << "0"
                                                             << "0"
                                                             << "Invalid Bullet Weight";
    QTest::newRow("velocity only") << "0"
                                   << "0.4"
                                   << "150"
                                   << "Invalid Muzzle Velocity";
    QTest::newRow("coefficient only") << "2700"
                                      << "abc"
                                      << "150"
                                      << "Invalid Ballistics Coefficient";
    QTest::newRow("velocity and coefficient") << "0"
                                              << "0"
                                              << "150"
                                              << "Invalid Ballistics Coefficient";
    QTest::newRow("negative weight") << "2700"
                                     << "0.4"
                                     << "-5"
                                     << "Invalid Bullet Weight";
    QTest::newRow("weight with letters passes") << "2700"
                                                << "0.4"
                                                << "150abc"
                                                << "";
    QTest::newRow("no upper velocity or coefficient limit") << "4000"
                                                            << "1.5"
                                                            << "150"
                                                            << "";
}

void tst_GraphSeries::entryCheck()
{
    QFETCH(QString, mv);
    QFETCH(QString, bc);
    QFETCH(QString, wt);
    QFETCH(QString, message);
    TrajectoryInputs in = bullet();
    in.MuzzleVel = mv.toStdString();
    in.BallCoef = bc.toStdString();
    in.BulWt = wt.toStdString();
    const auto out = CalcGraphLine(in, PlotDrop, "");
    if (message.isEmpty()) {
        QVERIFY(out.line);
        QVERIFY(out.messages.empty());
        return;
    }
    QVERIFY(!out.line);
    QCOMPARE(out.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(out.messages[0].text), message);
    QCOMPARE(out.messages[0].icon, engine::Icon::None);
}

void tst_GraphSeries::matchesTableAtFiveYards_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    const TrajectoryInputs base = bullet();
    QTest::newRow("300 yards, sight-in 200") << base;
    TrajectoryInputs t = base;
    t.FinDist = "1000";
    t.SiteIn = "250";
    QTest::newRow("1000 yards crosses band edges") << t;
    t = base;
    t.BallCoef = "0.2";
    t.FinDist = "2000";
    QTest::newRow("into band 1 below 700 ft/s") << t;
    t = base;
    t.CrossWindVel = "10";
    t.CrossWindAng = "180";
    t.Elev = "5000";
    t.AtmPress = "0";
    t.Temp = "0";
    QTest::newRow("head wind, high and standard air") << t;
    t = base;
    t.ShootAngle = "30";
    t.SiteHt = "2.25";
    QTest::newRow("shooting angle 30") << t;
    t = base;
    t.SiteIn = "0";
    QTest::newRow("no sight-in") << t;
    t = base;
    t.SiteIn = "212";
    QTest::newRow("sight-in 212 takes the 215-yard point in both") << t;
    t = base;
    t.MuzzleVel = "1250";
    t.BallCoef = "0.3";
    QTest::newRow("slow bullet through 1200 and 900") << t;
    // The series folded 3.141592654 / 180 into one constant: at this angle its cosine differed.
    t = base;
    t.ShootAngle = "23";
    QTest::newRow("shooting angle 23") << t;
    t = base;
    t.FinDist = "2000";
    t.SiteIn = "1500";
    QTest::newRow("2000 yards, sight-in past point 100") << t;
}

void tst_GraphSeries::matchesTableAtFiveYards()
{
    QFETCH(TrajectoryInputs, in);
    TrajectoryInputs table = in;
    table.DistInt = "5";
    const engine::TrajectoryOutcome expected = engine::CalcTrajectory(table);
    QVERIFY2(expected.table, expected.messages.empty() ? "" : expected.messages.front().text.c_str());
    const std::vector<double> drop = plot(in, PlotDrop);
    const std::vector<double> path = plot(in, PlotLineOfSight);
    QCOMPARE(static_cast<std::int64_t>(drop.size()), std::int64_t{expected.table->NumRows} + 1);
    for (std::size_t k = 0; k < drop.size(); ++k) {
        QCOMPARE(drop[k], expected.table->TrajDrop[k]);
        QCOMPARE(path[k], expected.table->TrajPath[k]);
        // To the last bit, not merely close.
        QVERIFY2(std::memcmp(&drop[k], &expected.table->TrajDrop[k], sizeof(double)) == 0,
                 qPrintable(QString::number(k)));
        QVERIFY2(std::memcmp(&path[k], &expected.table->TrajPath[k], sizeof(double)) == 0,
                 qPrintable(QString::number(k)));
    }
}

void tst_GraphSeries::sameRefusalAsTheTable_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    auto with = [](std::string TrajectoryInputs::*field, const char* text) {
        TrajectoryInputs in = bullet();
        in.*field = text;
        return in;
    };
    using T = TrajectoryInputs;
    // The series read the boxes itself: this elevation got a coefficient message from it.
    QTest::newRow("elevation far below the sea") << with(&T::Elev, "-19000000");
    QTest::newRow("elevation where the model ends") << with(&T::Elev, "88758");
    QTest::newRow("shooting angle beyond range in radians") << with(&T::ShootAngle, "1e308");
    QTest::newRow("wind angle beyond range") << with(&T::CrossWindAng, "1e308");
    QTest::newRow("sight height with a unit") << with(&T::SiteHt, "1.5 in");
    QTest::newRow("sight height beyond the range of numbers") << with(&T::SiteHt, "1e999");
    QTest::newRow("temperature below absolute zero") << with(&T::Temp, "-1000");
    QTest::newRow("sea-level barometer at 25000 ft") << with(&T::Elev, "25000");
    QTest::newRow("sight-in beyond 2000 yards") << with(&T::SiteIn, "2500");
    TrajectoryInputs faint = with(&T::BallCoef, "0.0006");
    faint.FinDist = "100";
    faint.SiteIn = "2000";
    QTest::newRow("a bullet that gives out short of a sight-in past the line") << faint;
    TrajectoryInputs wind = with(&T::CrossWindVel, "10");
    wind.MuzzleVel = "4395";
    QTest::newRow("tail wind above 4400") << wind;
}

// Whatever the series refuses, the table refuses with the same message.
void tst_GraphSeries::sameRefusalAsTheTable()
{
    QFETCH(TrajectoryInputs, in);
    const engine::TrajectoryOutcome table = engine::CalcTrajectory(in);
    QVERIFY(!table.table);
    for (int kind : {1, 2}) {
        const auto out = CalcGraphLine(in, kind, "");
        QVERIFY(!out.line);
        QVERIFY(out.messages == table.messages);
    }
}

void tst_GraphSeries::pointCount_data()
{
    QTest::addColumn<QString>("finDist");
    QTest::addColumn<int>("points");
    QTest::newRow("300 yards: 61 points") << "300" << 61;
    QTest::newRow("212 yards rounds to 210") << "212" << 43;
    QTest::newRow("302.5 rounds half to even (60)") << "302.5" << 61;
    QTest::newRow("307.5 rounds half to even (62)") << "307.5" << 63;
    QTest::newRow("2.6 yards: two points") << "2.6" << 2;
    QTest::newRow("trailing unit read as leading number") << "100 yds" << 21;
}

void tst_GraphSeries::pointCount()
{
    QFETCH(QString, finDist);
    QFETCH(int, points);
    TrajectoryInputs in = bullet();
    in.FinDist = finDist.toStdString();
    QCOMPARE(static_cast<int>(plot(in, PlotDrop).size()), points);
}

void tst_GraphSeries::lineStarts()
{
    const TrajectoryInputs in = bullet();
    const auto drop = plot(in, PlotDrop);
    const auto path = plot(in, PlotLineOfSight);
    QCOMPARE(drop.front(), 0.0);
    QCOMPARE(path.front(), -1.5);
    // Drops fall faster than the distance grows.
    QVERIFY(drop[60] < 0);
    QVERIFY(drop[60] - drop[59] < drop[2] - drop[1]);
    // Sighted in at 200 yards: on the line of sight there.
    QVERIFY(std::abs(path[40]) < 1e-9);
}

void tst_GraphSeries::sightInZeroGivesDropLine()
{
    TrajectoryInputs in = bullet();
    in.SiteIn = "0";
    QCOMPARE(plot(in, PlotLineOfSight), plot(in, PlotDrop));
}

void tst_GraphSeries::sightInOffTheFiveYardGrid()
{
    TrajectoryInputs in = bullet();
    in.SiteIn = "212";
    const auto drop = plot(in, PlotDrop);
    const auto path = plot(in, PlotLineOfSight);
    // The sight-in drop is the 215-yard point's, so the line crosses zero near, not at, 212.
    const double H = 1.5;
    for (std::size_t k = 0; k < path.size(); ++k)
        QCOMPARE(path[k], static_cast<double>(5 * k) / 212 * (H - drop[43]) + (drop[k] - H));
    QVERIFY(path[43] > 0);
}

void tst_GraphSeries::sightInBeyondTheSearch_data()
{
    QTest::addColumn<QString>("finDist");
    QTest::addColumn<QString>("siteIn");
    QTest::addColumn<QString>("longer"); // a final distance whose line shows the sight-in point
    QTest::newRow("beyond the final distance") << "300"
                                               << "400"
                                               << "400";
    QTest::newRow("beyond the final distance, off the grid") << "300"
                                                             << "412"
                                                             << "415";
    QTest::newRow("beyond 500 yards (point 100)") << "1000"
                                                  << "600"
                                                  << "1000";
    QTest::newRow("at the 2000-yard limit") << "100"
                                            << "2000"
                                            << "2000";
}

// The sight-in point was searched among the first 100 points only, and never past the last one:
// the line of sight then ran down to the bore line instead of through the zero.
void tst_GraphSeries::sightInBeyondTheSearch()
{
    QFETCH(QString, finDist);
    QFETCH(QString, siteIn);
    QFETCH(QString, longer);
    TrajectoryInputs in = bullet();
    in.FinDist = finDist.toStdString();
    in.SiteIn = siteIn.toStdString();
    TrajectoryInputs all = in;
    all.FinDist = longer.toStdString();
    const auto path = plot(in, PlotLineOfSight);
    const auto full = plot(all, PlotLineOfSight);
    QCOMPARE(static_cast<int>(path.size()), finDist.toInt() / 5 + 1);
    for (std::size_t k = 0; k < path.size(); ++k)
        QVERIFY(std::memcmp(&path[k], &full[k], sizeof(double)) == 0);
    const std::size_t zero = static_cast<std::size_t>(std::ceil(siteIn.toDouble() / 5));
    QVERIFY(full[zero - 1] > 0);
    if (siteIn.toInt() % 5 == 0)
        QCOMPARE(full[zero], 0.0);
}

void tst_GraphSeries::angleSixtyHalvesTheDrops()
{
    TrajectoryInputs level = bullet();
    TrajectoryInputs uphill = level;
    uphill.ShootAngle = "60";
    const auto drop0 = plot(level, PlotDrop);
    const auto drop60 = plot(uphill, PlotDrop);
    const auto path60 = plot(uphill, PlotLineOfSight);
    QCOMPARE(drop60.size(), drop0.size());
    const double factor = 1 - (1 - std::cos(60 * 3.141592654 / 180));
    for (std::size_t k = 0; k < drop0.size(); ++k) {
        QVERIFY(std::abs(drop60[k] - 0.5 * drop0[k]) <= 1e-9 * (1 + std::abs(drop0[k])));
        QCOMPARE(drop60[k], factor * drop0[k]);
        // The line of sight comes from the halved drops, the sight-in drop from the unscaled one.
        QCOMPARE(path60[k], static_cast<double>(5 * k) / 200 * (1.5 - drop0[40]) + (drop60[k] - 1.5));
    }
}

void tst_GraphSeries::legend_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bc");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("wt");
    QTest::addColumn<QString>("mv");
    QTest::addColumn<QString>("legend");
    QTest::newRow("named bullet, G1 table") << "Sierra 168 HPBT"
                                            << ".462"
                                            << "G1"
                                            << ""
                                            << "168"
                                            << "2650"
                                            << "Sierra 168 HPBT; .462 G1; 168 gr; 2650 fps";
    // Two lines that differed only in coefficient or model had the same legend.
    QTest::newRow("the closed form is named") << "Sierra 168 HPBT"
                                              << ".462"
                                              << "closed-form"
                                              << ""
                                              << "168"
                                              << "2650"
                                              << "Sierra 168 HPBT; .462 G1 closed form; 168 gr; 2650 fps";
    QTest::newRow("another coefficient") << "Sierra 168 HPBT"
                                         << ".475"
                                         << "closed-form"
                                         << ""
                                         << "168"
                                         << "2650"
                                         << "Sierra 168 HPBT; .475 G1 closed form; 168 gr; 2650 fps";
    QTest::newRow("G7 table") << "Hornady ELD Match"
                              << "0.263"
                              << "G7"
                              << ""
                              << "168"
                              << "2700"
                              << "Hornady ELD Match; 0.263 G7; 168 gr; 2700 fps";
    QTest::newRow("G1 table by velocity bands") << "Sierra 168 HPBT"
                                                << ".462"
                                                << "G1"
                                                << "[[0.462,2600,null],[0.447,1800,2600]]"
                                                << "168"
                                                << "2650"
                                                << "Sierra 168 HPBT; .462 G1 with bands; 168 gr; 2650 fps";
    // A G7 rifle's own bands were left out of its legend: two lines told apart by them alone read alike.
    QTest::newRow("G7 table by velocity bands") << "Hornady ELD Match"
                                                << "0.263"
                                                << "G7"
                                                << "[[0.263,2000,null],[0.25,0,2000]]"
                                                << "168"
                                                << "2700"
                                                << "Hornady ELD Match; 0.263 G7 with bands; 168 gr; 2700 fps";
    // An unnamed bullet's legend started with "; ".
    QTest::newRow("no name starts with the coefficient") << ""
                                                         << "0.4"
                                                         << "closed-form"
                                                         << ""
                                                         << "168"
                                                         << "2650"
                                                         << "0.4 G1 closed form; 168 gr; 2650 fps";
    QTest::newRow("a blank name is no name") << " "
                                             << "0.4"
                                             << "G1"
                                             << ""
                                             << "168"
                                             << "2650"
                                             << "0.4 G1; 168 gr; 2650 fps";
    QTest::newRow("texts as typed") << "X"
                                    << "0.40"
                                    << "closed-form"
                                    << ""
                                    << "150abc"
                                    << " 2700.0"
                                    << "X; 0.40 G1 closed form; 150abc gr;  2700.0 fps";
}

void tst_GraphSeries::legend()
{
    QFETCH(QString, name);
    QFETCH(QString, bc);
    QFETCH(QString, model);
    QFETCH(QString, bands);
    QFETCH(QString, wt);
    QFETCH(QString, mv);
    QFETCH(QString, legend);
    TrajectoryInputs in = bullet();
    in.BallCoef = bc.toStdString();
    in.DragModel = model.toStdString();
    in.BCBands = bands.toStdString();
    in.BulWt = wt.toStdString();
    in.MuzzleVel = mv.toStdString();
    const auto out = CalcGraphLine(in, PlotLineOfSight, name.toStdString());
    QVERIFY2(out.line, out.messages.empty() ? "" : out.messages.front().text.c_str());
    QCOMPARE(QString::fromStdString(out.line->legend), legend);
}

void tst_GraphSeries::barometerAndTemperatureWrittenBack()
{
    TrajectoryInputs in = bullet();
    in.AtmPress = "0";
    in.Temp = "";
    const auto out = CalcGraphLine(in, PlotDrop, "");
    QVERIFY(out.line);
    QVERIFY(QString::fromStdString(out.AtmPress).startsWith("29.555"));
    QCOMPARE(out.Temp, std::string("59"));

    // A refusal leaves both as they were.
    in.SiteHt = "1.5 in";
    const auto refused = CalcGraphLine(in, PlotDrop, "");
    QVERIFY(!refused.line);
    QCOMPARE(refused.AtmPress, std::string("0"));
    QCOMPARE(refused.Temp, std::string(""));
}

void tst_GraphSeries::refusals_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    auto with = [](auto change) {
        TrajectoryInputs in = bullet();
        change(in);
        return in;
    };
    const QString tooShort = "\"Distance, yds\" must hold a distance above 2.5 yards to plot a graph.";
    const QString dragRange =
        "The graph cannot be computed: the bullet's flight leaves the range of numbers. Check "
        "\"Muzzle Velocity, ft/s\", \"Ballistics Coefficient\", \"Temperature, °F\", "
        "\"Barometer, in Hg\" and \"Elevation, ft\".";
    const QString tooLong = "\"Distance, yds\" must hold a distance of at most 10920 yards to plot a graph.";
    QTest::newRow("2.5 yards gives a one-point line") << with([](auto& i) { i.FinDist = "2.5"; }) << tooShort;
    QTest::newRow("zero distance") << with([](auto& i) { i.FinDist = "0"; }) << tooShort;
    QTest::newRow("negative distance") << with([](auto& i) { i.FinDist = "-300"; }) << tooShort;
    QTest::newRow("distance beyond 16-bit feet") << with([](auto& i) { i.FinDist = "11000"; }) << tooLong;
    QTest::newRow("distance beyond 32 bits") << with([](auto& i) { i.FinDist = "1e12"; }) << tooLong;
    QTest::newRow("sight-in beyond 2000 yards")
        << with([](auto& i) { i.SiteIn = "2001"; }) << QString(engine::refusal::SightInReach);
    QTest::newRow("sight height with a unit")
        << with([](auto& i) { i.SiteHt = "1.5 in"; }) << QString(engine::refusal::SightHeight);
    QTest::newRow("empty shooting angle")
        << with([](auto& i) { i.ShootAngle = ""; }) << QString(engine::refusal::ShootingAngle);
    QTest::newRow("start velocity above 4400 by the tail wind") << with([](auto& i) {
        i.MuzzleVel = "4395";
        i.CrossWindVel = "10";
    }) << QString(engine::refusal::StartVelocityHigh);
    QTest::newRow("muzzle velocity above 4400")
        << with([](auto& i) { i.MuzzleVel = "4500"; }) << QString(engine::refusal::StartVelocityHigh);
    QTest::newRow("head wind cancels the velocity") << with([](auto& i) {
        i.MuzzleVel = "10";
        i.CrossWindVel = "10";
        i.CrossWindAng = "180";
    }) << QString(engine::refusal::StartVelocityLow);
    QTest::newRow("elevation where the model ends")
        << with([](auto& i) { i.Elev = "90000"; }) << QString(engine::refusal::Elevation);
    QTest::newRow("temperature no place on Earth has")
        << with([](auto& i) { i.Temp = "-1000"; }) << QString(engine::refusal::Temperature);
    // The graph drew a line of sight tilted the wrong way from a negative sight-in.
    QTest::newRow("negative sight-in")
        << with([](auto& i) { i.SiteIn = "-100"; }) << QString(engine::refusal::SightInNegative);
    QTest::newRow("negative barometer")
        << with([](auto& i) { i.AtmPress = "-5"; }) << QString(engine::refusal::BarometerNegative);
    QTest::newRow("coefficient so small the bullet stops")
        << with([](auto& i) { i.BallCoef = "0.0001"; }) << dragRange;
    // Found by fuzzing: finite heights beyond what the drawing can narrow to floats.
    QTest::newRow("coefficient so large the closed forms lose their digits") << with([](auto& i) {
        i.BallCoef = "1e39";
        i.FinDist = "24";
    }) << dragRange;
}

void tst_GraphSeries::refusals()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    for (int kind : {1, 2}) {
        const auto out = CalcGraphLine(in, kind, "");
        QVERIFY(!out.line);
        QCOMPARE(out.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(out.messages[0].text), message);
        QCOMPARE(out.messages[0].icon, engine::Icon::Warning);
        QCOMPARE(out.AtmPress, in.AtmPress);
        QCOMPARE(out.Temp, in.Temp);
    }
}

void tst_GraphSeries::unknownKindDoesNothing()
{
    const auto out = CalcGraphLine(bullet(), 3, "");
    QVERIFY(!out.line);
    QVERIFY(out.messages.empty());
}

void tst_GraphSeries::dragTableLineIsItsTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::newRow("G7, line of sight") << "G7" << int(graphing::PlotLineOfSight);
    QTest::newRow("G1, drop, uphill") << "G1" << int(graphing::PlotDrop);
}

// A drag table's line is the same table's column at 5-yard rows, and its legend names the table.
void tst_GraphSeries::dragTableLineIsItsTable()
{
    QFETCH(QString, model);
    QFETCH(int, kind);
    engine::TrajectoryInputs in;
    in.DragModel = model.toStdString();
    in.MuzzleVel = "2700";
    in.BallCoef = "0.263";
    in.BulWt = "168";
    in.FinDist = "1000";
    in.ShootAngle = kind == graphing::PlotDrop ? "20" : "0";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    const graphing::GraphSeriesOutcome out = graphing::CalcGraphLine(in, kind, "Hornady ELD Match");
    QVERIFY(out.line);
    QCOMPARE(out.line->legend, "Hornady ELD Match; 0.263 " + model.toStdString() + "; 168 gr; 2700 fps");
    engine::TrajectoryInputs rows = in;
    rows.DistInt = "5";
    const engine::TrajectoryResult t = *engine::CalcTrajectory(rows).table;
    QCOMPARE(out.line->values.size(), std::size_t(201));
    QCOMPARE(out.line->values, kind == graphing::PlotDrop ? t.TrajDrop : t.TrajPath);
}

void tst_GraphSeries::metricLineIsTheRowsAtFiveMetres_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<bool>("comma"); // the boxes in a comma-decimal format
    const TrajectoryInputs base = metricBullet();
    QTest::newRow("300 m, sight-in 100 m") << base << false;
    TrajectoryInputs t = base;
    t.FinDist = "1000";
    t.SiteIn = "300";
    t.CrossWindVel = "4";
    t.CrossWindAng = "90";
    t.ShootAngle = "15";
    QTest::newRow("1000 m, wind and an angle") << t << false;
    t = base;
    t.SiteIn = "212";
    QTest::newRow("sight-in off the 5 m grid") << t << false;
    t = base;
    t.SiteIn = "400";
    QTest::newRow("sight-in beyond the last point") << t << false;
    t = base;
    t.Temp = "";
    t.AtmPress = "0";
    t.Elev = "1500";
    QTest::newRow("standard air at 1500 m") << t << false;
    t = base;
    t.SiteHt = "4.5";
    t.ShootAngle = "-10.5";
    QTest::newRow("comma-decimal boxes") << t << true;
    t = base;
    t.DragModel = "G7";
    t.BallCoef = "0.263";
    t.FinDist = "800";
    QTest::newRow("G7 table to 800 m") << t << false;
    t = base;
    t.FinDist = "1828.8";
    t.SiteIn = "0";
    QTest::newRow("to the longest distance, no sight-in") << t << false;
}

// Each point is the engine's row at the same number of feet, in cm, to the last bit.
void tst_GraphSeries::metricLineIsTheRowsAtFiveMetres()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(bool, comma);
    const engine::NumberFormat format = comma ? engine::NumberFormat{",", "."} : engine::NumberFormat{};
    const TrajectoryInputs typed = comma ? engine::boxesInFormat(in, {}, format) : in;
    const std::vector<double> drop = plotMetric(typed, graphing::PlotDrop, format);
    const std::vector<double> path = plotMetric(typed, graphing::PlotLineOfSight, format);
    // The coefficient "0,4" was read as 0 in a comma-decimal window.
    if (comma)
        QCOMPARE(drop, plotMetric(in, graphing::PlotDrop));
    const int N = std::min(int(std::lround(engine::leadingNumber(in.FinDist) / 5)), 365);
    QCOMPARE(drop.size(), std::size_t(N) + 1);
    QCOMPARE(path.size(), drop.size());

    std::vector<double> feet;
    for (int k = 1; k <= N; ++k)
        feet.push_back(5 * k / engine::units::MetresPerFoot);
    const engine::DistanceRowsOutcome rows =
        engine::CalcTrajectoryAt(engine::readShot(typed, format, engine::Units::Metric), feet);
    QVERIFY(rows.rows);
    const engine::TrajectoryResult& r = rows.rows->table;
    for (std::size_t k = 0; k < drop.size(); ++k) {
        const double cmDrop = r.TrajDrop[k] * 2.54, cmPath = r.TrajPath[k] * 2.54;
        QVERIFY2(std::memcmp(&drop[k], &cmDrop, sizeof(double)) == 0, qPrintable(QString::number(k)));
        QVERIFY2(std::memcmp(&path[k], &cmPath, sizeof(double)) == 0, qPrintable(QString::number(k)));
    }
}

// The drop from level fire does not depend on the sight: at every 5 m it must be the imperial
// line's drop at the same distance (between its 5-yard points), in cm. The two marches share no
// steps, only the drag model; they part by 0.1 % at most, near a band edge.
void tst_GraphSeries::metricDropFollowsTheImperialLine()
{
    TrajectoryInputs imperial = bullet();
    imperial.FinDist = "1100";
    imperial.Temp = "";
    imperial.AtmPress = "0";
    TrajectoryInputs metric = engine::metricDefaults();
    metric.MuzzleVel = "822.96"; // 2700 ft/s
    metric.BallCoef = "0.4";
    metric.BulWt = "9.7198365"; // 150 gr
    metric.FinDist = "1000";
    metric.Temp = "";
    metric.AtmPress = "0";
    const std::vector<double> inches = plot(imperial, PlotDrop);
    const std::vector<double> cm = plotMetric(metric, PlotDrop);
    QCOMPARE(cm.size(), std::size_t(201));
    QCOMPARE(cm[0], 0.0);
    for (std::size_t k = 1; k < cm.size(); ++k) {
        // A parabola through the three 5-yard points about the distance.
        const double yd = 5.0 * double(k) / 0.9144;
        const std::size_t j = std::clamp<std::size_t>(std::size_t(std::lround(yd / 5)), 1, inches.size() - 2);
        const double u = yd / 5 - double(j);
        const double y0 = inches[j - 1], y1 = inches[j], y2 = inches[j + 1];
        const double expected = 2.54 * (y1 + u * (y2 - y0) / 2 + u * u * (y2 - 2 * y1 + y0) / 2);
        QVERIFY2(std::abs(cm[k] - expected) <= 2e-3 * std::abs(expected) + 1e-3,
                 qPrintable(QStringLiteral("%1 m: %2 cm, expected %3").arg(5 * k).arg(cm[k]).arg(expected)));
    }
}

void tst_GraphSeries::metricLineOfSight()
{
    const std::vector<double> path = plotMetric(metricBullet(), PlotLineOfSight);
    QCOMPARE(path.size(), std::size_t(61));
    QVERIFY(std::abs(path[0] + 3.8) < 1e-12); // the sight's height, in cm
    QVERIFY(std::abs(path[20]) < 1e-9);       // sighted in at 100 m
    QVERIFY(path[15] > 0.5);                  // above the line between the crossings
    QVERIFY(path[60] < -10);                  // a drop of centimetres, not inches, at 300 m
}

void tst_GraphSeries::metricPointCount_data()
{
    QTest::addColumn<QString>("finDist");
    QTest::addColumn<int>("points");
    QTest::newRow("300 m: 61 points") << "300" << 61;
    QTest::newRow("212 m rounds to 210") << "212" << 43;
    QTest::newRow("302.5 m rounds half to even (300)") << "302.5" << 61;
    QTest::newRow("2.6 m: two points") << "2.6" << 2;
    QTest::newRow("1827 m: 1825 m") << "1827" << 366;
    QTest::newRow("1828 m stops at 1825 m, not 1830") << "1828" << 366;
    QTest::newRow("1828.8 m, the longest") << "1828.8" << 366;
    QTest::newRow("trailing unit read as leading number") << "100 m" << 21;
}

void tst_GraphSeries::metricPointCount()
{
    QFETCH(QString, finDist);
    QFETCH(int, points);
    TrajectoryInputs in = metricBullet();
    in.FinDist = finDist.toStdString();
    in.SiteIn = "0";
    QCOMPARE(static_cast<int>(plotMetric(in, PlotDrop).size()), points);
}

void tst_GraphSeries::metricLegend_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wt");
    QTest::addColumn<QString>("mv");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("legend");
    QTest::newRow("named bullet") << "Match 168"
                                  << "10.9"
                                  << "823"
                                  << "closed-form"
                                  << "Match 168; 0.4 G1 closed form; 10.9 g; 823 m/s";
    QTest::newRow("texts as typed") << ""
                                    << "10.90g"
                                    << " 823.0"
                                    << "closed-form"
                                    << "0.4 G1 closed form; 10.90g g;  823.0 m/s";
    QTest::newRow("a drag table named") << "ELD"
                                        << "10.9"
                                        << "823"
                                        << "G7"
                                        << "ELD; 0.263 G7; 10.9 g; 823 m/s";
}

void tst_GraphSeries::metricLegend()
{
    QFETCH(QString, name);
    QFETCH(QString, wt);
    QFETCH(QString, mv);
    QFETCH(QString, model);
    QFETCH(QString, legend);
    TrajectoryInputs in = metricBullet();
    in.BulWt = wt.toStdString();
    in.MuzzleVel = mv.toStdString();
    in.DragModel = model.toStdString();
    if (model == "G7")
        in.BallCoef = "0.263";
    const auto out = CalcMetricGraphLine(in, PlotLineOfSight, name.toStdString());
    QVERIFY(out.line);
    QCOMPARE(QString::fromStdString(out.line->legend), legend);
    QCOMPARE(QString::fromStdString(graphing::LegendText(name.toStdString(), in, engine::Units::Metric)),
             legend);
}

void tst_GraphSeries::metricRefusals_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    auto with = [](auto change) {
        TrajectoryInputs in = metricBullet();
        change(in);
        return in;
    };
    const int warning = int(engine::Icon::Warning);
    const QString tooShort = "\"Distance, m\" must hold a distance above 2.5 m to plot a graph.";
    const QString tooLong = "\"Distance, m\" must hold a distance of at most 1828.8 m to plot a graph.";
    const QString dragRange =
        "The graph cannot be computed: the bullet's flight leaves the range of numbers. Check "
        "\"Muzzle Velocity, m/s\", \"Ballistics Coefficient\", \"Temperature, °C\", "
        "\"Barometer, hPa\" and \"Elevation, m\".";
    QTest::newRow("no weight") << with([](auto& i) { i.BulWt = ""; }) << "Invalid Bullet Weight"
                               << int(engine::Icon::None);
    QTest::newRow("2.5 m gives a one-point line")
        << with([](auto& i) { i.FinDist = "2.5"; }) << tooShort << warning;
    QTest::newRow("negative distance") << with([](auto& i) { i.FinDist = "-300"; }) << tooShort << warning;
    QTest::newRow("beyond 1828.8 m") << with([](auto& i) { i.FinDist = "1828.9"; }) << tooLong << warning;
    QTest::newRow("sight-in beyond 1828.8 m")
        << with([](auto& i) { i.SiteIn = "1900"; })
        << "\"Sight in Dist, m\" must hold a distance of at most 1828.8 m that the bullet reaches."
        << warning;
    QTest::newRow("sight height with a unit")
        << with([](auto& i) { i.SiteHt = "3.8 cm"; })
        << "\"Sight Height, cm\" must hold a number of centimetres." << warning;
    QTest::newRow("negative barometer")
        << with([](auto& i) { i.AtmPress = "-5"; })
        << "\"Barometer, hPa\" must hold a pressure above 0 hPa, or 0 for the standard pressure." << warning;
    QTest::newRow("muzzle velocity above 1341.12 m/s")
        << with([](auto& i) { i.MuzzleVel = "1400"; })
        << "The muzzle velocity plus the tail wind (\"Muzzle Velocity, m/s\", \"Crosswind, m/s\", "
           "\"Crosswind angle, °\") must not be above 1341.12 m/s, the top of the drag model."
        << warning;
    // Said of the graph, not of a table nobody asked for.
    QTest::newRow("coefficient so small the bullet stops") << with([](auto& i) {
        i.BallCoef = "0.0001";
        i.SiteIn = "0";
    }) << dragRange << warning;
    QTest::newRow("coefficient so large the closed forms lose their digits") << with([](auto& i) {
        i.BallCoef = "1e39";
        i.FinDist = "24";
    }) << dragRange << warning;
}

void tst_GraphSeries::metricRefusals()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    QFETCH(int, icon);
    for (int kind : {1, 2}) {
        const auto out = CalcMetricGraphLine(in, kind, "");
        QVERIFY(!out.line);
        QCOMPARE(out.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(out.messages[0].text), message);
        QCOMPARE(int(out.messages[0].icon), icon);
        QCOMPARE(out.AtmPress, in.AtmPress);
        QCOMPARE(out.Temp, in.Temp);
    }
}

void tst_GraphSeries::metricAirWrittenBack()
{
    TrajectoryInputs in = metricBullet();
    in.AtmPress = "0";
    in.Temp = "";
    const auto out = CalcMetricGraphLine(in, PlotDrop, "");
    QVERIFY(out.line);
    QCOMPARE(out.AtmPress, std::string("1000.9")); // the engine's 29.555 in Hg
    QCOMPARE(out.Temp, std::string("15"));

    // Given air stays as typed, not rounded again.
    in.AtmPress = "1001.25";
    in.Temp = "-3.25";
    const auto typed = CalcMetricGraphLine(in, PlotDrop, "");
    QVERIFY(typed.line);
    QCOMPARE(typed.AtmPress, in.AtmPress);
    QCOMPARE(typed.Temp, in.Temp);
}

void tst_GraphSeries::driftIsTheTablesDriftColumn_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<bool>("metric");
    TrajectoryInputs t = bullet();
    t.CrossWindVel = "10";
    t.CrossWindAng = "90";
    t.FinDist = "600";
    QTest::newRow("closed form, wind from the left") << t << false;
    // The .308 of the whole flight: every effect adds to the drift.
    t.DragModel = "G7";
    t.MuzzleVel = "2650";
    t.BallCoef = "0.223";
    t.BulWt = "168";
    t.SiteIn = "100";
    t.CrossWindAng = "270";
    t.FinDist = "1000";
    t.Twist = "10";
    t.BulDia = "0.308";
    t.BulLen = "1.215";
    t.Latitude = "45";
    t.Azimuth = "0";
    t.Cant = "2";
    t.Zone2From = "500";
    t.Zone2Wind = "5";
    t.Zone2Angle = "45";
    QTest::newRow("G7, spin, Earth, cant and two winds") << t << false;
    t.DragModel = "G1";
    t.ShootAngle = "20";
    t.TwistDir = "left";
    QTest::newRow("G1, left twist, uphill") << t << false;
    TrajectoryInputs m = metricBullet();
    m.CrossWindVel = "4";
    m.CrossWindAng = "90";
    QTest::newRow("metric closed form") << m << true;
    m.DragModel = "G7";
    m.BallCoef = "0.223";
    m.FinDist = "900";
    m.Twist = "10";
    m.BulDia = "0.308";
    m.BulLen = "1.215";
    m.Latitude = "45";
    m.Azimuth = "90";
    QTest::newRow("metric G7 with spin and Earth") << m << true;
}

// The drift line is the table's Drift column at the graph's points, to the last bit, whichever
// kind of line it goes with.
void tst_GraphSeries::driftIsTheTablesDriftColumn()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(bool, metric);
    const engine::Units units = metric ? engine::Units::Metric : engine::Units::Imperial;
    const std::optional<engine::TrajectoryResult> table = testsupport::tableAtGraphPoints(in, units);
    QVERIFY(table);
    if (!in.Twist.empty()) // the effects are in the drift, not merely asked for
        QVERIFY(!table->TrajSpinDrift.empty() && !table->TrajCoriolisDrift.empty());
    const std::vector<double> expected = testsupport::driftColumn(*table, units);
    QVERIFY(std::any_of(expected.begin(), expected.end(), [](double d) { return std::abs(d) > 1; }));
    for (int kind : {int(PlotLineOfSight), int(PlotDrop)}) {
        const graphing::GraphSeriesOutcome out =
            metric ? CalcMetricGraphLine(in, kind, "") : CalcGraphLine(in, kind, "");
        QVERIFY(out.line);
        QCOMPARE(out.line->drift.size(), out.line->values.size());
        QCOMPARE(out.line->drift.size(), expected.size());
        QVERIFY(std::memcmp(out.line->drift.data(), expected.data(), expected.size() * sizeof(double)) == 0);
    }
}

QTEST_APPLESS_MAIN(tst_GraphSeries)
#include "tst_graphseries.moc"
