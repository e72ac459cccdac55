// The spin, Earth, cant and air-along-the-path rules against references written here, each in
// another form than the engine's: Miller's rule in inches instead of calibres, Litz's powers as
// exponentials, the turning Earth as a straight inertial flight seen from the rotating ground,
// the tilted rifle as a rotated bore line, and the air as the standard atmosphere's table and a
// column of air integrated from the hydrostatic law.
#include "engine/flight/effects.h"
#include "engine/flight/standardair.h"

#include <QtTest>

#include <array>
#include <cmath>

Q_DECLARE_METATYPE(engine::TwistDirection)

namespace {

using engine::TwistDirection;
using Vec = std::array<double, 3>;

constexpr double Pi = 3.14159265358979323846;
constexpr double FpsPerMph = 22.0 / 15;
constexpr double RadiansPerMoa = Pi / 10800;

Vec add(const Vec& a, const Vec& b, double k = 1)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}
Vec scaled(const Vec& a, double k)
{
    return {k * a[0], k * a[1], k * a[2]};
}
double dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// v turned by `angle` about the unit vector k (Rodrigues).
Vec rotated(const Vec& v, const Vec& k, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return add(add(scaled(v, c), cross(k, v), s), k, dot(k, v) * (1 - c));
}

// Miller's rule with the twist and length in inches: 30 m / (t² d³ l (1 + l²)) with t = T/d and
// l = L/d is 30 m d² / (T² L (d² + L²)).
double millerInInches(double m, double d, double L, double T, double V, double tempF, double P)
{
    const double base = 30 * m * d * d / (T * T * L * (d * d + L * L));
    return base * std::pow(V / 2800, 1.0 / 3) * ((tempF + 460) / 519) * (29.92 / P);
}

// Water's saturation pressure (inHg) over water at tempF (Arden Buck's formula, in hPa).
double vapourPressure(double tempF, double humidity)
{
    const double C = (tempF - 32) / 1.8;
    return humidity / 100 * 6.1121 * std::exp((18.678 - C / 234.5) * (C / (257.14 + C))) / 33.8639;
}

// The speed of sound (ft/s) of a mixture of ideal gases, from the gases' molar masses and heat
// capacities: sqrt(gamma R T / M), in SI.
double mixtureSound(double tempF, double pressure, double humidity)
{
    const double x = vapourPressure(tempF, humidity) / pressure;
    const double R = 8.31432, K = (tempF + 459.67) / 1.8;
    const double M = (1 - x) * 0.0289644 + x * 0.01801528;
    const double cp = (1 - x) * 3.5 * R + x * 4 * R;
    return std::sqrt(cp / (cp - R) * R * K / M) / 0.3048;
}

} // namespace

class TestEffects : public QObject {
    Q_OBJECT
private slots:
    void stability_data();
    void stability();
    void stabilityWords_data();
    void stabilityWords();
    void spinDrift_data();
    void spinDrift();
    void aerodynamicJump_data();
    void aerodynamicJump();
    void coriolis_data();
    void coriolis();
    void cant_data();
    void cant();
    void standardAtmosphere_data();
    void standardAtmosphere();
    void airAlongThePath_data();
    void airAlongThePath();
    void humidSpeedOfSound_data();
    void humidSpeedOfSound();
};

void TestEffects::stability_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("twist");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("pressure");

    QTest::newRow(".308 168 gr 1.215 in, 1:10 at 2650 ft/s, standard air")
        << 168.0 << 0.308 << 1.215 << 10.0 << 2650.0 << 59.0 << 29.92;
    QTest::newRow("Miller's own conditions: 2800 ft/s, 59 F, 29.92 inHg")
        << 175.0 << 0.308 << 1.240 << 10.0 << 2800.0 << 59.0 << 29.92;
    QTest::newRow(".224 77 gr 1.0 in, 1:8, hot and high")
        << 77.0 << 0.224 << 1.0 << 8.0 << 2750.0 << 95.0 << 24.5;
    QTest::newRow(".224 77 gr in a 1:12, cold sea level: tumbles")
        << 77.0 << 0.224 << 1.0 << 12.0 << 2750.0 << 10.0 << 30.4;
    QTest::newRow(".338 300 gr 1.70 in, 1:9.4, slow")
        << 300.0 << 0.338 << 1.70 << 9.4 << 2000.0 << 59.0 << 29.92;
}

