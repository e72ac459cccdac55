// The printed report: its heading and row lines, their print columns and patterns, and the
// report Form1 prints into a PDF file, read back with poppler's pdftotext.
#include "engine/flight/trajectory.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/report.h"

#include "../i18n/shown.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

using trajectorywindow::Form1;

namespace {

// A heading piece as the report prints it in the run's language, from its English text: the
// label of "Sight in Distance, yds: 200" is the report's, a table heading ("Distance,") the engine's.
QString printed(const QString& english)
{
    const qsizetype colon = english.indexOf(QLatin1String(": "));
    if (colon < 0)
        return english.startsWith(QLatin1Char('@')) ? english
                                                    : testsupport::shownEngine(english.toUtf8().constData());
    const QByteArray label = english.left(colon + 2).toUtf8();
    const QString report = testsupport::shown("trajectorywindow::Report", label.constData());
    const QString value = english.mid(colon + 2);
    if (report != english.left(colon + 2))
        return report + value;
    // The temperature and barometer are named as the window's boxes are.
    return testsupport::shownEngine(english.left(colon).toUtf8().constData()) + QStringLiteral(": ") + value;
}

QStringList printed(const QStringList& english)
{
    QStringList out;
    for (const QString& piece : english)
        out << printed(piece);
    return out;
}

// A line as items: texts as they are, moves as "@n".
QStringList describe(const trajectorywindow::ReportLine& line)
{
    QStringList out;
    for (const toolkit::PrintItem& item : line)
        out << (item.isColumn ? QStringLiteral("@%1").arg(item.columnNumber) : item.string);
    return out;
}

// Builds a result with a single row. NumRows holds the index of the last row, not the number of
// rows, so 0 means one row and loops over a table run up to and including NumRows.
engine::TrajectoryResult oneRow(double feet, double time, double energy, double drop, double path,
                                double drift)
{
    engine::TrajectoryResult t;
    t.NumRows = 0;
    t.TrajDist = {feet};
    t.TrajTime = {time};
    // The velocity can stay 0 because no report cell shows it; the six cells are distance, time,
    // energy, drop, path and drift.
    t.TrajVel = {0};
    t.TrajEnergy = {energy};
    t.TrajDrop = {drop};
    t.TrajPath = {path};
    t.TrajDrift = {drift};
    return t;
}

// One word of the PDF as pdftotext sees it. Pages count from 1 and the positions are in points, so
// they compare directly with the recorder's page numbers and character width.
struct PdfWord {
    int page;
    double xMin;
    double yMin;
    QString text;
};

// pdftotext splits text at white space, so a heading such as "Shooting Angle, °: 0" comes back as
// several words and has to be looked up by one of them. If the program can't be started, there is
// no output and the list is empty, which the caller must check.
QList<PdfWord> pdfWords(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    int page = 0;
    // One pattern matches both page starts and words, so a single pass meets them in document
    // order and each word gets the page opened last before it.
    static const QRegularExpression token(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

// With -layout pdftotext keeps the text of a printed line together, so whole heading phrases can
// be searched for. This checks wording only; positions are checked through pdfWords.
QString pdfLayoutText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test function, and for data-driven tests
    // around every data row, so each row starts with a new form and new recorders.
    void init();
    void cleanup();

    // The lines, without a printer.
    void exampleRow();
    void rowPatterns_data();
    void rowPatterns();
    void headingLines();

    // Form1's print command.
    void printsHeadingAndRowsInTheirColumns();
    void bulletNameLabelsOnlyItsBullet_data();
    void bulletNameLabelsOnlyItsBullet();
    void longTablePrintsOnSeveralPagesInThePdf();
    void cancelledDialogPrintsNothing();
    void beforeAnyComputationOnlyTheHeading();
    void leftPartPastColumn39PushesTheRightPartDown();
    void unwritableFileIsReported();

private:
    // The name is the widget's object name. An unknown name gives null, and the callers use the
    // result at once, so the names here must follow those in the form.
    QLineEdit* box(const QString& name) const { return m_form->findChild<QLineEdit*>(name); }
    // The defaults give rows from 0 to 300 yards in steps of 25, which makes 13 rows.
    void computeStandardCase(const QString& finalDistance = QStringLiteral("300"),
                             const QString& interval = QStringLiteral("25"));
    void print() { m_form->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger(); }

    // Declared before the form and the recorders, so the folder is removed only after they are
    // gone.
    QTemporaryDir m_dir;
    QString m_pdf;
    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    std::unique_ptr<toolkit::PrintRecorder> m_prints;
    std::unique_ptr<Form1> m_form;
};

void TestReport::init()
{
    // The expected texts have a decimal point under either locale, so a decimal comma getting into
    // the report would fail these tests. It is set before the form is built.
    QLocale::setDefault(QLocale::system()); // C or de_DE, as CTest runs it
    toolkit::setExitHandler([](int) {});
    // All data rows of one test function share this file name. The file is therefore removed
    // before each run; otherwise a PDF from the row before could pass for a new one, or spoil the
    // check that nothing was printed.
    m_pdf = m_dir.filePath(QStringLiteral("report-%1.pdf").arg(QTest::currentTestFunction()));
    QFile::remove(m_pdf);
    toolkit::setPrintToFile(m_pdf);
    toolkit::setPrintDialogAnswer(true);
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_prints = std::make_unique<toolkit::PrintRecorder>();
    m_form = std::make_unique<Form1>();
}

void TestReport::cleanup()
{
    // The form goes first, while the recorders it may still report to exist; this is the reverse
    // of the order in init.
    m_form.reset();
    m_prints.reset();
    m_messages.reset();
    toolkit::setPrintToFile(QString());
    toolkit::setPrintDialogAnswer(std::nullopt);
    toolkit::setExitHandler({});
}

void TestReport::computeStandardCase(const QString& finalDistance, const QString& interval)
{
    box("txtMuzVel")->setText(QStringLiteral("2700"));
    box("txtBallCoef")->setText(toolkit::inUserDecimal(QStringLiteral("0.4")));
    box("txtBulWt")->setText(QStringLiteral("150"));
    box("txtFinDist")->setText(finalDistance);
    box("txtDistInt")->setText(interval);
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(m_form->table());
    QVERIFY(m_messages->messages().isEmpty());
}

void TestReport::exampleRow()
{
    // 900 feet are 300 yards, 0.25 s loses its leading zero, and 99.6 rounds to 100. Each text
    // ends at a fixed column: ".2500" has five characters and ends at column 16, so it starts at
    // 16 + 1 - 5 = 12.
    const auto table = oneRow(900, 0.25, 99.6, -7.12, -1.2, 0);
    const auto lines = trajectorywindow::reportLines({}, &table);
    QCOMPARE(lines.size(), size_t(13));
    QCOMPARE(describe(lines.back()), (QStringList{"@4", "300", "@12", ".2500", "@22", "100", "@30", "-7.12",
                                                  "@43", "-1.20", "@55", "0.00"}));
}

void TestReport::rowPatterns_data()
{
    QTest::addColumn<double>("feet");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("energy");
    QTest::addColumn<QStringList>("texts"); // distance, time, energy

    // Distances are given in feet and print in yards, and times have four decimals with no zero
    // before the point. The test itself passes 0 for drop, path and drift, so only the first three
    // texts are listed.
    QTest::newRow("muzzle row: time .0000") << 0.0 << 0.0 << 2428.0 << QStringList{"0", ".0000", "2428"};
    QTest::newRow("1000 feet prints the whole yards below, 333")
        << 1000.0 << 1.0 << 1.0 << QStringList{"333", "1.0000", "1"};
    QTest::newRow("energy 0 prints nothing") << 75.0 << 0.0271 << 0.0 << QStringList{"25", ".0271", ""};
    // 0.12345 s to four decimals is .1235, where cutting off would give .1234; 99.5 becomes 100.
    QTest::newRow("energy rounds half away from zero")
        << 300.0 << 0.12345 << 99.5 << QStringList{"100", ".1235", "100"};
    QTest::newRow("time of more than a second keeps its digit")
        << 6000.0 << 2.71828 << 12345.0 << QStringList{"2000", "2.7183", "12345"};
}

void TestReport::rowPatterns()
{
    QFETCH(double, feet);
    QFETCH(double, time);
    QFETCH(double, energy);
    QFETCH(QStringList, texts);

    const auto row = trajectorywindow::reportRow(oneRow(feet, time, energy, 0, 0, 0), 0);
    // An empty energy still takes its place among the six cells; it is only left out when the line
    // is printed.
    QCOMPARE(row.size(), size_t(6));
    // The columns in which the cells end, not start. Aligning on the right keeps decimal points
    // below each other: ".0000" starts at column 12 and "1.0000" at 11, and both end at 16.
    const int lastColumns[] = {6, 16, 24, 34, 47, 58};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(row[i].text, texts[i]);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(row[i].lastColumn, lastColumns[i]);
}

void TestReport::headingLines()
{
    trajectorywindow::ReportHeading h;
    h.CurBulletName = QStringLiteral("Match 168");
    h[engine::BoxId::SiteIn] = "200";
    h[engine::BoxId::ShootAngle] = "0";
    h[engine::BoxId::CrossWindVel] = "10";
    h[engine::BoxId::CrossWindAng] = "90";
    h[engine::BoxId::SiteHt] = "1.5";
    h[engine::BoxId::Temp] = "59";
    h[engine::BoxId::AtmPress] = "29.555";
    h[engine::BoxId::Elev] = "0";
    h[engine::BoxId::PBD] = "10";
    h.pointBlankRange = "262";
    h[engine::BoxId::MuzzleVel] = "2700";
    h[engine::BoxId::BallCoef] = "0.4";
    h[engine::BoxId::BulWt] = "150";
    const auto lines = trajectorywindow::reportLines(h, nullptr);
    QCOMPARE(lines.size(), size_t(12));

    const QList<QStringList> expected = {
        {"Match 168"},
        {"Sight in Distance, yds: 200", "@40", "Shooting Angle, °: 0"},
        {"Cross Wind Velocity, mph: 10", "@40", "Cross Wind Angle, °: 90"},
        {"Site Height, in: 1.5", "@40", "Temperature, °F: 59"},
        {"Barometer, in Hg: 29.55", "@40", "Elevation Above Sea Level, ft: 0"},
        {"Point Blank Diameter, in: 10", "@40", "Point Blank Range, yds: 262"},
        {"Muzzle Velocity, ft/s: 2700", "@40", "Ballistics Coefficient: 0.4"},
        {"Bullet Weight, grains: 150"},
        {""},
        {"@1", "Distance,", "@12", "Time,", "@20", "Energy,", "@30", "Drop,", "@38", "Dist From Line", "@54",
         "Drift,"},
        {"@1", "yards", "@12", "sec", "@20", "ft-lb", "@30", "in", "@38", "of Sight, in", "@54", "in"},
        {"@1", "========", "@12", "====", "@20", "======", "@30", "=====", "@38", "==============", "@54",
         "====="},
    };
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(describe(lines[size_t(i)]), printed(expected[i]));
}

void TestReport::printsHeadingAndRowsInTheirColumns()
{
    computeStandardCase();
    m_form->setBulletName(QStringLiteral("Match 168"));
    // The toolbar's Print runs the same command.
    m_form->findChild<QAction*>(QStringLiteral("Toolbar1_Print"))->trigger();

    QCOMPARE(m_prints->dialogsShown(), 1);
    QCOMPARE(m_prints->documents().size(), 1);
    const toolkit::PrintedDocument& doc = m_prints->documents().first();
    QVERIFY(doc.printed);
    QCOMPARE(doc.fontFamily, QStringLiteral("Liberation Serif"));
    QCOMPARE(doc.lines.size(), 12 + 13);
    QCOMPARE(doc.lines[0].text(), QStringLiteral("Match 168"));
    QCOMPARE(doc.lines[5].pieces.size(), 2);
    QCOMPARE(doc.lines[5].pieces[1].column, 40.0);
    QCOMPARE(doc.lines[5].pieces[1].text,
             printed(QStringLiteral("Point Blank Range, yds: ") + box("txtPBR")->text()));
    // The box's default as it shows it, in the user's decimal mark.
    QCOMPARE(doc.lines[4].pieces[0].text,
             printed(QStringLiteral("Barometer, in Hg: ") + toolkit::inUserDecimal(QStringLiteral("29.55"))));

    const engine::TrajectoryResult& table = *m_form->table();
    for (int r = 0; r <= table.NumRows; ++r) {
        const toolkit::PrintedLine& line = doc.lines[12 + r];
        const auto row = trajectorywindow::reportRow(table, size_t(r));
        QStringList expectedTexts;
        for (const auto& t : row)
            if (!t.text.isEmpty())
                expectedTexts << t.text;
        QCOMPARE(line.pieces.size(), expectedTexts.size());
        int p = 0;
        for (const auto& t : row) {
            if (t.text.isEmpty())
                continue;
            QCOMPARE(line.pieces[p].text, t.text);
            QCOMPARE(line.pieces[p].column, double(t.lastColumn + 1 - t.text.size()));
            ++p;
        }
    }
    QCOMPARE(doc.lines[12].pieces[1].text, QStringLiteral(".0000"));

    const QString text = pdfLayoutText(m_pdf);
    for (const char* expected :
         {"Match 168", "Sight in Distance, yds: 200", "Shooting Angle, °: 0",
          "Elevation Above Sea Level, ft: 0", "Dist From Line", "of Sight, in", "========"})
        QVERIFY2(text.contains(printed(QString::fromUtf8(expected))), expected);
}

void TestReport::bulletNameLabelsOnlyItsBullet_data()
{
    QTest::addColumn<QString>("name"); // box
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // false: set by a hand-over
    QTest::addColumn<bool>("keepsName");

    // A hand-typed coefficient or weight kept the last hand-over's name on the legend, the
    // report and the card.
    QTest::newRow("coefficient typed") << "txtBallCoef"
                                       << "0.45" << true << false;
    QTest::newRow("weight typed") << "txtBulWt"
                                  << "168" << true << false;
    // Emptying the box counts as an edit too and drops the name just as a new value does.
    QTest::newRow("coefficient emptied") << "txtBallCoef"
                                         << "" << true << false;
    // Muzzle velocity and sight-in distance don't identify the bullet, so typing them leaves the
    // name alone.
    QTest::newRow("muzzle velocity typed") << "txtMuzVel"
                                           << "2800" << true << true;
    QTest::newRow("sight-in typed") << "txtSiteIn"
                                    << "100" << true << true;
    QTest::newRow("coefficient handed over") << "txtBallCoef"
                                             << "0.45" << false << true;
    QTest::newRow("weight handed over") << "txtBulWt"
                                        << "168" << false << true;
}

void TestReport::bulletNameLabelsOnlyItsBullet()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, keepsName);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    computeStandardCase();
    m_form->setBulletName(QStringLiteral("Match 168"));

