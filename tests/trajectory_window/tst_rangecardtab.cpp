// The Range Card tab and the File menu's exports, driven from the main window: the card follows
// each computation, the click value changes only the clicks, and the CSV, the PDF and the print
// preview carry what the window computed.
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"
#include "engine/read/boxes.h"
#include "toolkit/filedialog.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "toolkit/translations.h"
#include "trajectory_window/cardmodel.h"
#include "trajectory_window/cardpdf.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/gridmodel.h"
#include "trajectory_window/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "../plantedfiles.h"

#include <memory>

using trajectorywindow::Form1;

#include "../i18n/shown.h"

using testsupport::shown;
using testsupport::shownEngine;

namespace {

// An input as the card's PDF lists it in the run's language, from its English "Distance, yds: 300":
// the label as the window shows it.
QString pdfInput(const QString& english)
{
    const qsizetype colon = english.indexOf(QLatin1String(": "));
    const QByteArray label = english.left(colon).toUtf8();
    QString shownLabel = shownEngine(label.constData());
    if (shownLabel == english.left(colon))
        shownLabel = shown("trajectorywindow::Form1", label.constData());
    QString value = english.mid(colon + 2);
    if (!value.isEmpty() && !value.front().isDigit())
        value = shownEngine(value.toUtf8().constData()); // a drag model's name
    return shown("trajectorywindow::RangeCardPdf", "%1: %2").arg(shownLabel, value);
}

// A box's label as the CSV writes it, from the label the window shows: the engine's, in English.
QString fileLabel(const QString& shownLabel)
{
    for (const engine::BoxRow& b : engine::Boxes)
        if (shownEngine(b.label) == shownLabel)
            return QString::fromUtf8(b.label);
    return {};
}

// The last line of the window's message that a file could not be written.
QString nothingSaved()
{
    return shown("Form1",
                 "Korvane could not write the file\n%1\n%2\n\nNothing was saved. Choose another folder "
                 "or file name.")
        .section(QLatin1Char('\n'), -1);
}

// Every row's texts, as the grid would ask for them.
std::vector<engine::GridRow> gridRows(const engine::TrajectoryResult& t)
{
    std::vector<engine::GridRow> rows;
    for (std::size_t r = 0; r < engine::gridRowCount(t); ++r)
        rows.push_back(engine::gridRow(t, r));
    return rows;
}

QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file)
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    const auto m = pages.match(runTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "595 x 842" from pdfinfo's "Page size:" line, in whole points.
QString pdfPageSize(const QString& file)
{
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const auto m = size.match(runTool(QStringLiteral("pdfinfo"), {file}));
    if (!m.hasMatch())
        return {};
    return QStringLiteral("%1 x %2")
        .arg(qRound(m.captured(1).toDouble()))
        .arg(qRound(m.captured(2).toDouble()));
}

// The font families a PDF uses, from pdffonts ("LiberationSans-Bold" is LiberationSans).
QSet<QString> pdfFontFamilies(const QString& file)
{
    QSet<QString> families;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            families.insert(name.section(QLatin1Char('+'), -1).section(QLatin1Char('-'), 0, 0));
    }
    return families;
}

QString pdfText(const QString& file)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// A reader written from RFC 4180 alone, independent of the writer: quoted fields may hold
// commas, doubled quotes and line breaks; records end in CRLF. Lines starting with "#" outside
// a record are comments.
struct Csv {
    QStringList comments;
    QList<QStringList> records;
    bool wellFormed = true;
};

Csv readCsv(const QString& text)
{
    Csv csv;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('#')) {
            const qsizetype end = text.indexOf(QLatin1String("\r\n"), i);
            csv.comments << text.mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? text.size() : end + 2;
            continue;
        }
        QStringList record;
        QString field;
        bool quoted = false;
        bool inQuotes = false;
        for (; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (inQuotes) {
                if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else if (c == QLatin1Char('"')) {
                    inQuotes = false;
                } else {
                    field += c;
                }
            } else if (c == QLatin1Char('"') && field.isEmpty() && !quoted) {
                inQuotes = quoted = true;
            } else if (c == QLatin1Char(',')) {
                record << field;
                field.clear();
                quoted = false;
            } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
                i += 2;
                break;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                csv.wellFormed = false;
                field += c;
            } else {
                field += c;
            }
        }
        record << field;
        if (inQuotes)
            csv.wellFormed = false;
        csv.records << record;
    }
    return csv;
}

} // namespace

class TestRangeCardTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cardSaysHowToFillItBeforeAComputation();
    void cardFollowsEachComputation();
    void clickValueChangesOnlyTheClicks_data();
    void clickValueChangesOnlyTheClicks();
    void refusedComputationKeepsTheCard();

    void csvRoundTripsThroughACsvReader();
    void csvHeadersAreTheGridsWordsOnOneLine_data();
    void csvHeadersAreTheGridsWordsOnOneLine();
    void csvOfHostileTextsOpensAsACleanTable();
    void exportsBeforeAComputationSaySo_data();
    void exportsBeforeAComputationSaySo();
    void cancelledSaveWritesNothing();
    void exportFolderRememberedBetweenRuns();
    void failedWriteIsReportedAndLeavesNoFile_data();
    void failedWriteIsReportedAndLeavesNoFile();
    void exportsRefuseLinksAndSpecialFiles_data();
    void exportsRefuseLinksAndSpecialFiles();

    void pdfIsOneReadablePageWithTheCard_data();
    void pdfIsOneReadablePageWithTheCard();
    void pdfOfALongTableRunsOnWithItsHeadings_data();
    void pdfOfALongTableRunsOnWithItsHeadings();
    void pdfNeedsAClickValue();
    void pdfPageSizes_data();
    void pdfPageSizes();
    void pdfNamesTheBulletTheDateAndTheInputs();
    void pdfNamesAnUnnamedBulletByItsFigures();
    void pdfListsEveryInput_data();
    void pdfListsEveryInput();
    void pdfShowsTheVelocityOfEachRow();
    void cardRowsAtAStep_data();
    void cardRowsAtAStep();
    void dragTableEndingShortEndsGridAndCard_data();
    void dragTableEndingShortEndsGridAndCard();
    void cardChoicesAreLabelledControls();
    void cardForTheDay();
    void bracketsFlyWhenTheCardFirstNeedsThem_data();
    void bracketsFlyWhenTheCardFirstNeedsThem();
    void cardAsCsvAndJson();
    void badCardBoxSaysWhichBox_data();
    void badCardBoxSaysWhichBox();
    void metricListSurvivesAUnitsSwitch();

    void printPreviewShowsThePrintedReport();
    void helpOnTheCardExplainsTheCard();

private:
    QLineEdit* box(const QString& name) const { return m_form->findChild<QLineEdit*>(name); }
    QComboBox* unitBox() const { return m_form->findChild<QComboBox*>(QStringLiteral("cboClickUnit")); }
    QComboBox* combo(const char* name) const
    {
        return m_form->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    QString exportCard(const QString& name);
    const trajectorywindow::RangeCardModel* card() const { return m_form->rangeCardModel(); }
    QString noteText() const { return m_form->findChild<QLabel*>(QStringLiteral("lblCardNote"))->text(); }
    void trigger(const QString& name);
    void calculate(const QString& finalDistance = QStringLiteral("300"),
                   const QString& interval = QStringLiteral("25"));
    int rowAt(const QString& yards) const;

    Form1* m_form = nullptr;
    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    QTemporaryDir m_dir;
};

void TestRangeCardTab::initTestCase()
{
    toolkit::installHelpKey();
    QVERIFY(m_dir.isValid());
}

