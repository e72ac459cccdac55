// Reading the boxes into the Shot record: each box by its rule, each refusal a code and the box it
// names, and boxes typed in metric converted number by number.
#include "engine/flight/distancerows.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/read/boxes.h"
#include "engine/read/shot.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace engine;

Q_DECLARE_METATYPE(engine::BoxId)
Q_DECLARE_METATYPE(engine::RefusalCode)
Q_DECLARE_METATYPE(engine::Units)

namespace {

using T = TrajectoryInputs;
using Field = std::string TrajectoryInputs::*;
using Changes = QList<QPair<QString, QString>>; // box key, text

// A bullet every model computes.
TrajectoryInputs example()
{
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = ".45";
    in.BulWt = "150";
    return in;
}

TrajectoryInputs with(TrajectoryInputs in, const Changes& changes)
{
    for (const auto& [key, text] : changes) {
        const auto row =
            std::find_if(Boxes.begin(), Boxes.end(), [&](const BoxRow& b) { return QString(b.key) == key; });
        Q_ASSERT(row != Boxes.end());
        in.*row->field = text.toStdString();
    }
    return in;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestShot : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void eachBoxByItsRule_data();
    void eachBoxByItsRule();
    void metricIsConvertedNumberByNumber_data();
    void metricIsConvertedNumberByNumber();
};

void TestShot::refusals_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<RefusalCode>("code");
    QTest::addColumn<BoxId>("box");

