// The one bridge between the engine's number rules and the windows: the user's format taken from
// the locale, and the marks on boxes read by their leading number.
#include "toolkit/numberinput.h"

#include "../i18n/shown.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A box's note, "Barometer, in Hg: read as 29" in English.
QString readAs(const QString& label, const QString& figure)
{
    return testsupport::shown("ReadingMarks", "%1: read as %2").arg(label, figure);
}

} // namespace

class TestNumberInput : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void formatOfTheLocale_data();
    void formatOfTheLocale();
    void strictReadingInTheLocale_data();
    void strictReadingInTheLocale();
    void marks_data();
    void marks();
    void typingNeverRaisesAMark();
    void markKeepsTheBoxsOwnTooltip();
    void summaryListsTheMarkedBoxesInOrder();
    void markKeepsTheWindowsFont_data();
    void markKeepsTheWindowsFont();
};

void TestNumberInput::formatOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::newRow("C") << "C"
                       << "."
                       << ",";
    QTest::newRow("en_US") << "en_US"
                           << "."
                           << ",";
    QTest::newRow("de_DE") << "de_DE"
                           << ","
                           << ".";
    // One copy fell back to "." for these, another left "," as both marks.
    QTest::newRow("fr_FR groups with a narrow no-break blank") << "fr_FR"
                                                               << "," << QStringLiteral("\u202F");
    QTest::newRow("ru_RU groups with a no-break blank") << "ru_RU"
                                                        << "," << QStringLiteral("\u00A0");
    QTest::newRow("de_CH groups with an apostrophe") << "de_CH"
                                                     << "." << QStringLiteral("\u2019");
}

void TestNumberInput::formatOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QLocale::setDefault(QLocale(locale));
    const engine::NumberFormat format = toolkit::userNumberFormat();
    QCOMPARE(QString::fromStdString(format.decimal), decimal);
    QCOMPARE(QString::fromStdString(format.group), group);
}

void TestNumberInput::strictReadingInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> refused;
    QTest::newRow("fr_FR as Qt writes it")
        << "fr_FR" << QStringLiteral("1\u202F234,5") << std::optional(1234.5);
    QTest::newRow("fr_FR as typed") << "fr_FR"
                                    << "1 234,5" << std::optional(1234.5);
    QTest::newRow("ru_RU as Qt writes it")
        << "ru_RU" << QStringLiteral("2\u00A0910") << std::optional(2910.0);
    QTest::newRow("ru_RU decimal comma") << "ru_RU"
                                         << "1,5" << std::optional(1.5);
    QTest::newRow("de_DE") << "de_DE"
                           << "1.234,5" << std::optional(1234.5);
    // "1,5" was 15 and "1.5" in de_DE was 15.
    QTest::newRow("en_US comma groups threes only") << "en_US"
                                                    << "1,5" << refused;
    QTest::newRow("de_DE point groups threes only") << "de_DE"
                                                    << "1.5" << refused;
    QTest::newRow("fr_FR point is no mark") << "fr_FR"
                                            << "1.5" << refused;
}

void TestNumberInput::strictReadingInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(engine::strictNumber(text.toStdString(), toolkit::userNumberFormat()), value);
}

void TestNumberInput::marks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("figure"); // the number the note names; empty: not marked
    QTest::newRow("a plain number") << "C"
                                    << "29.92"
                                    << "";
    QTest::newRow("a comma decimal is read up to the comma") << "C"
                                                             << "29,92"
                                                             << "29";
    // In de_DE "29,92" was read as 29 inches of mercury, "29.92" as 29.92.
    QTest::newRow("a comma is de_DE's decimal mark") << "de_DE"
                                                     << "29,92"
                                                     << "";
    QTest::newRow("a point in de_DE is read up to it") << "de_DE"
                                                       << "29.92"
                                                       << "29";
    QTest::newRow("the note in de_DE's decimal mark") << "de_DE"
                                                      << "29,9 inHg"
                                                      << "29,9";
    QTest::newRow("letters read as 0") << "C"
                                       << "abc"
                                       << "0";
    QTest::newRow("an empty box reads as 0") << "C"
                                             << ""
                                             << "0";
    QTest::newRow("a unit after the number") << "C"
                                             << "29.9 inHg"
                                             << "29.9";
    QTest::newRow("grouping read as the first group") << "C"
                                                      << "1,000"
                                                      << "1";
    QTest::newRow("de_DE's own 1,000 is 1") << "de_DE"
                                            << "1,000"
                                            << "";
    QTest::newRow("a blank inside is skipped") << "C"
                                               << "2 9"
                                               << "29";
    QTest::newRow("a blank is fr_FR's group mark") << "fr_FR"
                                                   << "2 900"
                                                   << "";
    QTest::newRow("beyond the doubles") << "C"
                                        << "1e999"
                                        << "1.79769313486232E+308";
}