void TestRangeCardTab::init()
{
    QLocale::setDefault(QLocale::system()); // C or de_DE, as CTest runs it
    toolkit::setExitHandler([](int) {});
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestRangeCardTab::cleanup()
{
    toolkit::setSaveFileAnswer(std::nullopt);
    toolkit::setPrintPreviewInspector({});
    toolkit::setPrintToFile(QString());
    toolkit::setPrintDialogAnswer(std::nullopt);
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
}

void TestRangeCardTab::trigger(const QString& name)
{
    QAction* action = m_form->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

void TestRangeCardTab::calculate(const QString& finalDistance, const QString& interval)
{
    m_form->setBulletName(QStringLiteral("Hornady 168 gr ELD Match"));
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("2700"));
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.4")));
    box(QStringLiteral("txtBulWt"))->setText(QStringLiteral("150"));
    box(QStringLiteral("txtFinDist"))->setText(finalDistance);
    box(QStringLiteral("txtDistInt"))->setText(interval);
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(m_form->table());
}

QString TestRangeCardTab::exportCard(const QString& name)
{
    const QString path = m_dir.filePath(name);
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCard"));
    if (!m_messages->messages().isEmpty())
        qWarning("%s", qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    return QFile::exists(path) ? path : QString();
}

int TestRangeCardTab::rowAt(const QString& yards) const
{
    for (int r = 0; r < card()->rowCount(); ++r)
        if (card()->cellText(r, 0) == yards)
            return r;
    return -1;
}

// --- The tab -------------------------------------------------------------------------------------

void TestRangeCardTab::cardSaysHowToFillItBeforeAComputation()
{
    QCOMPARE(card()->rowCount(), 0);
    QCOMPARE(noteText(), shown("trajectorywindow::RangeCardTab",
                               "Calculate Trajectory (the Path button) fills the card from the table."));
    QCOMPARE(box(QStringLiteral("txtClickValue"))->text(), QStringLiteral("1/4"));
    QCOMPARE(unitBox()->currentText(), QStringLiteral("MOA"));
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridCard"));
    QVERIFY(grid && grid->model() == card());
    QCOMPARE(grid->accessibleName(), shown("trajectorywindow::RangeCardTab", "Range Card"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblClickValue"))->buddy(),
             box(QStringLiteral("txtClickValue")));
}

void TestRangeCardTab::cardFollowsEachComputation()
{
    calculate();
    const engine::TrajectoryResult& table = *m_form->table();
    QCOMPARE(card()->rowCount(), int(engine::gridRowCount(table)));
    const std::vector<engine::RangeCardRow> rows =
        engine::RangeCard(table, engine::ClickValue{0.25, engine::AngleUnit::MOA});
    for (int r = 0; r < card()->rowCount(); ++r) {
        QCOMPARE(card()->cellText(r, 0), QString::fromStdString(engine::gridText(table, size_t(r), 0)));
        const engine::RangeCardCells cells = engine::rangeCardCells(rows[size_t(r)]);
        for (int c = 0; c < int(cells.size()); ++c) // the nine; the brackets follow
            QCOMPARE(card()->cellText(r, c), QString::fromStdString(cells[size_t(c)]));
    }
    // The 300-yard come-up: 8.87 in below the line of sight is 2.82 MOA, 0.82 MIL, 11 quarter clicks up.
    const int r300 = rowAt(QStringLiteral("300"));
    QVERIFY(r300 >= 0);
    QCOMPARE(card()->cellText(r300, 1), QStringLiteral("8.87"));
    QCOMPARE(card()->cellText(r300, 2), QStringLiteral("2.82"));
    QCOMPARE(card()->cellText(r300, 3), QStringLiteral("0.82"));
    QCOMPARE(card()->cellText(r300, 4), QStringLiteral("11 U"));
    QCOMPARE(card()->cellText(0, 2), QString()); // no angle at the muzzle
    QVERIFY2(noteText().contains(QLatin1String("1/4 MOA")), qPrintable(noteText()));

    // A second computation replaces the card whole.
    box(QStringLiteral("txtCrossWindVel"))->setText(QStringLiteral("10"));
    box(QStringLiteral("txtCrossWindAng"))->setText(QStringLiteral("90"));
    calculate(QStringLiteral("500"), QStringLiteral("50"));
    QCOMPARE(card()->rowCount(), 11);
    QCOMPARE(card()->cellText(10, 0), QStringLiteral("500"));
    QVERIFY2(card()->cellText(10, 8).endsWith(QLatin1String(" L")), qPrintable(card()->cellText(10, 8)));
}

void TestRangeCardTab::clickValueChangesOnlyTheClicks_data()
{
    QTest::addColumn<QString>("typed"); // null: leave the box as it is
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("clicks300"); // empty: no clicks shown
    QTest::newRow("eighth MOA") << "1/8" << 0 << "1/8"
                                << "23 U";
    QTest::newRow("decimal quarter") << "0.25" << 0 << "0.25"
                                     << "11 U";
    QTest::newRow("MIL follows from the default") << QString() << 1 << "0.1"
                                                  << "8 U";
    QTest::newRow("typed MIL value stays") << "0.2" << 1 << "0.2"
                                           << "4 U";
    QTest::newRow("not a number") << "x" << 0 << "x"
                                  << "";
    QTest::newRow("zero") << "0" << 0 << "0"
                          << "";
    QTest::newRow("division by zero") << "1/0" << 0 << "1/0"
                                      << "";
    QTest::newRow("empty") << "" << 1 << ""
                           << "";
}

void TestRangeCardTab::clickValueChangesOnlyTheClicks()
{
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(QString, boxAfter);
    QFETCH(QString, clicks300);
    calculate();
    const int r300 = rowAt(QStringLiteral("300"));
    QStringList before;
    for (int c : {1, 2, 3, 5, 6, 7})
        before << card()->cellText(r300, c);

    // The click box reads strictly, in the user's decimal mark; its MIL default "0.1" was no
    // number under de_DE.
    const auto local = [](QString text) { return text.replace(QLatin1Char('.'), QLocale().decimalPoint()); };
    if (!typed.isNull())
        box(QStringLiteral("txtClickValue"))->setText(local(typed));
    unitBox()->setCurrentIndex(unit);
    QCOMPARE(box(QStringLiteral("txtClickValue"))->text(), local(boxAfter));
    QCOMPARE(card()->cellText(r300, 4), clicks300);
    QStringList after;
    for (int c : {1, 2, 3, 5, 6, 7})
        after << card()->cellText(r300, c);
    QCOMPARE(after, before);
    if (clicks300.isEmpty())
        QVERIFY2(noteText().contains(
                     shown("trajectorywindow::RangeCardTab", "a number from %1 to %2, such as 1/4 or %3")
                         .arg(local("0.01"), "10")
                         .section(',', 0, 0)),
                 qPrintable(noteText()));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRangeCardTab::refusedComputationKeepsTheCard()
{
    calculate();
    const std::vector<engine::RangeCardRow> before = card()->rows();
    box(QStringLiteral("txtDistInt"))->setText(QStringLiteral("0"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(!m_messages->messages().isEmpty());
    QVERIFY(card()->rows() == before);
}

// --- CSV -----------------------------------------------------------------------------------------

void TestRangeCardTab::exportFolderRememberedBetweenRuns()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("cards")));
    const QString folder = m_dir.filePath(QStringLiteral("cards"));
    calculate();
    toolkit::setSaveFileAnswer(folder + QStringLiteral("/first.csv"));
    trigger(QStringLiteral("mnuFileExportCSV"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/first.csv")));

    // The next run offers that folder, for either export.
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    calculate();
    toolkit::setSaveFileAnswer(QString()); // Cancel
    trigger(QStringLiteral("mnuFileExportCard"));
    QVERIFY(toolkit::lastSaveFileRequest());
    QCOMPARE(QFileInfo(toolkit::lastSaveFileRequest()->suggestedPath).absolutePath(), folder);

    // A folder removed since is not offered.
    QVERIFY(QDir(folder).removeRecursively());
    trigger(QStringLiteral("mnuFileExportCSV"));
    QVERIFY(QFileInfo(QFileInfo(toolkit::lastSaveFileRequest()->suggestedPath).absolutePath()).isDir());
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRangeCardTab::csvRoundTripsThroughACsvReader()
{
    calculate();
    // The exports describe the computed table, not boxes edited since.
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("3100"));
    const QString path = m_dir.filePath(QStringLiteral("table.csv"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCSV"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(toolkit::lastSaveFileRequest());
    QVERIFY(toolkit::lastSaveFileRequest()->suggestedPath.endsWith(
        QStringLiteral("Hornady 168 gr ELD Match ") + shown("Form1", "trajectory") + QStringLiteral(".csv")));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Csv csv = readCsv(QString::fromUtf8(file.readAll()));
    QVERIFY(csv.wellFormed);
    QVERIFY(csv.comments.isEmpty());
    // The inputs: a small table of label and value above the grid, parted from it by an empty row.
    QCOMPARE(csv.records.first().size(), 1);
    QVERIFY(csv.records.first().first().endsWith(QLatin1String(" trajectory table")));
    QVERIFY(csv.records.contains(QStringList({"Bullet", "Hornady 168 gr ELD Match"})));
    QVERIFY(csv.records.contains(QStringList({"Muzzle Velocity, ft/s", "2700"})));
    QVERIFY(csv.records.contains(QStringList({"Temperature, °F", "59"})));
    QVERIFY(
        csv.records.contains(QStringList({"Point Blank Range, yd", box(QStringLiteral("txtPBR"))->text()})));
    const qsizetype parting = csv.records.indexOf(QStringList{QString()});
    QVERIFY(parting > 0);
    for (qsizetype i = 1; i < parting; ++i)
        QCOMPARE(csv.records.at(i).size(), 2);

    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"))->model();
    QCOMPARE(csv.records.size(), parting + 1 + grid->rowCount() + 1);
    QStringList headers;
    for (int c = 0; c < grid->columnCount(); ++c)
        headers
            << grid->headerData(c, Qt::Horizontal, trajectorywindow::FileTextRole).toString().simplified();
    QCOMPARE(csv.records.at(parting + 1), headers); // headers hold commas, so they come back only if quoted
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->index(r, c).data().toString();
        QCOMPARE(csv.records.at(parting + 2 + r), cells);
    }
}

void TestRangeCardTab::csvHeadersAreTheGridsWordsOnOneLine_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QStringList>("headers");
    // The headers kept the grid's runs of blanks: "Distance,   yards", "Time,    sec".
    QTest::newRow("imperial") << false
                              << QStringList{"Distance, yards", "Time, sec",    "Velocity, ft/sec",
                                             "Energy, ft-lb",   "Drop, inches", "Dist from Line of Site, in",
                                             "Drift, in"};
    QTest::newRow("metric") << true << QStringList{"Distance, m", "Time, sec", "Velocity, m/s",
                                                   "Energy, J",   "Drop, cm",  "Dist from Line of Sight, cm",
                                                   "Drift, cm"};
}

void TestRangeCardTab::csvHeadersAreTheGridsWordsOnOneLine()
{
    QFETCH(bool, metric);
    QFETCH(QStringList, headers);
    if (metric)
        trigger(QStringLiteral("mnuViewUnitsMetric"));
    box(QStringLiteral("txtMuzVel"))->setText(metric ? QStringLiteral("823") : QStringLiteral("2700"));
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.4")));
    box(QStringLiteral("txtBulWt"))->setText(metric ? QStringLiteral("10") : QStringLiteral("150"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));

    const QString path = m_dir.filePath(QStringLiteral("headers.csv"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCSV"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Csv csv = readCsv(QString::fromUtf8(file.readAll()));
    QVERIFY(csv.wellFormed);
    const qsizetype parting = csv.records.indexOf(QStringList{QString()});
    QVERIFY(parting > 0);
    QCOMPARE(csv.records.at(parting + 1), headers);
    // The grid's own words, on one line each.
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"))->model();
    for (int c = 0; c < grid->columnCount(); ++c)
        QCOMPARE(grid->headerData(c, Qt::Horizontal, trajectorywindow::FileTextRole).toString().simplified(),
                 headers.at(c));
    // So are the labels of the inputs above them.
    for (qsizetype i = 0; i < parting; ++i)
        QCOMPARE(csv.records.at(i).first(), csv.records.at(i).first().simplified());
}

void TestRangeCardTab::csvOfHostileTextsOpensAsACleanTable()
{
    // The inputs went out as unquoted "#" lines: a comma split a label from its value, and
    // "=HYPERLINK(...)" or "@SUM(1+1)" after it ran as a formula in a spreadsheet.
    const QString bullet = QStringLiteral("Sierra,=HYPERLINK(\"http://example.invalid/\",\"x\")");
    m_form->setBulletName(bullet);
    const QList<QPair<QString, QString>> typed = {
        {"txtMuzVel", "2700,@SUM(1+1)"},
        {"txtBallCoef", toolkit::inUserDecimal("0.4")},
        {"txtBulWt", "150"},
        {"txtFinDist", "2000"},
        {"txtDistInt", "2"},
        {"txtTemp", "59,+1+1"},
        {"txtElev", "-0,-2+3"},
        {"txtPBD", "3,\t=1"},
        {"txtCrossWindVel", "10,\"=1\""},
    };
    for (const auto& [name, text] : typed)
        box(name)->setText(text);
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"))->model();
    QCOMPARE(grid->rowCount(), 1001);

    const QString path = m_dir.filePath(QStringLiteral("hostile.csv"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCSV"));
    QVERIFY2(QFile::exists(path), qPrintable(m_messages->texts().join(QLatin1Char('/'))));

    // What a spreadsheet must show: each input beside its label, then the grid as the window has it.
    QJsonArray inputs{QJsonArray{"Bullet", bullet}};
    for (const auto& [name, text] : typed)
        inputs.append(QJsonArray{
            fileLabel(m_form->findChild<QLabel*>(QStringLiteral("lbl") + QString(name).mid(3))->text()),
            box(name)->text()});
    QJsonArray headers;
    for (int c = 0; c < grid->columnCount(); ++c)
        headers.append(
            grid->headerData(c, Qt::Horizontal, trajectorywindow::FileTextRole).toString().simplified());
    QJsonArray rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QJsonArray cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells.append(grid->index(r, c).data().toString());
        rows.append(cells);
    }
    const QString expected = m_dir.filePath(QStringLiteral("hostile.json"));
    QFile json(expected);
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(QJsonObject{{"inputs", inputs}, {"headers", headers}, {"rows", rows}}).toJson());
    json.close();

    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("python3"), {QStringLiteral(KORVANE_CSV_CHECK), path, expected});
    QVERIFY2(python.waitForFinished(60000), "python3 did not run");
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             python.readAll().constData());
}

void TestRangeCardTab::exportsBeforeAComputationSaySo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("CSV") << "mnuFileExportCSV";
    QTest::newRow("PDF") << "mnuFileExportCard";
}

void TestRangeCardTab::exportsBeforeAComputationSaySo()
{
    QFETCH(QString, command);
    const QString path = m_dir.filePath(QStringLiteral("early"));
    toolkit::setSaveFileAnswer(path);
    trigger(command);
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().first().icon, toolkit::MsgIcon::Information);
    QVERIFY(m_messages->texts().first().endsWith(
        shown("trajectorywindow::Form1",
              "There is no %1 to export yet.\nCalculate Trajectory first (menu Calculate, or the Path "
              "button), then export it.")
            .section(QLatin1Char('\n'), 1)));
    QVERIFY(!QFile::exists(path));
}

void TestRangeCardTab::cancelledSaveWritesNothing()
{
    calculate();
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    toolkit::setSaveFileAnswer(QString());
    trigger(QStringLiteral("mnuFileExportCSV"));
    trigger(QStringLiteral("mnuFileExportCard"));
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestRangeCardTab::failedWriteIsReportedAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::newRow("CSV, missing folder") << "mnuFileExportCSV"
                                         << "missing/folder/table.csv";
    QTest::newRow("PDF, missing folder") << "mnuFileExportCard"
                                         << "missing/folder/card.pdf";
    QTest::newRow("CSV, into /proc") << "mnuFileExportCSV"
                                     << "/proc/korvane-table.csv";
    QTest::newRow("PDF, a folder's name") << "mnuFileExportCard"
                                          << ".";
}

void TestRangeCardTab::failedWriteIsReportedAndLeavesNoFile()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    calculate();
    const QString target = QDir::isAbsolutePath(path) ? path : m_dir.filePath(path);
    toolkit::setSaveFileAnswer(target);
    trigger(command);
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().first().icon, toolkit::MsgIcon::Warning);
    QVERIFY2(m_messages->texts().first().contains(QDir::toNativeSeparators(target)),
             qPrintable(m_messages->texts().first()));
    QVERIFY(m_messages->texts().first().endsWith(nothingSaved()));
    QVERIFY(!QFileInfo(target).isFile());
    QVERIFY(!toolkit::pointerIsBusy());
}

void TestRangeCardTab::exportsRefuseLinksAndSpecialFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("standing");
    // A link planted at the export's name was written through, out of the folder.
    for (const char* command : {"mnuFileExportCSV", "mnuFileExportCard"})
        for (const char* standing : {"a link to a file", "a dangling link", "a pipe"})
            QTest::newRow(qPrintable(QStringLiteral("%1 over %2")
                                         .arg(QLatin1String(command) == QLatin1String("mnuFileExportCSV")
                                                  ? QStringLiteral("CSV")
                                                  : QStringLiteral("PDF"),
                                              QLatin1String(standing))))
                << command << standing;
}