    using C = RefusalCode;
    auto row = [](const char* name, Changes changes, C code, BoxId box) {
        QTest::newRow(name) << changes << true << code << box;
    };
    row("a model no table has", {{"DragModel", "G2"}}, C::DragModelName, BoxId::DragModel);
    row("interval rounding to 0", {{"DistInt", "0.4"}}, C::Interval, BoxId::DistInt);
    row("interval past 16 bits", {{"DistInt", "32768"}}, C::Interval, BoxId::DistInt);
    row("final distance past 2000 yards", {{"FinDist", "2001"}}, C::FinalDistance, BoxId::FinDist);
    row("sight height with a comma in the C format", {{"SiteHt", "1,5"}}, C::SightHeight, BoxId::SiteHt);
    row("sight height with a unit after it", {{"SiteHt", "1.5 in"}}, C::SightHeight, BoxId::SiteHt);
    row("shooting angle no number", {{"ShootAngle", "up"}}, C::ShootingAngle, BoxId::ShootAngle);
    row("wind angle beyond the doubles in radians", {{"CrossWindAng", "1e308"}}, C::WindAngle,
        BoxId::CrossWindAng);
    row("elevation above the model's top", {{"Elev", "88758"}}, C::Elevation, BoxId::Elev);
    row("muzzle velocity 0", {{"MuzzleVel", "0"}}, C::MuzzleVelocity, BoxId::MuzzleVel);
    row("barometer below 0", {{"AtmPress", "-1"}}, C::BarometerNegative, BoxId::AtmPress);
    row("barometer above any on Earth", {{"AtmPress", "35.5"}}, C::BarometerHigh, BoxId::AtmPress);
    row("temperature hotter than any on Earth", {{"Temp", "159"}}, C::Temperature, BoxId::Temp);
    row("coefficient 0", {{"BallCoef", "0"}}, C::Coefficient, BoxId::BallCoef);
    row("sea-level barometer at 25000 ft", {{"Elev", "25000"}, {"AtmPress", "29.92"}}, C::ElevationPressure,
        BoxId::Elev);
    row("tail wind past 4400 ft/s", {{"MuzzleVel", "4400"}, {"CrossWindVel", "10"}}, C::StartVelocityHigh,
        BoxId::MuzzleVel);
    row("head wind faster than the bullet",
        {{"MuzzleVel", "100"}, {"CrossWindVel", "200"}, {"CrossWindAng", "180"}}, C::StartVelocityLow,
        BoxId::MuzzleVel);
    row("weight below 0", {{"BulWt", "-1"}}, C::Weight, BoxId::BulWt);
    row("sight-in past 2000 yards", {{"SiteIn", "2001"}}, C::SightInReach, BoxId::SiteIn);
    row("sight-in behind the muzzle", {{"SiteIn", "-5"}}, C::SightInNegative, BoxId::SiteIn);
    row("G7 shot past straight up", {{"DragModel", "G7"}, {"ShootAngle", "91"}}, C::TableShootingAngle,
        BoxId::ShootAngle);
    row("G1 coefficient above 2", {{"DragModel", "G1"}, {"BallCoef", "2.5"}}, C::TableCoefficient,
        BoxId::BallCoef);
    row("G1 bands that are no bands", {{"DragModel", "G1"}, {"BCBands", "fast"}}, C::Bands, BoxId::BCBands);
    row("G1 humidity past 100 %", {{"DragModel", "G1"}, {"Humidity", "101"}}, C::Humidity, BoxId::Humidity);
    const Changes rifle = {{"DragModel", "G7"}, {"Twist", "10"}, {"BulDia", "0.308"}, {"BulLen", "1.215"}};
    auto plus = [](Changes base, const Changes& more) {
        base.append(more);
        return base;
    };
    row("a length shorter than the diameter", plus(rifle, {{"BulLen", "0.3"}}), C::BulletLength,
        BoxId::BulLen);
    row("a twist under 3 inches", plus(rifle, {{"Twist", "2.9"}}), C::Twist, BoxId::Twist);
    row("a twist that is a word", plus(rifle, {{"Twist", "fast"}}), C::Twist, BoxId::Twist);
    row("a twist without the diameter", plus(rifle, {{"BulDia", ""}}), C::TwistNeedsDiameter, BoxId::BulDia);
    row("a twist without the length", plus(rifle, {{"BulLen", ""}}), C::TwistNeedsLength, BoxId::BulLen);
    row("a twist direction neither way", plus(rifle, {{"TwistDir", "up"}}), C::TwistDirection,
        BoxId::TwistDir);
    row("a latitude beyond the pole", plus(rifle, {{"Latitude", "90.5"}}), C::Latitude, BoxId::Latitude);
    row("a cant past the side", plus(rifle, {{"Cant", "-91"}}), C::Cant, BoxId::Cant);
    row("a second wind beyond the final distance", plus(rifle, {{"Zone2From", "301"}}), C::Zone2From,
        BoxId::Zone2From);
    row("a second wind before the muzzle", plus(rifle, {{"Zone2From", "-1"}}), C::Zone2From,
        BoxId::Zone2From);
    row("a second wind's speed without its distance", plus(rifle, {{"Zone2Wind", "5"}}), C::Zone2From,
        BoxId::Zone2From);
    row("a third wind before the second", plus(rifle, {{"Zone2From", "200"}, {"Zone3From", "150"}}),
        C::Zone3From, BoxId::Zone3From);
    row("a third wind without a second", plus(rifle, {{"Zone3From", "150"}}), C::Zone2From, BoxId::Zone2From);
    row("a third wind's angle that is a word",
        plus(rifle, {{"Zone2From", "100"}, {"Zone3From", "200"}, {"Zone3Angle", "left"}}), C::Zone3Wind,
        BoxId::Zone3Wind);
    row("an air neither along the path nor at the muzzle", plus(rifle, {{"Air", "thin"}}), C::AirAlongPath,
        BoxId::Air);
    QTest::newRow("the closed form reads no rifle")
        << Changes{{"Twist", "2"}, {"Latitude", "100"}, {"Zone3From", "5000"}} << false << C::Twist
        << BoxId::Twist;
    QTest::newRow("a whole rifle and two winds") << plus(rifle, {{"Latitude", "-45"},
                                                                 {"Azimuth", "270"},
                                                                 {"Cant", "3"},
                                                                 {"Zone2From", "100"},
                                                                 {"Zone2Wind", "5"},
                                                                 {"Zone3From", "100"},
                                                                 {"Zone3Angle", "90"}})
                                                 << false << C::Twist << BoxId::Twist;
    row("powder sensitivity in words", {{"PowderSens", "a little"}}, C::PowderSensitivity, BoxId::PowderSens);
    row("powder sensitivity leaving no velocity", {{"PowderSens", "50"}, {"PowderTemp", "-100"}},
        C::PowderSensitivity, BoxId::PowderSens);
    row("powder table without velocities", {{"PowderTable", "20,70"}}, C::PowderTable, BoxId::PowderTable);
    row("powder table with eleven points",
        {{"PowderTable",
          "0:2600,10:2610,20:2620,30:2630,40:2640,50:2650,60:2660,70:2670,80:2680,90:2690,100:2700"}},
        C::PowderTable, BoxId::PowderTable);
    row("powder table with one temperature twice", {{"PowderTable", "20:2650,20:2660"}}, C::PowderTable,
        BoxId::PowderTable);
    row("powder sensitivity and table both", {{"PowderSens", "1.2"}, {"PowderTable", "20:2650"}},
        C::PowderBoth, BoxId::PowderTable);
    row("powder hotter than any air", {{"PowderSens", "1.2"}, {"PowderTemp", "200"}}, C::PowderTemperature,
        BoxId::PowderTemp);
    row("sensitivity with no temperature it was measured at", {{"PowderSens", "1.2"}, {"PowderRefTemp", ""}},
        C::PowderReference, BoxId::PowderRefTemp);
    row("truing factor at Mach 1.2", {{"DragModel", "G7"}, {"Truing", "1.2:0.9"}}, C::Truing, BoxId::Truing);
    row("truing factor of 0", {{"DragModel", "G7"}, {"Truing", "1.1:0"}}, C::Truing, BoxId::Truing);
    row("truing factors for the closed form", {{"Truing", "1.1:0.95"}}, C::TruingNeedsTable, BoxId::Truing);
    row("zero temperature no Earth has", {{"DragModel", "G7"}, {"ZeroTemp", "200"}}, C::ZeroTemperature,
        BoxId::ZeroTemp);
    row("zero barometer above any place's", {{"DragModel", "G7"}, {"ZeroAtmPress", "36"}}, C::ZeroBarometer,
        BoxId::ZeroAtmPress);
    row("zero barometer below 0", {{"DragModel", "G1"}, {"ZeroAtmPress", "-1"}}, C::ZeroBarometer,
        BoxId::ZeroAtmPress);
    row("zero humidity past 100 %", {{"DragModel", "G7"}, {"ZeroHumidity", "101"}}, C::ZeroHumidity,
        BoxId::ZeroHumidity);
    row("zero elevation in words", {{"DragModel", "G7"}, {"ZeroElev", "high"}}, C::ZeroElevation,
        BoxId::ZeroElev);
    row("zero air for the closed form", {{"ZeroHumidity", "40"}}, C::ZeroAirNeedsTable, BoxId::ZeroTemp);
    row("zero air for the closed form before its range", {{"ZeroTemp", "999"}}, C::ZeroAirNeedsTable,
        BoxId::ZeroTemp);
    row("zero offset without a sight-in distance", {{"ZeroUp", "1"}, {"SiteIn", "0"}}, C::ZeroUp,
        BoxId::ZeroUp);
    row("zero offset past a tenth of the distance", {{"ZeroRight", "721"}}, C::ZeroRight, BoxId::ZeroRight);
    row("zero offset in words", {{"DragModel", "G7"}, {"ZeroUp", "high"}}, C::ZeroUp, BoxId::ZeroUp);
    // The first refusal in the one order wins, whatever else is wrong.
    row("interval before sight height", {{"DistInt", "0"}, {"SiteHt", "x"}}, C::Interval, BoxId::DistInt);
    row("drag model before interval", {{"DragModel", "?"}, {"DistInt", "0"}}, C::DragModelName,
        BoxId::DragModel);
    QTest::newRow("the closed form reads no humidity")
        << Changes{{"Humidity", "101"}, {"BCBands", "fast"}} << false << C::Humidity << BoxId::Humidity;
    QTest::newRow("a powder temperature no sensitivity reads")
        << Changes{{"PowderTemp", "999"}} << false << C::Humidity << BoxId::Humidity;
    QTest::newRow("a zero offset of 0 needs no sight-in distance")
        << Changes{{"ZeroUp", "0"}, {"SiteIn", "0"}} << false << C::Humidity << BoxId::Humidity;
    QTest::newRow("zero offset a tenth of the distance")
        << Changes{{"ZeroRight", "-720"}} << false << C::Humidity << BoxId::Humidity;
    QTest::newRow("G7 at the defaults")
        << Changes{{"DragModel", "G7"}} << false << C::Humidity << BoxId::Humidity;
}

