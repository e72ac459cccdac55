// The trajectory table: the velocity table and row march against a literal model of the
// computation, the splitting of rows at band edges, the rows off the 5-yard points, sight-in,
// line of sight, point-blank range, grid texts and the refusals.
#include "engine/flight/atmosphere.h"
#include "engine/flight/drag.h"
#include "engine/flight/finish.h"
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"
#include "engine/read/numbers.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace engine;

Q_DECLARE_METATYPE(engine::TrajectoryInputs)

namespace {

// The bullet of the worked example: 2700 ft/s, coefficient 0.4, 150 grains, 10 mph from the left.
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

TrajectoryInputs with(TrajectoryInputs in, std::string TrajectoryInputs::*field, const char* text)
{
    in.*field = text;
    return in;
}

// Every row's texts, as the grid would ask for them.
std::vector<GridRow> grid(const TrajectoryResult& t)
{
    std::vector<GridRow> rows;
    for (std::size_t r = 0; r < gridRowCount(t); ++r)
        rows.push_back(gridRow(t, r));
    return rows;
}

TrajectoryResult table(const TrajectoryInputs& in)
{
    TrajectoryOutcome outcome = CalcTrajectory(in);
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

// The computation written out step by step as the design states it, with the end-velocity search
// scanning the table from its start. Only valid where every row lies on a 5-yard point.
struct Reference {
    std::vector<double> VelTable, Dist, Time, Vel, Energy, Drop, Path, Drift;
    int NumRows = 0;
    std::optional<std::string> pbr;
};

Reference reference(TrajectoryInputs in)
{
    const double g = 32.174;
    const double MV = leadingNumber(in.MuzzleVel);
    const double F = leadingNumber(in.FinDist);
    const int I = *roundToInt16(leadingNumber(in.DistInt));
    const double W = leadingNumber(in.CrossWindVel);
    const double thw = leadingNumber(in.CrossWindAng) * 3.141592654 / 180;
    const double E = leadingNumber(in.Elev);
    const double H = *strictNumber(in.SiteHt);
    const double phi = *strictNumber(in.ShootAngle) * 3.141592654 / 180;
    const double S = leadingNumber(in.SiteIn);
    const double D = leadingNumber(in.PBD);
    const double Wt = leadingNumber(in.BulWt);
    const int N5 = *roundToInt16(F / 5);
    const double V0 = MV + W * std::cos(thw);
    const double rho = std::exp(-3.02149e-05 * E);
    const double aa = 1 - 1.126666e-05 * E;
    const double BC =
        AdjBC(leadingNumber(in.BallCoef), E, leadingNumber(in.AtmPress), leadingNumber(in.Temp));
    double Mult = 0, Expo = 0;

    auto R = [&](double v) { return std::pow(v, Expo) * Mult; };
    auto dTime = [&](double v1, double v2) {
        const double C = BC / rho, A = std::pow(aa, 1 - Expo);
        return ((1 / R(v2) - 1 / R(v1)) * C) / (A * Expo);
    };
    auto dY = [&](double t1, double v1, double v2, double dist) {
        const double C = BC / rho, A = std::pow(aa, 1 - Expo);
        return (g * C / (A * (Expo + 1)) / (R(v1) * v1) + t1) * dist -
               (1 / (R(v2) * R(v2)) - 1 / (R(v1) * R(v1))) * g * (C * C) /
                   (std::pow(aa, 2 * (1 - Expo)) * ((Expo + 1) * 2 * Expo));
    };
    auto tan2 = [&](double t1, double v1, double v2) {
        const double C = BC / rho, A = std::pow(aa, 1 - Expo);
        return t1 - (1 / (R(v2) * v2) - 1 / (R(v1) * v1)) * g * C / (A * (Expo + 1));
    };

    // A sight-in distance past the last row: the rows go on at the interval until one reaches it.
    const int numRows = *roundToInt32(((F * 3) / I) / 3);
    int marchRows = numRows;
    while (numRows > 0 && S > marchRows * I)
        ++marchRows;
    const int steps = std::max(N5, marchRows * I / 5);

    Reference r;
    r.VelTable.assign(steps + 1, 0);
    r.VelTable[0] = V0;
    for (int i = 1; i <= steps; ++i) {
        const double V = r.VelTable[i - 1];
        DragConstants(V, Mult, Expo);
        if (Expo == 1) {
            r.VelTable[i] = V * std::exp(((-rho * Mult) / BC) * 15);
        } else {
            const double P = std::pow(V / aa, Expo - 1);
            const double X = ((Expo - 1) * rho / BC) * Mult;
            r.VelTable[i] = std::pow(P * X * 15 + 1, -1 / (Expo - 1)) * V;
        }
    }
    r.NumRows = numRows;
    const int n = r.NumRows + 1;
    for (auto* column : {&r.Dist, &r.Time, &r.Vel, &r.Energy, &r.Drop, &r.Path, &r.Drift})
        column->assign(marchRows + 1, 0);
    r.Vel[0] = V0;
    r.Energy[0] = MV * MV * Wt / 450436;
    double V1 = V0, V2 = 0, TanTheta = 0;
    for (int i = 1; i <= marchRows; ++i) {
        DragConstants(V1, Mult, Expo);
        const double dist = (i * 3) * I;
        for (int j = 1; j <= steps; ++j) {
            if ((j * 5) * 3 >= dist) {
                V2 = r.VelTable[j];
                break;
            }
        }
        if (V1 == 0 || V2 == 0)
            break;
        r.Dist[i] = dist;
        double dT, dYv;
        const double B1 = VelBoundary(V1), B2 = VelBoundary(V2);
        if (B1 == B2) {
            dT = dTime(V1, V2);
            dYv = dY(TanTheta, V1, V2, I * 3);
            TanTheta = tan2(TanTheta, V1, V2);
        } else {
            const double L1 = (B1 - V1) / (V2 - V1) * I * 3;
            const double dT1 = dTime(V1, B1);
            const double dY1 = dY(TanTheta, V1, B1, L1);
            TanTheta = tan2(TanTheta, V1, B1);
            DragConstants(V2, Mult, Expo);
            const double L2 = (V2 - B1) / (V2 - V1) * I * 3;
            dT = dTime(B1, V2) + dT1;
            dYv = dY(TanTheta, B1, V2, L2) + dY1;
            TanTheta = tan2(TanTheta, B1, V2);
        }
        r.Time[i] = r.Time[i - 1] + dT;
        r.Vel[i] = V2;
        r.Drop[i] = dYv * 12 + r.Drop[i - 1];
        r.Drift[i] = ((std::sin(thw) * W) * 17.6) * (r.Time[i] - r.Dist[i] / MV);
        V1 = V2;
        r.Energy[i] = V1 * V1 * Wt / 450436;
    }
    auto Yd = [&](int k) { return *roundToInt32(r.Dist[k]) / 3; };
    double sid = 0;
    for (int k = 1; k <= marchRows; ++k) {
        if (Yd(k) >= S) {
            sid = r.Drop[k];
            break;
        }
    }
    for (auto* column : {&r.Dist, &r.Time, &r.Vel, &r.Energy, &r.Drop, &r.Path, &r.Drift})
        column->resize(n);
    r.VelTable.resize(N5 + 1);
    for (int k = 0; k < n; ++k) {
        r.Drop[k] = (1 - (1 - std::cos(phi))) * r.Drop[k];
        r.Path[k] = S == 0 ? r.Drop[k] : Yd(k) / S * (H - sid) + (r.Drop[k] - H);
    }
    if (D / 2 >= std::abs(r.Path[n - 1])) {
        r.pbr = "> " + in.FinDist;
    } else {
        for (int k = n - 1; k >= 0; --k) {
            if (D / 2 >= std::abs(r.Path[k])) {
                // A path still climbing leaves the band through its upper edge.
                const double toEdge = r.Path[k + 1] > D / 2 ? D / 2 - r.Path[k] : D / 2 + r.Path[k];
                const double v =
                    (std::abs(((r.Dist[k + 1] - r.Dist[k]) * toEdge) / (r.Path[k + 1] - r.Path[k])) +
                     r.Dist[k]) /
                    3;
                r.pbr = std::to_string(*roundToInt32(v));
                break;
            }
        }
    }
    return r;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

class TestTrajectory : public QObject {
    Q_OBJECT
private slots:
    void matchesTheStepByStepModel_data();
    void matchesTheStepByStepModel();
    void workedExampleGrid();
    void velocitiesAndDrops();
    void elevationAndStandardAir();
    void splitAtBandEdges();
    void rowsOffTheFiveYardPoints();
    void lastRowBeyondTheTable();
    void shortTableComputesItsRows();
    void zeroWhereverItLies_data();
    void zeroWhereverItLies();
    void sightInBeyondTheLastRow_data();
    void sightInBeyondTheLastRow();
    void pointBlankRange_data();
    void pointBlankRange();
    void pointBlankThroughTheUpperEdge();
    void sightIn();
    void noMinusOnZero();
    void fifteenCharactersFitACell();
    void refusals_data();
    void refusals();
    void watchRefusesWhatEveryCellWould_data();
    void watchRefusesWhatEveryCellWould();
    void airOfEveryPlaceOnEarth_data();
    void airOfEveryPlaceOnEarth();
    void extremeInputsNeverGiveNonNumbers_data();
    void extremeInputsNeverGiveNonNumbers();
};

void TestTrajectory::matchesTheStepByStepModel_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    const TrajectoryInputs ex = example();
    QTest::newRow("worked example, 300 yd at 25") << ex;
    QTest::newRow("2000 yd at 100") << with(with(ex, &TrajectoryInputs::FinDist, "2000"),
                                            &TrajectoryInputs::DistInt, "100");
    QTest::newRow("coefficient 0.2 reaches band 1")
        << with(with(with(ex, &TrajectoryInputs::BallCoef, "0.2"), &TrajectoryInputs::FinDist, "2000"),
                &TrajectoryInputs::DistInt, "100");
    QTest::newRow("5000 ft with standard air")
        << with(with(with(ex, &TrajectoryInputs::Elev, "5000"), &TrajectoryInputs::AtmPress, "0"),
                &TrajectoryInputs::Temp, "0");
    TrajectoryInputs fine =
        with(with(ex, &TrajectoryInputs::FinDist, "1000"), &TrajectoryInputs::DistInt, "5");
    fine.MuzzleVel = "3500";
    fine.ShootAngle = "30";
    fine.SiteIn = "600";
    QTest::newRow("200 rows at 5 yd, angle, sight-in past row 100") << fine;
    QTest::newRow("25000 ft with standard air")
        << with(with(with(ex, &TrajectoryInputs::Elev, "25000"), &TrajectoryInputs::AtmPress, "0"),
                &TrajectoryInputs::Temp, "0");
    QTest::newRow("sight-in past the last row") << with(ex, &TrajectoryInputs::SiteIn, "400");
    QTest::newRow("sight-in past the last row, off the interval")
        << with(ex, &TrajectoryInputs::SiteIn, "1990");
    QTest::newRow("head wind from a 4400 start")
        << with(with(ex, &TrajectoryInputs::MuzzleVel, "4400"), &TrajectoryInputs::CrossWindAng, "180");
    QTest::newRow("interval of twice the distance: row 0 only")
        << with(ex, &TrajectoryInputs::DistInt, "600");
    QTest::newRow("no sight-in distance") << with(ex, &TrajectoryInputs::SiteIn, "0");
}

// Wherever every row lies on a 5-yard point of the table, the table is bit for bit the one the
// plain step-by-step computation gives.
void TestTrajectory::matchesTheStepByStepModel()
{
    QFETCH(TrajectoryInputs, in);
    const TrajectoryResult t = table(in);
    const Reference r = reference(in);
    QCOMPARE(t.NumRows, r.NumRows);
    QVERIFY(sameBits(t.VelTable, r.VelTable));
    QVERIFY(sameBits(t.TrajDist, r.Dist));
    QVERIFY(sameBits(t.TrajTime, r.Time));
    QVERIFY(sameBits(t.TrajVel, r.Vel));
    QVERIFY(sameBits(t.TrajEnergy, r.Energy));
    QVERIFY(sameBits(t.TrajDrop, r.Drop));
    QVERIFY(sameBits(t.TrajPath, r.Path));
    QVERIFY(sameBits(t.TrajDrift, r.Drift));
    QCOMPARE(t.pointBlankText, r.pbr);
}

void TestTrajectory::workedExampleGrid()
{
    const TrajectoryResult t = table(example());
    const std::vector<GridRow> expected = {
        {"0", "0.0000", "2700", "2428", "0.00", "-1.50", "0.00"},
        {"25", "0.0281", "2644", "2327", "-0.15", "-0.13", "0.05"},
        {"50", "0.0567", "2588", "2230", "-0.61", "0.94", "0.21"},
        {"75", "0.0860", "2533", "2137", "-1.40", "1.68", "0.48"},
        {"100", "0.1159", "2479", "2046", "-2.51", "2.09", "0.85"},
        {"125", "0.1465", "2425", "1958", "-3.99", "2.14", "1.34"},
        {"150", "0.1778", "2372", "1873", "-5.83", "1.82", "1.96"},
        {"175", "0.2098", "2319", "1791", "-8.07", "1.11", "2.70"},
        {"200", "0.2425", "2267", "1712", "-10.70", "0.00", "3.56"},
        {"225", "0.2759", "2216", "1636", "-13.76", "-1.53", "4.56"},
        {"250", "0.3102", "2166", "1562", "-17.27", "-3.51", "5.70"},
        {"275", "0.3452", "2116", "1492", "-21.23", "-5.95", "6.98"},
        {"300", "0.3810", "2067", "1423", "-25.68", "-8.87", "8.40"},
    };
    QCOMPARE(t.NumRows, 12);
    QVERIFY(grid(t) == expected);
    // Row 0's energy uses the muzzle velocity.
    QCOMPARE(gridText(t, 0, 3), formatNumber(2700.0 * 2700 * 150 / 450436, "#"));
    QCOMPARE(t.pointBlankText.value(), std::string("265"));
    QCOMPARE(t.AtmPress, std::string("29.555"));
    QCOMPARE(t.Temp, std::string("59"));
}

void TestTrajectory::velocitiesAndDrops()
{
    const TrajectoryResult t = table(with(example(), &TrajectoryInputs::CrossWindVel, "0"));
    QCOMPARE(t.VelTable.size(), std::size_t(61));
    QCOMPARE(t.TrajVel[12], t.VelTable[60]);
    QCOMPARE(t.TrajVel[4], t.VelTable[20]);
    for (double v : t.VelTable)
        QVERIFY(v > 1700 && v <= 3200); // bands 6 and 7
    QVERIFY(t.TrajTime[12] > 900.0 / 2700);
    for (int k = 1; k <= 12; ++k) {
        QVERIFY(t.TrajDrop[k] < 0);
        if (k > 1)
            QVERIFY(t.TrajDrop[k] / k < t.TrajDrop[k - 1] / (k - 1)); // faster than the distance
    }

    TrajectoryInputs far =
        with(with(example(), &TrajectoryInputs::FinDist, "2000"), &TrajectoryInputs::DistInt, "100");
    const TrajectoryResult f = table(far);
    QCOMPARE(f.NumRows, 20);
    QVERIFY(f.TrajVel[20] > 700 && f.TrajVel[20] <= 900);

    const TrajectoryResult slow = table(with(far, &TrajectoryInputs::BallCoef, "0.2"));
    QVERIFY(slow.VelTable.back() < 700);
    QVERIFY(
        std::all_of(slow.TrajDrop.begin(), slow.TrajDrop.end(), [](double d) { return std::isfinite(d); }));
}

void TestTrajectory::elevationAndStandardAir()
{
    const TrajectoryInputs sea = example();
    TrajectoryInputs high =
        with(with(with(sea, &TrajectoryInputs::Elev, "5000"), &TrajectoryInputs::AtmPress, "0"),
             &TrajectoryInputs::Temp, "0");
    const TrajectoryResult s = table(sea);
    const TrajectoryResult h = table(high);
    QCOMPARE(h.AtmPress, generalText(StdPress(5000)));
    QCOMPARE(h.Temp, generalText(StdTemp(5000)));
    for (int k = 1; k <= 12; ++k) {
        QVERIFY(h.TrajVel[k] > s.TrajVel[k]);
        QVERIFY(h.TrajDrop[k] > s.TrajDrop[k]);
        QVERIFY(h.TrajTime[k] > h.TrajDist[k] / 2700);
    }
}

void TestTrajectory::splitAtBandEdges()
{
    MarchState s;
    s.BC = 0.4;
    // 1250 -> 1150 is split at 1200: band 4 above it, band 3 below.
    DragConstants(1250, s.Mult, s.Expo);
    IntervalStep step = AdvanceInterval(1250, 1150, 25, s);
    double m4 = 0, e4 = 0, m3 = 0, e3 = 0;
    DragConstants(1250, m4, e4);
    DragConstants(1150, m3, e3);
    QCOMPARE(s.Mult, m3);
    const double L1 = (1200.0 - 1250) / (1150.0 - 1250) * 25 * 3;
    const double L2 = (1150.0 - 1200) / (1150.0 - 1250) * 25 * 3;
    QCOMPARE(L1 + L2, 75.0);
    QCOMPARE(step.dT, DeltaTime(1200, 1150, 1, m3, e3, 0.4, 1) + DeltaTime(1250, 1200, 1, m4, e4, 0.4, 1));

    // 1250 -> 850 spans two edges and is split only at 1200; the rest runs under band 2.
    s = MarchState{};
    s.BC = 0.4;
    DragConstants(1250, s.Mult, s.Expo);
    step = AdvanceInterval(1250, 850, 25, s);
    double m2 = 0, e2 = 0;
    DragConstants(850, m2, e2);
    QCOMPARE(s.Mult, m2);
    QCOMPARE(s.Expo, 1.8842);
    QCOMPARE(step.dT, DeltaTime(1200, 850, 1, m2, e2, 0.4, 1) + DeltaTime(1250, 1200, 1, m4, e4, 0.4, 1));

    // Starting exactly on an edge: a first piece of zero length that adds nothing.
    MarchState edge;
    edge.BC = 0.4;
    DragConstants(1700, edge.Mult, edge.Expo);
    MarchState plain = edge;
    step = AdvanceInterval(1700, 1600, 5, edge);
    QCOMPARE(step.dT, DeltaTime(1700, 1600, 1, plain.Mult, plain.Expo, 0.4, 1) + 0.0);
    QCOMPARE(step.dY, DeltaY(0, 1700, 1600, 1, plain.Mult, plain.Expo, 0.4, 1, 15) + 0.0);
    QCOMPARE(edge.TanTheta, TanTheta2(0, 1700, 1600, 1, plain.Mult, plain.Expo, 0.4, 1));
}

// Rows between 5-yard points carry on from the point at or below them; rows on a point keep the
// table's entry exactly.
void TestTrajectory::rowsOffTheFiveYardPoints()
{
    const TrajectoryResult t = table(with(example(), &TrajectoryInputs::DistInt, "7"));
    QCOMPARE(t.NumRows, 43);
    for (int k = 1; k <= t.NumRows; ++k) {
        const int yards = 7 * k;
        QVERIFY(t.TrajVel[k] < t.TrajVel[k - 1]);
        QVERIFY(t.TrajTime[k] > t.TrajTime[k - 1]);
        if (yards % 5 == 0) {
            QCOMPARE(t.TrajVel[k], t.VelTable[yards / 5]);
        } else if (yards / 5 + 1 < int(t.VelTable.size())) {
            QVERIFY(t.TrajVel[k] < t.VelTable[yards / 5]);
            QVERIFY(t.TrajVel[k] > t.VelTable[yards / 5 + 1]);
        }
    }
    // An interval under 5 yards: every row has its own velocity and time.
    const TrajectoryResult fine = table(with(example(), &TrajectoryInputs::DistInt, "2"));
    for (int k = 1; k <= fine.NumRows; ++k) {
        QVERIFY(fine.TrajVel[k] < fine.TrajVel[k - 1]);
        QVERIFY(fine.TrajTime[k] > fine.TrajTime[k - 1]);
    }
    QCOMPARE(fine.TrajVel[150], fine.VelTable[60]);
}

// 300 yards at 40 rounds to 8 rows: the last at 320 yards, past the table's end at 300.
void TestTrajectory::lastRowBeyondTheTable()
{
    const TrajectoryResult t = table(with(example(), &TrajectoryInputs::DistInt, "40"));
    QCOMPARE(t.NumRows, 8);
    QCOMPARE(t.VelTable.size(), std::size_t(61));
    QCOMPARE(t.TrajDist[8], 960.0);
    QVERIFY(t.TrajVel[8] < t.TrajVel[7]);
    QVERIFY(t.TrajVel[8] < t.VelTable[60]);
    QVERIFY(t.TrajTime[8] - t.TrajTime[7] > 40.0 * 3 / 2700);
    QCOMPARE(t.TrajVel[7], t.VelTable[56]);
}

// A final distance of 2 at an interval of 1: no 5-yard point beyond the muzzle, yet both rows
// are computed.
void TestTrajectory::shortTableComputesItsRows()
{
    const TrajectoryResult t =
        table(with(with(example(), &TrajectoryInputs::FinDist, "2"), &TrajectoryInputs::DistInt, "1"));
    QCOMPARE(t.VelTable.size(), std::size_t(1));
    QCOMPARE(t.NumRows, 2);
    for (int k = 1; k <= 2; ++k) {
        QVERIFY(t.TrajVel[k] > 2690 && t.TrajVel[k] < t.TrajVel[k - 1]);
        QVERIFY(t.TrajTime[k] > t.TrajTime[k - 1]);
        QCOMPARE(gridText(t, std::size_t(k), 0), std::to_string(k));
    }
}

void TestTrajectory::zeroWhereverItLies_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<int>("sightInRow");
    using T = TrajectoryInputs;
    const TrajectoryInputs ex = example();
    const TrajectoryInputs far = with(ex, &T::FinDist, "2000");
    QTest::newRow("2000 yd at 1 yd, zero 200") << with(far, &T::DistInt, "1") << 200;
    QTest::newRow("2000 yd at 1 yd, zero 1500")
        << with(with(far, &T::DistInt, "1"), &T::SiteIn, "1500") << 1500;
    QTest::newRow("300 yd at 1 yd, zero 200") << with(ex, &T::DistInt, "1") << 200;
    QTest::newRow("300 yd at 2 yd, zero 300") << with(with(ex, &T::DistInt, "2"), &T::SiteIn, "300") << 150;
    QTest::newRow("300 yd at 1 yd, zero 300") << with(with(ex, &T::DistInt, "1"), &T::SiteIn, "300") << 300;
    QTest::newRow("2000 yd at 5 yd, zero 600") << with(with(far, &T::DistInt, "5"), &T::SiteIn, "600") << 120;
}

// The sight-in row was searched among the first 100 rows only: past them the line of sight ran to
// the bore line and the card said 20 clicks up at a 200-yard zero.
void TestTrajectory::zeroWhereverItLies()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(int, sightInRow);
    const TrajectoryResult t = table(in);
    QCOMPARE(t.TrajPath[sightInRow], 0.0);
    QCOMPARE(gridText(t, std::size_t(sightInRow), 5), std::string("0.00"));
    QCOMPARE(t.TrajPath[0], -1.5);
    const RangeCardCells card = rangeCardCells(RangeCard(t, ClickValue{})[sightInRow]);
    QCOMPARE(card[4], std::string("0"));
    // Either side of the zero the bullet lies above the line, then below it.
    QVERIFY(t.TrajPath[sightInRow - 1] > 0);
    QVERIFY(sightInRow == t.NumRows || t.TrajPath[sightInRow + 1] < 0);
}

