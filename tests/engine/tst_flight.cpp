// The closed form against the flight itself: the same power-law drag and gravity integrated in
// fine steps by a Runge-Kutta march written here, sharing nothing with the engine but the inputs.
// The regression tables pin the engine's own output; this one catches a slip in its formulas.
#include "engine/flight/trajectory.h"

#include <QtTest>

#include <array>
#include <cmath>

namespace {

struct Band {
    double top; // ft/s, held by the band
    double mult;
    double expo;
};

// The nine bands of the drag law, retyped from the design's table.
constexpr std::array<Band, 9> bands = {{{700, 4.21905e-05, 1.0},
                                        {900, 1.26202e-07, 1.8842},
                                        {1200, 2.96513e-13, 3.7908},
                                        {1400, 1.49383e-07, 1.9393},
                                        {1700, 0.000106319, 1.0323},
                                        {2500, 0.00256604, 0.60457},
                                        {3200, 0.00175751, 0.65188},
                                        {3800, 0.000354035, 0.85066},
                                        {4400, 0.000169746, 0.93997}}};

struct Air {
    double rho; // density factor
    double a;   // velocity scale factor
    double bc;  // coefficient corrected for temperature and barometer
};

Air air(double bc, double elevation, double barometer, double temperature)
{
    const double stdTemp = 59 - 0.0035639706 * elevation;
    const double stdPress = std::exp(3.386261 - 3.74655e-05 * elevation);
    const double pressure = (barometer - stdPress) / stdPress;
    const double heat = (temperature - stdTemp) / (stdTemp + 459.6);
    return {std::exp(-3.02149e-05 * elevation), 1 - 1.126666e-05 * elevation, (heat + 1 - pressure) * bc};
}

// dv/dx = -Mult (v/a)^Expo a Rho / BC along the (nearly level) path, slope' = -g / v^2, t' = 1 / v.
struct State {
    double v, slope, y, t;
};

State derivative(const State& s, const Air& air)
{
    const Band* band = &bands.back();
    for (const Band& b : bands) {
        if (s.v <= b.top) {
            band = &b;
            break;
        }
    }
    const double drag = band->mult * std::pow(s.v / air.a, band->expo) * air.a * air.rho / air.bc;
    return {-drag, -32.174 / (s.v * s.v), s.slope, 1 / s.v};
}

State step(const State& s, const Air& air, double h)
{
    auto add = [](const State& from, const State& d, double k) {
        return State{from.v + d.v * k, from.slope + d.slope * k, from.y + d.y * k, from.t + d.t * k};
    };
    const State k1 = derivative(s, air);
    const State k2 = derivative(add(s, k1, h / 2), air);
    const State k3 = derivative(add(s, k2, h / 2), air);
    const State k4 = derivative(add(s, k3, h), air);
    return {s.v + h / 6 * (k1.v + 2 * k2.v + 2 * k3.v + k4.v),
            s.slope + h / 6 * (k1.slope + 2 * k2.slope + 2 * k3.slope + k4.slope),
            s.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
            s.t + h / 6 * (k1.t + 2 * k2.t + 2 * k3.t + k4.t)};
}

} // namespace

class TestFlight : public QObject {
    Q_OBJECT
private slots:
    void closedFormFollowsTheFlight_data();
    void closedFormFollowsTheFlight();
};

void TestFlight::closedFormFollowsTheFlight_data()
{
    QTest::addColumn<double>("muzzle");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("barometer");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("interval");

    QTest::newRow("2700 ft/s .400, 300 yd") << 2700.0 << 0.4 << 0.0 << 29.555 << 59.0 << 300 << 25;
    QTest::newRow("2700 ft/s .400 to 2000 yd, through the sound barrier")
        << 2700.0 << 0.4 << 0.0 << 29.555 << 59.0 << 2000 << 100;
    QTest::newRow("3200 ft/s .250 into band 1") << 3200.0 << 0.25 << 0.0 << 29.555 << 59.0 << 1500 << 50;
    QTest::newRow("4300 ft/s .150, the top bands") << 4300.0 << 0.15 << 0.0 << 29.555 << 59.0 << 600 << 20;
    QTest::newRow("1100 ft/s .150, subsonic") << 1100.0 << 0.15 << 0.0 << 29.555 << 59.0 << 400 << 25;
    QTest::newRow("2900 ft/s .500, 6000 ft, cold, low barometer")
        << 2900.0 << 0.5 << 6000.0 << 23.5 << 20.0 << 1000 << 50;
}

void TestFlight::closedFormFollowsTheFlight()
{
    QFETCH(double, muzzle);
    QFETCH(double, coefficient);
    QFETCH(double, elevation);
    QFETCH(double, barometer);
    QFETCH(double, temperature);
    QFETCH(int, distance);
    QFETCH(int, interval);

    engine::TrajectoryInputs in;
    in.MuzzleVel = std::to_string(muzzle);
    in.BallCoef = std::to_string(coefficient);
    in.BulWt = "150";
    in.FinDist = std::to_string(distance);
    in.DistInt = std::to_string(interval);
    in.SiteIn = "0"; // the path is then the drop from the bore line
    in.Elev = std::to_string(elevation);
    in.AtmPress = std::to_string(barometer);
    in.Temp = std::to_string(temperature);
    const engine::TrajectoryOutcome outcome = engine::CalcTrajectory(in);
    QVERIFY(outcome.table);
    const engine::TrajectoryResult& table = *outcome.table;

    const Air site = air(coefficient, elevation, barometer, temperature);
    const double h = 0.25; // feet
    State s{muzzle, 0, 0, 0};
    double x = 0;
    bool crossed = false; // an edge of the bands lies behind the bullet
    for (int row = 1; row <= table.NumRows; ++row) {
        const double start = s.v;
        const double end = row * interval * 3.0;
        while (x < end - 1e-9) {
            const double dx = std::min(h, end - x);
            s = step(s, site, dx);
            x += dx;
        }
        for (const Band& b : bands)
            crossed = crossed || (s.v < b.top && b.top < start);
        const QByteArray where = QByteArray::number(row * interval) + " yd";
        // The velocity table steps 15 ft at a time under the band of each step's start, so the
        // closed form may lag the flight by a fraction of a per mille near the band edges.
        QVERIFY2(std::abs(table.TrajVel[row] / s.v - 1) < 1e-3, where + " velocity");
        QVERIFY2(std::abs(table.TrajTime[row] / s.t - 1) < 1e-3, where + " time");
        // Within one band the closed form is the exact solution. A row that crosses a band edge is
        // shared between the bands in proportion to the velocity change, not the distance flown in
        // each, so from there on the drop may be a few per mille off.
        const double drop = std::abs(s.y * 12);
        const double dropTolerance = crossed ? 0.005 * drop + 0.02 : 1e-5 * drop + 0.001;
        QVERIFY2(std::abs(table.TrajDrop[row] - s.y * 12) < dropTolerance, where + " drop");
        if (!crossed) {
            QVERIFY2(std::abs(table.TrajVel[row] / s.v - 1) < 1e-9, where + " velocity within the band");
            QVERIFY2(std::abs(table.TrajTime[row] / s.t - 1) < 1e-9, where + " time within the band");
        }
    }
}

QTEST_APPLESS_MAIN(TestFlight)
#include "tst_flight.moc"