void TestShot::refusals()
{
    QFETCH(Changes, changes);
    QFETCH(bool, refused);
    QFETCH(RefusalCode, code);
    QFETCH(BoxId, box);

    const TrajectoryInputs in = with(example(), changes);
    const ShotCheck check = checkShot(readShot(in));
    QCOMPARE(check.refusal.has_value(), refused);
    if (!refused)
        return;
    QCOMPARE(check.refusal->code, code);
    QCOMPARE(check.refusal->box, box);
    // The computation refuses with the code's words.
    const TrajectoryOutcome computed = CalcTrajectory(in);
    QVERIFY(!computed.table);
    QCOMPARE(computed.messages, Messages({{refusalText(code), Icon::Warning}}));
}

void TestShot::eachBoxByItsRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<double>("number"); // NaN: no number

    const double none = std::nan("");
    QTest::newRow("leading number before a unit") << "AtmPress"
                                                  << "29.92 in" << false << 29.92;
    QTest::newRow("leading number ends at the foreign mark") << "AtmPress"
                                                             << "29,92" << false << 29.0;
    QTest::newRow("leading number in the comma format") << "AtmPress"
                                                        << "29,92" << true << 29.92;
    QTest::newRow("leading box without a number reads 0") << "MuzzleVel"
                                                          << "fast" << false << 0.0;
    QTest::newRow("strict number grouped") << "SiteHt"
                                           << "1,234.5" << false << 1234.5;
    QTest::newRow("strict number in the comma format") << "ShootAngle"
                                                       << "-12,5" << true << -12.5;
    QTest::newRow("strict box with a unit after it") << "SiteHt"
                                                     << "1.5 in" << false << none;
    QTest::newRow("strict box empty") << "ShootAngle"
                                      << "" << false << none;
    // An effect's box left empty is off; a word in it is refused, not taken for 0.
    QTest::newRow("optional box empty") << "Latitude"
                                        << " " << false << none;
    QTest::newRow("optional box in the comma format") << "BulDia"
                                                      << "0,308" << true << 0.308;
    QTest::newRow("optional box with a word") << "Twist"
                                              << "fast" << false << std::numeric_limits<double>::infinity();
    QTest::newRow("powder temperature blank is none given, not 0 °F") << "PowderRefTemp"
                                                                      << " " << false << none;
    QTest::newRow("powder temperature read as a leading number") << "PowderTemp"
                                                                 << "40 F" << false << 40.0;
}