void TestTrajectory::sightInBeyondTheLastRow_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("longer"); // the final distance of a table that shows the sight-in row
    using T = TrajectoryInputs;
    const TrajectoryInputs ex = example();
    QTest::newRow("300 yd, zero 400") << with(ex, &T::SiteIn, "400") << "400";
    QTest::newRow("300 yd, zero 410: the row at 425") << with(ex, &T::SiteIn, "410") << "425";
    QTest::newRow("300 yd at 7 yd, zero 2000")
        << with(with(ex, &T::DistInt, "7"), &T::SiteIn, "2000") << "2000"; // its last row lies at 2002
    QTest::newRow("2 yd at 1 yd, zero 10: past the velocity table")
        << with(with(with(ex, &T::FinDist, "2"), &T::DistInt, "1"), &T::SiteIn, "10") << "10";
    QTest::newRow("100 yd at 25, zero 1000 yd at 30 degrees")
        << with(with(with(ex, &T::FinDist, "100"), &T::SiteIn, "1000"), &T::ShootAngle, "30") << "1000";
}

// The rows up to the final distance are those of a longer table reaching the sight-in row, bit for
// bit; the rows past it are not shown.
void TestTrajectory::sightInBeyondTheLastRow()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, longer);
    const TrajectoryResult t = table(in);
    TrajectoryInputs all = in;
    all.FinDist = longer.toStdString();
    const TrajectoryResult l = table(all);
    QVERIFY(l.NumRows > t.NumRows);
    QCOMPARE(t.TrajPath.size(), std::size_t(t.NumRows) + 1);
    QCOMPARE(gridRowCount(t), std::size_t(t.NumRows) + 1);
    for (int k = 0; k <= t.NumRows; ++k) {
        QCOMPARE(t.TrajDrop[k], l.TrajDrop[k]);
        QVERIFY2(std::memcmp(&t.TrajPath[k], &l.TrajPath[k], sizeof(double)) == 0,
                 qPrintable(QString::number(k)));
        QVERIFY(gridRow(t, std::size_t(k)) == gridRow(l, std::size_t(k)));
    }
}

