// The chance of a hit against closed forms it must agree with (the Rayleigh and rectangle
// chances of the rifle's dispersion alone, the vertical spread a velocity spread gives through the
// drop's derivative), the same chances on any number of threads, and the reading of its boxes.
#include "engine/flight/distancerows.h"
#include "engine/output/hit.h"
#include "engine/read/shot.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace engine;

Q_DECLARE_METATYPE(engine::HitTexts)
Q_DECLARE_METATYPE(engine::HitBoxId)
Q_DECLARE_METATYPE(engine::Units)

namespace {

Shot rifle(const char* model, const char* windMph = "0")
{
    TrajectoryInputs in;
    in.DragModel = model;
    in.MuzzleVel = "2700";
    in.BallCoef = std::string(model) == "G7" ? "0.263" : "0.462";
    in.BulWt = "168";
    in.FinDist = "1000";
    in.CrossWindVel = windMph;
    in.CrossWindAng = "90";
    return readShot(in);
}

std::vector<double> rowsEvery(double yards, double last)
{
    std::vector<double> feet;
    for (double y = yards; y <= last; y += yards)
        feet.push_back(3 * y);
    return feet;
}

HitSpread dispersionOnly(double groupMoa, std::uint64_t shots)
{
    HitSpread spread;
    spread.groupMoa = groupMoa;
    spread.shots = shots;
    spread.seed = 11;
    return spread;
}

// Inches per true minute of angle at `yards`, written out here rather than taken from the engine.
double inchesPerMoa(double yards)
{
    return yards * 36 * std::tan(std::numbers::pi / 10800);
}

} // namespace

class TestHit : public QObject {
    Q_OBJECT

private slots:
    void dispersionAloneIsTheClosedForm_data();
    void dispersionAloneIsTheClosedForm();
    void velocitySpreadFollowsTheDropsDerivative_data();
    void velocitySpreadFollowsTheDropsDerivative();
    void aSeedGivesTheSameChancesOnAnyThreads();
    void flightAtTheSolvedBoreIsTheTable_data();
    void flightAtTheSolvedBoreIsTheTable();
    void fiveShotFactorIsTheMeanSpread();
    void cancelledRunGivesNoChances();
    void boxesRefuse_data();
    void boxesRefuse();
};

void TestHit::dispersionAloneIsTheClosedForm_data()
{
    QTest::addColumn<double>("groupMoa");
    QTest::addColumn<double>("diameter"); // 0: the rectangle below
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("0.75 MOA, 10 in circle") << 0.75 << 10.0 << 0.0 << 0.0;
    QTest::newRow("2 MOA, 6 in circle") << 2.0 << 6.0 << 0.0 << 0.0;
    QTest::newRow("1 MOA, 12 by 18 in") << 1.0 << 0.0 << 12.0 << 18.0;
}

void TestHit::dispersionAloneIsTheClosedForm()
{
    QFETCH(double, groupMoa);
    QFETCH(double, diameter);
    QFETCH(double, width);
    QFETCH(double, height);
    const std::uint64_t shots = 40000;
    HitSpread spread = dispersionOnly(groupMoa, shots);
    if (diameter > 0)
        spread.targetDiameterIn = diameter;
    spread.targetWidthIn = width;
    spread.targetHeightIn = height;
    const std::vector<double> rows = rowsEvery(100, 1000);
    const HitOutcome run = HitChances(rifle("closed-form"), rows, spread, 4);
    QVERIFY(run.result);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double sigma = groupMoa / 3.07 * inchesPerMoa(rows[k] / 3);
        const double p = diameter > 0 ? 1 - std::exp(-(diameter / 2) * (diameter / 2) / (2 * sigma * sigma))
                                      : std::erf(width / 2 / (sigma * std::sqrt(2.0))) *
                                            std::erf(height / 2 / (sigma * std::sqrt(2.0)));
        // Four standard errors of the shots drawn, and never tighter than one shot in the count.
        const double tolerance = std::max(4 * std::sqrt(p * (1 - p) / shots), 1.0 / shots);
        QVERIFY2(std::abs(run.result->chance[k] - p) <= tolerance,
                 qPrintable(QStringLiteral("at %1 yd: %2 drawn, %3 expected")
                                .arg(rows[k] / 3)
                                .arg(run.result->chance[k])
                                .arg(p)));
    }
}

