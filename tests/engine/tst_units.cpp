// Unit conversions against published figures, both ways, and the texts a converted box shows.
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <QtTest>

#include <clocale>
#include <cmath>

using namespace engine;
using namespace engine::units;

// Checks the unit conversions, the text made from converted values and the parsing of unit names.
// Qt Test runs initTestCase first, then each remaining slot. A slot with a partner ending in _data
// runs once per row of that table, fetching its columns by name. The published figures and the
// round trips complement each other: a wrong factor used consistently in both directions would
// survive a round trip, and only the figures would show it.
class tst_units : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void conversions_data();
    void conversions();
    void roundTrip_data();
    void roundTrip();
    void roundedText_data();
    void roundedText();
    void exactTextReadsBack_data();
    void exactTextReadsBack();
    void unitsNames();
};

// The C library takes its locale from the environment, as in every Qt program: a converted box
// read "1000,9" under a comma-decimal locale, which the engine reads back as 1000.
void tst_units::initTestCase()
{
    // The empty name selects the environment's locale. It has to be set by hand because
    // QTEST_APPLESS_MAIN creates no application object that would do so.
    std::setlocale(LC_ALL, "");
}

using Convert = double (*)(double);
// Lets Qt Test store a function pointer in a table cell, so the conversion itself can be a column.
// It must stand at global scope, ahead of the tables that use it.
Q_DECLARE_METATYPE(Convert)

void tst_units::conversions_data()
{
    // Each tolerance follows the precision of its figure: very tight where the figure is exact,
    // about half of the last printed digit where it is rounded.
    QTest::addColumn<Convert>("convert");
    QTest::addColumn<double>("imperial");
    QTest::addColumn<double>("metric");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("2700 ft/s is 822.96 m/s") << Convert(&metresFromFeet) << 2700.0 << 822.96 << 1e-9;
    // 150 gr is about 9.71984 g, so it misses the rounded figure by about 0.00016, inside the
    // 0.0005 allowed.
    QTest::newRow("150 gr is 9.720 g") << Convert(&gramsFromGrains) << 150.0 << 9.720 << 5e-4;
    QTest::newRow("7000 gr are one pound, 453.59237 g")
        << Convert(&gramsFromGrains) << 7000.0 << 453.59237 << 1e-9;
    QTest::newRow("29.92 inHg is 1013.2 hPa") << Convert(&hectopascalsFromInHg) << 29.92 << 1013.2 << 0.05;
    QTest::newRow("standard 1013.25 hPa is 29.9213 inHg")
        << Convert(&hectopascalsFromInHg) << 29.9213 << 1013.25 << 0.005;
    QTest::newRow("59 °F is 15 °C") << Convert(&celsiusFromFahrenheit) << 59.0 << 15.0 << 1e-12;
    // The two scales meet here: (-40 - 32) * 5 / 9 = -40. With the 32 °F row, it checks the offset
    // as well as the factor.
    QTest::newRow("-40 °F is -40 °C") << Convert(&celsiusFromFahrenheit) << -40.0 << -40.0 << 1e-12;
    QTest::newRow("32 °F is 0 °C") << Convert(&celsiusFromFahrenheit) << 32.0 << 0.0 << 1e-12;
    QTest::newRow("100 yd is 91.44 m") << Convert(&metresFromYards) << 100.0 << 91.44 << 1e-9;
    QTest::newRow("2000 yd is 1828.8 m") << Convert(&metresFromYards) << 2000.0 << 1828.8 << 1e-9;
    QTest::newRow("1.5 in is 3.81 cm") << Convert(&centimetresFromInches) << 1.5 << 3.81 << 1e-12;
    QTest::newRow("1000 ft-lb is 1355.82 J") << Convert(&joulesFromFootPounds) << 1000.0 << 1355.82 << 0.005;
    QTest::newRow("10 mph is 4.4704 m/s") << Convert(&metresPerSecondFromMph) << 10.0 << 4.4704 << 1e-12;
    QTest::newRow("4400 ft/s is 1341.12 m/s") << Convert(&metresFromFeet) << 4400.0 << 1341.12 << 1e-9;
}

void tst_units::conversions()
{
    QFETCH(Convert, convert);
    QFETCH(double, imperial);
    QFETCH(double, metric);
    QFETCH(double, tolerance);
    // Seventeen significant digits identify a double, so a failure shows even a miss near 1e-12,
    // which the default six would hide.
    QVERIFY2(std::abs(convert(imperial) - metric) <= tolerance,
             qPrintable(QString::number(convert(imperial), 'g', 17)));
}