void TestRangeCardTab::exportsRefuseLinksAndSpecialFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, standing);
    calculate();
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    const QString path = m_dir.filePath(QStringLiteral("planted"));
    QFile::remove(path);
    QVERIFY(planted::make(standing, path, target));
    toolkit::setSaveFileAnswer(path);
    trigger(command);
    QCOMPARE(m_messages->messages().size(), 1);
    const QString text = m_messages->texts().first();
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.endsWith(nothingSaved()) &&
                 text.contains(standing == QLatin1String("a pipe")
                                   ? shown("toolkit::SafeFile",
                                           "it is not a file but a folder, a device, a pipe or the like")
                                   : shown("toolkit::SafeFile",
                                           "it is a symbolic link, which Korvane does not write through")),
             qPrintable(text));
    QCOMPARE(QFileInfo(path).isSymLink(), standing != QLatin1String("a pipe"));
    QCOMPARE(planted::bytesOf(target), standing == QLatin1String("a link to a file") ? "kept" : "(none)");
    QFile::remove(path);
}

// --- PDF -----------------------------------------------------------------------------------------

void TestRangeCardTab::pdfIsOneReadablePageWithTheCard_data()
{
    QTest::addColumn<bool>("letter");
    QTest::newRow("A4") << false;
    QTest::newRow("Letter") << true;
}