    if (!typed) {
        if (name == QLatin1String("txtBallCoef"))
            m_form->setBallCoeff(text);
        else
            m_form->setBulWeight(text);
    } else {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, toolkit::inUserDecimal(text)); // typed in the user's decimal mark
    }
    const QString expected = keepsName ? QStringLiteral("Match 168") : QString();
    QCOMPARE(m_form->CurBulletName(), expected);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblBullName"))->text(), expected);

    print();
    QCOMPARE(m_prints->documents().size(), 1);
    QCOMPARE(m_prints->documents().first().lines[0].text(), expected);

    QString legendName = QStringLiteral("none");
    trajectorywindow::setPlotHandler(
        [&](int, const engine::TrajectoryInputs& in, const QString& bullet, engine::Units) {
            legendName = bullet;
            return in;
        });
    m_form->findChild<QAction*>(QStringLiteral("mnuGraphPlotLOSerr"))->trigger();
    trajectorywindow::setPlotHandler({});
    QCOMPARE(legendName, expected);

    if (name == QLatin1String("txtBallCoef") && text.isEmpty())
        return; // no coefficient, no new table
    m_messages->clear();
    m_form->mnuCalculateTrajectory_Click();
    QVERIFY(m_form->table());
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblCardBullName"))->text(), expected);
}

