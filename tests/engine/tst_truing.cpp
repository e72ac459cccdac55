// Truing to the range and the powder's temperature: the fit brought back onto a rifle whose real
// velocity and drag are not what was typed, the rows a fit may move, the refusals of bad
// observations, and the velocity a powder fires.
#include "tablereference.h"

#include "engine/files/riflefile.h"
#include "engine/flight/distancerows.h"
#include "engine/flight/powder.h"
#include "engine/flight/truing.h"
#include "engine/output/rangecard.h"
#include "engine/read/shot.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace engine;
using tablereference::referenceShot;

Q_DECLARE_METATYPE(engine::DragModel)
Q_DECLARE_METATYPE(engine::ComeUpUnit)
Q_DECLARE_METATYPE(std::vector<engine::Observation>)

namespace {

// A 6.5 mm 140 gr match bullet zeroed at 100 yd in standard air: still supersonic at 1000 yd at
// 2730 ft/s, on either table with its own coefficient.
Shot rifle(DragModel model, double typedFps)
{
    TrajectoryInputs in;
    in.DragModel = dragModelKey(model);
    in.MuzzleVel = std::to_string(typedFps);
    in.BallCoef = model == DragModel::G7 ? "0.305" : "0.61";
    in.BulWt = "140";
    in.SiteIn = "100";
    in.AtmPress = "29.92";
    return readShot(in);
}

double coefficient(DragModel model)
{
    return model == DragModel::G7 ? 0.305 : 0.61;
}

TrajectoryResult rowsAt(const Shot& shot, const std::vector<double>& yards)
{
    std::vector<double> feet;
    for (double y : yards)
        feet.push_back(y * 3);
    DistanceRowsOutcome out = CalcTrajectoryAt(shot, feet);
    if (!out.rows)
        qFatal("refused: %s", out.messages.empty() ? "" : out.messages.front().text.c_str());
    return out.rows->table;
}

double comeUpMoa(const Shot& shot, double yards)
{
    return inchesToMOA(-rowsAt(shot, {yards}).TrajPath[1], yards);
}

Shot withVelocity(Shot shot, double fps)
{
    shot.muzzleVelocityFps = fps;
    return shot;
}

// The test's own reading of the factors: 1 from Mach 1.2 up, straight lines between the knots.
std::function<double(double)> factors(const std::vector<DropScalePoint>& points)
{
    return [points](double mach) {
        double m0 = 1.2, f0 = 1;
        if (mach >= m0)
            return 1.0;
        for (const DropScalePoint& p : points) {
            if (mach >= p.mach)
                return f0 + (p.factor - f0) * (m0 - mach) / (m0 - p.mach);
            m0 = p.mach;
            f0 = p.factor;
        }
        return f0;
    };
}

double referenceComeUp(DragModel model, double fps, double yards,
                       const std::vector<DropScalePoint>& points = {})
{
    const double path =
        referenceShot(model, coefficient(model), fps, 1.5, 300, yards * 3, factors(points)).height;
    return std::atan(-path / (yards * 36)) * 10800 / M_PI;
}

} // namespace

class TestTruing : public QObject {
    Q_OBJECT
private slots:
    void closedLoop_data();
    void closedLoop();
    void transonicMovesOnlyRowsPastMach12();
    void largeTransonicMissIsTrued();
    void truedRifleTravelsInItsFile();
    void badObservations_data();
    void badObservations();
    void farFitWarns();
    void observationTexts_data();
    void observationTexts();
    void factorsTravelAsText();
    void powderAtItsReferenceKeepsTheBits_data();
    void powderAtItsReferenceKeepsTheBits();
    void sensitivityAndTableAgree_data();
    void sensitivityAndTableAgree();
};

void TestTruing::closedLoop_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<ComeUpUnit>("unit");
    QTest::newRow("G7, come-ups in MOA") << DragModel::G7 << ComeUpUnit::MOA;
    QTest::newRow("G7, come-ups in MIL") << DragModel::G7 << ComeUpUnit::MIL;
    QTest::newRow("G1, come-ups in inches") << DragModel::G1 << ComeUpUnit::Inches;
}