void TestRangeCardTab::pdfIsOneReadablePageWithTheCard()
{
    QFETCH(bool, letter);
    calculate();
    QString path = m_dir.filePath(letter ? QStringLiteral("letter.pdf") : QStringLiteral("card.pdf"));
    if (letter) {
        // The window picks the page from the locale; the layout must fit either size.
        trajectorywindow::RangeCardDocument document;
        document.bulletName = m_form->CurBulletName();
        document.clickText = QStringLiteral("1/4 MOA");
        trajectorywindow::ReportHeading heading;
        document.report = trajectorywindow::reportLines(heading, m_form->table());
        for (const engine::RangeCardRow& row : card()->rows())
            document.card.push_back(engine::rangeCardCells(row));
        document.pageSize = QPageSize(QPageSize::Letter);
        QString why;
        int pages = 0;
        QVERIFY2(trajectorywindow::writeRangeCardPdf(path, document, &why, &pages), qPrintable(why));
        QCOMPARE(pages, 1);
    } else {
        toolkit::setSaveFileAnswer(path);
        trigger(QStringLiteral("mnuFileExportCard"));
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    }
    QCOMPARE(pdfPages(path), 1);
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const QString& expected :
         {shown("trajectorywindow::RangeCardPdf", "Range Card"), QStringLiteral("Hornady 168 gr ELD Match"),
          QStringLiteral("1/4 MOA"), shownEngine("Come-up, clicks").section(QLatin1Char(','), 0, 0),
          shownEngine("Wind hold, clicks").section(QLatin1Char(','), 0, 0),
          shownEngine("Come-up, clicks").section(QLatin1String(", "), 1),
          shown("trajectorywindow::RangeCardPdf", "Trajectory table"), shownEngine("Dist From Line")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The 300-yard row of the card, and its row in the report.
    static const QRegularExpression cardRow(QStringLiteral(R"(\b300\s+8\.87\s+2\.82\s+0\.82\s+11 U\b)"));
    QVERIFY2(cardRow.match(text).hasMatch(), qPrintable(text));
    if (!letter)
        QVERIFY(text.contains(pdfInput(QStringLiteral("Muzzle Velocity, ft/s: 2700"))));
}

void TestRangeCardTab::pdfOfALongTableRunsOnWithItsHeadings_data()
{
    QTest::addColumn<bool>("spinning");
    QTest::newRow("closed form") << false;
    // The stability and jump lines lengthened the report's heading: its pages ran on under them.
    QTest::newRow("a spinning bullet's drag table") << true;
}

void TestRangeCardTab::pdfOfALongTableRunsOnWithItsHeadings()
{
    QFETCH(bool, spinning);
    if (spinning) {
        m_form->findChild<QComboBox*>(QStringLiteral("cboDragModel"))->setCurrentIndex(2);
        const std::pair<const char*, const char*> texts[] = {{"txtTwist", "10"},
                                                             {"txtBulDia", "0.308"},
                                                             {"txtBulLen", "1.215"},
                                                             {"txtCrossWindVel", "10"},
                                                             {"txtCrossWindAng", "90"}};
        for (const auto& [name, text] : texts)
            box(QLatin1String(name))->setText(toolkit::inUserDecimal(QString::fromLatin1(text)));
    }
    calculate(QStringLiteral("1000"), QStringLiteral("10"));
    QCOMPARE(engine::spinLines(*m_form->table()).size(), spinning ? std::size_t(2) : std::size_t(0));
    const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCard"));
    QVERIFY(m_messages->messages().isEmpty());
    const int pages = pdfPages(path);
    QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString text =
            runTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(shown("trajectorywindow::RangeCardPdf", "Page %1 of %2").arg(page).arg(pages)),
                 qPrintable(text));
        // Every page of rows carries the headings of the table it continues.
        QVERIFY2(text.contains(shownEngine("Come-up, clicks").section(QLatin1String(", "), 1)) ||
                     text.contains(shownEngine("Dist From Line")),
                 qPrintable(text));
        // All three lines of them, down to the rule.
        if (text.contains(shownEngine("Dist From Line")))
            QVERIFY2(text.contains(QStringLiteral("========")), qPrintable(text));
    }
    const QString all =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    static const QRegularExpression lastCardRow(QStringLiteral(R"(\n\s*1000\s+-?\d+\.\d\d\s+-?\d+\.\d\d)"));
    QVERIFY(lastCardRow.match(all).hasMatch());
}

