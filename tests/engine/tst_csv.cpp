// The CSV field rule shared by the table export and korvane-cli: numbers as the grid writes them
// stay bare, every other text is quoted, and none can run as a spreadsheet formula.
#include "engine/output/csv.h"

#include <QtTest>

class TestCsv : public QObject {
    Q_OBJECT
private slots:
    void field_data();
    void field();
};

void TestCsv::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("whole number stays bare") << "2700"
                                             << "2700";
    QTest::newRow("negative decimal stays bare") << "-1.50"
                                                 << "-1.50";
    QTest::newRow("time without a leading digit stays bare") << ".0281"
                                                             << ".0281";
    QTest::newRow("empty energy cell stays empty") << ""
                                                   << "";
    QTest::newRow("exponent stays bare") << "-1.5E+20"
                                         << "-1.5E+20";
    QTest::newRow("point after the digits stays bare") << "3."
                                                       << "3.";
    QTest::newRow("a word is quoted") << "Sierra"
                                      << "\"Sierra\"";
    QTest::newRow("comma kept inside the quotes") << "Distance,   yards"
                                                  << "\"Distance,   yards\"";
    QTest::newRow("quotes doubled") << "say \"hi\""
                                    << "\"say \"\"hi\"\"\"";
    // Each of these ran as a formula in a spreadsheet.
    QTest::newRow("equals sign") << "=HYPERLINK(\"http://x\")"
                                 << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    QTest::newRow("plus sign") << "+1+1"
                               << "\"'+1+1\"";
    QTest::newRow("minus that is no number") << "-1+2"
                                             << "\"'-1+2\"";
    QTest::newRow("at sign") << "@SUM(1+1)"
                             << "\"'@SUM(1+1)\"";
    QTest::newRow("leading tab") << "\t=1"
                                 << "\"'\t=1\"";
    QTest::newRow("leading carriage return") << "\r=1"
                                             << "\"'\r=1\"";
    QTest::newRow("a lone minus") << "-"
                                  << "\"'-\"";
    QTest::newRow("number with units is text") << "2700 fps"
                                               << "\"2700 fps\"";
    QTest::newRow("formula after a comma stays inside one field") << "2700,@SUM(1+1)"
                                                                  << "\"2700,@SUM(1+1)\"";
    QTest::newRow("a point alone is text") << "."
                                           << "\".\"";
    QTest::newRow("exponent without digits is text") << "1E+"
                                                     << "\"1E+\"";
    // Each of these ran as a formula in a spreadsheet that trims a text on import.
    QTest::newRow("blanks before an equals sign") << "  =1+1"
                                                  << "\"'  =1+1\"";
    QTest::newRow("a tab after a blank") << " \t@SUM(1)"
                                         << "\"' \t@SUM(1)\"";
    QTest::newRow("a line feed before a plus") << "\n+1"
                                               << "\"'\n+1\"";
    QTest::newRow("no-break space before a plus")
        << QString::fromUtf8("\u00a0+1+1") << QString::fromUtf8("\"'\u00a0+1+1\"");
    QTest::newRow("narrow no-break space before a minus")
        << QString::fromUtf8("\u202f-1+2") << QString::fromUtf8("\"'\u202f-1+2\"");
    QTest::newRow("zero-width space before an at sign")
        << QString::fromUtf8("\u200b@SUM(1)") << QString::fromUtf8("\"'\u200b@SUM(1)\"");
    QTest::newRow("byte order mark before an equals sign")
        << QChar(0xfeff) + QString("=1") << QString::fromUtf8("\"'\ufeff=1\"");
    QTest::newRow("ideographic space before an equals sign")
        << QString::fromUtf8("\u3000=1") << QString::fromUtf8("\"'\u3000=1\"");
    QTest::newRow("full-width equals sign") << QString::fromUtf8("\uff1dHYPERLINK(\"x\")")
                                            << QString::fromUtf8("\"'\uff1dHYPERLINK(\"\"x\"\")\"");
    QTest::newRow("full-width plus sign")
        << QString::fromUtf8("\uff0b1") << QString::fromUtf8("\"'\uff0b1\"");
    QTest::newRow("full-width minus sign")
        << QString::fromUtf8("\uff0d1") << QString::fromUtf8("\"'\uff0d1\"");
    QTest::newRow("full-width at sign")
        << QString::fromUtf8("\uff20SUM(1)") << QString::fromUtf8("\"'\uff20SUM(1)\"");
    QTest::newRow("blanks and a zero-width joiner before a full-width equals sign")
        << QString::fromUtf8(" \u200d\uff1d1") << QString::fromUtf8("\"' \u200d\uff1d1\"");
    QTest::newRow("blanks before a word need nothing") << "  Sierra"
                                                       << "\"  Sierra\"";
    QTest::newRow("blanks alone need nothing") << "   "
                                               << "\"   \"";
    QTest::newRow("an equals sign inside a text needs nothing") << "a = b"
                                                                << "\"a = b\"";
}

void TestCsv::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(QString::fromStdString(engine::csvField(text.toStdString())), field);
}

QTEST_MAIN(TestCsv)
#include "tst_csv.moc"