void tst_units::roundTrip_data()
{
    QTest::addColumn<Convert>("there");
    QTest::addColumn<Convert>("back");
    QTest::newRow("feet") << Convert(&metresFromFeet) << Convert(&feetFromMetres);
    QTest::newRow("yards") << Convert(&metresFromYards) << Convert(&yardsFromMetres);
    QTest::newRow("inches") << Convert(&centimetresFromInches) << Convert(&inchesFromCentimetres);
    QTest::newRow("grains") << Convert(&gramsFromGrains) << Convert(&grainsFromGrams);
    QTest::newRow("mph") << Convert(&metresPerSecondFromMph) << Convert(&mphFromMetresPerSecond);
    QTest::newRow("inHg") << Convert(&hectopascalsFromInHg) << Convert(&inHgFromHectopascals);
    QTest::newRow("°F") << Convert(&celsiusFromFahrenheit) << Convert(&fahrenheitFromCelsius);
    QTest::newRow("ft-lb") << Convert(&joulesFromFootPounds) << Convert(&footPoundsFromJoules);
}

void tst_units::roundTrip()
{
    QFETCH(Convert, there);
    QFETCH(Convert, back);
    // The same numbers go through every pair, whatever the unit. The bound is relative above 1 and
    // absolute below it: 2700 may be off by 2.7e-9, while 0 still gets 1e-12 instead of having to
    // match exactly.
    for (const double v : {-459.67, -1.0, 0.0, 0.523, 1.5, 29.555, 168.2, 2700.0, 1e6})
        QVERIFY2(std::abs(back(there(v)) - v) <= 1e-12 * std::max(1.0, std::abs(v)),
                 qPrintable(QString::number(v)));
}

void tst_units::roundedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("822.96 keeps its decimals") << 822.96 << 2 << "822.96";
    QTest::newRow("trailing zeros dropped") << 91.44 << 1 << "91.4";
    QTest::newRow("whole number has no point") << 274.32 << 0 << "274";
    // 2.5 is exact in binary and so a true tie; rounding half to even would give 2.
    QTest::newRow("half goes away from zero") << 2.5 << 0 << "3";
    QTest::newRow("negative half goes away from zero") << -2.5 << 0 << "-3";
    // One decimal rounds this to negative zero, whose sign must not reach the text.
    QTest::newRow("a small negative is 0, not -0") << -0.04 << 1 << "0";
    QTest::newRow("150 gr in grams") << gramsFromGrains(150) << 2 << "9.72";
    // The unrounded value is about 1000.847, so the result has both four whole digits and a
    // decimal separator, which must be a point in any locale.
    QTest::newRow("29.555 inHg in hPa") << hectopascalsFromInHg(29.555) << 1 << "1000.8";
    QTest::newRow("59 °F in °C") << celsiusFromFahrenheit(59) << 1 << "15";
}

void tst_units::roundedText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The qualifier is needed: inside this class the plain name finds the slot, which takes no
    // arguments and hides the engine's function.
    QCOMPARE(QString::fromStdString(units::roundedText(value, decimals)), text);
}

void tst_units::exactTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("100 m in yards") << yardsFromMetres(100);
    QTest::newRow("822.96 m/s in ft/s") << feetFromMetres(822.96);
    QTest::newRow("10.9 g in grains") << grainsFromGrams(10.9);
    // A magnitude this small needs many decimals or an exponent, and both readers must accept
    // whichever form is written.
    QTest::newRow("tiny") << 1.2345678901234567e-10;
    QTest::newRow("negative") << celsiusFromFahrenheit(-3.3);
}

void tst_units::exactTextReadsBack()
{
    QFETCH(double, value);
    // The engine's own reading of the text must give back the very double.
    QCOMPARE(leadingNumber(exactText(value)), value);
    // A rejected text becomes -1, which no row uses as its value, so a refusal fails the
    // comparison. A new row of -1 would hide one.
    QCOMPARE(strictNumber(exactText(value)).value_or(-1), value);
}

void tst_units::unitsNames()
{
    // Starts at the opposite of the first name parsed, so a parser that returned true without
    // writing its result would be caught.
    Units u = Units::Imperial;
    QVERIFY(parseUnits("metric", u));
    QCOMPARE(u, Units::Metric);
    QVERIFY(parseUnits(unitsName(Units::Imperial), u));
    QCOMPARE(u, Units::Imperial);
    // Names must match whole and in lower case: empty, capitalised, unknown and space-padded texts
    // are all refused.
    for (const char* wrong : {"", "Metric", "si", "metric "})
        QVERIFY2(!parseUnits(wrong, u), wrong);
}

QTEST_APPLESS_MAIN(tst_units)
#include "tst_units.moc"