void TestRangeCardTab::pdfNeedsAClickValue()
{
    calculate();
    box(QStringLiteral("txtClickValue"))->setText(QStringLiteral("quarter"));
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(0);
    const QString path = m_dir.filePath(QStringLiteral("noclick.pdf"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCard"));
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().first().icon, toolkit::MsgIcon::Warning);
    QVERIFY(m_messages->texts().first().contains(shown("trajectorywindow::RangeCardTab", "Click value")));
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(!QFile::exists(path));

    // Its example is one the box takes: "0.1" was no number in de_DE.
    const QString example = toolkit::inUserDecimal(QStringLiteral("0.1"));
    const QString suchAs =
        shown("trajectorywindow::RangeCardTab", "a number from %1 to %2, such as 1/4 or %3")
            .arg("", "", example);
    const QString endsLike = suchAs.mid(suchAs.lastIndexOf(QLatin1Char(',')));
    QVERIFY2(m_messages->texts().first().contains(endsLike), qPrintable(m_messages->texts().first()));
    QVERIFY(noteText().contains(endsLike));
    box(QStringLiteral("txtClickValue"))->setText(example);
    m_messages->clear();
    trigger(QStringLiteral("mnuFileExportCard"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('|')));
    QVERIFY(QFile::exists(path));
}

void TestRangeCardTab::pdfPageSizes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("pocket");
    QTest::newRow("A4") << "A4"
                        << "595 x 842" << false;
    QTest::newRow("Letter") << "Letter"
                            << "612 x 792" << false;
    QTest::newRow("pocket 4 x 6 in") << "4 × 6 in card"
                                     << "288 x 432" << true;
    QTest::newRow("pocket A6") << "A6 card"
                               << "297 x 420" << true;
}

void TestRangeCardTab::pdfPageSizes()
{
    QFETCH(QString, page);
    QFETCH(QString, points);
    QFETCH(bool, pocket);
    box(QStringLiteral("txtCrossWindVel"))->setText(QStringLiteral("10"));
    box(QStringLiteral("txtCrossWindAng"))->setText(QStringLiteral("90"));
    // The nine columns alone: with brackets a pocket card has no room for the inches.
    box(QStringLiteral("txtWindBrackets"))->clear();
    calculate(QStringLiteral("300"), QStringLiteral("25"));
    const int index =
        combo("cboCardPage")->findText(shown("trajectorywindow::RangeCardTab", page.toUtf8().constData()));
    QVERIFY(index >= 0);
    combo("cboCardPage")->setCurrentIndex(index);
    combo("cboCardRows")->setCurrentIndex(combo("cboCardRows")->findData(50));
    const QString path = exportCard(QStringLiteral("page.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(pdfPageSize(path), points);
    QCOMPARE(pdfPages(path), 1);
    QCOMPARE(pdfFontFamilies(path), QSet<QString>{QStringLiteral("LiberationSans")});
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QLatin1String("Hornady 168 gr ELD Match")), qPrintable(text));
    QVERIFY2(
        text.contains(shown("trajectorywindow::RangeCardPdf", "Computed %1").section(QLatin1Char('%'), 0, 0)),
        qPrintable(text));
    // The 300-yard row: come-up 8.87 in, 2.82 MOA and 11 clicks up; MIL only on a sheet.
    static const QRegularExpression sheetRow(QStringLiteral(R"(\b300\s+8\.87\s+2\.82\s+0\.82\s+11 U\b)"));
    static const QRegularExpression pocketRow(QStringLiteral(R"(\b300\s+8\.87\s+2\.82\s+11 U\b)"));
    QVERIFY2((pocket ? pocketRow : sheetRow).match(text).hasMatch(), qPrintable(text));
    // A pocket card is the card alone; a sheet carries the table too.
    QCOMPARE(text.contains(shown("trajectorywindow::RangeCardPdf", "Trajectory table")), !pocket);
}

void TestRangeCardTab::pdfNamesTheBulletTheDateAndTheInputs()
{
    const QDate before = QDate::currentDate();
    box(QStringLiteral("txtCrossWindVel"))->setText(QStringLiteral("10"));
    box(QStringLiteral("txtCrossWindAng"))->setText(QStringLiteral("90"));
    box(QStringLiteral("txtElev"))->setText(QStringLiteral("5000"));
    calculate();
    const QDate after = QDate::currentDate();
    // The card describes what it was computed from, not boxes edited since.
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("3100"));
    m_form->setBulletName(QStringLiteral("Another bullet"));
    combo("cboCardPage")
        ->setCurrentIndex(
            combo("cboCardPage")->findText(shown("trajectorywindow::RangeCardTab", "4 × 6 in card")));
    const QString path = exportCard(QStringLiteral("named.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QLatin1String("Hornady 168 gr ELD Match")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("Another bullet")));
    const QString computed = shown("trajectorywindow::RangeCardPdf", "Computed %1");
    const QString date = computed.arg(before.toString(Qt::ISODate));
    QVERIFY2(text.contains(date) || text.contains(computed.arg(after.toString(Qt::ISODate))),
             qPrintable(text));
    for (const char* input :
         {"Muzzle Velocity, ft/s: 2700", "Bullet Weight, grains: 150", "Distance, yds: 300",
          "Interval, yds: 25", "Sight in Dist, yd: 200", "Crosswind, mph: 10", "Crosswind angle, °: 90",
          "Elevation, ft: 5000", "Temperature, °F: 59"})
        QVERIFY2(text.contains(pdfInput(QString::fromUtf8(input))), input);
    // The coefficient and the sight height are written in the user's decimal mark, as their boxes
    // hold them.
    QVERIFY(text.contains(pdfInput(QStringLiteral("Ballistics Coefficient: 0") + QLocale().decimalPoint() +
                                   QStringLiteral("4"))));
    QVERIFY(text.contains(
        pdfInput(QStringLiteral("Sight Height, in: 1") + QLocale().decimalPoint() + QStringLiteral("5"))));
    QVERIFY(text.contains(
        pdfInput(QStringLiteral("Point Blank Range, yd: ") + box(QStringLiteral("txtPBR"))->text())));
    QVERIFY(!text.contains(QLatin1String("3100")));
}

void TestRangeCardTab::pdfNamesAnUnnamedBulletByItsFigures()
{
    // Figures typed in by hand, no bullet looked up.
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("2700"));
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.4")));
    box(QStringLiteral("txtBulWt"))->setText(QStringLiteral("150"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_form->table());
    const QString path = exportCard(QStringLiteral("unnamed.pdf"));
    QVERIFY(!path.isEmpty());
    QVERIFY(toolkit::lastSaveFileRequest()->suggestedPath.endsWith(shown("Form1", "range card") +
                                                                   QStringLiteral(".pdf")));
    const QString text = pdfText(path);
    QVERIFY2(
        text.contains(
            shown("trajectorywindow::Form1", "A %1 grain bullet, ballistic coefficient %2").arg("150", "") +
            toolkit::inUserDecimal(QStringLiteral("0.4"))),
        qPrintable(text));
}

void TestRangeCardTab::pdfListsEveryInput_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("model"); // cboDragModel's index
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("closed form") << false << 0 << "2700"
                                 << QStringList{"Distance, yds: 300", "Interval, yds: 25",
                                                "Muzzle Velocity, ft/s: 2700", "Point Blank Range, yd: "};
    // With a drag table the card lost Distance and Interval: its list was cut by the boxes' count.
    QTest::newRow("G7 table") << false << 2 << "2700"
                              << QStringList{"Distance, yds: 300",          "Interval, yds: 25",
                                             "Muzzle Velocity, ft/s: 2700", "Point Blank Range, yd: ",
                                             "Drag model: G7 drag table",   "Relative humidity, %: 0"};
    // A metric G7 card named no model: the window asked the imperial table it had just reset.
    QTest::newRow("G7 table in metric")
        << true << 2 << "823"
        << QStringList{"Distance, m: 300",       "Interval, m: 25",           "Muzzle Velocity, m/s: 823",
                       "Point Blank Range, m: ", "Drag model: G7 drag table", "Relative humidity, %: 0"};
}