// The rifle really fires 2.5 % slower than typed. Its come-ups at 600 and 1000 yd are the
// engine's at the real velocity (the fit's closed loop); the trued 800-yd come-up is held to the
// independent reference at the real velocity.
void TestTruing::closedLoop()
{
    QFETCH(DragModel, model);
    QFETCH(ComeUpUnit, unit);
    const double typed = 2800, real = typed * 0.975;
    const Shot shot = rifle(model, typed);
    std::vector<Observation> seen;
    for (double yards : {600.0, 1000.0}) {
        const double moa = comeUpMoa(withVelocity(shot, real), yards);
        const double angle = moa * M_PI / 10800;
        const double comeUp = unit == ComeUpUnit::MOA   ? moa
                              : unit == ComeUpUnit::MIL ? angle * 1000
                                                        : std::tan(angle) * yards * 36;
        seen.push_back({yards, comeUp, unit, std::nullopt});
    }
    const TruingOutcome out = TrueToRange(shot, seen);
    QVERIFY2(out.fit, out.messages.empty() ? "" : out.messages.front().text.c_str());
    QVERIFY(out.messages.empty());
    QVERIFY2(std::abs(out.fit->firedAfterFps - real) < 2,
             qPrintable(QString::number(out.fit->firedAfterFps)));
    QVERIFY(out.fit->dropScale.empty());
    for (const ObservationFit& o : out.fit->observations) {
        QVERIFY(o.supersonic);
        QVERIFY(std::abs(o.errorBeforeMoa) > 0.5);
        QVERIFY(std::abs(o.errorAfterMoa) < 0.02);
    }
    TrajectoryInputs trued;
    applyTruing(trued, *out.fit);
    const double at800 = comeUpMoa(withVelocity(shot, std::stod(trued.MuzzleVel)), 800);
    QVERIFY2(
        std::abs(at800 - referenceComeUp(model, real, 800)) < 0.05,
        qPrintable(QStringLiteral("%1 against %2 MOA").arg(at800).arg(referenceComeUp(model, real, 800))));
}

// This bullet's real drag is a quarter higher than the table's at Mach 1: seen at 600 yd
// (supersonic) and at 1300 yd (below Mach 1.2), the fit finds the velocity, then a factor that moves
// only the rows the bullet reaches below Mach 1.2.
void TestTruing::transonicMovesOnlyRowsPastMach12()
{
    const Shot shot = rifle(DragModel::G7, 2700);
    const std::vector<DropScalePoint> real{{1.0, 1.25}};
    Shot truth = shot;
    truth.dropScale = real;
    const std::vector<Observation> seen{{600, comeUpMoa(truth, 600), ComeUpUnit::MOA, std::nullopt},
                                        {1300, comeUpMoa(truth, 1300), ComeUpUnit::MOA, std::nullopt}};
    const TruingOutcome out = TrueToRange(shot, seen);
    QVERIFY2(out.fit, out.messages.empty() ? "" : out.messages.front().text.c_str());
    QCOMPARE(out.fit->dropScale.size(), std::size_t{1});
    QVERIFY(out.fit->dropScale[0].factor > 1);
    QVERIFY(!out.fit->observations[1].supersonic);
    QVERIFY(std::abs(out.fit->observations[1].errorAfterMoa) < 0.01);
    QVERIFY(std::abs(out.fit->firedAfterFps - 2700) < 0.5);

    std::vector<double> yards;
    for (int y = 50; y <= 1500; y += 50)
        yards.push_back(y);
    Shot trued = withVelocity(shot, out.fit->muzzleVelocityFps);
    const TrajectoryResult untrued = rowsAt(trued, yards);
    trued.dropScale = out.fit->dropScale;
    const TrajectoryResult after = rowsAt(trued, yards);
    QVERIFY(after.trued && !untrued.trued);
    const double sound = 49.0223 * std::sqrt(518.67);
    int moved = 0;
    for (std::size_t k = 1; k < after.TrajPath.size(); ++k) {
        const double y = yards[k - 1], moa = 1.047 * y / 100;
        // Above Mach 1.2 only the step control's last step before it may tell the two flights apart.
        if (untrued.TrajVel[k] / sound >= 1.2) {
            QVERIFY2(std::abs(after.TrajPath[k] - untrued.TrajPath[k]) < 0.001 * moa,
                     qPrintable(QStringLiteral("%1 yd").arg(y)));
        } else if (untrued.TrajVel[k] / sound < 1.15) {
            QVERIFY2(after.TrajPath[k] < untrued.TrajPath[k], qPrintable(QStringLiteral("%1 yd").arg(y)));
            ++moved;
        }
        // The trued rows against the reference flying the same factors its own way.
        const double reference =
            referenceComeUp(DragModel::G7, trued.muzzleVelocityFps, y, out.fit->dropScale);
        QVERIFY2(std::abs(inchesToMOA(-after.TrajPath[k], y) - reference) < 0.05,
                 qPrintable(QStringLiteral("%1 yd").arg(y)));
    }
    QVERIFY(moved > 3);
}