void TestTrajectory::pointBlankRange_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("expected"); // "" = left as it was; "a-b" = a range of yards
    const TrajectoryInputs ex = example();
    QTest::newRow("worked example between 250 and 275") << ex << "250-275";
    QTest::newRow("wide band keeps the distance text") << with(ex, &TrajectoryInputs::PBD, "30") << "> 300";
    QTest::newRow("the text as typed")
        << with(with(ex, &TrajectoryInputs::PBD, "30"), &TrajectoryInputs::FinDist, "300 yds") << "> 300 yds";
    QTest::newRow("narrow band starting outside finds the far crossing")
        << with(ex, &TrajectoryInputs::PBD, "2") << "201-224";
    QTest::newRow("negative diameter leaves it") << with(ex, &TrajectoryInputs::PBD, "-4") << "";
    QTest::newRow("no sight-in: shorter") << with(ex, &TrajectoryInputs::SiteIn, "0") << "1-249";
    QTest::newRow("30 degrees: longer") << with(ex, &TrajectoryInputs::ShootAngle, "30") << "266-300";
}

void TestTrajectory::pointBlankRange()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, expected);
    const TrajectoryResult t = table(in);
    if (expected.isEmpty()) {
        QVERIFY(!t.pointBlankText);
    } else if (expected.startsWith('>')) {
        QCOMPARE(QString::fromStdString(t.pointBlankText.value()), expected);
    } else {
        const QStringList range = expected.split('-');
        const int yards = QString::fromStdString(t.pointBlankText.value()).toInt();
        QVERIFY2(yards >= range[0].toInt() && yards <= range[1].toInt(), t.pointBlankText->c_str());
    }
}