void TestRangeCardTab::pdfListsEveryInput()
{
    QFETCH(bool, metric);
    QFETCH(int, model);
    QFETCH(QString, velocity);
    QFETCH(QStringList, inputs);
    m_form->setUnits(metric ? engine::Units::Metric : engine::Units::Imperial);
    combo("cboDragModel")->setCurrentIndex(model);
    box(QStringLiteral("txtMuzVel"))->setText(velocity);
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.263")));
    box(QStringLiteral("txtFinDist"))->setText(QStringLiteral("300"));
    box(QStringLiteral("txtDistInt"))->setText(QStringLiteral("25"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(m_form->table());
    const QString path = exportCard(QStringLiteral("inputs.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    for (const QString& input : inputs)
        QVERIFY2(text.contains(pdfInput(input)),
                 qPrintable(pdfInput(input) + QLatin1String(" in:\n") + text));
    QCOMPARE(text.contains(shownEngine("Drag model")), model != 0);
}

void TestRangeCardTab::pdfShowsTheVelocityOfEachRow()
{
    calculate();
    const engine::TrajectoryResult& table = *m_form->table();
    const QString path = exportCard(QStringLiteral("velocity.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY(text.contains(
        shown("trajectorywindow::RangeCardPdf", "Velocity, ft/s").section(QLatin1Char(','), 0, 0) +
        QLatin1Char(',')));
    // Each card row ends in its row's velocity as the table shows it.
    for (std::size_t r = 1; r < engine::gridRowCount(table); ++r) {
        const engine::GridRow cells = engine::gridRow(table, r);
        const QRegularExpression row(
            QStringLiteral(R"(\n\s*%1\s+-?\d+\.\d\d\s.*\s%2\s*\n)")
                .arg(QString::fromStdString(cells[0]), QString::fromStdString(cells[2])));
        QVERIFY2(row.match(text).hasMatch(), cells[0].c_str());
    }
}

void TestRangeCardTab::cardRowsAtAStep_data()
{
    QTest::addColumn<QString>("finalDistance");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("sightIn");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("distances");
    QTest::addColumn<QString>("note"); // empty: the usual note
    QTest::addColumn<QString>("pdfSays");
    QTest::newRow("every row") << "300"
                               << "25"
                               << "200" << 0 << QStringList{"0",   "25",  "50",  "75",  "100", "125", "150",
                                                            "175", "200", "225", "250", "275", "300"}
                               << ""
                               << "Rows: every row of the table";
    QTest::newRow("every 50 of a 25-yd table")
        << "300"
        << "25"
        << "200" << 50 << QStringList{"0", "50", "100", "150", "200", "250", "300"} << ""
        << "Rows every 50 yds";
    QTest::newRow("every 100 of a 10-yd table")
        << "500"
        << "10"
        << "200" << 100 << QStringList{"0", "100", "200", "300", "400", "500"} << ""
        << "Rows every 100 yds";
    QTest::newRow("every 50 of a 30-yd table, computed")
        << "300"
        << "30"
        << "210" << 50 << QStringList{"0", "50", "100", "150", "200", "250", "300"}
        << "computed at 10-yd steps"
        << "computed at 10-yd steps (the table's 30 yds do not divide 50)";
    QTest::newRow("every 50 of a 100-yd table, computed")
        << "300"
        << "100"
        << "200" << 50 << QStringList{"0", "50", "100", "150", "200", "250", "300"}
        << "computed at 50-yd steps"
        << "Rows every 50 yds, computed";
    QTest::newRow("a sight-in with a fraction keeps every row")
        << "300"
        << "30"
        << "60.5" << 50 << QStringList{"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}
        << "need a whole sight-in"
        << "Rows: every row of the table (rows every 50 yds";
}

void TestRangeCardTab::cardRowsAtAStep()
{
    QFETCH(QString, finalDistance);
    QFETCH(QString, interval);
    QFETCH(QString, sightIn);
    QFETCH(int, step);
    QFETCH(QStringList, distances);
    QFETCH(QString, note);
    QFETCH(QString, pdfSays);
    // Where the decimal mark was a comma, "60,5" passed the check whole but was computed as 60.
    box(QStringLiteral("txtSiteIn"))->setText(toolkit::inUserDecimal(sightIn));
    m_form->setBulletName(QStringLiteral("Hornady 168 gr ELD Match"));
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("2700"));
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.4")));
    box(QStringLiteral("txtBulWt"))->setText(QStringLiteral("150"));
    box(QStringLiteral("txtFinDist"))->setText(finalDistance);
    box(QStringLiteral("txtDistInt"))->setText(interval);
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('/'))));
    QVERIFY(m_form->table());
    const std::vector<engine::GridRow> grid = gridRows(*m_form->table());

    combo("cboCardRows")->setCurrentIndex(combo("cboCardRows")->findData(step));
    QStringList shown;
    for (int r = 0; r < card()->rowCount(); ++r)
        shown << card()->cellText(r, 0);
    QCOMPARE(shown, distances);
    // The notes' words are the English run's to check; every run checks the rows.
    const bool english = toolkit::windowsLanguage().isEmpty();
    if (english && note.isEmpty())
        QVERIFY2(noteText().startsWith(QLatin1String("One click is")), qPrintable(noteText()));
    else if (english)
        QVERIFY2(noteText().contains(note), qPrintable(noteText()));
    // The table stays as computed; a row the table holds reads the same on the card.
    QCOMPARE(gridRows(*m_form->table()), grid);
    const std::vector<engine::RangeCardRow> whole =
        engine::RangeCard(*m_form->table(), engine::ClickValue{0.25, engine::AngleUnit::MOA});
    for (int r = 0; r < card()->rowCount() && !note.contains(QLatin1String("computed")); ++r) {
        const auto same = std::find_if(whole.begin(), whole.end(), [&](const engine::RangeCardRow& row) {
            return QString::fromStdString(row.distance) == card()->cellText(r, 0);
        });
        QVERIFY(same != whole.end());
        const engine::RangeCardCells cells = engine::rangeCardCells(*same);
        for (int c = 0; c < int(cells.size()); ++c) // the nine; the brackets follow
            QCOMPARE(card()->cellText(r, c), QString::fromStdString(cells[std::size_t(c)]));
    }
    // The PDF carries the same rows, and says how they were chosen.
    const QString text = pdfText(exportCard(QStringLiteral("step.pdf")));
    QVERIFY2(!english || text.contains(pdfSays), qPrintable(text));
    for (const QString& yards : distances) {
        const QRegularExpression row(QStringLiteral(R"(\n\s*%1\s+-?\d+\.\d\d\s)").arg(yards));
        QVERIFY2(row.match(text).hasMatch(), qPrintable(yards));
    }
    if (step == 50) {
        const QRegularExpression offStep(
            QStringLiteral(R"(\n\s*75\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+\d+ [UD])"));
        QVERIFY(!offStep.match(text).hasMatch());
    }
}

void TestRangeCardTab::dragTableEndingShortEndsGridAndCard_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("lastCardRow");
    QTest::newRow("every row") << 0 << "1900";
    // The rows computed at 50 yards reach 1950, beyond the table's last row.
    QTest::newRow("every 50 of a 100-yd table, computed") << 50 << "1900";
}