// Knots that followed the slowing bullet found no factor for a transonic miss of a minute and more.
void TestTruing::largeTransonicMissIsTrued()
{
    const Shot shot = rifle(DragModel::G7, 2700);
    Shot truth = shot;
    truth.dropScale = std::vector<DropScalePoint>{{0.95, 3.0}};
    const double far = comeUpMoa(truth, 1400);
    QVERIFY(far - comeUpMoa(shot, 1400) > 1);
    const TruingOutcome out = TrueToRange(shot, {{600, comeUpMoa(truth, 600), ComeUpUnit::MOA, std::nullopt},
                                                 {1400, far, ComeUpUnit::MOA, std::nullopt}});
    QVERIFY2(out.fit, out.messages.empty() ? "" : out.messages.front().text.c_str());
    QVERIFY(std::abs(out.fit->observations[1].errorAfterMoa) < 0.01);
}

// A rifle trued at 1000 yards, saved and opened again, flies the trued come-up and names itself trued.
void TestTruing::truedRifleTravelsInItsFile()
{
    TrajectoryInputs boxes;
    boxes.DragModel = "G7";
    boxes.MuzzleVel = "2600";
    boxes.BallCoef = "0.22";
    boxes.BulWt = "168";
    boxes.SiteIn = "100";
    boxes.AtmPress = "29.92";
    Shot truth = readShot(boxes);
    truth.muzzleVelocityFps = 2580;
    truth.dropScale = std::vector<DropScalePoint>{{1.0, 1.15}};
    const TruingOutcome out =
        TrueToRange(readShot(boxes), {{500, comeUpMoa(truth, 500), ComeUpUnit::MOA, std::nullopt},
                                      {1000, comeUpMoa(truth, 1000), ComeUpUnit::MOA, std::nullopt}});
    QVERIFY2(out.fit, out.messages.empty() ? "" : out.messages.front().text.c_str());
    QVERIFY(!out.fit->observations[1].supersonic);
    Rifle rifle;
    rifle.inputs = boxes;
    applyTruing(rifle.inputs, *out.fit);
    const RifleReading back = readRifleFile(writeRifleFile(rifle));
    QVERIFY2(back.rifle, back.reason.c_str());
    const TrajectoryResult reopened = rowsAt(readShot(back.rifle->inputs), {1000});
    QVERIFY(reopened.trued);
    QCOMPARE(tableModelTitle(reopened), std::string("G7 drag table, trued"));
    QCOMPARE(reopened.TrajPath[1], rowsAt(readShot(rifle.inputs), {1000}).TrajPath[1]);
    // Rounded for the boxes, the trued come-up still meets what was seen.
    QVERIFY(std::abs(inchesToMOA(-reopened.TrajPath[1], 1000) - comeUpMoa(truth, 1000)) < 0.01);
}

void TestTruing::badObservations_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<std::vector<Observation>>("seen");
    QTest::addColumn<QString>("message");
    using O = std::vector<Observation>;
    const auto moa = ComeUpUnit::MOA;
    const DragModel G7 = DragModel::G7;
    QTest::newRow("none")
        << G7 << O{} << "Truing needs at least one observation: a distance and the come-up that hit there.";
    QTest::newRow("nine") << G7 << O(9, Observation{500, 10, moa, std::nullopt})
                          << "Truing takes at most eight observations.";
    QTest::newRow("at the muzzle") << G7 << O{{0, 1, moa, std::nullopt}}
                                   << "Observation 1 must be at a distance above 0 yards.";
    QTest::newRow("past 2000 yards")
        << G7 << O{{2100, 90, moa, std::nullopt}}
        << "The observation at 2100 yards is beyond the 2000 yards a table reaches.";
    QTest::newRow("velocity 0") << G7 << O{{600, 14, moa, 0.0}}
                                << "The observation at 600 yards must hold a velocity above 0 ft/s, or none.";
    QTest::newRow("two come-ups at one distance")
        << G7 << O{{600, 14, moa, std::nullopt}, {600, 15, moa, std::nullopt}}
        << "The observations 1 and 2 contradict each other: two come-ups at 600 yards.";
    QTest::newRow("the same come-up near and far")
        << G7 << O{{400, 12, moa, std::nullopt}, {1000, 12, moa, std::nullopt}}
        << "The observations at 400 yards and 1000 yards contradict each other: no one muzzle velocity gives "
           "both come-ups.";
    QTest::newRow("none supersonic")
        << G7 << O{{1900, 80, moa, std::nullopt}}
        << "Truing needs at least one observation where the bullet still flies at "
           "Mach 1.2 or faster, to fit the muzzle velocity: add one nearer in.";
    QTest::newRow("transonic less drop than supersonic")
        << G7 << O{{600, 14.5, moa, std::nullopt}, {1600, 20, moa, std::nullopt}}
        << "The observation at 1600 yards contradicts the ones nearer in: no drag from a quarter to four "
           "times "
           "the table's gives its come-up.";
    QTest::newRow("closed form past Mach 1.2")
        << DragModel::ClosedForm << O{{600, 14.5, moa, std::nullopt}, {1900, 80, moa, std::nullopt}}
        << "The closed form is trued by its muzzle velocity alone: the observation at 1900 yards is past "
           "Mach "
           "1.2 and needs the G1 or G7 drag table.";
}

