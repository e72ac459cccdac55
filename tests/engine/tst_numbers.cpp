// Reading rules, rounding, 16-bit arithmetic and the text forms of numbers.
#include "engine/read/numbers.h"
#include "formatreference.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

using namespace engine;

namespace {

NumberFormat formatNamed(const QString& name)
{
    if (name == QLatin1String("de"))
        return {",", "."};
    if (name == QLatin1String("fr"))
        return {",", "\u202F"};
    if (name == QLatin1String("ru"))
        return {",", "\u00A0"};
    if (name == QLatin1String("ar"))
        return {"\u066B", "\u066C"};
    if (name == QLatin1String("none"))
        return {".", ""};
    return {};
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void leading_data();
    void leading();
    void strict_data();
    void strict();
    void leadingWhole_data();
    void leadingWhole();
    void textInFormat_data();
    void textInFormat();
    void formatRule_data();
    void formatRule();
    void rounding_data();
    void rounding();
    void arithmetic16();
    void general_data();
    void general();
    void format_data();
    void format();
    void formatMatchesTheFullConversion_data();
    void formatMatchesTheFullConversion();
};

void TestNumbers::leading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("number then a unit") << "2900 fps" << 2900.0;
    QTest::newRow("decimal then a unit") << "29.9 in" << 29.9;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("grouping stops the number") << "1,000" << 1.0;
    QTest::newRow("minus zero is zero") << "-0" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, sign") << "25E-1" << 2.5;
    QTest::newRow("exponent without digits is not one") << "5 eggs" << 5.0;
    QTest::newRow("exponent sign without digits") << "7e+" << 7.0;
    QTest::newRow("leading blanks") << "  \t12" << 12.0;
    QTest::newRow("blanks inside are skipped") << "1 2.5" << 12.5;
    QTest::newRow("blank after the sign") << "- 5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("second point ends it") << "3.4.5" << 3.4;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("comma is never the decimal point") << "2,5" << 2.0;
    QTest::newRow("hex prefix is not a number") << "&H10" << 0.0;
    QTest::newRow("overflow saturates") << "1e999" << DBL_MAX;
    QTest::newRow("negative overflow saturates") << "-1e999" << -DBL_MAX;
    QTest::newRow("many digits overflow") << QString(400, QChar('9')) << DBL_MAX;
    QTest::newRow("underflow is zero") << "1e-999" << 0.0;
    QTest::newRow("zero with huge exponent") << "0e999" << 0.0;
    QTest::newRow("small fraction, huge negative exponent") << "0.001e-400" << 0.0;
}

void TestNumbers::leading()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = leadingNumber(text.toStdString());
    QCOMPARE(value, expected);
    QVERIFY(!std::signbit(value) || expected < 0);
}