// A G1 flight that stops short: one message, the grid, the card and its PDF end at 1900 yards.
void TestRangeCardTab::dragTableEndingShortEndsGridAndCard()
{
    QFETCH(int, step);
    QFETCH(QString, lastCardRow);
    combo("cboDragModel")->setCurrentIndex(1);
    // Where this flight ends was found in the muzzle's air.
    m_form->findChild<QCheckBox*>(QStringLiteral("chkAirAtMuzzle"))->setChecked(true);
    box(QStringLiteral("txtMuzVel"))->setText(QStringLiteral("2700"));
    box(QStringLiteral("txtBallCoef"))->setText(toolkit::inUserDecimal(QStringLiteral("0.1")));
    box(QStringLiteral("txtBulWt"))->setText(QStringLiteral("150"));
    box(QStringLiteral("txtFinDist"))->setText(QStringLiteral("2000"));
    box(QStringLiteral("txtDistInt"))->setText(QStringLiteral("100"));
    box(QStringLiteral("txtSiteIn"))->setText(QStringLiteral("100"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QCOMPARE(
        m_messages->texts(),
        QStringList{"The table ends at 1900 yards, the last row reached: at 1979 yards the bullet falls so "
                    "steeply that it no longer moves along the line of sight."});
    QCOMPARE(m_messages->messages()[0].icon, toolkit::MsgIcon::Information);
    QVERIFY(m_form->table());
    QAbstractItemModel* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"))->model();
    QCOMPARE(grid->rowCount(), 20);
    QCOMPARE(grid->index(19, 0).data().toString().trimmed(), QStringLiteral("1900"));
    QCOMPARE(box(QStringLiteral("txtPBR"))->text(), QStringLiteral("156"));

    m_messages->clear();
    combo("cboCardRows")->setCurrentIndex(combo("cboCardRows")->findData(step));
    QCOMPARE(card()->cellText(card()->rowCount() - 1, 0), lastCardRow);
    const QString text = pdfText(exportCard(QStringLiteral("short.pdf")));
    QVERIFY(QRegularExpression(QStringLiteral(R"(\n\s*1900\s+\d)")).match(text).hasMatch());
    QVERIFY(!QRegularExpression(QStringLiteral(R"(\n\s*(1950|2000)\s)")).match(text).hasMatch());
    // The muzzle row of the card and of its trajectory table; no row of zeros after them.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral(R"(\n\s*0\s)"))), 2);
}

// The match's distances with the wind brackets and a walker's lead, on the tab and a pocket card.
void TestRangeCardTab::cardAsCsvAndJson()
{
    calculate(QStringLiteral("1000"), QStringLiteral("25"));
    QTest::keyClicks(box(QStringLiteral("txtCardRanges")), QStringLiteral("803 327 455 612"));
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("cmdWalking")), Qt::LeftButton);
    const QString jsonPath = m_dir.filePath(QStringLiteral("card.json"));
    toolkit::setSaveFileAnswer(jsonPath);
    trigger(QStringLiteral("mnuFileExportCardJSON"));
    QFile file(jsonPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray headers = o["headers"].toArray(), rows = o["rows"].toArray();
    QCOMPARE(headers.size(), card()->columnCount());
    QCOMPARE(headers.last().toString(), QStringLiteral("Lead 3 mph, MOA"));
    QCOMPARE(rows.size(), 4);
    for (int r = 0; r < card()->rowCount(); ++r)
        for (int c = 0; c < card()->columnCount(); ++c)
            QCOMPARE(rows[r].toArray()[c].toString(), card()->cellText(r, c));
    QStringList labels;
    for (const QJsonValue& input : o["inputs"].toArray())
        labels << input.toObject()["label"].toString();
    QVERIFY(labels.contains(QStringLiteral("Card ranges, yds")));
    QCOMPARE(o["assumptions"].toArray().size(), 2);
    // The German run wrote the title, the labels and the headers in German.
    QVERIFY(o["title"].toString().contains(QLatin1String(" range card, click value ")));
    QVERIFY(labels.contains(QStringLiteral("Muzzle Velocity, ft/s")));
    QCOMPARE(headers.first().toString(), QStringLiteral("Distance, yards"));

    const QString csvPath = m_dir.filePath(QStringLiteral("card.csv"));
    toolkit::setSaveFileAnswer(csvPath);
    trigger(QStringLiteral("mnuFileExportCardCSV"));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^327,"))).size() == 1);
    QVERIFY(lines.contains(
        QStringLiteral("\"Lead: a target crossing at right angles at 3 mph, over the whole time "
                       "of flight, in MOA.\"")));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRangeCardTab::cardForTheDay()
{
    calculate(QStringLiteral("1000"), QStringLiteral("25"));
    QCOMPARE(box(QStringLiteral("txtWindBrackets"))->text(),
             QString::fromStdString(engine::cardListText({5, 10, 15}, toolkit::userNumberFormat())));
    QTest::keyClicks(box(QStringLiteral("txtCardRanges")), QStringLiteral("803 327 455 612"));
    QCOMPARE(combo("cboCardRows")->currentText(), shown("trajectorywindow::RangeCardTab", "Listed ranges"));
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("cmdWalking")), Qt::LeftButton);
    QCOMPARE(box(QStringLiteral("txtTargetSpeed"))->text(), QStringLiteral("3"));
    QStringList headers;
    for (int c = 9; c < card()->columnCount(); ++c)
        headers << card()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers,
             (QStringList{"Wind 5 mph, MOA", "Wind 10 mph, MOA", "Wind 15 mph, MOA", "Lead 3 mph, MOA"}));
    QStringList distances;
    for (int r = 0; r < card()->rowCount(); ++r)
        distances << card()->cellText(r, 0);
    QCOMPARE(distances, (QStringList{"327", "455", "612", "803"}));
    // What the card's engine makes of the same boxes, column by column.
    const engine::TrajectoryInputs from = m_form->trajectoryInputs();
    const engine::RowsAtDistances listed = engine::RangeCardRowsAtDistances(
        *m_form->table(), from, {327, 455, 612, 803}, toolkit::userNumberFormat());
    QVERIFY(listed.table);
    engine::CardReading reading;
    reading.brackets = {5, 10, 15};
    reading.targetSpeed = 3;
    const engine::CardExtras extras = engine::rangeCardExtras(listed.plan, reading, engine::Units::Imperial);
    for (int r = 0; r < card()->rowCount(); ++r) {
        const engine::RangeCardRow row =
            engine::rangeCardRow(*listed.table, std::size_t(r), engine::ClickValue{}, extras);
        const std::vector<std::string> extra = engine::rangeCardExtraTexts(row, engine::AngleUnit::MOA);
        for (int c = 9; c < card()->columnCount(); ++c)
            QCOMPARE(card()->cellText(r, c), QString::fromStdString(extra[std::size_t(c - 9)]));
    }
    combo("cboCardPage")
        ->setCurrentIndex(
            combo("cboCardPage")->findText(shown("trajectorywindow::RangeCardTab", "4 × 6 in card")));
    const QString path = exportCard(QStringLiteral("pocket.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    const char* pdf = "trajectorywindow::RangeCardPdf";
    for (const QString& said :
         {shown("trajectorywindow::RangeCardTab", "Rows at the listed ranges: %1 yds")
              .section(QLatin1Char('%'), 0, 0),
          QStringLiteral("Wind brackets: a full-value wind from the right at 5, 10 and 15 mph"),
          QStringLiteral("Lead: a target crossing at right angles at 3 mph"),
          shown(pdf, "Left out to fit the card: the come-up and wind hold in %1, and the velocity.")
              .arg(shown(pdf, "inches"))})
        QVERIFY2(text.simplified().contains(said), qPrintable(text));
    const QRegularExpression row803(QStringLiteral(R"(\n\s*803\s+-?\d+\.\d\d\s+\d+ U\s)"));
    QVERIFY2(row803.match(text).hasMatch(), qPrintable(text));
}

void TestRangeCardTab::bracketsFlyWhenTheCardFirstNeedsThem_data()
{
    QTest::addColumn<QString>("need"); // what first asks for the brackets
    QTest::newRow("the card opened") << "open";
    QTest::newRow("a bracket's cell read") << "cell";
    QTest::newRow("the card exported as CSV") << "csv";
}

void TestRangeCardTab::bracketsFlyWhenTheCardFirstNeedsThem()
{
    QFETCH(QString, need);
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(0);
    calculate(QStringLiteral("1000"), QStringLiteral("25"));
    // A Calculate with the card hidden flies none of its default brackets.
    QVERIFY(card()->extrasAsRead());
    QCOMPARE(card()->extrasAsRead()->bracketSpeeds, (std::vector<double>{5, 10, 15}));
    QVERIFY(!engine::cardBracketsFlown(*card()->extrasAsRead()));
    QCOMPARE(card()->columnCount(), 12); // the headers need no flight

    if (need == QLatin1String("open")) {
        tabs->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QVERIFY(engine::cardBracketsFlown(*card()->extrasAsRead()));
    } else if (need == QLatin1String("csv")) {
        toolkit::setSaveFileAnswer(m_dir.filePath(QStringLiteral("brackets.csv")));
        trigger(QStringLiteral("mnuFileExportCardCSV"));
        QVERIFY(m_messages->messages().isEmpty());
        QVERIFY(engine::cardBracketsFlown(*card()->extrasAsRead()));
    }
    // The numbers the card would have flown on Calculate, and each bracket's column fits them.
    const engine::RowsAtStep every = engine::RangeCardRowsAtStep(*m_form->table(), m_form->trajectoryInputs(),
                                                                 0, toolkit::userNumberFormat());
    engine::CardReading reading;
    reading.brackets = {5, 10, 15};
    const engine::CardExtras extras = engine::rangeCardExtras(every.plan, reading, engine::Units::Imperial);
    const engine::ClickValue click{0.25, engine::AngleUnit::MOA};
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridCard"));
    const QFontMetrics metrics(grid->font());
    for (int r = 0; r < card()->rowCount(); ++r) {
        const std::vector<std::string> extra = engine::rangeCardExtraTexts(
            engine::rangeCardRow(*m_form->table(), std::size_t(r), click, extras), engine::AngleUnit::MOA);
        for (int c = 9; c < card()->columnCount(); ++c) {
            QCOMPARE(card()->cellText(r, c), QString::fromStdString(extra[std::size_t(c - 9)]));
            QVERIFY(metrics.horizontalAdvance(card()->cellText(r, c)) < grid->columnWidth(c));
        }
    }
    QVERIFY(engine::cardBracketsFlown(*card()->extrasAsRead()));
}

void TestRangeCardTab::badCardBoxSaysWhichBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("a distance beyond the table's limit") << "txtCardRanges"
                                                         << "327 2500"
                                                         << "Card ranges, yds";
    QString many;
    for (int d = 1; d <= 31; ++d)
        many += QString::number(d * 10) + QLatin1Char(' ');
    QTest::newRow("31 distances") << "txtCardRanges" << many << "Card ranges, yds";
    QTest::newRow("a negative bracket") << "txtWindBrackets"
                                        << "-5"
                                        << "Wind brackets, mph";
    QTest::newRow("a target beyond 50 mph") << "txtTargetSpeed"
                                            << "55"
                                            << "Target speed, mph";
}