void TestTruing::badObservations()
{
    QFETCH(DragModel, model);
    QFETCH(std::vector<Observation>, seen);
    QFETCH(QString, message);
    const TruingOutcome out = TrueToRange(rifle(model, 2700), seen);
    QVERIFY(!out.fit);
    QCOMPARE(out.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(out.messages.front().text), message);
    QCOMPARE(out.messages.front().icon, Icon::Warning);
}

// Observations beyond where a bullet fired nearly straight up gets to.
void TestTruing::farFitWarns()
{
    Shot steep = rifle(DragModel::G7, 500);
    steep.shootingAngleDeg = 89;
    const TruingOutcome beyond = TrueToRange(steep, {{1500, 10, ComeUpUnit::MOA, std::nullopt}});
    QVERIFY(!beyond.fit);
    QVERIFY2(
        QString::fromStdString(beyond.messages.front().text)
            .startsWith("The observation at 1500 yards is beyond where the bullet goes: its flight ends at "),
        beyond.messages.front().text.c_str());

    // Typed 3300 ft/s for a rifle that fires 2730: the fit stands, with a word.
    const Shot shot = rifle(DragModel::G7, 3300);
    const TruingOutcome out =
        TrueToRange(shot, {{700, comeUpMoa(withVelocity(shot, 2730), 700), ComeUpUnit::MOA, std::nullopt}});
    QVERIFY(out.fit);
    QCOMPARE(out.messages.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(out.messages.front().text)
                 .startsWith("The fit moves the muzzle velocity from 3300 to 2730 ft/s, more than 10 %"),
             out.messages.front().text.c_str());
}

void TestTruing::observationTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("comeUp");
    QTest::addColumn<ComeUpUnit>("unit");
    QTest::addColumn<double>("velocity"); // 0: none
    QTest::newRow("MOA by default") << "1000:35.2" << true << 1000.0 << 35.2 << ComeUpUnit::MOA << 0.0;
    QTest::newRow("mil with a velocity")
        << "800:6.1mil:1650" << true << 800.0 << 6.1 << ComeUpUnit::MIL << 1650.0;
    QTest::newRow("inches, capitals") << "300:-2.5IN" << true << 300.0 << -2.5 << ComeUpUnit::Inches << 0.0;
    QTest::newRow("a unit no one uses") << "300:2cm" << false << 0.0 << 0.0 << ComeUpUnit::MOA << 0.0;
    QTest::newRow("no come-up") << "300" << false << 0.0 << 0.0 << ComeUpUnit::MOA << 0.0;
    QTest::newRow("a comma for the decimal") << "300:2,5" << false << 0.0 << 0.0 << ComeUpUnit::MOA << 0.0;
}

void TestTruing::observationTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    const std::optional<Observation> o = parseObservation(text.toStdString());
    QCOMPARE(o.has_value(), read);
    if (!read)
        return;
    QFETCH(double, distance);
    QFETCH(double, comeUp);
    QFETCH(ComeUpUnit, unit);
    QFETCH(double, velocity);
    QCOMPARE(o->distanceYd, distance);
    QCOMPARE(o->comeUp, comeUp);
    QCOMPARE(o->unit, unit);
    QCOMPARE(o->velocityFps.value_or(0), velocity);
}