void TestNumbers::strict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format_");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::newRow("decimal") << "1.5"
                             << "C" << true << 1.5;
    QTest::newRow("blanks around") << "  1.5 "
                                   << "C" << true << 1.5;
    QTest::newRow("grouping") << "1,000"
                              << "C" << true << 1000.0;
    QTest::newRow("grouping in long number") << "1,234,567.25"
                                             << "C" << true << 1234567.25;
    QTest::newRow("exponent and sign") << "-2e3"
                                       << "C" << true << -2000.0;
    QTest::newRow("plus sign") << "+3"
                               << "C" << true << 3.0;
    QTest::newRow("point first") << ".5"
                                 << "C" << true << 0.5;
    QTest::newRow("point last") << "5."
                                << "C" << true << 5.0;
    QTest::newRow("unit after the number") << "1.5 in"
                                           << "C" << false << 0.0;
    QTest::newRow("empty") << ""
                           << "C" << false << 0.0;
    QTest::newRow("blanks only") << "   "
                                 << "C" << false << 0.0;
    QTest::newRow("letters") << "abc"
                             << "C" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e"
                                             << "C" << false << 0.0;
    QTest::newRow("double grouping") << "1,,000"
                                     << "C" << false << 0.0;
    QTest::newRow("grouping first") << ",5"
                                    << "C" << false << 0.0;
    QTest::newRow("grouping last") << "5,"
                                   << "C" << false << 0.0;
    QTest::newRow("two points") << "1.2.3"
                                << "C" << false << 0.0;
    QTest::newRow("blank inside") << "1 5"
                                  << "C" << false << 0.0;
    QTest::newRow("lone sign") << "-"
                               << "C" << false << 0.0;
    QTest::newRow("too large for a double") << "1e999"
                                            << "C" << false << 0.0;
    QTest::newRow("underflow reads as zero") << "1e-999"
                                             << "C" << true << 0.0;
    QTest::newRow("minus zero is zero") << "-0"
                                        << "C" << true << 0.0;
    QTest::newRow("comma decimal") << "1,5"
                                   << "de" << true << 1.5;
    QTest::newRow("point groups in a comma locale") << "1.000,5"
                                                    << "de" << true << 1000.5;
    // "1.5" in de_DE and "1,5" in C read as 15: a group mark stood anywhere between digits.
    QTest::newRow("point decimal in a comma locale is no number") << "1.5"
                                                                  << "de" << false << 0.0;
    QTest::newRow("comma decimal in a point locale is no number") << "1,5"
                                                                  << "C" << false << 0.0;
    QTest::newRow("group of two digits") << "12,34"
                                         << "C" << false << 0.0;
    QTest::newRow("group of four digits") << "1,2345"
                                          << "C" << false << 0.0;
    QTest::newRow("first group of four digits") << "1234,567"
                                                << "C" << false << 0.0;
    QTest::newRow("groups then a short one") << "1,234,56"
                                             << "C" << false << 0.0;
    QTest::newRow("group after the decimal mark") << "1.234,567"
                                                  << "C" << false << 0.0;
    QTest::newRow("negative, grouped") << "-12,345,678"
                                       << "C" << true << -12345678.0;
    QTest::newRow("grouped with exponent") << "1,000e3"
                                           << "C" << true << 1000000.0;
    QTest::newRow("no grouping at all") << "1,000"
                                        << "none" << false << 0.0;
    QTest::newRow("no grouping, digits alone") << "1000.5"
                                               << "none" << true << 1000.5;
    QTest::newRow("narrow no-break blank groups in fr_FR") << "1\u202F234,5"
                                                           << "fr" << true << 1234.5;
    QTest::newRow("a typed blank stands in for it") << "1 234 567,5"
                                                    << "fr" << true << 1234567.5;
    QTest::newRow("no-break blank groups in ru_RU") << "1\u00A0234,5"
                                                    << "ru" << true << 1234.5;
    QTest::newRow("another blank stands in for it") << "1\u202F234"
                                                    << "ru" << true << 1234.0;
    QTest::newRow("blank group of one digit") << "1 5"
                                              << "fr" << false << 0.0;
    QTest::newRow("point in fr_FR") << "1.5"
                                    << "fr" << false << 0.0;
    QTest::newRow("a blank groups nothing in C") << "1 234"
                                                 << "C" << false << 0.0;
    QTest::newRow("Arabic decimal mark") << "2\u066B5"
                                         << "ar" << true << 2.5;
}

void TestNumbers::strict()
{
    QFETCH(QString, text);
    QFETCH(QString, format_);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const NumberFormat format = formatNamed(format_);
    const std::optional<double> value = strictNumber(text.toStdString(), format);
    QCOMPARE(value.has_value(), ok);
    if (ok) {
        QCOMPARE(*value, expected);
        QVERIFY(!std::signbit(*value) || expected < 0);
    }
}

