// The table models: the G1 and G7 drag functions, the air, the zero, wind and incline, velocity
// bands, the integration's convergence, and the trajectory against a fine-step integrator written
// here that shares nothing with the engine but the published tables' numbers.
#include "tablereference.h"

#include "engine/flight/air.h"
#include "engine/flight/atmosphere.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/pointmass.h"
#include "engine/flight/standardair.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"
#include "engine/read/checks.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace engine;
using tablereference::longRange;
using tablereference::ReferenceShot;
using tablereference::referenceShot;

Q_DECLARE_METATYPE(engine::TrajectoryInputs)
Q_DECLARE_METATYPE(engine::DragModel)

namespace {

TrajectoryInputs with(TrajectoryInputs in, std::string TrajectoryInputs::*field, const char* text)
{
    in.*field = text;
    return in;
}

TrajectoryResult table(const TrajectoryInputs& in, double tolerance = DefaultTolerance)
{
    const std::optional<DragModel> model = parseDragModel(in.DragModel);
    TrajectoryOutcome outcome = model && *model != DragModel::ClosedForm
                                    ? CalcTableTrajectory(in, *model, {}, tolerance)
                                    : CalcTrajectory(in);
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

// ---- the independent reference (tablereference.h) -----------------------------------------

struct Published {
    double mach, cd;
};
// Spot values of the published tables, typed from the standard projectiles' tables.
const Published G1Published[] = {
    {0.00, 0.2629}, {0.50, 0.2032}, {0.60, 0.2034}, {0.70, 0.2165}, {0.80, 0.2546}, {0.90, 0.3415},
    {0.95, 0.4084}, {1.00, 0.4805}, {1.05, 0.5427}, {1.10, 0.5883}, {1.20, 0.6393}, {1.30, 0.6589},
    {1.40, 0.6625}, {1.50, 0.6573}, {1.60, 0.6474}, {1.70, 0.6347}, {1.80, 0.6210}, {1.90, 0.6072},
    {2.00, 0.5934}, {2.10, 0.5804}, {2.20, 0.5685}, {2.30, 0.5577}, {2.40, 0.5481}, {2.50, 0.5397},
    {2.60, 0.5325}, {2.70, 0.5264}, {2.80, 0.5211}, {2.90, 0.5168}, {3.00, 0.5133}, {4.00, 0.5006},
    {5.00, 0.4988}};
const Published G7Published[] = {
    {0.00, 0.1198},  {0.50, 0.1194}, {0.70, 0.1202},  {0.80, 0.1242}, {0.90, 0.1464}, {0.95, 0.2054},
    {0.975, 0.2993}, {1.00, 0.3803}, {1.025, 0.4015}, {1.05, 0.4043}, {1.10, 0.4014}, {1.20, 0.3884},
    {1.30, 0.3732},  {1.40, 0.3580}, {1.50, 0.3440},  {1.60, 0.3315}, {1.70, 0.3209}, {1.80, 0.3117},
    {1.90, 0.3042},  {2.00, 0.2980}, {2.10, 0.2922},  {2.20, 0.2864}, {2.30, 0.2807}, {2.40, 0.2752},
    {2.50, 0.2697},  {2.60, 0.2643}, {2.70, 0.2588},  {2.80, 0.2533}, {2.90, 0.2479}, {3.00, 0.2424},
    {4.00, 0.1935},  {5.00, 0.1618}};

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

class TestDragModels : public QObject {
    Q_OBJECT
private slots:
    void dragAtPublishedPoints_data();
    void dragAtPublishedPoints();
    void dragBetweenPoints_data();
    void dragBetweenPoints();
    void modelTexts();
    void curvesFitTheirCells();
    void air_data();
    void air();
    void againstIndependentReference_data();
    void againstIndependentReference();
    void converged_data();
    void converged();
    void zeroAtTheSightInDistance_data();
    void zeroAtTheSightInDistance();
    void zeroWhereTheShooterPutIt();
    void inclineAndWind();
    void humidityAndAltitude();
    void bandTexts_data();
    void bandTexts();
    void bandSwitchesAtItsEdge();
    void bandsKeepToTheirBounds_data();
    void bandsKeepToTheirBounds();
    void g7TableFliesBands();
    void tableColumns();
    void tableEndsWhereTheBulletDoes_data();
    void tableEndsWhereTheBulletDoes();
    void closedFormIgnoresTheNewBoxes();
    void coefficientCheck_data();
    void coefficientCheck();
    void refusals_data();
    void refusals();
    void refusedAsTheClosedFormRefuses_data();
    void refusedAsTheClosedFormRefuses();
};

void TestDragModels::dragAtPublishedPoints_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<double>("mach");
    QTest::addColumn<double>("cd");
    for (const Published& p : G1Published)
        QTest::addRow("G1 at Mach %g", p.mach) << DragModel::G1 << p.mach << p.cd;
    for (const Published& p : G7Published)
        QTest::addRow("G7 at Mach %g", p.mach) << DragModel::G7 << p.mach << p.cd;
    QTest::newRow("G1 beyond Mach 5 keeps Mach 5") << DragModel::G1 << 7.0 << 0.4988;
    QTest::newRow("G7 below 0 reads as at rest") << DragModel::G7 << -1.0 << 0.1198;
}

void TestDragModels::dragAtPublishedPoints()
{
    QFETCH(DragModel, model);
    QFETCH(double, mach);
    QFETCH(double, cd);
    QVERIFY2(std::abs(DragCoefficient(model, mach) - cd) < 1e-12,
             qPrintable(QString::number(DragCoefficient(model, mach), 'g', 17)));
}

void TestDragModels::dragBetweenPoints_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::newRow("G1") << DragModel::G1;
    QTest::newRow("G7") << DragModel::G7;
}

