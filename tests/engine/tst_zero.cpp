// The zero's own conditions: a bore solved in the air and at the velocity the rifle was sighted in
// with, then flown in today's air, against a flight of the test's own; where the zero hit; and a
// zero in today's air, typed or empty, to the bit.
#include "tablereference.h"

#include "engine/flight/distancerows.h"
#include "engine/flight/trajectory.h"
#include "engine/read/shot.h"
#include "engine/read/units.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <string>

using namespace engine;

using Changes = std::map<std::string, std::string>;
Q_DECLARE_METATYPE(Changes)

namespace {

// A .308 168 gr match bullet on the G7 table at 2700 ft/s, zeroed at 100 yd, on a 90 °F day, the air
// held at the muzzle's all the way (as the reference holds it).
TrajectoryInputs hotDay()
{
    TrajectoryInputs in;
    in.DragModel = "G7";
    in.MuzzleVel = "2700";
    in.BallCoef = "0.243";
    in.BulWt = "168";
    in.SiteIn = "100";
    in.FinDist = "1000";
    in.DistInt = "100";
    in.Temp = "90";
    in.AtmPress = "29.92";
    in.Air = "muzzle";
    return in;
}

TrajectoryInputs with(TrajectoryInputs in, const Changes& changes)
{
    for (const auto& [key, text] : changes)
        for (const BoxRow& b : Boxes)
            if (key == b.key)
                in.*b.field = text;
    return in;
}

TrajectoryResult rowsAt(const TrajectoryInputs& in, const std::vector<double>& yards)
{
    std::vector<double> feet;
    for (double y : yards)
        feet.push_back(y * 3);
    DistanceRowsOutcome out = CalcTrajectoryAt(readShot(in), feet);
    if (!out.rows)
        qFatal("refused: %s", out.messages.empty() ? "" : out.messages.front().text.c_str());
    return out.rows->table;
}

// Dry air of its own: density against 59 °F and 29.92 inHg, and the speed of sound.
tablereference::ReferenceAir dryAir(double tempF, double pressureInHg)
{
    const double rankine = tempF + 459.67;
    return {pressureInHg / 29.92 * 518.67 / rankine, 49.0223 * std::sqrt(rankine)};
}

// The test's own flight (tablereference.h): the height (in) above the level line of sight at rangeFt.
double heightAt(const tablereference::ReferenceAir& air, double mv, double boreAngle, double rangeFt)
{
    return tablereference::fly(DragModel::G7, 0.243, mv, boreAngle, 1.5, rangeFt, {}, air).height;
}

// The bore that crosses the line of sight at 100 yd in that air and at that velocity, by bisection.
double zeroBore(const tablereference::ReferenceAir& air, double mv)
{
    double lo = 0, hi = 0.05;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (heightAt(air, mv, mid, 300) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

class TestZero : public QObject {
    Q_OBJECT
private slots:
    void colderZeroHitsHigher_data();
    void colderZeroHitsHigher();
    void offsetMovesEveryRow_data();
    void offsetMovesEveryRow();
    void sameZeroSameBits_data();
    void sameZeroSameBits();
    void metricBoxesAreConverted();
};

void TestZero::colderZeroHitsHigher_data()
{
    QTest::addColumn<Changes>("zero");
    QTest::addColumn<double>("zeroTempF");
    QTest::addColumn<double>("zeroPressureInHg");
    QTest::addColumn<double>("sensitivity"); // ft/s per °F, from 59 °F
    QTest::newRow("a cold morning") << Changes{{"ZeroTemp", "20"}} << 20.0 << 29.92 << 0.0;
    QTest::newRow("a cold morning, the powder with it")
        << Changes{{"ZeroTemp", "20"}, {"PowderSens", "1.2"}} << 20.0 << 29.92 << 1.2;
    // Unlike today's box, 0 is 0 °F: a metric box could not say "standard".
    QTest::newRow("a morning at 0 °F") << Changes{{"ZeroTemp", "0"}} << 0.0 << 29.92 << 0.0;
    QTest::newRow("a cold morning by the sea")
        << Changes{{"ZeroTemp", "20"}, {"ZeroAtmPress", "30.6"}} << 20.0 << 30.6 << 0.0;
}

// Denser air and a slower powder at the zero drop the bullet more there, so the bore was laid
// higher: today it hits higher at long range, by what a flight of the test's own says.
void TestZero::colderZeroHitsHigher()
{
    QFETCH(Changes, zero);
    QFETCH(double, zeroTempF);
    QFETCH(double, zeroPressureInHg);
    QFETCH(double, sensitivity);
    Changes today;
    if (sensitivity != 0)
        today["PowderSens"] = zero.at("PowderSens");
    const double yards = 1000;
    const double engineRise = rowsAt(with(hotDay(), zero), {yards}).TrajPath[1] -
                              rowsAt(with(hotDay(), today), {yards}).TrajPath[1];

    const double mvToday = 2700 + sensitivity * (90 - 59), mvThen = 2700 + sensitivity * (zeroTempF - 59);
    const tablereference::ReferenceAir hot = dryAir(90, 29.92), then = dryAir(zeroTempF, zeroPressureInHg);
    const double referenceRise = heightAt(hot, mvToday, zeroBore(then, mvThen), yards * 3) -
                                 heightAt(hot, mvToday, zeroBore(hot, mvToday), yards * 3);
    QVERIFY2(referenceRise > 0.1, qPrintable(QString::number(referenceRise)));
    QVERIFY2(std::abs(engineRise - referenceRise) < 0.02 + 0.02 * referenceRise,
             qPrintable(QStringLiteral("%1 in against %2 in").arg(engineRise).arg(referenceRise)));
}

void TestZero::offsetMovesEveryRow_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("box");
    for (const char* model : {"closed-form", "G7"})
        for (const char* box : {"ZeroUp", "ZeroRight"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(model, box))) << model << box;
}

// A zero that hit 1 in high (or right) at 100 yd lays the line of sight 1 in per 100 yd off the
// bullet's: every row moves by about that.
void TestZero::offsetMovesEveryRow()
{
    QFETCH(QString, model);
    QFETCH(QString, box);
    TrajectoryInputs plain = hotDay();
    plain.DragModel = model.toStdString();
    plain.CrossWindVel = "10";
    plain.CrossWindAng = "90";
    const TrajectoryInputs offset = with(plain, {{box.toStdString(), "1"}});
    const std::vector<double> yards = {50, 100, 300, 600, 1000};
    const TrajectoryResult a = rowsAt(plain, yards), b = rowsAt(offset, yards);
    const bool up = box == QLatin1String("ZeroUp");
    for (std::size_t k = 1; k <= yards.size(); ++k) {
        const double moved = up ? b.TrajPath[k] - a.TrajPath[k] : b.TrajDrift[k] - a.TrajDrift[k];
        const double expected = yards[k - 1] / 100;
        QVERIFY2(std::abs(moved - expected) < 0.002 * expected,
                 qPrintable(QStringLiteral("%1 in at %2 yd").arg(moved).arg(yards[k - 1])));
        // The other way stays where it was.
        const double other = up ? b.TrajDrift[k] - a.TrajDrift[k] : b.TrajPath[k] - a.TrajPath[k];
        QVERIFY2(std::abs(other) < 0.002 * expected, qPrintable(QString::number(other)));
    }
}

void TestZero::sameZeroSameBits_data()
{
    QTest::addColumn<Changes>("day");
    QTest::addColumn<Changes>("zero");
    QTest::addColumn<Changes>("sameZero");
    const Changes day = {
        {"Temp", "70"}, {"AtmPress", "28.5"}, {"Humidity", "40"}, {"Elev", "3000"}, {"Air", "along-path"}};
    QTest::newRow("today's air typed again")
        << day << Changes{}
        << Changes{
               {"ZeroTemp", "70"}, {"ZeroAtmPress", "28.5"}, {"ZeroHumidity", "40"}, {"ZeroElev", "3000"}};
    QTest::newRow("an empty zero box is today's")
        << day << Changes{{"ZeroTemp", "20"}}
        << Changes{
               {"ZeroTemp", "20"}, {"ZeroAtmPress", "28.5"}, {"ZeroHumidity", "40"}, {"ZeroElev", "3000"}};
    QTest::newRow("the standard air at today's elevation")
        << Changes{{"Temp", "0"}, {"AtmPress", "0"}, {"Elev", "3000"}} << Changes{}
        << Changes{{"ZeroAtmPress", "0"}, {"ZeroElev", "3000"}};
    QTest::newRow("a powder at today's temperature")
        << Changes{{"Temp", "70"}, {"PowderSens", "1.2"}} << Changes{{"PowderTemp", "70"}}
        << Changes{{"ZeroTemp", "70"}};
}

// The zero's air is only ever another air: the same air, however given, is the same table.
void TestZero::sameZeroSameBits()
{
    QFETCH(Changes, day);
    QFETCH(Changes, zero);
    QFETCH(Changes, sameZero);
    const TrajectoryInputs base = with(hotDay(), day);
    const TrajectoryOutcome a = CalcTrajectory(with(base, zero)), b = CalcTrajectory(with(base, sameZero));
    QVERIFY(a.table && b.table);
    QCOMPARE(b.table->TrajPath, a.table->TrajPath);
    QCOMPARE(b.table->TrajDrop, a.table->TrajDrop);
    QCOMPARE(b.table->TrajVel, a.table->TrajVel);
    QCOMPARE(b.table->TrajTime, a.table->TrajTime);
    QCOMPARE(b.table->TrajDrift, a.table->TrajDrift);
}

// Metric boxes hold °C, hPa, m and cm, read into the engine's units as today's are.
void TestZero::metricBoxesAreConverted()
{
    TrajectoryInputs metric;
    metric.ZeroTemp = "-5";
    metric.ZeroAtmPress = "1013.2";
    metric.ZeroHumidity = "60";
    metric.ZeroElev = "1000";
    metric.ZeroUp = "2.54";
    metric.ZeroRight = "-5.08";
    const Shot shot = readShot(metric, {}, Units::Metric);
    QCOMPARE(shot.zeroTemperatureF, 23.0);
    QVERIFY(std::abs(shot.zeroPressureInHg - 1013.2 / 33.86389) < 1e-9);
    QCOMPARE(shot.zeroHumidityPct, 60.0);
    QVERIFY(std::abs(shot.zeroElevationFt - 1000 / 0.3048) < 1e-9);
    QVERIFY(std::abs(shot.zeroUpIn - 1) < 1e-12);
    QVERIFY(std::abs(shot.zeroRightIn + 2) < 1e-12);
    // Empty is not given in either units.
    QVERIFY(std::isnan(readShot(TrajectoryInputs{}, {}, Units::Metric).zeroTemperatureF));
}

QTEST_APPLESS_MAIN(TestZero)
#include "tst_zero.moc"