void TestNumbers::leadingWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format_");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a plain number") << "2700"
                                    << "C" << 2700.0 << true;
    QTest::newRow("blanks around") << " 12 "
                                   << "C" << 12.0 << true;
    QTest::newRow("point first, point last, plus") << "+.5"
                                                   << "C" << 0.5 << true;
    QTest::newRow("point last") << "5."
                                << "C" << 5.0 << true;
    QTest::newRow("exponent") << "1e3"
                              << "C" << 1000.0 << true;
    QTest::newRow("unit after it") << "2700 fps"
                                   << "C" << 2700.0 << false;
    QTest::newRow("letters") << "abc"
                             << "C" << 0.0 << false;
    QTest::newRow("empty") << ""
                           << "C" << 0.0 << false;
    QTest::newRow("comma decimal read up to the comma") << "29,92"
                                                        << "C" << 29.0 << false;
    // "29,92" read as 29 inches of mercury in de_DE, the point being the only decimal mark.
    QTest::newRow("comma decimal in de_DE is read whole") << "29,92"
                                                          << "de" << 29.92 << true;
    QTest::newRow("point in de_DE is read up to it") << "29.92"
                                                     << "de" << 29.0 << false;
    QTest::newRow("unit after a comma decimal in de_DE") << "2700,5 fps"
                                                         << "de" << 2700.5 << false;
    QTest::newRow("grouping in de_DE read as its first group") << "1.234,5"
                                                               << "de" << 1.0 << false;
    QTest::newRow("comma decimal in fr_FR") << "-0,5"
                                            << "fr" << -0.5 << true;
    QTest::newRow("Arabic decimal mark, two bytes") << "2\u066B5"
                                                    << "ar" << 2.5 << true;
    QTest::newRow("grouping read as its first group") << "1,000"
                                                      << "C" << 1.0 << false;
    QTest::newRow("blank inside, skipped") << "2 700"
                                           << "C" << 2700.0 << false;
    QTest::newRow("blank inside is the group mark in fr_FR") << "2 700"
                                                             << "fr" << 2700.0 << true;
    QTest::newRow("blank after the sign") << "- 5"
                                          << "C" << -5.0 << false;
    QTest::newRow("exponent without digits left over") << "7e+"
                                                       << "C" << 7.0 << false;
    QTest::newRow("blank before the exponent") << "5 e3"
                                               << "C" << 5000.0 << false;
    QTest::newRow("beyond the doubles") << "1e999"
                                        << "C" << DBL_MAX << false;
    QTest::newRow("second point left over") << "3.4.5"
                                            << "C" << 3.4 << false;
}

// The value is the leading number's, bit for bit; whole says whether the text is just that.
void TestNumbers::leadingWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, format_);
    QFETCH(double, value);
    QFETCH(bool, whole);
    const LeadingReading reading = readLeading(text.toStdString(), formatNamed(format_));
    QCOMPARE(reading.value, value);
    QCOMPARE(reading.value, leadingNumber(text.toStdString(), formatNamed(format_)));
    QCOMPARE(reading.whole, whole);
}

void TestNumbers::textInFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma decimal saved") << "29,92"
                                         << "de"
                                         << "C" << false << "29.92";
    QTest::newRow("a unit stays") << "2700,5 fps"
                                  << "de"
                                  << "C" << false << "2700.5 fps";
    QTest::newRow("a point read as 29 in de_DE stays 29") << "29.92"
                                                          << "de"
                                                          << "C" << false << "29,92";
    QTest::newRow("grouped, leading box: still its first group") << "1.234,5"
                                                                 << "de"
                                                                 << "C" << false << "1,234.5";
    QTest::newRow("grouped, strict box: the number") << "1.234,5"
                                                     << "de"
                                                     << "C" << true << "1234.5";
    QTest::newRow("blank groups, strict box") << "1\u202F234,5"
                                              << "fr"
                                              << "C" << true << "1234.5";
    QTest::newRow("blank groups, leading box") << "1 234,5"
                                               << "fr"
                                               << "C" << false << "1 234.5";
    QTest::newRow("opened in de_DE") << "0.462"
                                     << "C"
                                     << "de" << false << "0,462";
    QTest::newRow("opened in de_DE, strict, exponent") << " -1.5e3 "
                                                       << "C"
                                                       << "de" << true << "-1,5e3";
    QTest::newRow("no number, strict box") << "high"
                                           << "de"
                                           << "C" << true << "high";
    QTest::newRow("equal formats keep the text") << " 1,500 "
                                                 << "C"
                                                 << "C" << true << " 1,500 ";
    QTest::newRow("two-byte decimal mark") << "2.5 in"
                                           << "C"
                                           << "ar" << false << "2\u066B5 in";
}

// The text reads as the same number in its new format, by its box's rule; a leading box's text
// comes back as it was.
void TestNumbers::textInFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, strict);
    QFETCH(QString, expected);
    const NumberFormat f = formatNamed(from), t = formatNamed(to);
    const std::string out = engine::textInFormat(text.toStdString(), f, t, strict);
    QCOMPARE(QString::fromStdString(out), expected);
    if (strict) {
        QCOMPARE(strictNumber(out, t), strictNumber(text.toStdString(), f));
    } else {
        QCOMPARE(leadingNumber(out, t), leadingNumber(text.toStdString(), f));
        QCOMPARE(QString::fromStdString(engine::textInFormat(out, t, f)), text);
    }
}