// Sight-in at 30 yards at a 25-yard interval (no window check in between): the path climbs out
// through +D/2 between 50 and 75 yards, and the range marks that crossing.
void TestTrajectory::pointBlankThroughTheUpperEdge()
{
    TrajectoryInputs in = with(with(example(), &TrajectoryInputs::SiteIn, "30"), &TrajectoryInputs::PBD, "4");
    in.FinDist = "100";
    const TrajectoryResult t = table(in);
    QVERIFY(t.TrajPath[4] > 2 && t.TrajPath[3] > 2 && std::abs(t.TrajPath[2]) <= 2);
    const double feet =
        std::abs((t.TrajDist[3] - t.TrajDist[2]) * (2 - t.TrajPath[2]) / (t.TrajPath[3] - t.TrajPath[2])) +
        t.TrajDist[2];
    QCOMPARE(t.pointBlankText.value(), std::to_string(*roundToInt32(feet / 3)));
    const int yards = std::stoi(*t.pointBlankText);
    QVERIFY(yards > 50 && yards < 75);
}

void TestTrajectory::sightIn()
{
    // The sight-in row lies on the line of sight; the muzzle lies the sight height below it.
    const TrajectoryResult t = table(example());
    QCOMPARE(t.TrajPath[8], 0.0);
    QCOMPARE(t.TrajPath[0], -1.5);
    QVERIFY(t.TrajPath[12] < 0 && t.TrajDrift[12] > t.TrajDrift[8] && t.TrajDrift[8] > 0);

    // At an angle the drops shrink by cos 30 and the sight-in row lies above the line of sight.
    const TrajectoryResult tilted = table(with(example(), &TrajectoryInputs::ShootAngle, "30"));
    QCOMPARE(tilted.TrajDrop[12], (1 - (1 - std::cos(30 * 3.141592654 / 180))) * t.TrajDrop[12]);
    QVERIFY(tilted.TrajPath[8] > 0);
}