void TestReport::longTablePrintsOnSeveralPagesInThePdf()
{
    computeStandardCase(QStringLiteral("1000"), QStringLiteral("5"));
    QCOMPARE(m_form->NumRows(), 200);
    print();
    const toolkit::PrintedDocument& doc = m_prints->documents().first();
    QCOMPARE(doc.lines.size(), 12 + 201);
    QVERIFY(doc.pages >= 2);
    QCOMPARE(doc.lines.last().page, doc.pages);

    // Every text starts where its column says, on the page it was laid out on; the heading is
    // printed once, on the first page.
    const QList<PdfWord> words = pdfWords(m_pdf);
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.last().page, doc.pages);
    const double left = 36.0; // the printable area's margin, in points
    const double avg = doc.averageCharWidthPt;
    QVERIFY(avg > 2 && avg < 6);
    QCOMPARE(std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "========"; }),
             1);

    const engine::TrajectoryResult& table = *m_form->table();
    int checked = 0;
    for (int r : {0, 1, 77, 150, 200}) {
        const toolkit::PrintedLine& line = doc.lines[12 + r];
        const QString yards = trajectorywindow::reportRow(table, size_t(r))[0].text;
        for (const toolkit::PrintedPiece& piece : line.pieces) {
            const double x = left + (piece.column - 1) * avg;
            const auto hit = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                return w.page == line.page && w.text == piece.text && std::abs(w.xMin - x) < 0.3;
            });
            QVERIFY2(hit != words.end(), qPrintable(QStringLiteral("row %1 (%2 yd): %3 at column %4")
                                                        .arg(r)
                                                        .arg(yards, piece.text)
                                                        .arg(piece.column)));
            ++checked;
        }
    }
    QVERIFY(checked >= 25);
    // The right part of a heading line starts at column 40.
    const auto right =
        std::find_if(words.begin(), words.end(),
                     [first = printed(QStringLiteral("Shooting Angle, °: 0")).section(' ', 0, 0)](
                         const PdfWord& w) { return w.text == first; });
    QVERIFY(right != words.end());
    QVERIFY(std::abs(right->xMin - (left + 39 * avg)) < 0.3);
}