void TestShot::eachBoxByItsRule()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(double, number);

    const NumberFormat format = comma ? NumberFormat{",", "."} : NumberFormat{};
    TrajectoryInputs defaults;
    for (const BoxRow& b : Boxes)
        defaults.*b.field = decimalIn(b.defaultText, format);
    const TrajectoryInputs in = with(defaults, {{key, text}});
    const Shot shot = readShot(in, format);
    for (const BoxRow& b : Boxes) {
        if (!b.number)
            continue;
        // Every other box keeps the record's default, which is the table's.
        const double byDefault = *b.defaultText ? std::stod(b.defaultText) : std::nan("");
        const double expected = QString(b.key) == key ? number : byDefault;
        QVERIFY2(std::isnan(expected) ? std::isnan(shot.*b.number) : shot.*b.number == expected, b.key);
    }
}

void TestShot::metricIsConvertedNumberByNumber_data()
{
    QTest::addColumn<bool>("comma");
    QTest::newRow("C format") << false;
    QTest::newRow("comma format") << true;
}

// The boxes in metric read as the imperial boxes holding the converted figures exactly: the record
// and every row of the flight are the same to the bit.
void TestShot::metricIsConvertedNumberByNumber()
{
    QFETCH(bool, comma);
    const NumberFormat format = comma ? NumberFormat{",", "."} : NumberFormat{};
    auto typed = [&](const char* text) { return decimalIn(text, format); };
    TrajectoryInputs metric;
    metric.FinDist = "300";
    metric.DistInt = "25";
    metric.MuzzleVel = typed("822.96");
    metric.BallCoef = typed(".523");
    metric.BulWt = typed("10.9");
    metric.Temp = typed("21.3");
    metric.AtmPress = typed("987.4");
    metric.Elev = "640";
    metric.PBD = "25";
    metric.SiteIn = "100";
    metric.ShootAngle = typed("-7.5");
    metric.CrossWindVel = typed("4.2");
    metric.CrossWindAng = "60";
    metric.SiteHt = typed("3.8");
    metric.PowderTemp = typed("4.5");

    TrajectoryInputs imperial = metric;
    for (const BoxRow& b : Boxes)
        if (b.toImperial && !(metric.*b.field).empty())
            imperial.*b.field =
                decimalIn(units::exactText(b.toImperial(boxNumber(metric, b.id, format))), format);

    const Shot fromMetric = readShot(metric, format, Units::Metric);
    const Shot fromImperial = readShot(imperial, format);
    for (const BoxRow& b : Boxes)
        if (b.number)
            QVERIFY2(sameBits(fromMetric.*b.number, fromImperial.*b.number), b.key);

    std::vector<double> feet;
    for (int k = 1; k <= 12; ++k)
        feet.push_back(units::feetFromMetres(25.0 * k));
    const DistanceRowsOutcome a = CalcTrajectoryAt(fromMetric, feet);
    const DistanceRowsOutcome b = CalcTrajectoryAt(imperial, feet, format);
    QVERIFY(a.rows && b.rows);
    const TrajectoryResult &ra = a.rows->table, &rb = b.rows->table;
    for (std::size_t k = 0; k < ra.TrajPath.size(); ++k) {
        QVERIFY(sameBits(ra.TrajPath[k], rb.TrajPath[k]));
        QVERIFY(sameBits(ra.TrajDrift[k], rb.TrajDrift[k]));
        QVERIFY(sameBits(ra.TrajTime[k], rb.TrajTime[k]));
    }
}

QTEST_APPLESS_MAIN(TestShot)
#include "tst_shot.moc"
