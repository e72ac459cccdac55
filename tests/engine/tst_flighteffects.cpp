// The whole flight of a drag table against a flight written here that shares nothing with the
// engine but the published tables' numbers: fourth-order Runge-Kutta in time over the published
// points joined by straight lines, in a level frame on a flat Earth that turns at its latitude,
// through a column of the standard atmosphere above the muzzle, the wind by zones, the rifle
// canted by turning its muzzle and bore. Each effect is judged by what it changes, in the engine
// and here alike: the two curves' small difference then cancels.
#include "straightlinedrag.h"

#include "engine/flight/tablemodel.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double FpsPerMph = 22.0 / 15;

struct Zone {
    double fromYd, mph, deg; // deg: 0 from behind, 90 from the left
};

// One case: a shot, in the boxes' units.
struct Case {
    DragModel model = DragModel::G7;
    double bc = 0.223, mv = 2650, sightHeight = 1.5, zeroYd = 100, angleDeg = 0;
    double tempF = 59, pressure = 29.92;
    std::vector<Zone> winds; // the first from the muzzle; empty: still air
    double cant = 0;         // degrees, to the right
    bool earth = false;
    double latitude = 0, azimuth = 0;
    bool airAlongPath = false;
};

using Vec = std::array<double, 3>; // downrange level, up, right

struct Row {
    double path = 0, drift = 0; // inches
};

// The shot's path and drift at each range (yards along the line of sight) for a bore angle
// (radians above the line of sight).
std::vector<Row> flyReference(const Case& shot, double bore, const std::vector<double>& rangesYd)
{
    const double phi = shot.angleDeg * Pi / 180, c = shot.cant * Pi / 180;
    const Vec u = {std::cos(phi), std::sin(phi), 0}, n = {-std::sin(phi), std::cos(phi), 0}, z = {0, 0, 1};
    auto inLos = [&](double a, double b, double d) {
        return Vec{a * u[0] + b * n[0] + d * z[0], a * u[1] + b * n[1] + d * z[1],
                   a * u[2] + b * n[2] + d * z[2]};
    };
    const double h = shot.sightHeight / 12;
    Vec r = inLos(0, -h * std::cos(c), -h * std::sin(c));
    Vec v = inLos(shot.mv * std::cos(bore), shot.mv * std::sin(bore) * std::cos(c),
                  shot.mv * std::sin(bore) * std::sin(c));
    const Vec start = r;

    // Earth's rotation in the level frame, from east-north-up.
    const double lat = shot.latitude * Pi / 180, az = shot.azimuth * Pi / 180, omega = 7.292115e-5;
    const Vec spin = shot.earth ? Vec{omega * std::cos(lat) * std::cos(az), omega * std::sin(lat),
                                      -omega * std::cos(lat) * std::sin(az)}
                                : Vec{0, 0, 0};
    // The standard atmosphere's column from the muzzle's air: the temperature falls 6.5 K per km,
    // the density as the (g M / R L - 1)th power of the absolute temperature.
    const double T0 = (shot.tempF + 459.67) / 1.8;
    const double sigma0 = shot.pressure / 29.92 * (288.15 / T0);
    const double densityPower = 9.80665 * 0.0289644 / (8.31432 * 0.0065) - 1;
    auto air = [&](double heightFt, double& sigma, double& sound) {
        const double T = shot.airAlongPath ? T0 - 0.0065 * 0.3048 * heightFt : T0;
        sigma = sigma0 * std::pow(T / T0, densityPower);
        sound = std::sqrt(1.4 * 8.31432 / 0.0289644 * T) / 0.3048;
    };
    auto wind = [&](double alongFt) {
        Vec w = {0, 0, 0};
        for (const Zone& zone : shot.winds)
            if (alongFt >= zone.fromYd * 3) {
                const double s = zone.mph * FpsPerMph, a = zone.deg * Pi / 180;
                w = {s * std::cos(a), 0, s * std::sin(a)};
            }
        return w;
    };
    const double k0 = 0.0764742 * Pi / 8 / 144 / shot.bc;
    auto accel = [&](const Vec& p, const Vec& vel) {
        const Vec w = wind(p[0] * u[0] + p[1] * u[1]);
        const Vec rel = {vel[0] - w[0], vel[1] - w[1], vel[2] - w[2]};
        const double speed = std::sqrt(rel[0] * rel[0] + rel[1] * rel[1] + rel[2] * rel[2]);
        double sigma = 1, sound = 1;
        air(p[1] - start[1], sigma, sound);
        const double d = sigma * k0 * reference::straightLineCd(shot.model, speed / sound) * speed;
        const Vec coriolis = {-2 * (spin[1] * vel[2] - spin[2] * vel[1]),
                              -2 * (spin[2] * vel[0] - spin[0] * vel[2]),
                              -2 * (spin[0] * vel[1] - spin[1] * vel[0])};
        return Vec{-d * rel[0] + coriolis[0], -d * rel[1] - 32.174 + coriolis[1], -d * rel[2] + coriolis[2]};
    };
    auto plus = [](const Vec& a, const Vec& b, double k) {
        return Vec{a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
    };

    std::vector<Row> rows;
    const double dt = 1e-4;
    std::size_t next = 0;
    while (next < rangesYd.size()) {
        const Vec a1 = accel(r, v);
        const Vec r2 = plus(r, v, dt / 2), v2 = plus(v, a1, dt / 2);
        const Vec a2 = accel(r2, v2);
        const Vec r3 = plus(r, v2, dt / 2), v3 = plus(v, a2, dt / 2);
        const Vec a3 = accel(r3, v3);
        const Vec r4 = plus(r, v3, dt), v4 = plus(v, a3, dt);
        const Vec a4 = accel(r4, v4);
        Vec rn, vn;
        for (std::size_t i = 0; i < 3; ++i) {
            rn[i] = r[i] + dt / 6 * (v[i] + 2 * v2[i] + 2 * v3[i] + v4[i]);
            vn[i] = v[i] + dt / 6 * (a1[i] + 2 * a2[i] + 2 * a3[i] + a4[i]);
        }
        auto along = [&](const Vec& p) { return p[0] * u[0] + p[1] * u[1]; };
        while (next < rangesYd.size() && along(rn) >= rangesYd[next] * 3) {
            const double f = (rangesYd[next] * 3 - along(r)) / (along(rn) - along(r));
            const Vec p = plus(r, plus(rn, r, -1), f);
            rows.push_back({(p[0] * n[0] + p[1] * n[1]) * 12, p[2] * 12});
            ++next;
        }
        r = rn;
        v = vn;
    }
    return rows;
}

// The shot zeroed as the rifle is sighted in: level, in still air, upright, the Earth held still,
// in the same air.
std::vector<Row> referenceFlight(const Case& shot, const std::vector<double>& rangesYd)
{
    Case sighting = shot;
    sighting.angleDeg = 0;
    sighting.winds.clear();
    sighting.cant = 0;
    sighting.earth = false;
    double lo = -0.01, hi = 0.05;
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        (flyReference(sighting, mid, {shot.zeroYd}).front().path > 0 ? hi : lo) = mid;
    }
    return flyReference(shot, (lo + hi) / 2, rangesYd);
}