void TestEffects::stability()
{
    QFETCH(double, weight);
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(double, twist);
    QFETCH(double, velocity);
    QFETCH(double, tempF);
    QFETCH(double, pressure);

    const engine::SpinningBullet bullet{weight, diameter, length, twist, TwistDirection::Right};
    const double sg = engine::MillerStability(bullet, velocity, tempF, pressure);
    const double expected = millerInInches(weight, diameter, length, twist, velocity, tempF, pressure);
    QVERIFY2(std::abs(sg / expected - 1) < 1e-12, qPrintable(QString::number(sg)));
    // The twist's direction turns the spin, not its stability.
    const engine::SpinningBullet left{weight, diameter, length, twist, TwistDirection::Left};
    QCOMPARE(engine::MillerStability(left, velocity, tempF, pressure), sg);
}

void TestEffects::stabilityWords_data()
{
    QTest::addColumn<double>("sg");
    QTest::addColumn<QString>("word");

    QTest::newRow("0.5") << 0.5 << "unstable: the bullet will tumble";
    QTest::newRow("just below 1.0") << 0.9999 << "unstable: the bullet will tumble";
    QTest::newRow("1.0 is marginal") << 1.0 << "marginal";
    QTest::newRow("1.4 is still marginal") << 1.4 << "marginal";
    QTest::newRow("just above 1.4") << 1.4001 << "stable";
    QTest::newRow("2.5") << 2.5 << "stable";
}

void TestEffects::stabilityWords()
{
    QFETCH(double, sg);
    QFETCH(QString, word);
    const std::string_view got = engine::stabilityWord(engine::StabilityOf(sg));
    QCOMPARE(QString::fromUtf8(got.data(), qsizetype(got.size())), word);
}

void TestEffects::spinDrift_data()
{
    QTest::addColumn<double>("sg");
    QTest::addColumn<double>("time");
    QTest::addColumn<TwistDirection>("direction");
    QTest::addColumn<double>("angleDeg");
    QTest::addColumn<double>("side"); // +1 right, -1 left

    QTest::newRow("right twist, 1.6 s") << 2.46 << 1.6 << TwistDirection::Right << 0.0 << 1.0;
    QTest::newRow("left twist drifts left") << 2.46 << 1.6 << TwistDirection::Left << 0.0 << -1.0;
    QTest::newRow("30 degrees up") << 1.8 << 1.2 << TwistDirection::Right << 30.0 << 1.0;
    QTest::newRow("45 degrees down, left twist") << 1.8 << 2.5 << TwistDirection::Left << -45.0 << -1.0;
    QTest::newRow("marginal bullet, short flight") << 1.1 << 0.3 << TwistDirection::Right << 0.0 << 1.0;
}

void TestEffects::spinDrift()
{
    QFETCH(double, sg);
    QFETCH(double, time);
    QFETCH(TwistDirection, direction);
    QFETCH(double, angleDeg);
    QFETCH(double, side);

    const double angle = angleDeg * Pi / 180;
    const double drift = engine::SpinDrift(sg, time, direction, angle);
    // Litz's 1.25 (Sg + 1.2) t^1.83 inches, the power written as an exponential.
    const double inches = side * 1.25 * (sg + 1.2) * std::exp(1.83 * std::log(time)) * std::cos(angle);
    QVERIFY2(std::abs(drift * 12 - inches) < 1e-12 * std::abs(inches),
             qPrintable(QString::number(drift * 12)));
    QVERIFY(drift * side > 0);
    // It grows with the time of flight.
    QVERIFY(std::abs(engine::SpinDrift(sg, time * 1.1, direction, angle)) > std::abs(drift));
    QCOMPARE(engine::SpinDrift(sg, 0, direction, angle), 0.0);
}