void TestHit::velocitySpreadFollowsTheDropsDerivative_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("firstRowYd");
    QTest::newRow("G7 drag table") << "G7" << 100.0;
    QTest::newRow("G1 drag table") << "G1" << 100.0;
    // The closed form's drop steps a little with its 5-yard velocity table; near the muzzle the
    // steps are as large as the spread's own change.
    QTest::newRow("closed form") << "closed-form" << 300.0;
}

void TestHit::velocitySpreadFollowsTheDropsDerivative()
{
    QFETCH(QString, model);
    QFETCH(double, firstRowYd);
    const QByteArray key = model.toLatin1();
    const Shot shot = rifle(key.constData());
    std::vector<double> rows = rowsEvery(100, 1000);
    std::erase_if(rows, [&](double feet) { return feet < 3 * firstRowYd; });
    HitSpread spread;
    spread.mvSdFps = 15;
    spread.shots = 20000;
    spread.targetWidthIn = spread.targetHeightIn = 10;
    const HitOutcome run = HitChances(shot, rows, spread, 4);
    QVERIFY(run.result);
    // The drop below the bore one spread either side of the muzzle velocity: the closed form's
    // drop steps with its velocity table, so a difference much finer than the spread is noise.
    Shot slow = shot, fast = shot;
    slow.muzzleVelocityFps -= spread.mvSdFps;
    fast.muzzleVelocityFps += spread.mvSdFps;
    const DistanceRowsOutcome low = CalcTrajectoryAt(slow, rows);
    const DistanceRowsOutcome high = CalcTrajectoryAt(fast, rows);
    QVERIFY(low.rows && high.rows);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double slope =
            (high.rows->table.TrajDrop[k + 1] - low.rows->table.TrajDrop[k + 1]) / (2 * spread.mvSdFps);
        const double expected = std::abs(slope) * spread.mvSdFps;
        QVERIFY2(std::abs(run.result->verticalSdIn[k] / expected - 1) <= 0.05,
                 qPrintable(QStringLiteral("at %1 yd: %2 in drawn, %3 in from the derivative")
                                .arg(rows[k] / 3)
                                .arg(run.result->verticalSdIn[k])
                                .arg(expected)));
    }
}

void TestHit::aSeedGivesTheSameChancesOnAnyThreads()
{
    HitSpread spread;
    spread.groupMoa = 0.75;
    spread.mvSdFps = 10;
    spread.rangeSdYd = 5;
    spread.windSdMph = 2;
    spread.targetDiameterIn = 10;
    spread.shots = 3000; // not a whole number of blocks
    spread.seed = 27;
    const Shot shot = rifle("G7", "5");
    const std::vector<double> rows = rowsEvery(25, 1000);
    const HitOutcome one = HitChances(shot, rows, spread, 1);
    QVERIFY(one.result);
    for (const unsigned threads : {2u, 3u, 8u}) {
        const HitOutcome many = HitChances(shot, rows, spread, threads);
        QVERIFY(many.result);
        QCOMPARE(many.result->chance, one.result->chance);
        QCOMPARE(many.result->verticalSdIn, one.result->verticalSdIn);
        QCOMPARE(many.result->horizontalSdIn, one.result->horizontalSdIn);
    }
    // The plate falls out of reach: a 10 in plate is near certain at 100 yd, far from it at 1000.
    QVERIFY(one.result->chance[3] > 0.95);
    QVERIFY(one.result->chance.back() < 0.5);
    spread.seed = 28;
    QVERIFY(HitChances(shot, rows, spread, 8).result->chance != one.result->chance);
}

void TestHit::flightAtTheSolvedBoreIsTheTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("sightIn");
    QTest::newRow("G7 zeroed at 200 yd") << "G7"
                                         << "200";
    QTest::newRow("G1 zeroed at 100 yd") << "G1"
                                         << "100";
    QTest::newRow("G7 with no sight-in distance") << "G7"
                                                  << "0";
}

void TestHit::flightAtTheSolvedBoreIsTheTable()
{
    QFETCH(QString, model);
    QFETCH(QString, sightIn);
    const QByteArray key = model.toLatin1();
    Shot shot = rifle(key.constData(), "7");
    shot.sightInYd = sightIn.toDouble();
    const std::vector<double> rows = rowsEvery(25, 1000);
    const DistanceRowsOutcome solved = TableRowsAt(shot, rows);
    QVERIFY(solved.rows && solved.rows->boreAngle);
    const DistanceRowsOutcome laid = TableRowsAt(shot, rows, solved.rows->boreAngle);
    QVERIFY(laid.rows);
    const TrajectoryResult &a = solved.rows->table, &b = laid.rows->table;
    for (auto column :
         {&TrajectoryResult::TrajDist, &TrajectoryResult::TrajTime, &TrajectoryResult::TrajVel,
          &TrajectoryResult::TrajDrop, &TrajectoryResult::TrajPath, &TrajectoryResult::TrajDrift})
        QCOMPARE(b.*column, a.*column);
}