TrajectoryInputs boxes(const Case& shot)
{
    TrajectoryInputs in;
    in.DragModel = dragModelKey(shot.model);
    in.MuzzleVel = QByteArray::number(shot.mv).toStdString();
    in.BallCoef = QByteArray::number(shot.bc).toStdString();
    in.BulWt = "168";
    in.FinDist = "1000";
    in.DistInt = "100";
    in.SiteIn = QByteArray::number(shot.zeroYd).toStdString();
    in.SiteHt = QByteArray::number(shot.sightHeight).toStdString();
    in.ShootAngle = QByteArray::number(shot.angleDeg).toStdString();
    in.Temp = QByteArray::number(shot.tempF).toStdString();
    in.AtmPress = QByteArray::number(shot.pressure).toStdString();
    if (!shot.winds.empty() && shot.winds.front().fromYd == 0) {
        in.CrossWindVel = QByteArray::number(shot.winds.front().mph).toStdString();
        in.CrossWindAng = QByteArray::number(shot.winds.front().deg).toStdString();
    }
    return in;
}

FlightEffects effectsOf(const Case& shot)
{
    FlightEffects e;
    e.cant = shot.cant;
    if (shot.earth) {
        e.latitude = shot.latitude;
        e.azimuth = shot.azimuth;
    }
    e.airAlongPath = shot.airAlongPath;
    // A first zone from the muzzle is the boxes' wind.
    for (const Zone& zone : shot.winds)
        if (zone.fromYd > 0)
            e.windZones.push_back({zone.fromYd * 3, zone.mph * FpsPerMph, zone.deg * Pi / 180});
    return e;
}