// Every point of the table is met, and between two points the curve stays between them: no
// overshoot at the transonic rise, continuous at every point.
void TestDragModels::dragBetweenPoints()
{
    QFETCH(DragModel, model);
    const std::span<const DragPoint> t = DragTable(model);
    QVERIFY(t.size() > 70);
    for (std::size_t i = 0; i < t.size(); ++i) {
        QCOMPARE(DragCoefficient(model, t[i].Mach), t[i].Cd);
        if (i + 1 == t.size())
            break;
        const double lo = std::min(t[i].Cd, t[i + 1].Cd), hi = std::max(t[i].Cd, t[i + 1].Cd);
        for (int k = 1; k < 20; ++k) {
            const double m = t[i].Mach + (t[i + 1].Mach - t[i].Mach) * k / 20;
            const double cd = DragCoefficient(model, m);
            QVERIFY2(cd >= lo - 1e-12 && cd <= hi + 1e-12, qPrintable(QStringLiteral("Mach %1").arg(m)));
        }
        const double justBefore = DragCoefficient(model, std::nextafter(t[i + 1].Mach, 0.0));
        QVERIFY(std::abs(justBefore - t[i + 1].Cd) < 1e-9);
    }
}

void TestDragModels::modelTexts()
{
    QCOMPARE(parseDragModel("closed-form"), DragModel::ClosedForm);
    QCOMPARE(parseDragModel(""), DragModel::ClosedForm);
    QCOMPARE(parseDragModel("g1"), DragModel::G1);
    QCOMPARE(parseDragModel("G7"), DragModel::G7);
    QCOMPARE(parseDragModel("G7 "), std::nullopt);
    QCOMPARE(parseDragModel("G8"), std::nullopt);
    QCOMPARE(parseDragModel("Curve"), DragModel::Measured);
    for (const DragModelSpec& m : DragModels)
        QCOMPARE(parseDragModel(dragModelKey(m.id)), m.id);
}

// A curve is read by cell index: a point off the 1/40 Mach grid, or past Mach 5, would put Mach
// values in the wrong segment without a sound.
void TestDragModels::curvesFitTheirCells()
{
    for (const DragModelSpec& m : DragModels) {
        if (!m.curve)
            continue;
        const std::span<const DragPoint> p = m.curve->points;
        QCOMPARE(QString::fromLatin1(m.curve->name), QString::fromLatin1(m.key));
        QCOMPARE(m.curve->segments.size() + 1, p.size());
        QVERIFY(p.back().Mach <= double(CurveCells) / CurveCellsPerMach);
        for (const DragPoint& point : p) {
            const double cells = point.Mach * CurveCellsPerMach;
            QVERIFY2(std::abs(cells - std::round(cells)) < 1e-9, qPrintable(QString::number(point.Mach)));
        }
    }
}

void TestDragModels::air_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("density"); // against standard air
    QTest::addColumn<double>("sound");   // ft/s
    // ICAO standard atmosphere: 1116.45 ft/s at 59 °F; density p/T against 29.92 inHg, 518.67 °R.
    QTest::newRow("standard air") << 59.0 << 29.92 << 0.0 << 1.0 << 1116.45;
    QTest::newRow("hot dry day") << 100.0 << 29.92 << 0.0 << 518.67 / 559.67 << 1159.7;
    QTest::newRow("cold high station") << -20.0 << 24.0 << 0.0 << 24.0 / 29.92 * 518.67 / 439.67 << 1027.9;
    // 30 °C saturated: vapour pressure 42.47 hPa (1.2541 inHg) lightens the air by 0.378 of it.
    QTest::newRow("86 F saturated") << 86.0 << 29.92 << 100.0
                                    << (29.92 - 0.378 * 1.2541) / 29.92 * 518.67 / 545.67 << 1145.1;
    QTest::newRow("86 F half saturated")
        << 86.0 << 29.92 << 50.0 << (29.92 - 0.189 * 1.2541) / 29.92 * 518.67 / 545.67 << 1145.1;
}

void TestDragModels::air()
{
    QFETCH(double, tempF);
    QFETCH(double, pressure);
    QFETCH(double, humidity);
    QFETCH(double, density);
    QFETCH(double, sound);
    const Air a = SiteAir(tempF, pressure, humidity);
    QVERIFY2(std::abs(a.densityRatio - density) < 2e-5, qPrintable(QString::number(a.densityRatio, 'g', 10)));
    QVERIFY2(std::abs(a.speedOfSound - sound) < 0.1, qPrintable(QString::number(a.speedOfSound, 'g', 10)));
}

void TestDragModels::againstIndependentReference_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<double>("bc");
    QTest::newRow("G1 0.462, 2700 ft/s, zero 100") << longRange("G1", "0.462") << DragModel::G1 << 0.462;
    QTest::newRow("G7 0.263, 2700 ft/s, zero 100") << longRange("G7", "0.263") << DragModel::G7 << 0.263;
    TrajectoryInputs subsonic = longRange("G1", "0.25");
    subsonic.MuzzleVel = "2400";
    subsonic.SiteIn = "200";
    QTest::newRow("G1 0.25 goes subsonic, zero 200") << subsonic << DragModel::G1 << 0.25;
}

