// The drag bands and the site's air: band lookup and edges, retardation, density factors and the
// coefficient correction with its write-back of standard values.
#include "engine/flight/atmosphere.h"
#include "engine/flight/drag.h"
#include "engine/read/numbers.h"
#include "engine/read/shot.h"

#include <QtTest>

#include <cmath>

using namespace engine;

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    void dragConstants_data();
    void dragConstants();
    void velBoundary_data();
    void velBoundary();
    void retardation();
    void siteFactors();
    void adjBC_data();
    void adjBC();
};

void TestDrag::dragConstants_data()
{
    QTest::addColumn<double>("vel");
    QTest::addColumn<double>("mult");
    QTest::addColumn<double>("expo");
    const double untouched = -99;
    QTest::newRow("negative velocity is band 1") << -10.0 << 4.21905e-05 << 1.0;
    QTest::newRow("zero is band 1") << 0.0 << 4.21905e-05 << 1.0;
    QTest::newRow("edge 700 belongs to band 1") << 700.0 << 4.21905e-05 << 1.0;
    QTest::newRow("just above 700 is band 2") << 700.001 << 1.26202e-07 << 1.8842;
    QTest::newRow("edge 900 belongs to band 2") << 900.0 << 1.26202e-07 << 1.8842;
    QTest::newRow("just above 900 is band 3") << 900.5 << 2.96513e-13 << 3.7908;
    QTest::newRow("edge 1200 belongs to band 3") << 1200.0 << 2.96513e-13 << 3.7908;
    QTest::newRow("edge 1400 belongs to band 4") << 1400.0 << 1.49383e-07 << 1.9393;
    QTest::newRow("edge 1700 belongs to band 5") << 1700.0 << 0.000106319 << 1.0323;
    QTest::newRow("edge 2500 belongs to band 6") << 2500.0 << 0.00256604 << 0.60457;
    QTest::newRow("edge 3200 belongs to band 7") << 3200.0 << 0.00175751 << 0.65188;
    QTest::newRow("edge 3800 belongs to band 8") << 3800.0 << 0.000354035 << 0.85066;
    QTest::newRow("4400 is band 9") << 4400.0 << 0.000169746 << 0.93997;
    QTest::newRow("above 4400 leaves both as they were") << 4400.0001 << untouched << untouched;
}

void TestDrag::dragConstants()
{
    QFETCH(double, vel);
    QFETCH(double, mult);
    QFETCH(double, expo);
    double Mult = -99;
    double Expo = -99;
    DragConstants(vel, Mult, Expo);
    QCOMPARE(Mult, mult);
    QCOMPARE(Expo, expo);
}

void TestDrag::velBoundary_data()
{
    QTest::addColumn<double>("vel");
    QTest::addColumn<double>("edge");
    QTest::newRow("just below 700") << 699.999 << 0.0;
    QTest::newRow("700 counts to the band above") << 700.0 << 700.0;
    QTest::newRow("900 disagrees with DragConstants") << 900.0 << 900.0;
    QTest::newRow("1300") << 1300.0 << 1200.0;
    QTest::newRow("1400") << 1400.0 << 1400.0;
    QTest::newRow("just below 1700") << 1699.999 << 1400.0;
    QTest::newRow("1700") << 1700.0 << 1700.0;
    QTest::newRow("3800") << 3800.0 << 3800.0;
    QTest::newRow("4400") << 4400.0 << 3800.0;
    QTest::newRow("just above 4400") << 4400.001 << 0.0;
    QTest::newRow("negative") << -5.0 << 0.0;
}

void TestDrag::velBoundary()
{
    QFETCH(double, vel);
    QFETCH(double, edge);
    QCOMPARE(VelBoundary(vel), edge);
}

void TestDrag::retardation()
{
    QCOMPARE(Retardation(700, 4.21905e-05, 1.0), 700 * 4.21905e-05);
    for (double v : {-3.0, 12.5, 650.0})
        QCOMPARE(Retardation(v, 4.21905e-05, 1.0), 4.21905e-05 * v);
    QCOMPARE(Retardation(2700, 0.00175751, 0.65188), std::pow(2700.0, 0.65188) * 0.00175751);
}

void TestDrag::siteFactors()
{
    QCOMPARE(Rho(0), 1.0);
    QCOMPARE(VelocityScale(0), 1.0);
    QCOMPARE(StdTemp(0), 59.0);
    QCOMPARE(StdPress(0), std::exp(3.386261));
    QVERIFY(StdPress(0) > 29.555 && StdPress(0) < 29.556);
    QVERIFY(Rho(5000) < 1 && VelocityScale(5000) < 1 && StdTemp(5000) < 59 && StdPress(5000) < StdPress(0));
    QVERIFY(VelocityScale(88757) > 0);
    QVERIFY(VelocityScale(88758) < 0);
}

void TestDrag::adjBC_data()
{
    QTest::addColumn<QString>("elev");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<double>("factor"); // expected result for BC = 1
    QTest::addColumn<QString>("pressAfter");
    QTest::addColumn<QString>("tempAfter");
    const double sp0 = std::exp(3.386261);
    QTest::newRow("initial inputs: slightly more than BC")
        << "0"
        << "29.555"
        << "59" << ((0.0 + 1) - (29.555 - sp0) / sp0) << "29.555"
        << "59";
    QTest::newRow("barometer 0 writes the standard value") << "0"
                                                           << "0"
                                                           << "59" << 1.0 << "29.5552383834244"
                                                           << "59";
    QTest::newRow("empty temperature writes 59") << "0"
                                                 << "29.555"
                                                 << "" << ((0.0 + 1) - (29.555 - sp0) / sp0) << "29.555"
                                                 << "59";
    QTest::newRow("both standard at 5000 ft leave BC unchanged")
        << "5000"
        << "0"
        << "abc" << 1.0 << QString::fromStdString(generalText(StdPress(5000)))
        << QString::fromStdString(generalText(StdTemp(5000)));
    QTest::newRow("cold is used unchanged")
        << "0"
        << "0"
        << "-10" << ((-10.0 - 59) / (59 + 459.6) + 1 - 0) << "29.5552383834244"
        << "-10";
    QTest::newRow("unit after the barometer") << "0"
                                              << "29.9 in"
                                              << "59" << ((0.0 + 1) - (29.9 - sp0) / sp0) << "29.9 in"
                                              << "59";
}

void TestDrag::adjBC()
{
    QFETCH(QString, elev);
    QFETCH(QString, press);
    QFETCH(QString, temp);
    QFETCH(double, factor);
    QFETCH(QString, pressAfter);
    QFETCH(QString, tempAfter);
    TrajectoryInputs in;
    in.Elev = elev.toStdString();
    in.AtmPress = press.toStdString();
    in.Temp = temp.toStdString();
    TrajectoryInputs expected = in;
    expected.AtmPress = pressAfter.toStdString();
    expected.Temp = tempAfter.toStdString();
    const Shot shot = readShot(in);
    QCOMPARE(AdjBC(1.0, shot.elevationFt, shot.pressureInHg, shot.temperatureF), factor);
    writeStandardAir(in, shot);
    QVERIFY(in == expected); // nothing but the two fields changes
}

QTEST_APPLESS_MAIN(TestDrag)
#include "tst_drag.moc"
