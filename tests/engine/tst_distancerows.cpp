// Rows at distances of the caller's choosing: at the interval's own distances they are the rows
// of CalcTrajectory, a row between the yards lies on the same flight, the line of sight passes
// through the sight-in distance wherever the rows lie, and what the table refuses is refused.
#include "engine/flight/distancerows.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <QtTest>

#include <cmath>

using namespace engine;

Q_DECLARE_METATYPE(engine::TrajectoryInputs)

namespace {

TrajectoryInputs example()
{
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    return in;
}

TrajectoryInputs with(TrajectoryInputs in,
                      std::initializer_list<std::pair<std::string TrajectoryInputs::*, const char*>> set)
{
    for (const auto& [field, text] : set)
        in.*field = text;
    return in;
}

DistanceRows rowsAt(const TrajectoryInputs& in, const std::vector<double>& feet)
{
    const DistanceRowsOutcome outcome = CalcTrajectoryAt(in, feet);
    if (!outcome.rows)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.rows;
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

} // namespace

class tst_distancerows : public QObject {
    Q_OBJECT
private slots:
    void sameRowsAsTheTable_data();
    void sameRowsAsTheTable();
    void rowsDoNotDependOnWhereTheMarchStops_data();
    void rowsDoNotDependOnWhereTheMarchStops();
    void lineOfSightThroughTheSightInDistance_data();
    void lineOfSightThroughTheSightInDistance();
    void tableModelRowsAreTheTablesOwn_data();
    void tableModelRowsAreTheTablesOwn();
    void metricRowsLieBetweenTheYards_data();
    void metricRowsLieBetweenTheYards();
    void pointBlankRange();
    void refusals_data();
    void refusals();
};

void tst_distancerows::sameRowsAsTheTable_data()
{
    using T = TrajectoryInputs;
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::newRow("worked example, 300 yd at 25") << example();
    QTest::newRow("2000 yd at 100, band 2 at the end")
        << with(example(), {{&T::FinDist, "2000"}, {&T::DistInt, "100"}, {&T::SiteIn, "200"}});
    QTest::newRow("coefficient 0.2 to 2000 yd, below 700 ft/s")
        << with(example(), {{&T::BallCoef, "0.2"}, {&T::FinDist, "2000"}, {&T::DistInt, "50"}});
    QTest::newRow("interval 7 yd, rows off the 5-yard points")
        << with(example(), {{&T::FinDist, "700"}, {&T::DistInt, "7"}, {&T::SiteIn, "210"}});
    QTest::newRow("interval 3 yd, several rows per 5-yard step")
        << with(example(), {{&T::FinDist, "150"}, {&T::DistInt, "3"}, {&T::SiteIn, "99"}});
    QTest::newRow("high, standard air, angle 30, head wind") << with(example(), {{&T::Elev, "8000"},
                                                                                 {&T::AtmPress, "0"},
                                                                                 {&T::Temp, "0"},
                                                                                 {&T::ShootAngle, "30"},
                                                                                 {&T::CrossWindAng, "150"}});
    QTest::newRow("no sight-in distance") << with(example(), {{&T::SiteIn, "0"}});
    QTest::newRow("sight-in beyond the last row") << with(example(), {{&T::SiteIn, "400"}});
}

void tst_distancerows::sameRowsAsTheTable()
{
    QFETCH(TrajectoryInputs, inputs);
    const TrajectoryOutcome outcome = CalcTrajectory(inputs);
    QVERIFY(outcome.table);
    const TrajectoryResult& t = *outcome.table;
    std::vector<double> feet;
    for (std::int32_t k = 1; k <= t.NumRows; ++k)
        feet.push_back(t.TrajDist[static_cast<std::size_t>(k)]);
    const DistanceRows at = rowsAt(inputs, feet);
    QCOMPARE(at.table.NumRows, t.NumRows);
    // The same closed form, taken in the same pieces: only the split's length is formed in
    // another order, so the rows agree to rounding.
    for (std::size_t k = 0; k <= static_cast<std::size_t>(t.NumRows); ++k) {
        const auto row = QByteArray::number(static_cast<qulonglong>(k));
        QVERIFY2(at.table.TrajDist[k] == t.TrajDist[k], row);
        QVERIFY2(near(at.table.TrajTime[k], t.TrajTime[k], 1e-12), row);
        QVERIFY2(near(at.table.TrajVel[k], t.TrajVel[k], 1e-12), row);
        QVERIFY2(near(at.table.TrajEnergy[k], t.TrajEnergy[k], 1e-12), row);
        QVERIFY2(near(at.table.TrajDrop[k], t.TrajDrop[k], 1e-10), row);
        QVERIFY2(near(at.table.TrajPath[k], t.TrajPath[k], 1e-10), row);
        QVERIFY2(near(at.table.TrajDrift[k], t.TrajDrift[k], 1e-10), row);
    }
    QVERIFY(at.pointBlankFeet);
    if (t.pointBlankText->rfind("> ", 0) == 0) {
        QVERIFY(at.pointBlankBeyond);
    } else {
        QVERIFY(!at.pointBlankBeyond);
        QCOMPARE(QString::fromStdString(*t.pointBlankText),
                 QString::number(*roundToInt32(*at.pointBlankFeet / 3)));
    }
}

void tst_distancerows::rowsDoNotDependOnWhereTheMarchStops_data()
{
    QTest::addColumn<double>("extra");
    QTest::newRow("a stop inside one band") << 512.3;
    QTest::newRow("a stop just past a 5-yard point") << 450.0001;
    QTest::newRow("many stops") << 0.0;
}

void tst_distancerows::rowsDoNotDependOnWhereTheMarchStops()
{
    // Within a band the closed form over two pieces equals the closed form over their sum, so the
    // rows that two tables share agree whatever other rows either has. (Not across a band edge:
    // a row is split there in proportion to its velocities, and a shorter row splits closer to
    // where the bullet really crosses. From 300 ft to 900 ft this bullet stays in one band.)
    QFETCH(double, extra);
    const TrajectoryInputs in = with(example(), {{&TrajectoryInputs::SiteIn, "0"}});
    const std::vector<double> few = {300, 600, 900};
    std::vector<double> more;
    if (extra > 0) {
        more = few;
        more.insert(std::upper_bound(more.begin(), more.end(), extra), extra);
    } else {
        for (double x = 307.77; x < 900; x += 7.77)
            more.push_back(x);
        for (double x : few)
            more.insert(std::upper_bound(more.begin(), more.end(), x), x);
    }
    const DistanceRows a = rowsAt(in, few);
    const DistanceRows b = rowsAt(in, more);
    for (std::size_t i = 0; i < few.size(); ++i) {
        const std::size_t kb =
            static_cast<std::size_t>(std::find(more.begin(), more.end(), few[i]) - more.begin()) + 1;
        QVERIFY(near(b.table.TrajTime[kb], a.table.TrajTime[i + 1], 1e-12));
        QVERIFY(near(b.table.TrajVel[kb], a.table.TrajVel[i + 1], 1e-12));
        QVERIFY(near(b.table.TrajDrop[kb], a.table.TrajDrop[i + 1], 1e-9));
    }
}

void tst_distancerows::lineOfSightThroughTheSightInDistance_data()
{
    QTest::addColumn<QString>("siteIn");
    QTest::addColumn<double>("angle");
    QTest::newRow("100 m, no row there") << "109.3613298337708" << 0.0;
    QTest::newRow("210 yd between 25-yard rows") << "210" << 0.0;
    QTest::newRow("210 yd at 20°: above the line, by drop times (cos - 1)") << "210" << 20.0;
}

void tst_distancerows::lineOfSightThroughTheSightInDistance()
{
    QFETCH(QString, siteIn);
    QFETCH(double, angle);
    TrajectoryInputs in = example();
    in.SiteIn = siteIn.toStdString();
    in.ShootAngle = units::exactText(angle);
    const double S = leadingNumber(in.SiteIn) * 3;
    std::vector<double> rows;
    for (int k = 1; k <= 12; ++k)
        rows.push_back(k * 75.0);
    const DistanceRows without = rowsAt(in, rows);
    rows.insert(std::upper_bound(rows.begin(), rows.end(), S), S);
    const DistanceRows with = rowsAt(in, rows);
    const std::size_t k = static_cast<std::size_t>(std::find(rows.begin(), rows.end(), S) - rows.begin()) + 1;
    const double cosPhi = std::cos(angle * 3.141592654 / 180);
    // The path at the sight-in distance: the scaled drop less the unscaled drop it was sighted at.
    const double unscaled = with.table.TrajDrop[k] / cosPhi;
    QVERIFY2(std::abs(with.table.TrajPath[k] - unscaled * (cosPhi - 1)) < 1e-9,
             qPrintable(QString::number(with.table.TrajPath[k])));
    // The rows on either side do not move for the row added at the sight-in distance.
    for (std::size_t r = 1; r < k; ++r)
        QVERIFY(near(with.table.TrajPath[r], without.table.TrajPath[r], 1e-9));
    for (std::size_t r = k + 1; r < rows.size() + 1; ++r)
        QVERIFY(near(with.table.TrajPath[r], without.table.TrajPath[r - 1], 1e-9));
}

void tst_distancerows::tableModelRowsAreTheTablesOwn_data()
{
    using T = TrajectoryInputs;
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::newRow("G1, 1000 yd at 50")
        << with(example(), {{&T::DragModel, "G1"}, {&T::FinDist, "1000"}, {&T::DistInt, "50"}});
    QTest::newRow("G7, humid, uphill, sight-in 300") << with(example(), {{&T::DragModel, "G7"},
                                                                         {&T::BallCoef, "0.22"},
                                                                         {&T::Humidity, "80"},
                                                                         {&T::ShootAngle, "15"},
                                                                         {&T::SiteIn, "300"},
                                                                         {&T::FinDist, "600"}});
    QTest::newRow("G1 with velocity bands")
        << with(example(), {{&T::DragModel, "G1"}, {&T::BCBands, "[[0.42,2500,null],[0.39,0,2500]]"}});
}

void tst_distancerows::tableModelRowsAreTheTablesOwn()
{
    // A drag table flies to whatever ranges it is asked for: at the interval's it is the table.
    QFETCH(TrajectoryInputs, inputs);
    const TrajectoryOutcome outcome = CalcTrajectory(inputs);
    QVERIFY(outcome.table);
    const TrajectoryResult& t = *outcome.table;
    const std::vector<double> feet(t.TrajDist.begin() + 1, t.TrajDist.end());
    const DistanceRows at = rowsAt(inputs, feet);
    QCOMPARE(at.table.model, t.model);
    QCOMPARE(at.table.TrajTime, t.TrajTime);
    QCOMPARE(at.table.TrajVel, t.TrajVel);
    QCOMPARE(at.table.TrajEnergy, t.TrajEnergy);
    QCOMPARE(at.table.TrajDrop, t.TrajDrop);
    QCOMPARE(at.table.TrajPath, t.TrajPath);
    QCOMPARE(at.table.TrajDrift, t.TrajDrift);
    QCOMPARE(at.table.AtmPress, t.AtmPress);
    if (t.pointBlankText->rfind("> ", 0) == 0)
        QVERIFY(at.pointBlankBeyond);
    else
        QCOMPARE(QString::fromStdString(*t.pointBlankText),
                 QString::number(*roundToInt32(*at.pointBlankFeet / 3)));
}

void tst_distancerows::metricRowsLieBetweenTheYards_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("closed form") << "closed-form";
    QTest::newRow("G7 table") << "G7";
}