// Within 0.1 % in velocity and 0.05 MOA in path at every row.
void TestDragModels::againstIndependentReference()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(DragModel, model);
    QFETCH(double, bc);
    const TrajectoryResult t = table(in);
    const double zeroFt = std::stod(in.SiteIn) * 3;
    for (int k = 1; k <= t.NumRows; ++k) {
        const double yards = t.TrajDist[k] / 3;
        const ReferenceShot r = referenceShot(model, bc, std::stod(in.MuzzleVel), 1.5, zeroFt, t.TrajDist[k]);
        const double moa = 1.047 * yards / 100;
        QVERIFY2(
            std::abs(t.TrajVel[k] / r.velocity - 1) < 0.001,
            qPrintable(
                QStringLiteral("%1 yd: %2 against %3 ft/s").arg(yards).arg(t.TrajVel[k]).arg(r.velocity)));
        QVERIFY2(std::abs(t.TrajPath[k] - r.height) < 0.05 * moa,
                 qPrintable(
                     QStringLiteral("%1 yd: %2 against %3 in").arg(yards).arg(t.TrajPath[k]).arg(r.height)));
    }
}

void TestDragModels::converged_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<double>("tolerance");
    TrajectoryInputs windy = longRange("G7", "0.263");
    windy.CrossWindVel = "10";
    windy.CrossWindAng = "60";
    windy.ShootAngle = "15";
    TrajectoryInputs banded = longRange("G1", "0.462");
    banded.BCBands = "[[0.462, 2200, null], [0.447, 1700, 2200], [0.424, 0, 1700]]";
    for (double tolerance : {1e-6, DefaultTolerance, 1e-9}) {
        QTest::addRow("G7, wind, uphill, control %g", tolerance) << windy << tolerance;
        QTest::addRow("G1 bands, control %g", tolerance) << banded << tolerance;
    }
}

// Halving the error control moves no 1000-yard path, drop or drift by more than 0.01 in.
void TestDragModels::converged()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(double, tolerance);
    const TrajectoryResult a = table(in, tolerance);
    const TrajectoryResult b = table(in, tolerance / 2);
    const std::size_t last = std::size_t(a.NumRows);
    QCOMPARE(a.TrajDist[last], 3000.0);
    QVERIFY2(std::abs(a.TrajPath[last] - b.TrajPath[last]) <= 0.01,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(a.TrajPath[last], 0, 'f', 5)
                            .arg(b.TrajPath[last], 0, 'f', 5)));
    QVERIFY(std::abs(a.TrajDrop[last] - b.TrajDrop[last]) <= 0.01);
    QVERIFY(std::abs(a.TrajDrift[last] - b.TrajDrift[last]) <= 0.01);
}

void TestDragModels::zeroAtTheSightInDistance_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    const TrajectoryInputs g7 = longRange("G7", "0.263");
    QTest::newRow("G7 zero 100") << g7;
    QTest::newRow("G7 zero 300, tall sight")
        << with(with(g7, &TrajectoryInputs::SiteIn, "300"), &TrajectoryInputs::SiteHt, "3");
    QTest::newRow("G1 zero 25, rising through the sight line") << with(
        with(longRange("G1", "0.4"), &TrajectoryInputs::SiteIn, "25"), &TrajectoryInputs::DistInt, "25");
    QTest::newRow("G1 zero 800, slow bullet") << with(
        with(longRange("G1", "0.3"), &TrajectoryInputs::SiteIn, "800"), &TrajectoryInputs::MuzzleVel, "2200");
}

// On level ground the bullet crosses the line of sight at the sight-in distance to 0.001 in.
void TestDragModels::zeroAtTheSightInDistance()
{
    QFETCH(TrajectoryInputs, in);
    const TrajectoryResult t = table(in);
    const double S = std::stod(in.SiteIn) * 3;
    bool found = false;
    for (int k = 0; k <= t.NumRows; ++k) {
        if (t.TrajDist[k] == S) {
            found = true;
            QVERIFY2(std::abs(t.TrajPath[k]) < 0.001, qPrintable(QString::number(t.TrajPath[k])));
        }
    }
    QVERIFY(found);
    QCOMPARE(t.TrajPath[0], -std::stod(in.SiteHt));
}

// A G7 table zeroed at 100 yards on 30-yard rows was zeroed at 90, the closed form's nearest row.
// Against the reference zeroed at 100 yards, every row within 0.005 MOA; zeroed at 90, not so.
void TestDragModels::zeroWhereTheShooterPutIt()
{
    TrajectoryInputs in = longRange("G7", "0.263");
    in.DistInt = "30";
    in.FinDist = "600";
    const CalculateCommandOutcome outcome = CalculateTrajectoryCommand(in);
    QVERIFY(outcome.messages.empty());
    QVERIFY(outcome.table);
    QCOMPARE(outcome.inputs.SiteIn, std::string("100"));
    const TrajectoryResult& t = *outcome.table;
    double worstAt90 = 0;
    for (int k = 1; k <= t.NumRows; ++k) {
        const double feet = t.TrajDist[std::size_t(k)];
        const double moa = 1.047 * feet / 300;
        const double path = t.TrajPath[std::size_t(k)];
        const double at100 = referenceShot(DragModel::G7, 0.263, 2700, 1.5, 300, feet).height;
        QVERIFY2(std::abs(path - at100) < 0.005 * moa,
                 qPrintable(QStringLiteral("%1 yd: %2 against %3 in").arg(feet / 3).arg(path).arg(at100)));
        worstAt90 =
            std::max(worstAt90,
                     std::abs(path - referenceShot(DragModel::G7, 0.263, 2700, 1.5, 270, feet).height) / moa);
    }
    QVERIFY2(worstAt90 > 0.05, qPrintable(QString::number(worstAt90)));
}