void TestNumbers::formatRule_data()
{
    QTest::addColumn<QString>("format_");
    QTest::addColumn<QString>("rule");
    QTest::newRow("C") << "C"
                       << "the decimal mark is \".\" and \",\" stands only between groups of three digits";
    QTest::newRow("de") << "de"
                        << "the decimal mark is \",\" and \".\" stands only between groups of three digits";
    QTest::newRow("fr names its blank") << "fr"
                                        << "the decimal mark is \",\" and a blank stands only between groups "
                                           "of three digits";
    QTest::newRow("no grouping") << "none"
                                 << "the decimal mark is \".\"";
}

void TestNumbers::formatRule()
{
    QFETCH(QString, format_);
    QFETCH(QString, rule);
    QCOMPARE(QString::fromStdString(numberFormatRule(formatNamed(format_))), rule);
}

void TestNumbers::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<int>("expected16");
    QTest::addColumn<bool>("fits32");
    QTest::addColumn<qlonglong>("expected32");
    QTest::newRow("half goes to even, down") << 2.5 << true << 2 << true << 2LL;
    QTest::newRow("half goes to even, up") << 3.5 << true << 4 << true << 4LL;
    QTest::newRow("negative half to even") << -2.5 << true << -2 << true << -2LL;
    QTest::newRow("below half") << 8.4 << true << 8 << true << 8LL;
    QTest::newRow("above half") << 8.6 << true << 9 << true << 9LL;
    QTest::newRow("top of 16 bits") << 32767.4 << true << 32767 << true << 32767LL;
    QTest::newRow("half above 16 bits overflows") << 32767.5 << false << 0 << true << 32768LL;
    QTest::newRow("bottom half stays at even -32768") << -32768.5 << true << -32768 << true << -32768LL;
    QTest::newRow("below 16 bits") << -32768.6 << false << 0 << true << -32769LL;
    QTest::newRow("top of 32 bits") << 2147483647.0 << false << 0 << true << 2147483647LL;
    QTest::newRow("half above 32 bits") << 2147483647.5 << false << 0 << false << 0LL;
    QTest::newRow("not a number") << std::nan("") << false << 0 << false << 0LL;
    QTest::newRow("infinity") << HUGE_VAL << false << 0 << false << 0LL;
}

void TestNumbers::rounding()
{
    QFETCH(double, value);
    QFETCH(bool, fits16);
    QFETCH(int, expected16);
    QFETCH(bool, fits32);
    QFETCH(qlonglong, expected32);
    const auto r16 = roundToInt16(value);
    QCOMPARE(r16.has_value(), fits16);
    if (fits16)
        QCOMPARE(int(*r16), expected16);
    const auto r32 = roundToInt32(value);
    QCOMPARE(r32.has_value(), fits32);
    if (fits32)
        QCOMPARE(qlonglong(*r32), expected32);
}

void TestNumbers::arithmetic16()
{
    QCOMPARE(add16(32000, 767).value(), std::int16_t(32767));
    QVERIFY(!add16(32000, 768));
    QVERIFY(!add16(-32768, -1));
    QCOMPARE(mul16(-2, 16384).value(), std::int16_t(-32768));
    QVERIFY(!mul16(2, 16384));
    QVERIFY(!mul16(182, 182)); // 33124
    QCOMPARE(mul16(181, 181).value(), std::int16_t(32761));
}

void TestNumbers::general_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("standard barometer at sea level") << std::exp(3.386261) << "29.5552383834244";
    QTest::newRow("whole number") << 59.0 << "59";
    QTest::newRow("trailing zeros dropped") << 0.25 << "0.25";
    QTest::newRow("fifteen digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("negative") << -17.5 << "-17.5";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large") << 1e20 << "1E+20";
    QTest::newRow("small") << 1e-5 << "1E-05";
    QTest::newRow("fifteen whole digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("sixteen whole digits") << 1234567890123456.0 << "1.23456789012346E+15";
}