void tst_distancerows::metricRowsLieBetweenTheYards()
{
    // Rows every 25 m against a 1-yard table: each lies between two yard rows, in time, velocity
    // and drop, and the velocity falls and the time grows from row to row.
    QFETCH(QString, model);
    TrajectoryInputs in =
        with(example(), {{&TrajectoryInputs::FinDist, "330"}, {&TrajectoryInputs::DistInt, "1"}});
    in.DragModel = model.toStdString();
    if (model == QLatin1String("G7"))
        in.BallCoef = "0.2";
    const TrajectoryOutcome yards = CalcTrajectory(in);
    QVERIFY(yards.table);
    std::vector<double> feet;
    for (int m = 25; m <= 300; m += 25)
        feet.push_back(units::feetFromMetres(m));
    const DistanceRows metres = rowsAt(in, feet);
    const TrajectoryResult& y = *yards.table;
    for (std::size_t k = 1; k <= feet.size(); ++k) {
        const auto below = static_cast<std::size_t>(std::floor(feet[k - 1] / 3));
        const auto row = QByteArray::number(static_cast<qulonglong>(k));
        QVERIFY2(y.TrajTime[below] < metres.table.TrajTime[k] &&
                     metres.table.TrajTime[k] < y.TrajTime[below + 1],
                 row);
        QVERIFY2(y.TrajVel[below] > metres.table.TrajVel[k] && metres.table.TrajVel[k] > y.TrajVel[below + 1],
                 row);
        QVERIFY2(y.TrajDrop[below] > metres.table.TrajDrop[k] &&
                     metres.table.TrajDrop[k] > y.TrajDrop[below + 1],
                 row);
    }
}