void TestDragModels::inclineAndWind()
{
    const TrajectoryInputs level = with(longRange("G7", "0.263"), &TrajectoryInputs::DistInt, "500");
    const TrajectoryResult still = table(level);
    const TrajectoryResult up = table(with(level, &TrajectoryInputs::ShootAngle, "30"));
    const TrajectoryResult down = table(with(level, &TrajectoryInputs::ShootAngle, "-30"));
    // Up or down, gravity pulls across the line of sight less (about cos 30° of it): the bullet
    // strikes high, some 50 in at 1000 yd.
    QVERIFY2(
        up.TrajPath[2] > still.TrajPath[2] + 40,
        qPrintable(
            QStringLiteral("%1 %2 %3").arg(up.TrajPath[2]).arg(still.TrajPath[2]).arg(down.TrajPath[2])));
    QVERIFY(down.TrajPath[2] > still.TrajPath[2] + 40);
    // Downhill gravity speeds the bullet along the line, uphill it slows it.
    QVERIFY(down.TrajVel[2] > up.TrajVel[2]);

    const TrajectoryInputs windy = with(level, &TrajectoryInputs::CrossWindVel, "10");
    const TrajectoryResult fromLeft = table(with(windy, &TrajectoryInputs::CrossWindAng, "90"));
    const TrajectoryResult fromRight = table(with(windy, &TrajectoryInputs::CrossWindAng, "270"));
    const TrajectoryResult head = table(with(windy, &TrajectoryInputs::CrossWindAng, "180"));
    const TrajectoryResult tail = table(with(windy, &TrajectoryInputs::CrossWindAng, "0"));
    QVERIFY(fromLeft.TrajDrift[2] > 50); // about 70 in at 1000 yd for 10 mph
    QVERIFY(std::abs(fromLeft.TrajDrift[2] + fromRight.TrajDrift[2]) < 1e-6);
    QVERIFY(std::abs(head.TrajDrift[2]) < 1e-6 && std::abs(tail.TrajDrift[2]) < 1e-6);
    // A head wind adds air speed and drag, a tail wind takes them away; neither touches the muzzle.
    QVERIFY(head.TrajVel[2] < still.TrajVel[2] && still.TrajVel[2] < tail.TrajVel[2]);
    QVERIFY(head.TrajPath[2] < still.TrajPath[2] && still.TrajPath[2] < tail.TrajPath[2]);
    QCOMPARE(head.TrajVel[0], 2700.0);
    QCOMPARE(gridText(tail, 0, 2), std::string("2700"));
}

void TestDragModels::humidityAndAltitude()
{
    const TrajectoryInputs dry = longRange("G7", "0.263");
    const TrajectoryResult d = table(dry);
    const TrajectoryResult wet =
        table(with(with(dry, &TrajectoryInputs::Humidity, "100"), &TrajectoryInputs::Temp, "90"));
    const TrajectoryResult warm = table(with(dry, &TrajectoryInputs::Temp, "90"));
    // Humid air is thinner: less drag.
    QVERIFY(wet.TrajVel.back() > warm.TrajVel.back());
    QVERIFY(warm.TrajVel.back() > d.TrajVel.back());
    // With the barometer at 0 the standard atmosphere's pressure of the elevation, the tables'
    // reference, stands in and is written back.
    const TrajectoryResult high =
        table(with(with(dry, &TrajectoryInputs::AtmPress, "0"), &TrajectoryInputs::Elev, "5000"));
    QCOMPARE(high.AtmPress, generalText(StandardAtElevation(5000).pressureInHg));
    QVERIFY(high.TrajVel.back() > d.TrajVel.back() + 50);
    QCOMPARE(high.model, DragModel::G7);
}

void TestDragModels::bandTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("bands"); // "bc@from..to" low to high, "bc@from" open above
    QTest::newRow("Sierra, open above") << "[[0.221, 3950, null], [0.218, 3625, 3950], [0.204, 3300, 3625]]"
                                        << true << "0.204@3300..3625 0.218@3625..3950 0.221@3950";
    QTest::newRow("from 0") << "[[0.117, 2800, null], [0.136, 0, 2000]]" << true
                            << "0.136@0..2000 0.117@2800";
    QTest::newRow("listed low to high") << "[[0.4, 0, 1000], [0.45, 1000, 2000], [0.5, 2000, null]]" << true
                                        << "0.4@0..1000 0.45@1000..2000 0.5@2000";
    QTest::newRow("closed above") << "[[0.4, 1000, 2000]]" << true << "0.4@1000..2000";
    // Overlapping bands were taken, each velocity flying whichever came last.
    QTest::newRow("overlapping") << "[[0.5, 2000, null], [0.4, 0, 2100]]" << false << "";
    QTest::newRow("two open above") << "[[0.5, 2000, null], [0.4, 1000, null]]" << false << "";
    QTest::newRow("one inside another") << "[[0.5, 0, 3000], [0.4, 1000, 2000]]" << false << "";
    QTest::newRow("empty band") << "[[0.5, 2000, 2000]]" << false << "";
    QTest::newRow("empty text: no bands") << "  " << true << "";
    QTest::newRow("empty list") << "[]" << true << "";
    QTest::newRow("not a list") << "0.5" << false << "";
    QTest::newRow("band without its end") << "[[0.5, 2000]]" << false << "";
    QTest::newRow("trailing text") << "[[0.5, 2000, null]] x" << false << "";
    QTest::newRow("edges the wrong way") << "[[0.5, 2000, 1500]]" << false << "";
    QTest::newRow("coefficient 0") << "[[0, 2000, null]]" << false << "";
    QTest::newRow("coefficient 5") << "[[5, 2000, null]]" << false << "";
    QTest::newRow("negative velocity") << "[[0.5, -1, null]]" << false << "";
    QTest::newRow("unclosed") << "[[0.5, 2000, null]" << false << "";
}