void TestRangeCardTab::badCardBoxSaysWhichBox()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    calculate();
    this->box(box)->setText(typed);
    QVERIFY2(noteText().startsWith(QLatin1Char('"') + label + QLatin1String("\" must hold")),
             qPrintable(noteText()));
    const QString path = m_dir.filePath(QStringLiteral("refused.pdf"));
    toolkit::setSaveFileAnswer(path);
    trigger(QStringLiteral("mnuFileExportCard"));
    QCOMPARE(m_messages->texts(), QStringList{noteText()});
    QCOMPARE(m_messages->messages().first().icon, toolkit::MsgIcon::Warning);
    QVERIFY(this->box(box)->hasFocus());
    QVERIFY(!QFile::exists(path));
}

void TestRangeCardTab::metricListSurvivesAUnitsSwitch()
{
    trigger(QStringLiteral("mnuViewUnitsMetric"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblCardRanges"))->text(),
             shownEngine("Card ranges, m"));
    const QString metres = QStringLiteral("300; 457 800");
    box(QStringLiteral("txtCardRanges"))->setText(metres);
    trigger(QStringLiteral("mnuViewUnitsImperial"));
    const bool comma = toolkit::inUserDecimal(QStringLiteral("0.5")).contains(QLatin1Char(','));
    QCOMPARE(box(QStringLiteral("txtCardRanges"))->text(),
             comma ? QStringLiteral("328; 500; 875") : QStringLiteral("328, 500, 875"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblCardRanges"))->text(),
             shownEngine("Card ranges, yds"));
    trigger(QStringLiteral("mnuViewUnitsMetric"));
    QCOMPARE(box(QStringLiteral("txtCardRanges"))->text(), metres); // as typed, to the character
}

void TestRangeCardTab::cardChoicesAreLabelledControls()
{
    QComboBox* rows = combo("cboCardRows");
    QComboBox* page = combo("cboCardPage");
    QVERIFY(rows && page);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblCardRows"))->buddy(), rows);
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblCardPage"))->buddy(), page);
    QStringList items;
    for (int i = 0; i < rows->count(); ++i)
        items << rows->itemText(i);
    QCOMPARE(items, (QStringList{shown("trajectorywindow::RangeCardTab", "Every row"),
                                 shown("trajectorywindow::RangeCardTab", "Every 50 yds"),
                                 shown("trajectorywindow::RangeCardTab", "Every 100 yds"),
                                 shown("trajectorywindow::RangeCardTab", "Listed ranges")}));
    items.clear();
    for (int i = 0; i < page->count(); ++i)
        items << page->itemText(i);
    QCOMPARE(items, (QStringList{shown("trajectorywindow::RangeCardTab", "A4"),
                                 shown("trajectorywindow::RangeCardTab", "Letter"),
                                 shown("trajectorywindow::RangeCardTab", "4 × 6 in card"),
                                 shown("trajectorywindow::RangeCardTab", "A6 card")}));
    QCOMPARE(rows->currentIndex(), 0);
    QCOMPARE(page->currentText(),
             shown("trajectorywindow::RangeCardTab", "A4")); // the C locale measures in metres
    // Both sit above the card's grid, clear of it.
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridCard"));
    QVERIFY(rows->geometry().bottom() < grid->geometry().top());
    QVERIFY(page->geometry().bottom() < grid->geometry().top());
    QVERIFY(!rows->geometry().intersects(page->geometry()));
}

// --- Print preview and help ----------------------------------------------------------------------

void TestRangeCardTab::printPreviewShowsThePrintedReport()
{
    calculate(QStringLiteral("1000"), QStringLiteral("5"));
    toolkit::setPrintToFile(m_dir.filePath(QStringLiteral("printed.pdf")));
    toolkit::setPrintDialogAnswer(true);
    toolkit::PrintRecorder printed;
    trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(printed.documents().size(), 1);
    const toolkit::PrintedDocument report = printed.documents().first();
    QVERIFY(report.pages > 1);

    int previewPages = 0;
    toolkit::setPrintPreviewInspector([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        previewPages = preview->pageCount();
    });
    trigger(QStringLiteral("mnuFilePrintPreview"));
    QCOMPARE(printed.documents().size(), 2);
    const toolkit::PrintedDocument previewed = printed.documents().last();
    QCOMPARE(previewPages, report.pages);
    QCOMPARE(previewed.pages, report.pages);
    QCOMPARE(previewed.lines.size(), report.lines.size());
    for (int i = 0; i < report.lines.size(); ++i) {
        QCOMPARE(previewed.lines[i].page, report.lines[i].page);
        QCOMPARE(previewed.lines[i].text(), report.lines[i].text());
    }
    QCOMPARE(printed.dialogsShown(), 1); // the preview asks for no printer until the user prints from it
    QVERIFY(m_messages->messages().isEmpty());
}

void TestRangeCardTab::helpOnTheCardExplainsTheCard()
{
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(2);
    toolkit::clearHelpRequests();
    trigger(QStringLiteral("mnuHelpHelp"));
    QVERIFY(toolkit::lastHelpRequest());
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::optional<int>(11));
    tabs->setCurrentIndex(1);
    trigger(QStringLiteral("mnuHelpHelp"));
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::nullopt);
}

QTEST_MAIN(TestRangeCardTab)
#include "tst_rangecardtab.moc"