void TestEffects::aerodynamicJump_data()
{
    QTest::addColumn<double>("sg");
    QTest::addColumn<double>("calibres");
    QTest::addColumn<TwistDirection>("direction");
    QTest::addColumn<double>("mph");
    QTest::addColumn<double>("angleDeg"); // 0 from behind, 90 from the left
    QTest::addColumn<double>("fromRightMph");

    const double l308 = 1.215 / 0.308;
    QTest::newRow("right twist, 10 mph from 3 o'clock: up")
        << 2.46 << l308 << TwistDirection::Right << 10.0 << 270.0 << 10.0;
    QTest::newRow("right twist, 10 mph from 9 o'clock: down")
        << 2.46 << l308 << TwistDirection::Right << 10.0 << 90.0 << -10.0;
    QTest::newRow("left twist, wind from the right: down")
        << 2.46 << l308 << TwistDirection::Left << 10.0 << -90.0 << 10.0;
    QTest::newRow("left twist, wind from the left: up")
        << 1.5 << 4.5 << TwistDirection::Left << 15.0 << 90.0 << -15.0;
    QTest::newRow("from 4:30, half a crosswind and more")
        << 1.8 << 4.0 << TwistDirection::Right << 20.0 << 225.0 << 20 * std::sqrt(0.5);
    QTest::newRow("head wind: no jump") << 2.0 << 4.0 << TwistDirection::Right << 10.0 << 180.0 << 0.0;
}

void TestEffects::aerodynamicJump()
{
    QFETCH(double, sg);
    QFETCH(double, calibres);
    QFETCH(TwistDirection, direction);
    QFETCH(double, mph);
    QFETCH(double, angleDeg);
    QFETCH(double, fromRightMph);

    const engine::Jump jump =
        engine::AerodynamicJump(sg, calibres, direction, mph * FpsPerMph, angleDeg * Pi / 180);
    // Litz: MOA per mph of crosswind, up for a right twist and a wind from the right.
    const double perMph = 0.01 * sg - 0.0024 * calibres + 0.032;
    const double twist = direction == TwistDirection::Right ? 1 : -1;
    const double moa = twist * perMph * fromRightMph;
    QVERIFY2(std::abs(jump.moa - moa) < 1e-12, qPrintable(QString::number(jump.moa)));
    QVERIFY(std::abs(jump.radians - moa * RadiansPerMoa) < 1e-15);
}

// A flat Earth turning about the shooter, its axis at the latitude in the east-north-up frame:
// the bullet flies under gravity, which turns with the ground, in the still inertial frame; the
// ground's view of it is that path turned back. The engine's Coriolis acceleration, with the
// centrifugal one written here, must fly the same path in the turning frame.
void TestEffects::coriolis_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("lineOfSightDeg");

    QTest::newRow("45 N, fired north") << 45.0 << 0.0 << 0.0;
    QTest::newRow("45 N, fired east") << 45.0 << 90.0 << 0.0;
    QTest::newRow("45 N, fired west") << 45.0 << 270.0 << 0.0;
    QTest::newRow("45 S, fired north") << -45.0 << 0.0 << 0.0;
    QTest::newRow("equator, fired east") << 0.0 << 90.0 << 0.0;
    QTest::newRow("north pole, fired south") << 90.0 << 180.0 << 0.0;
    QTest::newRow("60 N, fired north-east, 30 degrees up") << 60.0 << 45.0 << 30.0;
    QTest::newRow("30 S, fired south-west, 20 degrees down") << -30.0 << 225.0 << -20.0;
}

