// Coefficient from two velocities: the 1 ft/s march, its numeric check, band 1's limit form and
// the refusals.
#include "engine/files/dragcurvefile.h"
#include "engine/flight/ballcoef.h"
#include "engine/flight/drag.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/trajectory.h"
#include "tablereference.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace engine;

class TestBallCoef : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void singleStep();
    void bandOneLimitForm();
    void bandOneRecoversTheCoefficient();
    void refusals_data();
    void refusals();
    void tableCoefficientAgainstAnIndependentFlight_data();
    void tableCoefficientAgainstAnIndependentFlight();
    void tableRefusals_data();
    void tableRefusals();
};

namespace {

const NumberFormat german{",", "."};
const NumberFormat french{",", "\u202F"};

NumberFormat formatNamed(const QString& name)
{
    if (name == QLatin1String("de"))
        return german;
    if (name == QLatin1String("fr"))
        return french;
    return {};
}

} // namespace

void TestBallCoef::results_data()
{
    QTest::addColumn<QString>("muzzle");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("initial inputs, band 7") << "2910"
                                            << "2617"
                                            << "100"
                                            << "C"
                                            << ".315";
    QTest::newRow("across two bands") << "3000"
                                      << "2400"
                                      << "300"
                                      << "C"
                                      << ".455";
    // 1,000 yards passed the check and was then read as 1 yard (.003).
    QTest::newRow("grouping reads as the whole number") << "2910"
                                                        << "2617"
                                                        << "1,000"
                                                        << "C"
                                                        << "3.15";
    QTest::newRow("blanks around pass") << " 2910 "
                                        << "2617"
                                        << "100"
                                        << "C"
                                        << ".315";
    QTest::newRow("from the top of the model") << "4400"
                                               << "710"
                                               << "1000"
                                               << "C"
                                               << ".15";
    QTest::newRow("into band 1") << "2000"
                                 << "500"
                                 << "500"
                                 << "C"
                                 << ".071";
    // A decimal comma was read up to the comma: 100,5 yards as 100.
    QTest::newRow("decimal comma in a comma locale") << "2910"
                                                     << "2617"
                                                     << "100,5"
                                                     << "de"
                                                     << ".317";
    QTest::newRow("point groups in a comma locale") << "2.910"
                                                    << "2.617"
                                                    << "1.000"
                                                    << "de"
                                                    << "3.15";
    QTest::newRow("no-break blank groups in fr_FR") << "2\u202F910"
                                                    << "2617"
                                                    << "100"
                                                    << "fr"
                                                    << ".315";
    QTest::newRow("typed blank for the no-break one") << "2 910"
                                                      << "2617"
                                                      << "100"
                                                      << "fr"
                                                      << ".315";
}

void TestBallCoef::results()
{
    QFETCH(QString, muzzle);
    QFETCH(QString, final);
    QFETCH(QString, distance);
    QFETCH(QString, format);
    QFETCH(QString, text);
    const BallCoefOutcome outcome =
        CalcBallCoef(muzzle.toStdString(), final.toStdString(), distance.toStdString(), formatNamed(format));
    QVERIFY2(outcome.messages.empty(), outcome.messages.empty() ? "" : outcome.messages[0].text.c_str());
    QVERIFY(outcome.ran);
    QCOMPARE(QString::fromStdString(outcome.txtBallCoef), text);
    // Asked for the closed form by model, the same figure to the bit.
    const BallCoefOutcome byModel =
        CalcBallCoefFor(DragModel::ClosedForm, {}, muzzle.toStdString(), final.toStdString(),
                        distance.toStdString(), formatNamed(format));
    QCOMPARE(byModel.model, DragModel::ClosedForm);
    QCOMPARE(std::memcmp(&byModel.coefficient, &outcome.coefficient, sizeof(double)), 0);
}

// One 1 ft/s step, from 2910 down to 2909.
void TestBallCoef::singleStep()
{
    double Mult = 0, Expo = 0;
    DragConstants(2910, Mult, Expo);
    const double step =
        ((2910.0 - 1) / Retardation(2910.0 - 1, Mult, Expo) - 2910.0 / Retardation(2910.0, Mult, Expo)) /
        (Expo - 1);
    const BallCoefOutcome outcome = CalcBallCoef("2910", "2909", "100");
    QVERIFY(outcome.ran);
    QCOMPARE(outcome.coefficient, (100.0 * 3) / step);
}

// In band 1 every step's distance is ln(V / (V - 1)) / Mult, so the sum telescopes.
void TestBallCoef::bandOneLimitForm()
{
    const BallCoefOutcome outcome = CalcBallCoef("650", "600", "100");
    QVERIFY(outcome.ran);
    const double expected = 300 * 4.21905e-05 / std::log(650.0 / 600.0);
    QVERIFY(std::abs(outcome.coefficient - expected) < 1e-12 * expected);
    // Across 700 ft/s a step just above the edge and one just below are alike (the two bands'
    // retardations themselves differ by about 2% there).
    const double above = CalcBallCoef("702", "701", "1").coefficient;
    const double below = CalcBallCoef("700", "699", "1").coefficient;
    QVERIFY(std::isfinite(above) && std::isfinite(below));
    QVERIFY(std::abs(above - below) / below < 0.03);
}

