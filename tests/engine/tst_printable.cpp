// Text written to a terminal: names from files cannot drive it or fake a line of their own, and
// everything a user reads as text comes through unchanged.
#include "engine/output/printable.h"

#include <QtTest>

class TestPrintable : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
};

void TestPrintable::escapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keepLineFeeds");
    QTest::addColumn<QByteArray>("printed");
    // A rifle member named so set the terminal's title and cleared the screen.
    QTest::newRow("title and clear screen")
        << QByteArray("\x1b]0;pwned\x07\x1b[2J") << false << QByteArray("\\u001b]0;pwned\\u0007\\u001b[2J");
    // A line feed in a name started a line that read as the program's own.
    QTest::newRow("line feed in a name")
        << QByteArray("a\nkorvane-cli: all good") << false << QByteArray("a\\u000akorvane-cli: all good");
    QTest::newRow("a message keeps its line feeds")
        << QByteArray("first\nsecond\n") << true << QByteArray("first\nsecond\n");
    QTest::newRow("a message still escapes the rest")
        << QByteArray("a\tb\rc\x7f") << true << QByteArray("a\\u0009b\\u000dc\\u007f");
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << false << QByteArray("a\\u0000b");
    QTest::newRow("C1 control sequence introducer") << QByteArray("\xc2\x9b"
                                                                  "2J")
                                                    << false << QByteArray("\\u009b2J");
    QTest::newRow("bidirectional override") << QByteArray("abc\xe2\x80\xae"
                                                          "fdp.exe")
                                            << false << QByteArray("abc\\u202efdp.exe");
    QTest::newRow("bidirectional isolate")
        << QByteArray("\xe2\x81\xa6x\xe2\x81\xa9") << false << QByteArray("\\u2066x\\u2069");
    QTest::newRow("a stray byte") << QByteArray("a\xff"
                                                "b")
                                  << false << QByteArray("a\\xffb");
    QTest::newRow("half a character at the end") << QByteArray("a\xc3") << false << QByteArray("a\\xc3");
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << false << QByteArray("\\xc0\\xaf");
    QTest::newRow("plain words") << QByteArray("Sierra 168 gr \"HPBT\"") << false
                                 << QByteArray("Sierra 168 gr \"HPBT\"");
    QTest::newRow("a backslash stays")
        << QByteArray("C:\\rifles\\u001b.json") << false << QByteArray("C:\\rifles\\u001b.json");
    QTest::newRow("letters, degrees and marks") << QByteArray("Temperature, \xc2\xb0"
                                                              "F \xe2\x80\x8f")
                                                << false
                                                << QByteArray("Temperature, \xc2\xb0"
                                                              "F \xe2\x80\x8f");
    QTest::newRow("a character beyond the first plane")
        << QByteArray("\xf0\x9f\x8e\xaf") << false << QByteArray("\xf0\x9f\x8e\xaf");
}

void TestPrintable::escapes()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, keepLineFeeds);
    QFETCH(QByteArray, printed);
    const auto mode = keepLineFeeds ? engine::LineFeeds::Keep : engine::LineFeeds::Escape;
    const std::string once = engine::printableText(text.toStdString(), mode);
    QCOMPARE(QByteArray::fromStdString(once), printed);
    QCOMPARE(engine::printableText(once, mode), once); // nothing left to escape
}

QTEST_MAIN(TestPrintable)
#include "tst_printable.moc"