void TestEffects::coriolis()
{
    QFETCH(double, latitude);
    QFETCH(double, azimuth);
    QFETCH(double, lineOfSightDeg);

    const double lat = latitude * Pi / 180, az = azimuth * Pi / 180, los = lineOfSightDeg * Pi / 180;
    const double omega = 7.292115e-5;
    const Vec axis = {0, std::cos(lat), std::sin(lat)}; // east, north, up
    const Vec spin = scaled(axis, omega);
    const Vec level = {std::sin(az), std::cos(az), 0};
    const Vec up = {0, 0, 1};
    const Vec along = add(scaled(level, std::cos(los)), up, std::sin(los));
    const Vec normal = add(scaled(level, -std::sin(los)), up, std::cos(los));
    const Vec right = {std::cos(az), -std::sin(az), 0};
    const Vec gravity = {0, 0, -32.174};
    const Vec v0 = scaled(along, 2700);

    const Vec earth = engine::EarthSpin(latitude, azimuth, los);
    auto coriolis = [&](const Vec& v) {
        const Vec a = engine::CoriolisAcceleration(earth, {dot(v, along), dot(v, normal), dot(v, right)});
        return add(add(scaled(along, a[0]), normal, a[1]), right, a[2]);
    };
    struct S {
        Vec r, v;
    };
    // RK4 of r'' = accel(t, r, v) from the origin at v0, to T seconds.
    const double T = 1.5, dt = 1e-3;
    auto fly = [&](auto&& accel) {
        auto d = [&](double t, const S& x) { return S{x.v, accel(t, x.r, x.v)}; };
        auto plus = [](const S& x, const S& k, double h) { return S{add(x.r, k.r, h), add(x.v, k.v, h)}; };
        S s{{0, 0, 0}, v0};
        for (double t = 0; t < T - 1e-12; t += dt) {
            const S k1 = d(t, s), k2 = d(t + dt / 2, plus(s, k1, dt / 2)),
                    k3 = d(t + dt / 2, plus(s, k2, dt / 2)), k4 = d(t + dt, plus(s, k3, dt));
            for (std::size_t i = 0; i < 3; ++i) {
                s.r[i] += dt / 6 * (k1.r[i] + 2 * k2.r[i] + 2 * k3.r[i] + k4.r[i]);
                s.v[i] += dt / 6 * (k1.v[i] + 2 * k2.v[i] + 2 * k3.v[i] + k4.v[i]);
            }
        }
        return s.r;
    };
    const Vec turning = fly([&](double, const Vec& r, const Vec& v) {
        return add(add(gravity, coriolis(v)), cross(spin, cross(spin, r)), -1);
    });
    // Standing on the axis, the shooter gives the bullet no speed of the ground's.
    const Vec inertial =
        fly([&](double t, const Vec&, const Vec&) { return rotated(gravity, axis, omega * t); });
    const Vec seen = rotated(inertial, axis, -omega * T);
    const Vec still = fly([&](double, const Vec&, const Vec&) { return gravity; });

    const Vec moved = add(turning, still, -1);
    const Vec expected = add(seen, still, -1);
    for (std::size_t i = 0; i < 3; ++i)
        QVERIFY2(std::abs(moved[i] - expected[i]) < 1e-7,
                 qPrintable(QStringLiteral("part %1: %2 ft, not %3").arg(i).arg(moved[i]).arg(expected[i])));
    // The flat-fire figures: Ω X t sin(latitude) to the right, and for a level shot Ω X t
    // cos(latitude) sin(azimuth) up (McCoy, "Modern Exterior Ballistics", for a drag-free flight).
    const double X = 2700 * T;
    const double scale = omega * X * T;
    if (lineOfSightDeg == 0) {
        QVERIFY(std::abs(dot(moved, right) - scale * std::sin(lat)) < 0.02 * scale);
        QVERIFY(std::abs(dot(moved, up) - scale * std::cos(lat) * std::sin(az)) < 0.02 * scale);
    }
}

void TestEffects::cant_data()
{
    QTest::addColumn<double>("sightHeight");
    QTest::addColumn<double>("boreMoa");
    QTest::addColumn<double>("cant");
    QTest::addColumn<double>("rangeYd");

    QTest::newRow("no cant") << 1.5 << 6.5 << 0.0 << 1000.0;
    QTest::newRow("5 degrees right at 1000 yd") << 1.5 << 6.5 << 5.0 << 1000.0;
    QTest::newRow("5 degrees left at 1000 yd") << 1.5 << 6.5 << -5.0 << 1000.0;
    QTest::newRow("2 degrees right at 300 yd, tall sight") << 2.5 << 5.0 << 2.0 << 300.0;
    QTest::newRow("on its side") << 1.5 << 6.5 << 90.0 << 500.0;
    QTest::newRow("at the muzzle") << 1.5 << 6.5 << 10.0 << 0.0;
}