void TestReport::cancelledDialogPrintsNothing()
{
    computeStandardCase();
    // Overrides the accepting answer from init, and must come before print. The dialog still
    // counts as shown, but no document, file or message may follow.
    toolkit::setPrintDialogAnswer(false);
    print();
    QCOMPARE(m_prints->dialogsShown(), 1);
    QVERIFY(m_prints->documents().isEmpty());
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestReport::beforeAnyComputationOnlyTheHeading()
{
    print();
    QCOMPARE(m_prints->documents().size(), 1);
    const auto& lines = m_prints->documents().first().lines;
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0].text(), QString()); // no bullet name yet
    QCOMPARE(lines[5].pieces.last().text, printed(QStringLiteral("Point Blank Range, yds: ")));
    QCOMPARE(lines[6].pieces[0].text, printed(QStringLiteral("Muzzle Velocity, ft/s: 0")));
    QVERIFY(QFile::exists(m_pdf));
}

void TestReport::leftPartPastColumn39PushesTheRightPartDown()
{
    box("txtSiteIn")->setText(QString(40, QLatin1Char('9')));
    print();
    const auto& lines = m_prints->documents().first().lines;
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[1].text(),
             printed(QStringLiteral("Sight in Distance, yds: ") + QString(40, QLatin1Char('9'))));
    QCOMPARE(lines[2].pieces.size(), 1);
    QCOMPARE(lines[2].pieces[0].column, 40.0);
    QCOMPARE(lines[2].pieces[0].text, printed(QStringLiteral("Shooting Angle, °: 0")));
    QVERIFY(lines[3].text().startsWith(printed(QStringLiteral("Cross Wind Velocity, mph: "))));
}

void TestReport::unwritableFileIsReported()
{
    computeStandardCase();
    // The folder doesn't exist, so the file can't be created. computeStandardCase has already
    // checked that there were no messages, so the one counted below comes from printing.
    toolkit::setPrintToFile(QStringLiteral("/no/such/folder/report.pdf"));
    print();
    QCOMPARE(m_messages->messages().size(), 1);
    QVERIFY(m_messages->texts().first().contains(QStringLiteral("/no/such/folder/report.pdf")));
    QVERIFY(m_form->table()); // the table is untouched
}

// Supplies main with the application object that widgets need and runs the private slots. The moc
// output is included below because a class with Q_OBJECT is defined in this source file rather
// than in a header.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