void TestHit::fiveShotFactorIsTheMeanSpread()
{
    // Groups of five drawn from a circular normal of sigma 1: their mean extreme spread.
    std::mt19937_64 generator(5);
    std::normal_distribution<double> normal;
    const int groups = 200000;
    double sum = 0;
    for (int g = 0; g < groups; ++g) {
        double x[5], y[5];
        for (int i = 0; i < 5; ++i) {
            x[i] = normal(generator);
            y[i] = normal(generator);
        }
        double widest = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                widest = std::max(widest, std::hypot(x[i] - x[j], y[i] - y[j]));
        sum += widest;
    }
    QVERIFY(std::abs(sum / groups - FiveShotSpreadPerSigma) < 0.01);
}

void TestHit::cancelledRunGivesNoChances()
{
    HitProgress progress;
    progress.cancel = true;
    HitSpread spread = dispersionOnly(1, 10000);
    spread.mvSdFps = 10;
    const HitOutcome run = HitChances(rifle("G7"), rowsEvery(100, 1000), spread, 2, &progress);
    QVERIFY(run.cancelled);
    QVERIFY(!run.result);
    QCOMPARE(progress.shotsDone.load(), std::uint64_t{0});
}

void TestHit::boxesRefuse_data()
{
    QTest::addColumn<HitTexts>("texts");
    QTest::addColumn<bool>("circle");
    QTest::addColumn<Units>("units");
    QTest::addColumn<HitBoxId>("refused");
    QTest::addColumn<QString>("message");
    auto with = [](std::string HitTexts::*field, const char* text, Units units = Units::Imperial) {
        HitTexts t = hitDefaults(units);
        t.*field = text;
        return t;
    };
    QTest::newRow("defaults read") << HitTexts{} << false << Units::Imperial << HitBoxId::Group << QString();
    QTest::newRow("negative group") << with(&HitTexts::Group, "-1") << false << Units::Imperial
                                    << HitBoxId::Group
                                    << "\"5-shot group, MOA\" must hold a number from 0 to 20 MOA.";
    QTest::newRow("negative velocity spread")
        << with(&HitTexts::MVSD, "-3") << false << Units::Imperial << HitBoxId::MVSD
        << "\"Velocity SD, ft/s\" must hold a number from 0 to 500 ft/s.";
    QTest::newRow("metric wind spread beyond its limit")
        << with(&HitTexts::WindSD, "30", Units::Metric) << false << Units::Metric << HitBoxId::WindSD
        << "\"Wind SD, m/s\" must hold a number from 0 to 22 m/s.";
    QTest::newRow("negative width") << with(&HitTexts::TargetWidth, "-10") << false << Units::Imperial
                                    << HitBoxId::TargetWidth
                                    << "\"Target width, in\" must hold a number from 0 to 1000 inches.";
    QTest::newRow("a circle reads no width")
        << with(&HitTexts::TargetWidth, "-10") << true << Units::Imperial << HitBoxId::TargetDia
        << "\"Target diameter, in\" must hold a number from 0 to 1000 inches.";
    QTest::newRow("text in a range spread")
        << with(&HitTexts::RangeSD, "5 yd") << false << Units::Imperial << HitBoxId::RangeSD
        << "\"Range SD, yds\" must hold a number from 0 to 200 yards.";
    QTest::newRow("a fraction of a shot")
        << with(&HitTexts::Shots, "10.5") << false << Units::Imperial << HitBoxId::Shots
        << "\"Shots drawn\" must hold a whole number from 1 to 1000000 shots.";
}

void TestHit::boxesRefuse()
{
    QFETCH(HitTexts, texts);
    QFETCH(bool, circle);
    QFETCH(Units, units);
    QFETCH(HitBoxId, refused);
    QFETCH(QString, message);
    const HitReadingOutcome read = readHitInputs(texts, circle, units);
    if (message.isEmpty()) {
        QVERIFY(read.spread);
        QVERIFY(read.messages.empty());
        return;
    }
    QVERIFY(!read.spread);
    QCOMPARE(read.refused, std::optional<HitBoxId>(refused));
    QCOMPARE(read.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(read.messages.front().text), message);
}

QTEST_GUILESS_MAIN(TestHit)
#include "tst_hit.moc"