// A value that rounds to zero is shown without a minus sign: a head wind's drift is a tiny
// negative number (sin of the ten-digit pi is not 0).
void TestTrajectory::noMinusOnZero()
{
    const TrajectoryResult t = table(with(example(), &TrajectoryInputs::CrossWindAng, "180"));
    QVERIFY(t.TrajDrift[12] < 0);
    for (const GridRow& row : grid(t))
        QCOMPARE(row[6], std::string("0.00"));
}

// The widest text a cell takes: the muzzle row's path is -H, which rounds up to eleven digits here.
void TestTrajectory::fifteenCharactersFitACell()
{
    const TrajectoryOutcome outcome =
        CalcTrajectory(with(example(), &TrajectoryInputs::SiteHt, "9999999999.996"));
    QVERIFY(outcome.table);
    QCOMPARE(gridText(*outcome.table, 0, 5), std::string("-10000000000.00"));
}

void TestTrajectory::refusals_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    QTest::addColumn<QString>("message");
    const TrajectoryInputs ex = example();
    using T = TrajectoryInputs;
    QTest::newRow("interval 0") << with(ex, &T::DistInt, "0") << refusal::Interval;
    QTest::newRow("interval rounding to 0") << with(ex, &T::DistInt, "0.5") << refusal::Interval;
    QTest::newRow("negative interval") << with(ex, &T::DistInt, "-25") << refusal::Interval;
    QTest::newRow("interval beyond 16 bits") << with(ex, &T::DistInt, "40000") << refusal::Interval;
    QTest::newRow("interval not a number") << with(ex, &T::DistInt, "abc") << refusal::Interval;
    QTest::newRow("final distance 0") << with(ex, &T::FinDist, "0") << refusal::FinalDistance;
    QTest::newRow("negative final distance") << with(ex, &T::FinDist, "-5") << refusal::FinalDistance;
    QTest::newRow("final distance beyond 2000") << with(ex, &T::FinDist, "2500") << refusal::FinalDistance;
    QTest::newRow("sight-in beyond 2000") << with(ex, &T::SiteIn, "2000.5") << refusal::SightInReach;
    QTest::newRow("sight-in far beyond the range of numbers")
        << with(ex, &T::SiteIn, "1e999") << refusal::SightInReach;
    QTest::newRow("a bullet that gives out short of a sight-in past the table")
        << with(with(with(ex, &T::BallCoef, "0.0006"), &T::FinDist, "100"), &T::SiteIn, "2000")
        << refusal::SightInReach;
    // A negative sight-in tilted the line of sight the wrong way and gave a table without a word.
    QTest::newRow("negative sight-in") << with(ex, &T::SiteIn, "-100") << refusal::SightInNegative;
    QTest::newRow("sight-in just below 0") << with(ex, &T::SiteIn, "-1e-300") << refusal::SightInNegative;
    // A negative barometer turned the correction around and gave a table as if in thinner air.
    QTest::newRow("negative barometer") << with(ex, &T::AtmPress, "-5") << refusal::BarometerNegative;
    QTest::newRow("negative barometer at 5000 ft")
        << with(with(ex, &T::Elev, "5000"), &T::AtmPress, "-24.9") << refusal::BarometerNegative;
    QTest::newRow("sight height with a unit") << with(ex, &T::SiteHt, "1.5 in") << refusal::SightHeight;
    QTest::newRow("empty shooting angle") << with(ex, &T::ShootAngle, "") << refusal::ShootingAngle;
    QTest::newRow("shooting angle beyond range")
        << with(ex, &T::ShootAngle, "1e308") << refusal::ShootingAngle;
    QTest::newRow("wind angle beyond range") << with(ex, &T::CrossWindAng, "1e999") << refusal::WindAngle;
    QTest::newRow("elevation where the model ends") << with(ex, &T::Elev, "88758") << refusal::Elevation;
    QTest::newRow("elevation far below the sea") << with(ex, &T::Elev, "-2e7") << refusal::Elevation;
    QTest::newRow("muzzle velocity 0") << with(ex, &T::MuzzleVel, "0") << refusal::MuzzleVelocity;
    // A sea-level barometer at 25000 ft was refused naming the coefficient, not the elevation.
    QTest::newRow("sea-level barometer at 25000 ft")
        << with(ex, &T::Elev, "25000") << refusal::ElevationPressure;
    QTest::newRow("sea-level barometer at 25000 ft, standard temperature")
        << with(with(ex, &T::Elev, "25000"), &T::Temp, "0") << refusal::ElevationPressure;
    QTest::newRow("barometer too high even at sea level")
        << with(ex, &T::AtmPress, "60") << refusal::BarometerHigh;
    QTest::newRow("barometer too high at 25000 ft and at sea level")
        << with(with(ex, &T::Elev, "25000"), &T::AtmPress, "60") << refusal::BarometerHigh;
    QTest::newRow("coefficient 0") << with(ex, &T::BallCoef, "0") << refusal::Coefficient;
    QTest::newRow("temperature that turns the coefficient negative")
        << with(ex, &T::Temp, "-2000") << refusal::Temperature;
    QTest::newRow("tail wind above 4400")
        << with(with(with(ex, &T::MuzzleVel, "4400"), &T::CrossWindAng, "0"), &T::CrossWindVel, "10")
        << refusal::StartVelocityHigh;
    QTest::newRow("head wind above the muzzle velocity")
        << with(with(with(ex, &T::MuzzleVel, "100"), &T::CrossWindAng, "180"), &T::CrossWindVel, "200")
        << refusal::StartVelocityLow;
    // A head wind equal to the muzzle velocity gave a table of zeros, exit 0 and "> 300".
    QTest::newRow("head wind equal to the muzzle velocity")
        << with(with(with(ex, &T::MuzzleVel, "10"), &T::CrossWindAng, "180"), &T::CrossWindVel, "10")
        << refusal::StartVelocityLow;
    QTest::newRow("head wind equal to the muzzle velocity, no sight-in")
        << with(with(with(with(ex, &T::MuzzleVel, "10"), &T::CrossWindAng, "180"), &T::CrossWindVel, "10"),
                &T::SiteIn, "0")
        << refusal::StartVelocityLow;
    // A weight below 0 gave negative energies.
    QTest::newRow("negative weight") << with(ex, &T::BulWt, "-150") << refusal::Weight;
    QTest::newRow("weight just below 0") << with(ex, &T::BulWt, "-1e-300") << refusal::Weight;
    QTest::newRow("weight too large for the energy") << with(ex, &T::BulWt, "1e308") << refusal::WeightRange;
    QTest::newRow("drift too wide for its column")
        << with(ex, &T::CrossWindVel, "5e12") << refusal::WindRange;
    // Both fitted the grid, but the range card's come-up and wind hold, their signs turned, took
    // 16 characters.
    QTest::newRow("sight height too large for the card")
        << with(with(ex, &T::SiteHt, "1.5e10"), &T::FinDist, "2000") << refusal::PathRange;
    QTest::newRow("drift too wide for the card") << with(ex, &T::CrossWindVel, "3e11") << refusal::WindRange;
    QTest::newRow("sight height too large for its column")
        << with(ex, &T::SiteHt, "1e20") << refusal::PathRange;
    QTest::newRow("path of sixteen characters at the muzzle")
        << with(ex, &T::SiteHt, "99999999999.996") << refusal::PathRange;
    QTest::newRow("sight-in so small the path overflows")
        << with(ex, &T::SiteIn, "1e-310") << refusal::PathRange;
}