void tst_distancerows::pointBlankRange()
{
    // The worked example's point-blank range lies between 250 and 275 yards; rows every 25 m
    // find the same crossing to within the straight-line interpolation between rows.
    const TrajectoryInputs in = example();
    std::vector<double> yardRows, metreRows;
    for (int k = 1; k <= 12; ++k)
        yardRows.push_back(k * 75.0);
    for (int m = 25; m <= 275; m += 25)
        metreRows.push_back(units::feetFromMetres(m));
    const DistanceRows a = rowsAt(in, yardRows);
    const DistanceRows b = rowsAt(in, metreRows);
    QVERIFY(a.pointBlankFeet && b.pointBlankFeet);
    QVERIFY(*a.pointBlankFeet > 750 && *a.pointBlankFeet < 825);
    QVERIFY2(std::abs(*a.pointBlankFeet - *b.pointBlankFeet) < 3,
             qPrintable(QString::number(*b.pointBlankFeet)));
    // A band too wide to leave: still inside at the last row.
    const DistanceRows wide = rowsAt(with(in, {{&TrajectoryInputs::PBD, "30"}}), metreRows);
    QVERIFY(wide.pointBlankBeyond);
    QCOMPARE(*wide.pointBlankFeet, metreRows.back());
    // A negative band holds no row.
    QVERIFY(!rowsAt(with(in, {{&TrajectoryInputs::PBD, "-1"}}), metreRows).pointBlankFeet);
}