void TestNumbers::general()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(generalText(value)), expected);
    QCOMPARE(QString::fromStdString(generalText(value, formatNamed("de"))),
             QString(expected).replace('.', ','));
}

void TestNumbers::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.00 exact half goes away from zero") << 0.125 << "0.00"
                                                         << "0.13";
    QTest::newRow("0.00 negative exact half") << -0.125 << "0.00"
                                              << "-0.13";
    QTest::newRow("0.00 binary value just below a half") << 2.675 << "0.00"
                                                         << "2.67";
    QTest::newRow("0.00 negative") << -1.5 << "0.00"
                                   << "-1.50";
    QTest::newRow("0.00 small negative shows no minus") << -0.004 << "0.00"
                                                        << "0.00";
    QTest::newRow("0.00 negative zero") << -0.0 << "0.00"
                                        << "0.00";
    QTest::newRow("0.00 large") << 1e20 << "0.00"
                                << "100000000000000000000.00";
    QTest::newRow("0.0000 pads") << 1.5 << "0.0000"
                                 << "1.5000";
    QTest::newRow("0.0000 leading zero") << 0.0281 << "0.0000"
                                         << "0.0281";
    QTest::newRow("0.0000 tiny negative") << -0.00004 << "0.0000"
                                          << "0.0000";
    QTest::newRow("# zero is empty") << 0.0 << "#"
                                     << "";
    QTest::newRow("# below a half is empty") << 0.4 << "#"
                                             << "";
    QTest::newRow("# negative below a half is empty") << -0.4 << "#"
                                                      << "";
    QTest::newRow("# half away from zero") << 0.5 << "#"
                                           << "1";
    QTest::newRow("# two and a half") << 2.5 << "#"
                                      << "3";
    QTest::newRow("# negative half") << -2.5 << "#"
                                     << "-3";
    QTest::newRow("# rounds") << 2427.6 << "#"
                              << "2428";
    QTest::newRow("#### shows every digit") << 12345.0 << "####"
                                            << "12345";
    QTest::newRow("#### zero is empty") << 0.0 << "####"
                                        << "";
    QTest::newRow("#0 zero shows") << 0.0 << "#0"
                                   << "0";
    QTest::newRow("#0 half") << 7.5 << "#0"
                             << "8";
    QTest::newRow("#.0000 no leading zero") << 0.5 << "#.0000"
                                            << ".5000";
    QTest::newRow("#.0000 whole part") << 12.3 << "#.0000"
                                       << "12.3000";
    QTest::newRow("#.0000 zero") << 0.0 << "#.0000"
                                 << ".0000";
    QTest::newRow("#.### two thirds") << 2.0 / 3 << "#.###"
                                      << ".667";
    QTest::newRow("#.### half") << 0.5 << "#.###"
                                << ".5";
    QTest::newRow("#.### whole keeps the point") << 2.0 << "#.###"
                                                 << "2.";
    QTest::newRow("#.### zero is a point") << 0.0 << "#.###"
                                           << ".";
    QTest::newRow("#.### tiny negative") << -0.0001 << "#.###"
                                         << ".";
    QTest::newRow("#.### negative") << -0.5 << "#.###"
                                    << "-.5";
    QTest::newRow("#.### rounds up into the whole part") << 0.9996 << "#.###"
                                                         << "1.";
}

void TestNumbers::format()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatNumber(value, pattern.toStdString())), expected);
}

namespace {

// A fixed sequence, so a failure names a value that fails again.
class Random {
public:
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) / 9007199254740992.0; }
    bool coin() { return next() & 1; }

private:
    std::uint64_t m_state = 14;
};

double fromBits(std::uint64_t bits)
{
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// m / 2^(decimals+1) with m odd: exactly halfway between two texts at `decimals` places.
double tie(Random& r, int decimals)
{
    const int bits = 1 + int(r.next() % 53);
    const std::uint64_t odd = ((r.next() >> (64 - bits)) | 1);
    const double v = std::ldexp(double(odd), -(decimals + 1));
    return r.coin() ? -v : v;
}

using Family = std::function<std::vector<double>()>;

} // namespace

Q_DECLARE_METATYPE(Family)