void TestEffects::cant()
{
    QFETCH(double, sightHeight);
    QFETCH(double, boreMoa);
    QFETCH(double, cant);
    QFETCH(double, rangeYd);

    const double alpha = boreMoa * RadiansPerMoa, R = rangeYd * 3, c = cant * Pi / 180;
    // The bore's line in (along, up, right), turned with the rifle about the line of sight (a
    // turn from up towards the right), met with the plane at the range.
    const Vec axis = {1, 0, 0};
    auto at = [&](double turn) {
        const Vec origin = rotated({0, -sightHeight / 12, 0}, axis, turn);
        const Vec bore = rotated({std::cos(alpha), std::sin(alpha), 0}, axis, turn);
        return add(origin, bore, R / bore[0]);
    };
    const Vec shift = add(at(c), at(0), -1);
    const engine::CantShift got = engine::CantChange(sightHeight, alpha, cant, R);
    QVERIFY2(std::abs(got.right - shift[2]) < 1e-12 && std::abs(got.up - shift[1]) < 1e-12,
             qPrintable(QStringLiteral("%1 right %2 up, not %3 and %4")
                            .arg(got.right * 12)
                            .arg(got.up * 12)
                            .arg(shift[2] * 12)
                            .arg(shift[1] * 12)));
    // Beyond the bore's crossing a right cant throws the shot right and down.
    if (cant > 0 && R * std::tan(alpha) > sightHeight / 12)
        QVERIFY(got.right > 0 && got.up < 0);
}

// The ICAO standard atmosphere's table (ICAO Doc 7488), at round thousands of feet.
void TestEffects::standardAtmosphere_data()
{
    QTest::addColumn<double>("feet");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("hectopascals");
    QTest::addColumn<double>("density"); // sigma

    QTest::newRow("sea level") << 0.0 << 15.0 << 1013.25 << 1.0;
    QTest::newRow("1000 ft") << 1000.0 << 13.02 << 977.17 << 0.9711;
    QTest::newRow("5000 ft") << 5000.0 << 5.09 << 843.07 << 0.8617;
    QTest::newRow("10000 ft") << 10000.0 << -4.81 << 696.82 << 0.7385;
    QTest::newRow("20000 ft") << 20000.0 << -24.62 << 465.63 << 0.5328;
    QTest::newRow("30000 ft") << 30000.0 << -44.44 << 300.90 << 0.3741;
}

void TestEffects::standardAtmosphere()
{
    QFETCH(double, feet);
    QFETCH(double, celsius);
    QFETCH(double, hectopascals);
    QFETCH(double, density);

    const engine::StandardAir air = engine::StandardAtElevation(feet);
    // The table's hundredths of a degree and of a hectopascal; 29.92 inHg is 1013.21 hPa.
    QVERIFY2(std::abs(air.tempF - (celsius * 1.8 + 32)) < 0.02, qPrintable(QString::number(air.tempF)));
    QVERIFY2(std::abs(air.pressureInHg * 33.8639 - hectopascals * 29.92 / 29.9213) < 0.02,
             qPrintable(QString::number(air.pressureInHg)));
    // From the muzzle at sea level in the standard air, the path meets the table's air.
    const engine::Air along = engine::AirAtHeight(59, 29.92, 0, feet);
    QVERIFY2(std::abs(along.densityRatio - density) < 0.0001,
             qPrintable(QString::number(along.densityRatio)));
    // The table's speed of sound is sqrt(gamma R T / M) of dry air at its temperature.
    const double sound = std::sqrt(1.4 * 8.31432 * (celsius + 273.15) / 0.0289644) / 0.3048;
    QVERIFY2(std::abs(along.speedOfSound - sound) < 0.05, qPrintable(QString::number(along.speedOfSound)));
}