void TestDragModels::bandTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, bands);
    const std::optional<std::vector<BCBand>> parsed = parseBCBands(text.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    if (!parsed)
        return;
    QStringList shown;
    for (const BCBand& b : *parsed)
        shown << QStringLiteral("%1@%2").arg(b.BC).arg(b.from) +
                     (std::isfinite(b.to) ? QStringLiteral("..%1").arg(b.to) : QString());
    QCOMPARE(shown.join(QLatin1Char(' ')), bands);
}

// Above the edge the banded bullet flies as the upper coefficient; the edge velocity belongs to
// the band above it; below it the bullet slows as the lower coefficient has it.
void TestDragModels::bandSwitchesAtItsEdge()
{
    const std::vector<BCBand> bands = {{0.35, 0, 2000}, {0.5, 2000}};
    QCOMPARE(BandCoefficient(bands, 2000, 0.4), 0.5);
    QCOMPARE(BandCoefficient(bands, std::nextafter(2000.0, 0.0), 0.4), 0.35);
    QCOMPARE(BandCoefficient(bands, 100, 0.4), 0.35);
    // Outside every band the box's coefficient flies, not the nearest band's.
    const std::vector<BCBand> apart = {{0.35, 500, 1000}, {0.5, 2000, 3000}};
    QCOMPARE(BandCoefficient(apart, 100, 0.4), 0.4);
    QCOMPARE(BandCoefficient(apart, 1000, 0.4), 0.4);
    QCOMPARE(BandCoefficient(apart, 2999, 0.4), 0.5);
    QCOMPARE(BandCoefficient(apart, 3000, 0.4), 0.4);

    TrajectoryInputs in = with(longRange("G1", "0.5"), &TrajectoryInputs::DistInt, "25");
    const TrajectoryResult upper = table(in);
    const TrajectoryResult lower = table(with(in, &TrajectoryInputs::BallCoef, "0.35"));
    in.BCBands = "[[0.5, 2000, null], [0.35, 0, 2000]]";
    const TrajectoryResult banded = table(in);
    int crossing = 0;
    for (int k = 1; k <= banded.NumRows; ++k) {
        if (upper.TrajVel[k] > 2000) {
            QVERIFY2(std::abs(banded.TrajVel[k] - upper.TrajVel[k]) < 1e-3,
                     qPrintable(QStringLiteral("%1: %2 %3")
                                    .arg(k)
                                    .arg(banded.TrajVel[k], 0, 'f', 8)
                                    .arg(upper.TrajVel[k], 0, 'f', 8)));
            crossing = k;
        }
    }
    QVERIFY(crossing > 5 && crossing < banded.NumRows - 5);
    // Two rows past the edge the velocity lost per row is the lower coefficient's at that velocity.
    const int k = crossing + 2;
    const double lost = banded.TrajVel[k] - banded.TrajVel[k + 1];
    int j = 1;
    while (lower.TrajVel[j + 1] > banded.TrajVel[k])
        ++j;
    const double lostLower = lower.TrajVel[j] - lower.TrajVel[j + 1];
    QVERIFY2(std::abs(lost / lostLower - 1) < 0.03,
             qPrintable(QStringLiteral("%1 against %2").arg(lost).arg(lostLower)));
    QVERIFY(banded.TrajVel.back() < upper.TrajVel.back() && banded.TrajVel.back() > lower.TrajVel.back());
}

void TestDragModels::bandsKeepToTheirBounds_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("same"); // bands that fly the same, every bit; empty: none
    // [[0.4, 5000, null]] flew 0.4 at 2700 ft/s.
    QTest::newRow("a band above the flight") << "[[0.4, 5000, null]]"
                                             << "";
    QTest::newRow("a band below the flight") << "[[0.3, 0, 1500]]"
                                             << "[[0.3, 0, 1500], [0.462, 1500, null]]";
    QTest::newRow("a gap between bands") << "[[0.5, 2200, null], [0.35, 0, 1500]]"
                                         << "[[0.5, 2200, null], [0.462, 1500, 2200], [0.35, 0, 1500]]";
    QTest::newRow("closed above, open below") << "[[0.5, 2000, 2400]]"
                                              << "[[0.462, 0, 2000], [0.5, 2000, 2400], [0.462, 2400, null]]";
}

// Within its bounds a band's coefficient flies, and the box's (0.462) outside every band.
void TestDragModels::bandsKeepToTheirBounds()
{
    QFETCH(QString, bands);
    QFETCH(QString, same);
    const TrajectoryInputs plain = longRange("G1", "0.462");
    const TrajectoryResult t = table(with(plain, &TrajectoryInputs::BCBands, bands.toLatin1().constData()));
    const TrajectoryResult expected =
        same.isEmpty() ? table(plain)
                       : table(with(plain, &TrajectoryInputs::BCBands, same.toLatin1().constData()));
    QVERIFY(sameBits(t.TrajVel, expected.TrajVel));
    QVERIFY(sameBits(t.TrajPath, expected.TrajPath));
    QVERIFY(sameBits(t.TrajTime, expected.TrajTime));
    // And the bands do change the flight where the bullet passes through them.
    if (!same.isEmpty())
        QVERIFY(t.TrajVel.back() != table(plain).TrajVel.back());
}