void TestNumberInput::marks()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, figure);
    const QString label = QStringLiteral("Barometer, in Hg");
    const QString note = figure.isEmpty() ? QString() : readAs(label, figure);
    QLocale::setDefault(QLocale(locale));
    QLineEdit box(QStringLiteral("29.555"));
    toolkit::ReadingMarks marks;
    marks.watch(&box, label);
    box.setText(text);
    marks.check(&box);
    QCOMPARE(marks.isMarked(&box), !note.isEmpty());
    QCOMPARE(marks.summary(), note);
    QCOMPARE(box.toolTip(), note);
    QCOMPARE(box.accessibleDescription(), note);
    QCOMPARE(box.styleSheet().isEmpty(), note.isEmpty());
}

// A half-typed "-" must not flash a mark; leaving the box shows it, and a whole number clears it.
void TestNumberInput::typingNeverRaisesAMark()
{
    QLocale::setDefault(QLocale::c());
    QLineEdit box(QStringLiteral("59"));
    toolkit::ReadingMarks marks;
    marks.watch(&box, QStringLiteral("Temperature, °F"));
    QSignalSpy changed(&marks, &toolkit::ReadingMarks::summaryChanged);
    box.setText(QStringLiteral("-"));
    QVERIFY(!marks.isMarked(&box));
    emit box.editingFinished();
    QVERIFY(marks.isMarked(&box));
    QCOMPARE(marks.summary(), readAs("Temperature, °F", "0"));
    box.setText(QStringLiteral("-5x"));
    QCOMPARE(marks.summary(), readAs("Temperature, °F", "-5")); // a mark follows the text
    box.setText(QStringLiteral("-5"));
    QVERIFY(!marks.isMarked(&box));
    QCOMPARE(marks.summary(), QString());
    QCOMPARE(changed.count(), 3);
}

void TestNumberInput::markKeepsTheBoxsOwnTooltip()
{
    QLocale::setDefault(QLocale::c());
    QLineEdit box(QStringLiteral("10"));
    box.setToolTip(QStringLiteral("Bullet never leaves this area when inside the point blank range"));
    toolkit::ReadingMarks marks;
    marks.watch(&box, QStringLiteral("Point Blank Diam., in"));
    box.setText(QStringLiteral("10 in"));
    marks.check(&box);
    QCOMPARE(box.toolTip(),
             readAs("Point Blank Diam., in", "10") +
                 QStringLiteral("\nBullet never leaves this area when inside the point blank range"));
    box.setText(QStringLiteral("10"));
    QCOMPARE(box.toolTip(),
             QStringLiteral("Bullet never leaves this area when inside the point blank range"));
}

void TestNumberInput::summaryListsTheMarkedBoxesInOrder()
{
    QLocale::setDefault(QLocale::c());
    QLineEdit temperature(QStringLiteral("59 F")), barometer(QStringLiteral("29,92")),
        elevation(QStringLiteral("0"));
    toolkit::ReadingMarks marks;
    marks.watch(&temperature, QStringLiteral("Temperature, °F"));
    marks.watch(&barometer, QStringLiteral("Barometer, in Hg"));
    marks.watch(&elevation, QStringLiteral("Elevation, ft"));
    marks.checkAll();
    QCOMPARE(marks.summary(),
             readAs("Temperature, °F", "59") + QStringLiteral("; ") + readAs("Barometer, in Hg", "29"));
    QVERIFY(!marks.isMarked(&elevation));
}

void TestNumberInput::markKeepsTheWindowsFont_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mended");
    QTest::newRow("marked") << "0,4"
                            << "0,4";
    QTest::newRow("marked, then mended") << "0,4"
                                         << "0.4";
}

void TestNumberInput::markKeepsTheWindowsFont()
{
    QFETCH(QString, typed);
    QFETCH(QString, mended);
    QLocale::setDefault(QLocale::c());
    QWidget window;
    QFont small = window.font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    window.setFont(small);
    QLineEdit* box = new QLineEdit(QStringLiteral("0"), &window);
    toolkit::ReadingMarks marks;
    marks.watch(box, QStringLiteral("Ballistics Coefficient"));
    window.show();
    box->setText(typed);
    marks.check(box);
    box->ensurePolished();
    box->setText(mended);
    marks.check(box);
    box->ensurePolished();
    // Clearing the mark dropped the window's font: the box came back in the desktop's larger type.
    QCOMPARE(box->font().pointSizeF(), small.pointSizeF());
    QCOMPARE(box->font().family(), small.family());
}

QTEST_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