TrajectoryResult table(const Case& shot, const FlightEffects& effects)
{
    TrajectoryOutcome outcome = CalcTableTrajectory(boxes(shot), shot.model, {}, DefaultTolerance, effects);
    if (!outcome.table)
        qFatal("refused: %s", outcome.messages.empty() ? "" : outcome.messages.front().text.c_str());
    return *outcome.table;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

const std::vector<double> RowsYd = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

// A .308 168 gr at 2650 ft/s with a G7 coefficient of .223, 10 mph from 3 o'clock.
Case crosswind308()
{
    Case s;
    s.winds = {{0, 10, 270}};
    return s;
}

template <class T> Case with(Case s, T Case::*field, T value)
{
    s.*field = value;
    return s;
}

Case onEarth(Case s, double latitude, double azimuth)
{
    s.earth = true;
    s.latitude = latitude;
    s.azimuth = azimuth;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(FlightEffects)

class TestFlightEffects : public QObject {
    Q_OBJECT
private slots:
    void nothingToAdd_data();
    void nothingToAdd();
    void eachEffectAgainstTheReference_data();
    void eachEffectAgainstTheReference();
    void levelShotInTheAirAlongThePath_data();
    void levelShotInTheAirAlongThePath();
    void zonesSplitTheRange();
    void cantTurnsTheBoreLine_data();
    void cantTurnsTheBoreLine();
    void wholeFlightOf308();
};

void TestFlightEffects::nothingToAdd_data()
{
    QTest::addColumn<FlightEffects>("effects");

    FlightEffects zero;
    zero.cant = -0.0;
    QTest::newRow("cant 0") << zero;
    FlightEffects noEarth;
    noEarth.azimuth = 90;
    QTest::newRow("a direction of fire without a latitude") << noEarth;
    FlightEffects sameWind;
    // The numbers the boxes' 10 mph from 270 degrees are read as.
    sameWind.windZones = {{0, 10 * (5280.0 / 3600), (270 * 3.141592654) / 180}};
    QTest::newRow("a zone from the muzzle that is the boxes' wind") << sameWind;
    FlightEffects beyond;
    beyond.windZones = {{3001, 30 * FpsPerMph, 90 * Pi / 180}};
    QTest::newRow("a zone beyond the last row") << beyond;
    FlightEffects noSpin;
    noSpin.bulletDiameter = 0.308;
    noSpin.bulletLength = 1.215;
    QTest::newRow("a bullet's size without a twist") << noSpin;
}

// What adds nothing leaves every bit of the flight without effects, and no part.
void TestFlightEffects::nothingToAdd()
{
    QFETCH(FlightEffects, effects);
    for (DragModel model : {DragModel::G1, DragModel::G7}) {
        const Case shot = with(with(crosswind308(), &Case::model, model), &Case::angleDeg, 10.0);
        const TrajectoryResult plain = table(shot, {});
        const TrajectoryResult got = table(shot, effects);
        QVERIFY(sameBits(got.TrajTime, plain.TrajTime) && sameBits(got.TrajVel, plain.TrajVel));
        QVERIFY(sameBits(got.TrajPath, plain.TrajPath) && sameBits(got.TrajDrop, plain.TrajDrop));
        QVERIFY(sameBits(got.TrajDrift, plain.TrajDrift));
        QCOMPARE(got.pointBlankText, plain.pointBlankText);
        QVERIFY(got.TrajSpinDrift.empty() && got.TrajCoriolisDrift.empty() && got.TrajCoriolisRise.empty());
        QVERIFY(!got.StabilityFactor && !got.JumpMoa);
    }
}

void TestFlightEffects::eachEffectAgainstTheReference_data()
{
    QTest::addColumn<Case>("shot");

    const Case base = crosswind308();
    QTest::newRow("Coriolis, 45 N fired north") << onEarth(base, 45, 0);
    QTest::newRow("Coriolis, 45 N fired east") << onEarth(base, 45, 90);
    QTest::newRow("Coriolis, 45 N fired west") << onEarth(base, 45, 270);
    QTest::newRow("Coriolis, 30 S fired north-east, 20 degrees up")
        << with(onEarth(base, -30, 45), &Case::angleDeg, 20.0);
    QTest::newRow("Coriolis, equator fired south, G1")
        << with(onEarth(base, 0, 180), &Case::model, DragModel::G1);
    QTest::newRow("air along the path, 30 degrees up")
        << with(with(base, &Case::airAlongPath, true), &Case::angleDeg, 30.0);
    QTest::newRow("air along the path, 45 degrees down, hot and high")
        << with(with(with(with(base, &Case::airAlongPath, true), &Case::angleDeg, -45.0), &Case::tempF, 95.0),
                &Case::pressure, 24.5);
    QTest::newRow("cant 8 degrees right") << with(base, &Case::cant, 8.0);
    QTest::newRow("cant 15 degrees left, tall sight, 10 degrees up")
        << with(with(with(base, &Case::cant, -15.0), &Case::sightHeight, 3.0), &Case::angleDeg, 10.0);
    QTest::newRow("wind zones: 10 mph, 20 mph from 400 yd, 5 mph head wind from 800 yd")
        << with(base, &Case::winds, std::vector<Zone>{{0, 10, 270}, {400, 20, 270}, {800, 5, 180}});
    QTest::newRow("wind zones from 300 yd, 20 degrees up, G1")
        << with(with(with(base, &Case::winds, std::vector<Zone>{{300, 15, 60}}), &Case::angleDeg, 20.0),
                &Case::model, DragModel::G1);
    Case all = with(with(onEarth(base, 50, 100), &Case::airAlongPath, true), &Case::cant, 3.0);
    all.winds = {{0, 10, 270}, {500, 15, 300}};
    all.angleDeg = 25;
    QTest::newRow("everything the reference flies at once") << all;
}

// Path and drift change as the reference's do, within 0.2 % and 0.003 in; the Earth's parts are
// its change too.
void TestFlightEffects::eachEffectAgainstTheReference()
{
    QFETCH(Case, shot);
    Case plain = shot;
    plain.earth = false;
    plain.airAlongPath = false;
    plain.cant = 0;
    plain.winds.clear();
    if (!shot.winds.empty() && shot.winds.front().fromYd == 0)
        plain.winds = {shot.winds.front()};

    const TrajectoryResult got = table(shot, effectsOf(shot));
    const TrajectoryResult before = table(plain, {});
    const std::vector<Row> expected = referenceFlight(shot, RowsYd);
    const std::vector<Row> expectedBefore = referenceFlight(plain, RowsYd);
    Case stillEarth = shot;
    stillEarth.earth = false;
    const std::vector<Row> withoutEarth = shot.earth ? referenceFlight(stillEarth, RowsYd) : expected;

    QCOMPARE(std::size_t(got.NumRows), RowsYd.size());
    QCOMPARE(got.TrajCoriolisDrift.empty(), !shot.earth);
    for (std::size_t i = 0; i < RowsYd.size(); ++i) {
        const std::size_t k = i + 1;
        const QByteArray where = QByteArray::number(RowsYd[i]) + " yd";
        auto near = [](double a, double b) { return std::abs(a - b) <= 0.002 * std::abs(b) + 0.003; };
        const double path = got.TrajPath[k] - before.TrajPath[k];
        const double drift = got.TrajDrift[k] - before.TrajDrift[k];
        const double refPath = expected[i].path - expectedBefore[i].path;
        const double refDrift = expected[i].drift - expectedBefore[i].drift;
        QVERIFY2(near(path, refPath), where + " path changed " + QByteArray::number(path) + " in, not " +
                                          QByteArray::number(refPath));
        QVERIFY2(near(drift, refDrift), where + " drift changed " + QByteArray::number(drift) + " in, not " +
                                            QByteArray::number(refDrift));
        if (shot.earth) {
            const double rise = expected[i].path - withoutEarth[i].path;
            const double side = expected[i].drift - withoutEarth[i].drift;
            QVERIFY2(near(got.TrajCoriolisRise[k], rise), where + " Coriolis rise " +
                                                              QByteArray::number(got.TrajCoriolisRise[k]) +
                                                              " in, not " + QByteArray::number(rise));
            QVERIFY2(near(got.TrajCoriolisDrift[k], side), where + " Coriolis drift " +
                                                               QByteArray::number(got.TrajCoriolisDrift[k]) +
                                                               " in, not " + QByteArray::number(side));
        }
    }
}

void TestFlightEffects::levelShotInTheAirAlongThePath_data()
{
    QTest::addColumn<DragModel>("model");
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("pressure");

    QTest::newRow("G7, standard air") << DragModel::G7 << 59.0 << 29.92;
    QTest::newRow("G7, hot and high") << DragModel::G7 << 100.0 << 23.0;
    QTest::newRow("G1, cold") << DragModel::G1 << -10.0 << 30.5;
}

// A level shot hardly climbs: in dry air the air along its path moves it by under 0.01 MOA at
// 1000 yards (humid air moves it by its speed of sound, which the muzzle's air leaves out).
void TestFlightEffects::levelShotInTheAirAlongThePath()
{
    QFETCH(DragModel, model);
    QFETCH(double, tempF);
    QFETCH(double, pressure);

    Case shot =
        with(with(with(crosswind308(), &Case::model, model), &Case::tempF, tempF), &Case::pressure, pressure);
    shot.zeroYd = 300;
    const TrajectoryResult muzzleAir = table(shot, {});
    FlightEffects along;
    along.airAlongPath = true;
    const TrajectoryResult got = table(shot, along);
    const double inchesPerMoa = 1000 * 36 * std::tan(Pi / 10800);
    QVERIFY2(std::abs(got.TrajPath.back() - muzzleAir.TrajPath.back()) < 0.01 * inchesPerMoa,
             qPrintable(QString::number(got.TrajPath.back() - muzzleAir.TrajPath.back())));
    QVERIFY(std::abs(got.TrajDrift.back() - muzzleAir.TrajDrift.back()) < 0.01 * inchesPerMoa);
}

// Two winds that share the range drift the bullet less than the stronger all the way and more
// than the weaker; up to the second zone the first zone's wind alone has blown (a row read
// between two steps is good to a few ten-thousandths of an inch).
void TestFlightEffects::zonesSplitTheRange()
{
    const Case calm = with(crosswind308(), &Case::winds, std::vector<Zone>{{0, 5, 90}});
    const Case strong = with(crosswind308(), &Case::winds, std::vector<Zone>{{0, 20, 90}});
    const Case split = with(crosswind308(), &Case::winds, std::vector<Zone>{{0, 5, 90}, {500, 20, 90}});
    const TrajectoryResult weak = table(calm, {}), full = table(strong, {});
    const TrajectoryResult got = table(split, effectsOf(split));
    for (int k = 1; k <= got.NumRows; ++k) {
        const QByteArray where = QByteArray::number(k * 100) + " yd";
        if (k <= 5) {
            QVERIFY2(std::abs(got.TrajDrift[k] - weak.TrajDrift[k]) < 0.002, where);
            QVERIFY2(std::abs(got.TrajPath[k] - weak.TrajPath[k]) < 0.002, where);
        } else {
            QVERIFY2(weak.TrajDrift[k] < got.TrajDrift[k] && got.TrajDrift[k] < full.TrajDrift[k], where);
        }
    }
}

void TestFlightEffects::cantTurnsTheBoreLine_data()
{
    QTest::addColumn<double>("cant");
    QTest::addColumn<double>("sightHeight");
    QTest::addColumn<double>("zeroYd");

    QTest::newRow("5 degrees right") << 5.0 << 1.5 << 100.0;
    QTest::newRow("5 degrees left") << -5.0 << 1.5 << 100.0;
    QTest::newRow("20 degrees right, tall sight, 300 yd zero") << 20.0 << 2.5 << 300.0;
    QTest::newRow("on its side") << 90.0 << 1.5 << 200.0;
}

// The upright table's bore line (its path less its drop) turned by the cant about the line of
// sight, by hand: cant c moves it B sin c to the right and B (1 - cos c) down. Beyond the zero's
// lift a right cant throws the shot right and low.
void TestFlightEffects::cantTurnsTheBoreLine()
{
    QFETCH(double, cant);
    QFETCH(double, sightHeight);
    QFETCH(double, zeroYd);

    Case shot = crosswind308();
    shot.sightHeight = sightHeight;
    shot.zeroYd = zeroYd;
    const TrajectoryResult upright = table(shot, {});
    FlightEffects tilted;
    tilted.cant = cant;
    const TrajectoryResult got = table(shot, tilted);
    const double c = cant * Pi / 180;
    for (int k = 0; k <= got.NumRows; ++k) {
        const double B = upright.TrajPath[k] - upright.TrajDrop[k];
        const double right = B * std::sin(c), down = B * (1 - std::cos(c));
        const QByteArray where = QByteArray::number(k * 100) + " yd";
        QVERIFY2(std::abs(got.TrajDrift[k] - upright.TrajDrift[k] - right) < 0.002 * std::abs(right) + 0.002,
                 where + " " + QByteArray::number(got.TrajDrift[k] - upright.TrajDrift[k]) + " right, not " +
                     QByteArray::number(right));
        QVERIFY2(std::abs(upright.TrajPath[k] - got.TrajPath[k] - down) < 0.002 * std::abs(down) + 0.002,
                 where + " " + QByteArray::number(upright.TrajPath[k] - got.TrajPath[k]) + " down, not " +
                     QByteArray::number(down));
        // The drop is still the fall from the bore line, now the turned one.
        QVERIFY2(std::abs(got.TrajDrop[k] - upright.TrajDrop[k]) <
                     0.002 * std::abs(upright.TrajDrop[k]) + 0.002,
                 where);
        if (k > 0 && cant > 0 && B > 0)
            QVERIFY(got.TrajDrift[k] > upright.TrajDrift[k] && got.TrajPath[k] < upright.TrajPath[k]);
    }
}

// 168 grain G7 .223 at 2650 ft/s, .308 by 1.215 in, 1:10 right, zeroed at 100 yd, 10 mph from
// 3 o'clock, latitude 45, to 1000 yd.
void TestFlightEffects::wholeFlightOf308()
{
    const Case shot = crosswind308();
    FlightEffects e;
    e.twist = 10;
    e.bulletDiameter = 0.308;
    e.bulletLength = 1.215;
    e.latitude = 45;
    e.airAlongPath = true;
    const TrajectoryResult north = table(shot, e);

    // Miller: 30 m / (t² d³ l (1 + l²)), twist and length in calibres, at 2650 ft/s in standard air.
    const double t = 10 / 0.308, l = 1.215 / 0.308;
    const double miller =
        30 * 168 / (t * t * std::pow(0.308, 3) * l * (1 + l * l)) * std::cbrt(2650.0 / 2800);
    QVERIFY(north.StabilityFactor);
    QVERIFY2(std::abs(*north.StabilityFactor - miller) < 1e-9,
             qPrintable(QString::number(*north.StabilityFactor)));
    QCOMPARE(QString::fromUtf8(stabilityWord(StabilityOf(*north.StabilityFactor)).data()), QString("stable"));
    // Litz: 0.01 Sg - 0.0024 L + 0.032 MOA per mph, up with a right twist and the wind from the right.
    QVERIFY(std::abs(*north.JumpMoa - (0.01 * miller - 0.0024 * l + 0.032) * 10) < 1e-9);

    FlightEffects east = e, west = e;
    east.azimuth = 90;
    west.azimuth = 270;
    const TrajectoryResult toEast = table(shot, east), toWest = table(shot, west);
    FlightEffects noSpin = e;
    noSpin.twist = 0;
    const TrajectoryResult spinless = table(shot, noSpin);
    for (int k = 1; k <= north.NumRows; ++k) {
        const QByteArray where = QByteArray::number(k * 100) + " yd";
        // Litz: 1.25 (Sg + 1.2) t^1.83 inches to the right, growing with the time of flight (a row
        // between two steps of the flight reads it off their cubic).
        const double litz = 1.25 * (miller + 1.2) * std::exp(1.83 * std::log(north.TrajTime[k]));
        QVERIFY2(std::abs(north.TrajSpinDrift[k] - litz) < 1e-4, where);
        QVERIFY2(north.TrajSpinDrift[k] > north.TrajSpinDrift[k - 1], where);
        QVERIFY2(std::abs(north.TrajDrift[k] - spinless.TrajDrift[k] - north.TrajSpinDrift[k]) < 1e-9, where);
        QVERIFY2(north.TrajCoriolisDrift[k] > north.TrajCoriolisDrift[k - 1] &&
                     north.TrajCoriolisDrift[k] > 0,
                 where);
        QVERIFY2(toEast.TrajPath[k] > north.TrajPath[k] && north.TrajPath[k] > toWest.TrajPath[k], where);
        QVERIFY2(toEast.TrajCoriolisRise[k] > 0 && toWest.TrajCoriolisRise[k] < 0, where);
    }
}

QTEST_APPLESS_MAIN(TestFlightEffects)
#include "tst_flighteffects.moc"