void TestNumbers::formatMatchesTheFullConversion_data()
{
    QTest::addColumn<Family>("values");
    QTest::newRow("any bit pattern: NaN, infinities, subnormals, huge") << Family([] {
        Random r;
        std::vector<double> v(200000);
        for (double& x : v)
            x = fromBits(r.next());
        return v;
    });
    QTest::newRow("exact ties at 0 to 8 decimals") << Family([] {
        Random r;
        std::vector<double> v;
        for (int i = 0; i < 90000; ++i)
            v.push_back(tie(r, i % 9));
        return v;
    });
    QTest::newRow("one ulp either side of a tie") << Family([] {
        Random r;
        std::vector<double> v;
        for (int i = 0; i < 45000; ++i) {
            const double t = tie(r, i % 9);
            v.push_back(std::nextafter(t, HUGE_VAL));
            v.push_back(std::nextafter(t, -HUGE_VAL));
        }
        return v;
    });
    QTest::newRow("decimal halves read from text, such as 2.675") << Family([] {
        Random r;
        std::vector<double> v;
        char text[64];
        for (int i = 0; i < 90000; ++i) {
            const int decimals = 1 + i % 5;
            const std::uint64_t whole = r.next() % (std::uint64_t(1) << (r.next() % 48));
            const std::uint64_t below = r.next() % 10000;
            std::snprintf(text, sizeof text, "%s%llu.%.*llu5", r.coin() ? "-" : "", (unsigned long long)whole,
                          decimals - 1,
                          (unsigned long long)(below % std::uint64_t(std::pow(10, decimals - 1))));
            v.push_back(std::strtod(text, nullptr));
        }
        return v;
    });
    QTest::newRow("table values: times, drops, paths, energies") << Family([] {
        Random r;
        std::vector<double> v;
        for (int i = 0; i < 60000; ++i)
            v.push_back((r.unit() * 2 - 1) * 1e4);
        for (int i = 0; i < 60000; ++i)
            v.push_back((r.coin() ? -1 : 1) * std::pow(10.0, r.unit() * 32 - 12));
        return v;
    });
    QTest::newRow("edges: zeros, extremes, the ends of whole-number ranges") << Family([] {
        std::vector<double> v = {
            0.0,      -0.0,     DBL_MIN,   -DBL_MIN,     DBL_MAX,
            -DBL_MAX, HUGE_VAL, -HUGE_VAL, std::nan(""), std::numeric_limits<double>::denorm_min(),
            0.5,      -0.5,     1.5,       2.5};
        for (double edge : {1e9,    1e10,   1e11,   1e12, 1e13, 1e14, 1e15,  1e16,   1e17,    1e18, 0x1p52,
                            0x1p53, 0x1p63, 0x1p64, 9.5,  99.5, 0.05, 0.005, 0.0005, 0.00005, 1e-7, 1e-300}) {
            for (double sign : {1.0, -1.0}) {
                double x = sign * edge;
                for (int k = 0; k < 40; ++k)
                    x = std::nextafter(x, 0.0);
                for (int k = 0; k < 80; ++k) {
                    v.push_back(x);
                    x = std::nextafter(x, sign * HUGE_VAL);
                }
            }
        }
        return v;
    });
}

void TestNumbers::formatMatchesTheFullConversion()
{
    QFETCH(Family, values);
    static const char* const programPatterns[] = {"0.0000", "0.00", "#", "####", "#0", "#.0000", "#.###"};
    // Beyond the program's own: other digit counts, and patterns too wide for the whole-number route.
    static const char* const otherPatterns[] = {
        "0", "0.0", "00.000", "#.##", "0.00000000", "0.000000000", "0000000000000000000000.0", "#.#0#", ""};
    const auto same = [](double v, const char* pattern) {
        const std::string fast = formatNumber(v, pattern);
        const std::string full = reference::formatNumber(v, pattern);
        if (fast == full)
            return true;
        qWarning("%a (%.17g) at \"%s\": \"%s\", the full conversion gives \"%s\"", v, v, pattern,
                 fast.c_str(), full.c_str());
        return false;
    };
    const std::vector<double> all = values();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const char* pattern : programPatterns)
            QVERIFY(same(all[i], pattern));
        if (i % 16 == 0)
            for (const char* pattern : otherPatterns)
                QVERIFY(same(all[i], pattern));
    }
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