// A fit saved in a rifle file flies the same bits when read back.
void TestTruing::factorsTravelAsText()
{
    const std::vector<DropScalePoint> points{{0.9, 1.0 / 3}, {1.1 + 1e-12, 1.05}};
    const std::optional<std::vector<DropScalePoint>> back = parseDropScale(dropScaleText(points));
    QVERIFY(back);
    QCOMPARE(back->size(), std::size_t{2});
    QCOMPARE((*back)[0], points[1]); // sorted fastest first
    QCOMPARE((*back)[1], points[0]);
}

void TestTruing::powderAtItsReferenceKeepsTheBits_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<QString>("sensitivity");
    QTest::addColumn<QString>("powder");
    QTest::newRow("closed form, ft/s per °F, powder at 70 °F") << DragModel::ClosedForm << "1.3"
                                                               << "70";
    QTest::newRow("G7, % per 15 °C, powder left to the air at 70 °F") << DragModel::G7 << "0.9%"
                                                                      << "";
}

void TestTruing::powderAtItsReferenceKeepsTheBits()
{
    QFETCH(DragModel, model);
    QFETCH(QString, sensitivity);
    QFETCH(QString, powder);
    TrajectoryInputs in;
    in.DragModel = dragModelKey(model);
    in.MuzzleVel = "2650";
    in.BallCoef = model == DragModel::G7 ? "0.25" : "0.45";
    in.BulWt = "168";
    in.FinDist = "1000";
    in.DistInt = "50";
    in.SiteIn = "100";
    in.Temp = "70";
    const TrajectoryOutcome before = CalcTrajectory(in);
    in.PowderSens = sensitivity.toStdString();
    in.PowderTemp = powder.toStdString();
    in.PowderRefTemp = "70";
    const TrajectoryOutcome after = CalcTrajectory(in);
    QVERIFY(before.table && after.table);
    for (auto column : {&TrajectoryResult::TrajPath, &TrajectoryResult::TrajVel, &TrajectoryResult::TrajTime})
        QVERIFY(std::memcmp((*before.table.*column).data(), (*after.table.*column).data(),
                            (*after.table.*column).size() * sizeof(double)) == 0);
}

void TestTruing::sensitivityAndTableAgree_data()
{
    QTest::addColumn<QString>("sensitivity");
    QTest::addColumn<QString>("table");
    QTest::addColumn<double>("powderF");
    QTest::addColumn<double>("bySensitivity"); // ft/s, worked by hand
    QTest::addColumn<double>("byTable");
    // 2700 ft/s at 59 °F, 1.5 ft/s per °F: 2640 at 19 °F, 2760 at 99 °F.
    const QString perF = "1.5", perFTable = "19:2640,99:2760";
    QTest::newRow("ft/s per °F at a table point") << perF << perFTable << 19.0 << 2640.0 << 2640.0;
    QTest::newRow("ft/s per °F between the points") << perF << perFTable << 49.0 << 2685.0 << 2685.0;
    QTest::newRow("table held at its hot end") << perF << perFTable << 120.0 << 2791.5 << 2760.0;
    QTest::newRow("table held at its cold end") << perF << perFTable << -40.0 << 2551.5 << 2640.0;
    // 1 % per 15 °C is 27 ft/s per 27 °F at 2700 ft/s.
    QTest::newRow("% per 15 °C at a table point") << "1%"
                                                  << "5:2646,86:2727" << 86.0 << 2727.0 << 2727.0;
}

// The same powder given both ways fires the same velocity where the table holds it.
void TestTruing::sensitivityAndTableAgree()
{
    QFETCH(QString, sensitivity);
    QFETCH(QString, table);
    QFETCH(double, powderF);
    QFETCH(double, bySensitivity);
    QFETCH(double, byTable);
    auto fired = [&](std::string TrajectoryInputs::*box, const QString& text) {
        TrajectoryInputs in;
        in.MuzzleVel = "2700";
        in.BallCoef = "0.45";
        in.BulWt = "168";
        in.PowderRefTemp = "59";
        in.PowderTemp = std::to_string(powderF);
        in.*box = text.toStdString();
        const TrajectoryOutcome out = CalcTrajectory(in);
        if (!out.table)
            qFatal("refused: %s", out.messages.front().text.c_str());
        return out.table->TrajVel[0];
    };
    QVERIFY(std::abs(fired(&TrajectoryInputs::PowderSens, sensitivity) - bySensitivity) < 1e-9);
    QVERIFY(std::abs(fired(&TrajectoryInputs::PowderTable, table) - byTable) < 1e-9);
}

QTEST_APPLESS_MAIN(TestTruing)
#include "tst_truing.moc"