void TestTrajectory::refusals()
{
    QFETCH(TrajectoryInputs, in);
    QFETCH(QString, message);
    const TrajectoryOutcome outcome = CalcTrajectory(in);
    QVERIFY(!outcome.table);
    QCOMPARE(outcome.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    QCOMPARE(outcome.messages[0].icon, Icon::Warning);
}

void TestTrajectory::watchRefusesWhatEveryCellWould_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    // The watch looks at a cell only when it lies beyond its column's SurelyFits: at each limit
    // and on either side of it, and every kind of non-number, in each column it watches.
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    for (const ColumnId id : {ColumnId::Time, ColumnId::Velocity, ColumnId::Energy, ColumnId::Drop,
                              ColumnId::Path, ColumnId::Drift}) {
        const int c = static_cast<int>(id);
        const double limit = SurelyFits[static_cast<std::size_t>(c)];
        const struct {
            const char* name;
            double value;
        } cases[] = {{"just below its limit", std::nextafter(limit, 0.0)},
                     {"at its limit", limit},
                     {"at minus its limit", -limit},
                     {"far beyond", -1e300},
                     {"minus zero", -0.0},
                     {"the least double", std::numeric_limits<double>::denorm_min()},
                     {"infinity", inf},
                     {"minus infinity", -inf},
                     {"NaN", nan},
                     {"NaN with its sign set", -nan}};
        for (const auto& each : cases)
            QTest::addRow("%s %s", Columns[c].key, each.name) << c << each.value;
    }
}