// A G7 table flies bands as a G1 table does, each band's coefficient a G7 figure: one band of the
// box's coefficient is the plain table to the bit; a second band below 2000 ft/s changes the flight
// only once the bullet is slower, and there flies as the independent reference does.
void TestDragModels::g7TableFliesBands()
{
    const TrajectoryInputs plain = with(longRange("G7", "0.263"), &TrajectoryInputs::DistInt, "50");
    const TrajectoryResult g7 = table(plain);
    const TrajectoryResult one = table(with(plain, &TrajectoryInputs::BCBands, "[[0.263, 0, null]]"));
    for (auto column : {&TrajectoryResult::TrajTime, &TrajectoryResult::TrajVel, &TrajectoryResult::TrajPath,
                        &TrajectoryResult::TrajDrop, &TrajectoryResult::TrajDrift})
        QVERIFY(sameBits(one.*column, g7.*column));

    const double edge = 2000, upper = 0.263, lower = 0.24;
    const TrajectoryResult two =
        table(with(plain, &TrajectoryInputs::BCBands, "[[0.263, 2000, null], [0.24, 0, 2000]]"));
    QCOMPARE(two.NumRows, g7.NumRows);
    // The reference's drag against the table's: the coefficient's ratio below the edge.
    const double sound = 49.0223 * std::sqrt(518.67);
    const auto factor = [&](double mach) { return mach * sound >= edge ? 1.0 : upper / lower; };
    int past = 0;
    for (int k = 1; k <= two.NumRows; ++k) {
        const double yards = two.TrajDist[k] / 3;
        if (g7.TrajVel[k] > edge) {
            QVERIFY2(std::abs(two.TrajVel[k] - g7.TrajVel[k]) < 1e-3, qPrintable(QString::number(yards)));
            QVERIFY(std::abs(two.TrajPath[k] - g7.TrajPath[k]) < 1e-4);
            continue;
        }
        ++past;
        QVERIFY2(two.TrajVel[k] < g7.TrajVel[k], qPrintable(QString::number(yards)));
        const ReferenceShot r = referenceShot(DragModel::G7, upper, 2700, 1.5, 300, two.TrajDist[k], factor);
        const double moa = 1.047 * yards / 100;
        QVERIFY2(
            std::abs(two.TrajVel[k] / r.velocity - 1) < 0.001,
            qPrintable(
                QStringLiteral("%1 yd: %2 against %3 ft/s").arg(yards).arg(two.TrajVel[k]).arg(r.velocity)));
        QVERIFY2(
            std::abs(two.TrajPath[k] - r.height) < 0.05 * moa,
            qPrintable(
                QStringLiteral("%1 yd: %2 against %3 in").arg(yards).arg(two.TrajPath[k]).arg(r.height)));
    }
    QVERIFY(past > 5 && past < two.NumRows - 5);
}

void TestDragModels::tableColumns()
{
    TrajectoryInputs in = longRange("G7", "0.263");
    in.FinDist = "300";
    in.DistInt = "25";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    const TrajectoryResult t = table(in);
    QCOMPARE(t.NumRows, 12);
    QVERIFY(t.VelTable.empty());
    QCOMPARE(gridRow(t, 0), (GridRow{"0", "0.0000", "2700", "2719", "0.00", "-1.50", "0.00"}));
    QCOMPARE(gridText(t, 4, 0), std::string("100"));
    QCOMPARE(gridText(t, 4, 5), std::string("0.00"));
    for (int k = 1; k <= t.NumRows; ++k) {
        QVERIFY(t.TrajTime[k] > t.TrajTime[k - 1]);
        QVERIFY(t.TrajVel[k] < t.TrajVel[k - 1]);
        QVERIFY(t.TrajDrop[k] < t.TrajDrop[k - 1]);
        QVERIFY(t.TrajDrift[k] > t.TrajDrift[k - 1]);
    }
    QVERIFY(t.pointBlankText.has_value());
}

void TestDragModels::tableEndsWhereTheBulletDoes_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<int>("lastRowYards");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("pointBlank");
    using T = TrajectoryInputs;
    TrajectoryInputs lob = longRange("G1", "0.15");
    lob.MuzzleVel = "1100";
    lob.BulWt = "40";
    lob.FinDist = "2000";
    lob.ShootAngle = "45";
    // Where these flights end was found in the muzzle's air.
    lob.Air = "muzzle";
    const QString steeply = " the bullet falls so steeply that it no longer moves along the line of sight.";
    // Every row past 1400 yards read 0 with the sight's height, and the point-blank range "> 2000".
    QTest::newRow("G1 lobbed at 45 degrees")
        << lob << 1400 << "The table ends at 1400 yards, the last row reached: at 1472 yards" + steeply
        << "145";
    TrajectoryInputs level = with(with(longRange("G1", "0.1"), &T::BulWt, "150"), &T::FinDist, "2000");
    level.Air = "muzzle";
    QTest::newRow("G1 level, falling out of the line")
        << level << 1900 << "The table ends at 1900 yards, the last row reached: at 1959 yards" + steeply
        << "155";
    TrajectoryInputs up = with(with(longRange("G7", "0.2"), &T::ShootAngle, "90"), &T::SiteIn, "0");
    up.MuzzleVel = "300";
    up.Air = "muzzle";
    const QString stops = " the bullet comes to a stop and falls back.";
    QTest::newRow("G7 straight up, falling back")
        << up << 400 << "The table ends at 400 yards, the last row reached: at 400 yards" + stops << "> 400";
    QTest::newRow("G7 straight up, no row reached")
        << with(with(up, &T::MuzzleVel, "5"), &T::DistInt, "1") << 0
        << "The table holds only the muzzle row: at 0 yards" + stops << "> 0";
    // Rows at distance 0 with the sight's height followed the last row reached, and "> 300".
    TrajectoryInputs head = with(with(longRange("G1", "0.4"), &T::FinDist, "300"), &T::DistInt, "25");
    head.CrossWindVel = "2000";
    head.CrossWindAng = "180";
    QTest::newRow("G1 into a 2000 mph head wind") << head << 200
                                                  << "The table ends at 200 yards, the last row reached: at "
                                                     "221 yards the head wind holds the bullet back: "
                                                     "it no longer moves along the line of sight."
                                                  << "156";
}