void TestEffects::airAlongThePath_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("humidity");

    QTest::newRow("standard air") << 59.0 << 29.92 << 0.0;
    QTest::newRow("hot, high and dry") << 95.0 << 24.1 << 0.0;
    QTest::newRow("cold, low and humid") << 10.0 << 30.6 << 80.0;
    QTest::newRow("warm and saturated") << 86.0 << 29.5 << 100.0;
}

// A level shot meets the muzzle's air to the bit; up and down the path the air follows a column
// integrated here from dp/dz = -p g M / (R T), T falling 6.5 K per km.
void TestEffects::airAlongThePath()
{
    QFETCH(double, tempF);
    QFETCH(double, pressure);
    QFETCH(double, humidity);

    const engine::Air muzzle = engine::AirAtHeight(tempF, pressure, humidity, 0);
    const engine::Air site = engine::SiteAir(tempF, pressure, humidity);
    QCOMPARE(muzzle.densityRatio, site.densityRatio);
    if (humidity == 0)
        QCOMPARE(muzzle.speedOfSound, site.speedOfSound);

    const double T0 = (tempF + 459.67) / 1.8;
    for (double feet : {-3000.0, 500.0, 3000.0, 9000.0}) {
        const double H = feet * 0.3048;
        auto dp = [&](double z, double p) {
            return -p * 9.80665 * 0.0289644 / (8.31432 * (T0 - 0.0065 * z));
        };
        double p = 1, z = 0;
        const int n = 2000;
        const double h = H / n;
        for (int i = 0; i < n; ++i, z += h) {
            const double k1 = dp(z, p), k2 = dp(z + h / 2, p + h / 2 * k1),
                         k3 = dp(z + h / 2, p + h / 2 * k2), k4 = dp(z + h, p + h * k3);
            p += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        const double T = T0 - 0.0065 * H;
        const double tempThere = T * 1.8 - 459.67, pressureThere = pressure * p;
        const engine::Air there = engine::AirAtHeight(tempF, pressure, humidity, feet);
        const QByteArray where = QByteArray::number(feet) + " ft";
        QVERIFY2(std::abs(there.speedOfSound / mixtureSound(tempThere, pressureThere, humidity) - 1) < 2e-5,
                 where + " sound");
        // Humid air is the dry air's pressure plus the vapour's at 0.622 of its molar mass.
        const double moles = (pressureThere - 0.378 * vapourPressure(tempThere, humidity)) / T;
        const double moles0 = (pressure - 0.378 * vapourPressure(tempF, humidity)) / T0;
        QVERIFY2(std::abs(there.densityRatio / muzzle.densityRatio / (moles / moles0) - 1) < 1e-8,
                 where + " density " +
                     QByteArray::number(there.densityRatio / muzzle.densityRatio / (moles / moles0) - 1));
    }
}

void TestEffects::humidSpeedOfSound_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("humidity");

    QTest::newRow("dry") << 59.0 << 29.92 << 0.0;
    QTest::newRow("68 F saturated") << 68.0 << 29.92 << 100.0;
    QTest::newRow("95 F, 60 %, high") << 95.0 << 25.0 << 60.0;
    QTest::newRow("14 F, 50 %") << 14.0 << 30.2 << 50.0;
}

void TestEffects::humidSpeedOfSound()
{
    QFETCH(double, tempF);
    QFETCH(double, pressure);
    QFETCH(double, humidity);

    const double got = engine::HumidSpeedOfSound(tempF, pressure, humidity);
    const double expected = mixtureSound(tempF, pressure, humidity);
    QVERIFY2(std::abs(got / expected - 1) < 2e-5, qPrintable(QString::number(got)));
    // Vapour is lighter than air: a humid day carries sound faster, under a percent on earth.
    const double rise = got / engine::SpeedOfSound(tempF) - 1;
    QVERIFY(humidity == 0 ? rise == 0 : rise > 0 && rise < 0.01);
}

QTEST_APPLESS_MAIN(TestEffects)
#include "tst_effects.moc"