void TestTrajectory::watchRefusesWhatEveryCellWould()
{
    QFETCH(int, column);
    QFETCH(double, value);
    TrajectoryResult r;
    r.NumRows = 2;
    r.VelTable = {2700, 2600};
    r.TrajDist = {0, 300, 600};
    r.TrajTime = {0, 0.1, 0.2};
    r.TrajVel = {2700, 2500, 2300};
    r.TrajEnergy = {2400, 2100, 1800};
    r.TrajDrop = {0, -1.5, -6};
    r.TrajPath = {-1.5, 0.5, -3};
    r.TrajDrift = {0, 0.4, 1.6};
    (r.*Columns[column].values)[1] = value;
    // Measured without the watch: the column's refusal when a cell is no number, and otherwise
    // whatever writing out every cell finds.
    const char* expected = nullptr;
    if (!std::isfinite(value)) {
        const ColumnId id = static_cast<ColumnId>(column);
        expected = id == ColumnId::Energy  ? refusal::WeightRange
                   : id == ColumnId::Drift ? refusal::WindRange
                   : id == ColumnId::Path  ? refusal::PathRange
                                           : refusal::DragRange;
    } else {
        expected = cellWidthRefusal(r);
    }
    const char* refused = finishTable(r, 4, "600");
    QCOMPARE(QString::fromUtf8(refused ? refused : "none"), QString::fromUtf8(expected ? expected : "none"));
}