// The rows the bullet reaches and no more, the point-blank range judged on them, one message.
void TestDragModels::tableEndsWhereTheBulletDoes()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(int, lastRowYards);
    QFETCH(QString, message);
    QFETCH(QString, pointBlank);
    const TrajectoryOutcome outcome = CalcTrajectory(in);
    QVERIFY(outcome.table);
    const TrajectoryResult& t = *outcome.table;
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Information);
    const int interval = std::stoi(in.DistInt);
    QCOMPARE(t.NumRows, lastRowYards / interval);
    QCOMPARE(gridRowCount(t), std::size_t(t.NumRows) + 1);
    for (const auto* column :
         {&t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy, &t.TrajDrop, &t.TrajPath, &t.TrajDrift})
        QCOMPARE(column->size(), gridRowCount(t));
    for (int k = 1; k <= t.NumRows; ++k) {
        QCOMPARE(t.TrajDist[std::size_t(k)], 3.0 * k * interval);
        QVERIFY(t.TrajTime[std::size_t(k)] > t.TrajTime[std::size_t(k) - 1]);
    }
    QCOMPARE(gridText(t, gridRowCount(t) - 1, 0), std::to_string(lastRowYards));
    QCOMPARE(QString::fromStdString(t.pointBlankText.value_or("")), pointBlank);
    QVERIFY(t.stop);
    QVERIFY(t.stop->range > t.TrajDist.back() && t.stop->range < t.TrajDist.back() + 3 * interval);
    QCOMPARE(RangeCard(t, {}).size(), gridRowCount(t));
}

// The closed form reads none of the table models' boxes: every bit as without them.
void TestDragModels::closedFormIgnoresTheNewBoxes()
{
    TrajectoryInputs in;
    in.MuzzleVel = "2700";
    in.BallCoef = "0.4";
    in.BulWt = "150";
    in.CrossWindVel = "10";
    in.CrossWindAng = "90";
    const TrajectoryResult plain = table(in);
    in.Humidity = "100";
    in.BCBands = "[[0.5, 0, null]]";
    for (const char* model : {"closed-form", "", "CLOSED-FORM"}) {
        in.DragModel = model;
        const TrajectoryResult t = table(in);
        QVERIFY(sameBits(t.VelTable, plain.VelTable));
        QVERIFY(sameBits(t.TrajPath, plain.TrajPath));
        QVERIFY(sameBits(t.TrajTime, plain.TrajTime));
        QCOMPARE(gridRowCount(t), gridRowCount(plain));
        for (std::size_t r = 0; r < gridRowCount(t); ++r)
            QCOMPARE(gridRow(t, r), gridRow(plain, r));
        QCOMPARE(t.model, DragModel::ClosedForm);
    }
}

void TestDragModels::coefficientCheck_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("passes");
    QTest::newRow("closed form 0.05") << "closed-form"
                                      << "0.05" << false;
    QTest::newRow("closed form 1.1") << "closed-form"
                                     << "1.1" << false;
    QTest::newRow("G7 0.05, a small bullet") << "G7"
                                             << "0.05" << true;
    QTest::newRow("G1 1.1, a .50 solid") << "G1"
                                         << "1.1" << true;
    QTest::newRow("G1 0.01") << "G1"
                             << "0.01" << true;
    QTest::newRow("G1 0.009") << "G1"
                              << "0.009" << false;
    QTest::newRow("G7 2") << "G7"
                          << "2" << true;
    QTest::newRow("G7 2.01") << "G7"
                             << "2.01" << false;
    QTest::newRow("G7 empty") << "G7"
                              << "" << false;
}

// The Calculate command's check keeps its text for every model; only the range differs.
void TestDragModels::coefficientCheck()
{
    QFETCH(QString, model);
    QFETCH(QString, coefficient);
    QFETCH(bool, passes);
    TrajectoryInputs in = longRange(model.toLatin1().constData(), coefficient.toLatin1().constData());
    const CheckOutcome checks = CalculateTrajectoryChecks(in);
    QCOMPARE(checks.proceed, passes);
    if (!passes) {
        QCOMPARE(checks.messages.size(), std::size_t(1));
        QCOMPARE(checks.messages[0].text, std::string("Please check Ballistics Coefficient"));
    }
}