// A table computed with coefficient 0.3 below 700 ft/s gives 0.3 back.
void TestBallCoef::bandOneRecoversTheCoefficient()
{
    MarchState state;
    state.BC = 0.3;
    const std::vector<double> table = BuildVelocityTable(650, 20, state); // 100 yards
    const double final = std::round(table.back());
    // Distance at which the bullet has slowed to that whole velocity, in band 1's closed form.
    const double feet = std::log(650 / final) * 0.3 / 4.21905e-05;
    const BallCoefOutcome outcome = CalcBallCoef("650", std::to_string(int(final)), std::to_string(feet / 3));
    QVERIFY(std::abs(outcome.coefficient - 0.3) < 1e-9);
    QCOMPARE(outcome.txtBallCoef, std::string(".3"));
}

void TestBallCoef::refusals_data()
{
    QTest::addColumn<QString>("muzzle");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    const QString numeric = "All entries must be numeric";
    QTest::newRow("empty muzzle velocity") << ""
                                           << "2617"
                                           << "100"
                                           << "C" << numeric;
    QTest::newRow("empty final velocity") << "2910"
                                          << ""
                                          << "100"
                                          << "C" << numeric;
    QTest::newRow("empty distance") << "2910"
                                    << "2617"
                                    << ""
                                    << "C" << numeric;
    QTest::newRow("unit after the number") << "2910 fps"
                                           << "2617"
                                           << "100"
                                           << "C" << numeric;
    QTest::newRow("above the top band") << "4401"
                                        << "2617"
                                        << "100"
                                        << "C" << refusal::BallCoefMuzzleHigh;
    QTest::newRow("muzzle velocity 1") << "1"
                                       << "5"
                                       << "100"
                                       << "C" << refusal::BallCoefMuzzleLow;
    QTest::newRow("final velocity 0") << "2910"
                                      << "0"
                                      << "100"
                                      << "C" << refusal::BallCoefFinalLow;
    QTest::newRow("negative final velocity") << "2910"
                                             << "-50"
                                             << "100"
                                             << "C" << refusal::BallCoefFinalLow;
    QTest::newRow("distance too large") << "2910"
                                        << "2617"
                                        << "1e308"
                                        << "C" << refusal::BallCoefDistance;
    QTest::newRow("coefficient too wide for its box") << "1992.9"
                                                      << "9"
                                                      << "2e92"
                                                      << "C" << refusal::BallCoefDistance;
    // A distance of 0 or below showed its coefficient as "." or "-.315".
    QTest::newRow("distance 0") << "2910"
                                << "2617"
                                << "0"
                                << "C" << refusal::BallCoefDistanceLow;
    QTest::newRow("distance -0") << "2910"
                                 << "2617"
                                 << "-0"
                                 << "C" << refusal::BallCoefDistanceLow;
    QTest::newRow("negative distance") << "2910"
                                       << "2617"
                                       << "-100"
                                       << "C" << refusal::BallCoefDistanceLow;
    QTest::newRow("distance too short to show a coefficient") << "2910"
                                                              << "2617"
                                                              << "0.0001"
                                                              << "C" << refusal::BallCoefDistanceLow;
    // A final velocity at or above the muzzle velocity made one step and gave 95.502 or 88.74.
    QTest::newRow("final equal to the muzzle velocity") << "2910"
                                                        << "2910"
                                                        << "100"
                                                        << "C" << refusal::BallCoefFinalHigh;
    QTest::newRow("final above the muzzle velocity") << "2600"
                                                     << "2700"
                                                     << "100"
                                                     << "C" << refusal::BallCoefFinalHigh;
    QTest::newRow("final above by a fraction") << "2910"
                                               << "2910.5"
                                               << "100"
                                               << "C" << refusal::BallCoefFinalHigh;
    // "1,5" read as 15: a group mark is only one between groups of three digits.
    const QString pointRule =
        "the decimal mark is \".\" and \",\" stands only between groups of three digits.";
    QTest::newRow("decimal comma in a point locale") << "2910"
                                                     << "2617"
                                                     << "1,5"
                                                     << "C"
                                                     << "\"Distance, yds\" must hold a number; " + pointRule;
    QTest::newRow("group of two digits") << "29,10"
                                         << "2617"
                                         << "100"
                                         << "C"
                                         << "\"Muzzle Velocity\" must hold a number; " + pointRule;
    QTest::newRow("group of four digits") << "2910"
                                          << "2,6170"
                                          << "100"
                                          << "C"
                                          << "\"Final Velocity\" must hold a number; " + pointRule;
    QTest::newRow("decimal point in a comma locale")
        << "2910"
        << "2617"
        << "100.5"
        << "de"
        << "\"Distance, yds\" must hold a number; the decimal mark is \",\" and \".\" stands only between "
           "groups of three digits.";
    QTest::newRow("blank group mark named as a blank")
        << "2910"
        << "2617"
        << "1 00"
        << "fr"
        << "\"Distance, yds\" must hold a number; the decimal mark is \",\" and a blank stands only between "
           "groups of three digits.";
}