void tst_distancerows::refusals_data()
{
    QTest::addColumn<TrajectoryInputs>("inputs");
    QTest::addColumn<std::vector<double>>("feet");
    QTest::addColumn<QString>("message");
    const std::vector<double> fine = {75, 150};
    QTest::newRow("a row at the muzzle") << example() << std::vector<double>{0, 75} << refusal::FinalDistance;
    QTest::newRow("rows out of order") << example() << std::vector<double>{150, 75} << refusal::FinalDistance;
    QTest::newRow("two rows at one distance")
        << example() << std::vector<double>{75, 75} << refusal::FinalDistance;
    QTest::newRow("beyond 2000 yards")
        << example() << std::vector<double>{75, 6000.5} << refusal::FinalDistance;
    QTest::newRow("not a number") << example() << std::vector<double>{75, std::nan("")}
                                  << refusal::FinalDistance;
    QTest::newRow("muzzle velocity 0")
        << with(example(), {{&TrajectoryInputs::MuzzleVel, "0"}}) << fine << refusal::MuzzleVelocity;
    QTest::newRow("sight height not a number")
        << with(example(), {{&TrajectoryInputs::SiteHt, "1.5 in"}}) << fine << refusal::SightHeight;
    QTest::newRow("sight-in beyond 2000 yards")
        << with(example(), {{&TrajectoryInputs::SiteIn, "2001"}}) << fine << refusal::SightInReach;
    QTest::newRow("unknown drag model")
        << with(example(), {{&TrajectoryInputs::DragModel, "G8"}}) << fine << refusal::DragModelName;
    QTest::newRow("a drag table refuses by its own rules")
        << with(example(), {{&TrajectoryInputs::DragModel, "G7"}, {&TrajectoryInputs::Humidity, "120"}})
        << fine << refusal::Humidity;
}

void tst_distancerows::refusals()
{
    QFETCH(TrajectoryInputs, inputs);
    QFETCH(std::vector<double>, feet);
    QFETCH(QString, message);
    const DistanceRowsOutcome outcome = CalcTrajectoryAt(inputs, feet);
    QVERIFY(!outcome.rows);
    QCOMPARE(outcome.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(outcome.messages.front().text), message);
    QCOMPARE(outcome.messages.front().icon, Icon::Warning);
}

QTEST_APPLESS_MAIN(tst_distancerows)
#include "tst_distancerows.moc"