void TestDragModels::refusals_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    using T = TrajectoryInputs;
    const T g7 = longRange("G7", "0.263");
    const T g1 = longRange("G1", "0.462");
    QTest::newRow("unknown model") << with(g7, &T::DragModel, "G8") << refusal::DragModelName;
    QTest::newRow("humidity above 100") << with(g7, &T::Humidity, "101") << refusal::Humidity;
    QTest::newRow("negative humidity") << with(g7, &T::Humidity, "-5") << refusal::Humidity;
    QTest::newRow("humidity 1e999") << with(g7, &T::Humidity, "1e999") << refusal::Humidity;
    QTest::newRow("bands that do not read") << with(g1, &T::BCBands, "[[0.5,") << refusal::Bands;
    QTest::newRow("bands that overlap")
        << with(g1, &T::BCBands, "[[0.5, 2000, null], [0.4, 0, 2100]]") << refusal::Bands;
    QTest::newRow("coefficient 1e-300") << with(g7, &T::BallCoef, "1e-300") << refusal::TableCoefficient;
    QTest::newRow("below absolute zero") << with(g7, &T::Temp, "-500") << refusal::Temperature;
    QTest::newRow("negative barometer") << with(g7, &T::AtmPress, "-3") << refusal::BarometerNegative;
    // A negative sight-in was taken for none: the path ran from the bore line without a word.
    QTest::newRow("negative sight-in, G7") << with(g7, &T::SiteIn, "-100") << refusal::SightInNegative;
    QTest::newRow("negative sight-in, G1") << with(g1, &T::SiteIn, "-100") << refusal::SightInNegative;
    QTest::newRow("air all vapour") << with(with(with(g7, &T::Temp, "158"), &T::Humidity, "100"),
                                            &T::AtmPress, "3")
                                    << refusal::TableAir;
    QTest::newRow("angle past straight up") << with(g7, &T::ShootAngle, "91") << refusal::TableShootingAngle;
    QTest::newRow("sight-in past 2000 yards") << with(g1, &T::SiteIn, "2100") << refusal::SightInReach;
    QTest::newRow("sight-in the bullet never reaches")
        << with(with(with(g1, &T::SiteIn, "2000"), &T::MuzzleVel, "300"), &T::BallCoef, "0.01")
        << refusal::SightInReach;
    QTest::newRow("sight height not a number") << with(g7, &T::SiteHt, "1.5 in") << refusal::SightHeight;
    // The table's rows are checked as they are written: a cell too wide, and one that is no number.
    QTest::newRow("energy wider than its cell") << with(g7, &T::BulWt, "1e20") << refusal::WeightRange;
    QTest::newRow("energy no number") << with(g1, &T::BulWt, "1e308") << refusal::WeightRange;
}

void TestDragModels::refusals()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    const TrajectoryOutcome outcome = CalcTrajectory(in);
    QVERIFY(!outcome.table);
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Warning);
}

void TestDragModels::refusedAsTheClosedFormRefuses_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    using T = TrajectoryInputs;
    TrajectoryInputs ex;
    ex.MuzzleVel = "2700";
    ex.BallCoef = "0.4";
    ex.BulWt = "150";
    // A weight below 0 gave energies of -2428 ft-lb.
    QTest::newRow("negative weight") << with(ex, &T::BulWt, "-150") << refusal::Weight;
    // Winds the closed form refuses gave 12 rows at distance 0 and "> 300".
    QTest::newRow("wind 1e308") << with(ex, &T::CrossWindVel, "1e308") << refusal::StartVelocityHigh;
    QTest::newRow("wind 2147483648") << with(ex, &T::CrossWindVel, "2147483648")
                                     << refusal::StartVelocityHigh;
    QTest::newRow("wind -32769") << with(ex, &T::CrossWindVel, "-32769") << refusal::StartVelocityLow;
    QTest::newRow("tail wind above 4400")
        << with(with(ex, &T::MuzzleVel, "4400"), &T::CrossWindVel, "10") << refusal::StartVelocityHigh;
    QTest::newRow("head wind equal to the muzzle velocity")
        << with(with(with(ex, &T::MuzzleVel, "10"), &T::CrossWindAng, "180"), &T::CrossWindVel, "10")
        << refusal::StartVelocityLow;
    QTest::newRow("sight height with a unit") << with(ex, &T::SiteHt, "1.5 in") << refusal::SightHeight;
    QTest::newRow("sight height beyond the doubles") << with(ex, &T::SiteHt, "1e999") << refusal::SightHeight;
    QTest::newRow("empty shooting angle") << with(ex, &T::ShootAngle, "") << refusal::ShootingAngle;
    QTest::newRow("wind angle beyond range") << with(ex, &T::CrossWindAng, "1e999") << refusal::WindAngle;
    QTest::newRow("elevation where the model ends") << with(ex, &T::Elev, "88758") << refusal::Elevation;
    QTest::newRow("muzzle velocity 0") << with(ex, &T::MuzzleVel, "0") << refusal::MuzzleVelocity;
    QTest::newRow("negative barometer") << with(ex, &T::AtmPress, "-5") << refusal::BarometerNegative;
    QTest::newRow("negative sight-in") << with(ex, &T::SiteIn, "-100") << refusal::SightInNegative;
    QTest::newRow("sight-in beyond 2000") << with(ex, &T::SiteIn, "2000.5") << refusal::SightInReach;
    QTest::newRow("temperature beyond any on Earth")
        << with(ex, &T::Temp, "3865470598") << refusal::Temperature;
    QTest::newRow("barometer beyond any on Earth")
        << with(ex, &T::AtmPress, "32768") << refusal::BarometerHigh;
}

// Each box both models read is refused by the G1 and G7 tables with the closed form's one message.
void TestDragModels::refusedAsTheClosedFormRefuses()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    for (const char* model : {"closed-form", "G1", "G7"}) {
        const TrajectoryOutcome outcome = CalcTrajectory(with(in, &TrajectoryInputs::DragModel, model));
        QVERIFY2(!outcome.table, model);
        QCOMPARE(outcome.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
        QCOMPARE(outcome.messages[0].icon, Icon::Warning);
    }
}

QTEST_APPLESS_MAIN(TestDragModels)
#include "tst_dragmodels.moc"