void TestTrajectory::airOfEveryPlaceOnEarth_data()
{
    QTest::addColumn<QString>("temperature"); // °F
    QTest::addColumn<QString>("barometer");   // in Hg
    QTest::addColumn<QString>("elevation");   // ft
    QTest::addColumn<QString>("message");     // empty: every model computes
    QTest::newRow("Vostok, the coldest air") << "-128.6"
                                             << "18.5"
                                             << "11444"
                                             << "";
    QTest::newRow("Death Valley, the hottest air") << "134"
                                                   << "30.2"
                                                   << "-190"
                                                   << "";
    QTest::newRow("Dead Sea shore, a high barometer") << "104"
                                                      << "31.9"
                                                      << "-1410"
                                                      << "";
    QTest::newRow("Everest summit") << "-40"
                                    << "9.9"
                                    << "29032"
                                    << "";
    QTest::newRow("coldest accepted") << "-148"
                                      << "29.92"
                                      << "0"
                                      << "";
    QTest::newRow("hottest accepted") << "158"
                                      << "29.92"
                                      << "0"
                                      << "";
    QTest::newRow("highest barometer accepted") << "59"
                                                << "35"
                                                << "0"
                                                << "";
    QTest::newRow("0 still means the standard air") << "0"
                                                    << "0"
                                                    << "5000"
                                                    << "";
    // A level shot rose 79.57 in at 100 yards.
    QTest::newRow("3865470598 F") << "3865470598"
                                  << "29.92"
                                  << "0" << QString::fromUtf8(refusal::Temperature);
    QTest::newRow("just below the coldest") << "-148.01"
                                            << "29.92"
                                            << "0" << QString::fromUtf8(refusal::Temperature);
    QTest::newRow("just above the hottest") << "158.01"
                                            << "29.92"
                                            << "0" << QString::fromUtf8(refusal::Temperature);
    QTest::newRow("below absolute zero") << "-500"
                                         << "29.92"
                                         << "0" << QString::fromUtf8(refusal::Temperature);
    QTest::newRow("temperature beyond the doubles") << "1e999"
                                                    << "29.92"
                                                    << "0" << QString::fromUtf8(refusal::Temperature);
    QTest::newRow("just above the highest barometer") << "59"
                                                      << "35.01"
                                                      << "0" << QString::fromUtf8(refusal::BarometerHigh);
    QTest::newRow("barometer in hectopascals") << "59"
                                               << "1013"
                                               << "0" << QString::fromUtf8(refusal::BarometerHigh);
}

// Every real place and season computes in every model; air beyond them is refused alike.
void TestTrajectory::airOfEveryPlaceOnEarth()
{
    QFETCH(QString, temperature);
    QFETCH(QString, barometer);
    QFETCH(QString, elevation);
    QFETCH(QString, message);
    TrajectoryInputs in = example();
    in.Temp = temperature.toStdString();
    in.AtmPress = barometer.toStdString();
    in.Elev = elevation.toStdString();
    for (const char* model : {"closed-form", "G1", "G7"}) {
        in.DragModel = model;
        const TrajectoryOutcome outcome = CalcTrajectory(in);
        QVERIFY2(outcome.table.has_value() == message.isEmpty(), model);
        if (message.isEmpty())
            continue;
        QCOMPARE(outcome.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(outcome.messages[0].text), message);
    }
}

void TestTrajectory::extremeInputsNeverGiveNonNumbers_data()
{
    QTest::addColumn<TrajectoryInputs>("in");
    const TrajectoryInputs ex = example();
    using T = TrajectoryInputs;
    QTest::newRow("huge wind from the side") << with(ex, &T::CrossWindVel, "1e12");
    QTest::newRow("huge point-blank diameter") << with(ex, &T::PBD, "1e999");
    QTest::newRow("huge sight height") << with(ex, &T::SiteHt, "1e308");
    QTest::newRow("heavy bullet") << with(ex, &T::BulWt, "1e9");
    QTest::newRow("tiny sight-in") << with(ex, &T::SiteIn, "0.001");
    QTest::newRow("huge temperature") << with(ex, &T::Temp, "1e300");
    QTest::newRow("huge barometer") << with(ex, &T::AtmPress, "1e300");
    QTest::newRow("tiny muzzle velocity") << with(ex, &T::MuzzleVel, "1e-300");
    QTest::newRow("huge coefficient") << with(ex, &T::BallCoef, "1e300");
    QTest::newRow("tiny coefficient") << with(ex, &T::BallCoef, "1e-300");
    QTest::newRow("elevation just below the end") << with(ex, &T::Elev, "88757");
    QTest::newRow("huge wind angle") << with(ex, &T::CrossWindAng, "1e300");
    QTest::newRow("2000 yards at 1 yard") << with(with(ex, &T::FinDist, "2000"), &T::DistInt, "1");
    QTest::newRow("2000 yards at 3999 yards") << with(with(ex, &T::FinDist, "2000"), &T::DistInt, "3999");
}

void TestTrajectory::extremeInputsNeverGiveNonNumbers()
{
    QFETCH(TrajectoryInputs, in);
    const TrajectoryOutcome outcome = CalcTrajectory(in);
    if (!outcome.table) {
        QCOMPARE(outcome.messages.size(), std::size_t(1));
        return;
    }
    const TrajectoryResult& t = *outcome.table;
    for (const auto* column : {&t.VelTable, &t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy, &t.TrajDrop,
                               &t.TrajPath, &t.TrajDrift})
        for (double v : *column)
            QVERIFY(std::isfinite(v));
    for (const GridRow& row : grid(t))
        for (const std::string& cell : row)
            QVERIFY(cell.find_first_not_of("-0123456789.") == std::string::npos &&
                    cell.size() <= MaxCellChars);
}

QTEST_APPLESS_MAIN(TestTrajectory)
#include "tst_trajectory.moc"