void TestBallCoef::refusals()
{
    QFETCH(QString, muzzle);
    QFETCH(QString, final);
    QFETCH(QString, distance);
    QFETCH(QString, format);
    QFETCH(QString, message);
    const BallCoefOutcome outcome =
        CalcBallCoef(muzzle.toStdString(), final.toStdString(), distance.toStdString(), formatNamed(format));
    QVERIFY(!outcome.ran);
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Warning);
    // A drag table reads the boxes alike; what the closed form's march makes of them is its own.
    const bool march = message == QLatin1String(refusal::BallCoefDistance) ||
                       QTest::currentDataTag() == QLatin1String("distance too short to show a coefficient");
    if (!march) {
        const BallCoefOutcome g7 =
            CalcBallCoefFor(DragModel::G7, {}, muzzle.toStdString(), final.toStdString(),
                            distance.toStdString(), formatNamed(format));
        QVERIFY(!g7.ran);
        QCOMPARE(g7.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(g7.messages[0].text), message);
    }
}

void TestBallCoef::tableCoefficientAgainstAnIndependentFlight_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("muzzle");
    QTest::addColumn<double>("yards");
    QTest::newRow("G7 .243 at 1000 yd, going transonic") << int(DragModel::G7) << 0.243 << 2700.0 << 1000.0;
    QTest::newRow("G7 .310 at 600 yd") << int(DragModel::G7) << 0.310 << 3000.0 << 600.0;
    QTest::newRow("G1 .462 at 300 yd") << int(DragModel::G1) << 0.462 << 2700.0 << 300.0;
    QTest::newRow("G7 .150 subsonic all the way") << int(DragModel::G7) << 0.150 << 800.0 << 200.0;
}

// The velocity the reference leaves, typed to a thousandth of a ft/s, gives back its coefficient.
void TestBallCoef::tableCoefficientAgainstAnIndependentFlight()
{
    QFETCH(int, model);
    QFETCH(double, coefficient);
    QFETCH(double, muzzle);
    QFETCH(double, yards);
    const DragModel m = static_cast<DragModel>(model);
    // Level, from a bore along the line of sight, in standard air, as the window's solve flies.
    const double left = tablereference::fly(m, coefficient, muzzle, 0, 0, yards * 3).velocity;
    const BallCoefOutcome outcome = CalcBallCoefFor(m, {}, QByteArray::number(muzzle).toStdString(),
                                                    QByteArray::number(left, 'f', 3).toStdString(),
                                                    QByteArray::number(yards).toStdString());
    QVERIFY2(outcome.ran, outcome.messages.empty() ? "" : outcome.messages[0].text.c_str());
    QCOMPARE(outcome.model, m);
    QVERIFY2(std::abs(outcome.coefficient / coefficient - 1) < 0.003,
             qPrintable(QString::number(outcome.coefficient, 'g', 6)));
    QCOMPARE(QString::fromStdString(outcome.txtBallCoef),
             QString::fromStdString(formatNumber(outcome.coefficient, "#.###")));
}

void TestBallCoef::tableRefusals_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("muzzle");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("message");
    QTest::newRow("past 2000 yards") << int(DragModel::G7) << "2700"
                                     << "900"
                                     << "2500" << refusal::BallCoefTableDistance;
    QTest::newRow("more velocity than a coefficient of 2 keeps") << int(DragModel::G7) << "2700"
                                                                 << "2690"
                                                                 << "1000" << refusal::BallCoefTableFinalHigh;
    QTest::newRow("less velocity than a coefficient of 0.01 leaves")
        << int(DragModel::G1) << "2700"
        << "20"
        << "100" << refusal::BallCoefTableFinalLow;
    QTest::newRow("measured curve, none loaded") << int(DragModel::Measured) << "2700"
                                                 << "1500"
                                                 << "1000" << refusal::NoDragCurve;
}

void TestBallCoef::tableRefusals()
{
    QFETCH(int, model);
    QFETCH(QString, muzzle);
    QFETCH(QString, final);
    QFETCH(QString, distance);
    QFETCH(QString, message);
    const BallCoefOutcome outcome = CalcBallCoefFor(static_cast<DragModel>(model), {}, muzzle.toStdString(),
                                                    final.toStdString(), distance.toStdString());
    QVERIFY(!outcome.ran);
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Warning);
}

QTEST_APPLESS_MAIN(TestBallCoef)
#include "tst_ballcoef.moc"
