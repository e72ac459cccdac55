// Hostile texts typed into every box of every window, then every command of that window run:
// each command ends in its result (a table, a graph line, a coefficient, a hand-over, a window) or
// in a message; no cell, box or legend shows "nan", "inf" or a text wider than its place; and
// nothing but the documented corrections changes anywhere else.
#include "hostilesupport.h"

#include "bullet_data/gridview.h"
#include "bullet_data/sqlgridmodel.h"
#include "engine/output/columns.h"
#include "engine/read/numbers.h"
#include "graphing/frmgraph.h"
#include "toolkit/filedialog.h"
#include "toolkit/handover.h"
#include "toolkit/messagebox.h"
#include "toolkit/printer.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <cmath>

using namespace hostile;

namespace {

// Form1's boxes with a computation that works, so the hostile text is the only fault.
const QList<QPair<QString, QString>> imperialBaseline = {
    {"txtFinDist", "500"},     {"txtDistInt", "25"},    {"txtMuzVel", "2700"},
    {"txtBallCoef", "0.45"},   {"txtBulWt", "150"},     {"txtTemp", "59"},
    {"txtAtmPress", "29.92"},  {"txtElev", "0"},        {"txtPBD", "6"},
    {"txtSiteIn", "200"},      {"txtShootAngle", "0"},  {"txtCrossWindVel", "10"},
    {"txtCrossWindAng", "90"}, {"txtSiteHt", "1.5"},    {"txtClickValue", "1/4"},
    {"txtHumidity", "50"}, // read by the drag tables: its rows run on the G7 table
    {"txtPowderSens", "1.2"},  {"txtPowderTemp", "40"}, {"txtZeroUp", "1"},
    {"txtZeroTemp", ""}, // the zero's air: a drag table's, as the humidity
};
// The same in metric units.
const QList<QPair<QString, QString>> metricBaseline = {
    {"txtFinDist", "450"},     {"txtDistInt", "25"},   {"txtMuzVel", "823"},      {"txtBallCoef", "0.45"},
    {"txtBulWt", "9.72"},      {"txtTemp", "15"},      {"txtAtmPress", "1013.2"}, {"txtElev", "0"},
    {"txtPBD", "15"},          {"txtSiteIn", "200"},   {"txtShootAngle", "0"},    {"txtCrossWindVel", "4.5"},
    {"txtCrossWindAng", "90"}, {"txtSiteHt", "3.8"},   {"txtClickValue", "1/4"},  {"txtHumidity", "50"},
    {"txtPowderSens", "0.9%"}, {"txtPowderTemp", "5"}, {"txtZeroUp", "2.5"},      {"txtZeroTemp", ""},
};

const QList<Command> form1Commands = {
    {"mnuFilePrint", nullptr, "printed"},
    {"mnuFileExit", nullptr, "exit"},
    {"mnuFileExportCSV", nullptr, "csv"},
    {"mnuFileExportCard", nullptr, "pdf"},
    {"mnuFileExportCardCSV", nullptr, "csv"},
    {"mnuFileExportCardJSON", nullptr, "json"},
    {"mnuFilePrintPreview", nullptr, "preview"},
    {"mnuCalculateTrajectory", nullptr, "table"},
    {"mnuCalculateTrue", nullptr, "frmTruing"},
    {"mnuBallisticsCalculate", nullptr, "frmBallCoef"},
    {"mnuBallisticsLookUp", nullptr, "FindCoeff"},
    {"mnuGraphPlotLOSerr", nullptr, "graph line"},
    {"mnuGraphPlotDrop", nullptr, "graph line"},
    {"mnuGraphRedisplay", nullptr, "frmGraph"},
    {"mnuHelpAbout", nullptr, "SplashForm"},
    {"mnuHelpHelp", nullptr, "help"},
    {nullptr, "Exit", "exit"},
    {nullptr, "Print", "printed"},
    {nullptr, "Path", "table"},
    {nullptr, "Find", "FindCoeff"},
    {nullptr, "CalcCoeff", "frmBallCoef"},
};

const QList<QPair<QString, QString>> coefBaseline = {
    {"txtMuzVel", "2910"}, {"txtFinVel", "2617"}, {"txtFinDist", "100"}};

const QList<Command> coefCommands = {
    {"mnuUse", nullptr, "hand-over"},        {"mnuExit", nullptr, "hidden"},
    {"mnuCalcBC", nullptr, "coefficient"},   {"mnuFind", nullptr, "frmCommAmmo"},
    {"mnuHelpAbout", nullptr, "SplashForm"}, {"mnuHelpHelp", nullptr, "help"},
    {nullptr, "Use", "hand-over"},           {nullptr, "Exit", "hidden"},
    {nullptr, "Calc", "coefficient"},        {nullptr, "Find", "frmCommAmmo"},
};

QString shortName(const QString& text)
{
    const QString shown = QString(text).replace(QChar(0), QLatin1String("<NUL>"));
    return shown.size() > 40 ? shown.left(20) + QStringLiteral("...(%1 characters)").arg(text.size()) : shown;
}

QLineEdit* boxOf(QWidget* window, const QString& name)
{
    return window->findChild<QLineEdit*>(name);
}

// The grid's cells, row by row.
QStringList gridTexts(const QTableView* grid)
{
    QStringList out;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            out << m->index(r, c).data().toString();
    return out;
}

} // namespace

class tst_HostileInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form1_data();
    void form1();
    void coefficientWindow_data();
    void coefficientWindow();
    void bulletWindows_data();
    void bulletWindows();
    void splashForm_data();
    void splashForm();

private:
    void resetForm1();
    void checkForm1After(const Command& c, const QString& box, const QString& typed,
                         const QList<QPair<QString, QString>>& before, const QStringList& gridBefore,
                         const QString& pbrBefore, int documentsBefore);
    void checkLegend(const QString& typed);

    const QList<QPair<QString, QString>>& form1Baseline() const
    {
        return m_metric ? metricBaseline : imperialBaseline;
    }

    std::unique_ptr<Program> m_program;
    bool m_metric = false; // Form1 in metric units
    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    std::unique_ptr<toolkit::PrintRecorder> m_printed;
    QTemporaryDir m_out;
    int m_cases = 0;
    bool m_typedByKeys = false; // the hostile text came through the keyboard
    int m_previews = 0;
    int m_previewsBefore = 0;
};

void tst_HostileInput::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    toolkit::installHelpKey();
    QVERIFY(m_out.isValid());
    toolkit::setPrintToFile(m_out.filePath(QStringLiteral("hostile.pdf")));
    toolkit::setPrintDialogAnswer(true);
    toolkit::setPrintPreviewInspector([this](QPrintPreviewDialog&) { ++m_previews; });
}

void tst_HostileInput::init()
{
    m_metric = false;
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_printed = std::make_unique<toolkit::PrintRecorder>();
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->ok());
    QVERIFY(bulletdata::databaseStatus().usable);
}

void tst_HostileInput::cleanup()
{
    m_program.reset();
    m_printed.reset();
    m_messages.reset();
    QVERIFY(!toolkit::pointerIsBusy());
}

// --- Form1 ---------------------------------------------------------------------------------------

void tst_HostileInput::form1_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("metric");
    for (const bool metric : {false, true})
        for (const auto& [box, value] : metric ? metricBaseline : imperialBaseline) {
            int i = 0;
            for (const HostileText& h : hostileTexts())
                QTest::newRow(qPrintable((metric ? QStringLiteral("metric / ") : QString()) + box +
                                         QStringLiteral(" / ") + QLatin1String(h.name)))
                    << box << i++ << metric;
        }
}

void tst_HostileInput::resetForm1()
{
    trajectorywindow::Form1* form = m_program->form1();
    if (auto* graph = toolkit::existingWindow(QStringLiteral("frmGraph")))
        graph->close(); // empties the graph, as its Exit does
    hideAllBut(QStringLiteral("Form1"));
    form->setFinalDistanceEnabled(true);
    form->setUnits(m_metric ? engine::Units::Metric : engine::Units::Imperial);
    for (const auto& [name, text] : form1Baseline())
        boxOf(form, name)->setText(text);
    form->setBulletName(QStringLiteral("Maker A Match"));
    form->findChild<QComboBox*>(QStringLiteral("cboDragModel"))->setCurrentIndex(0);
    form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    toolkit::showWindow(form);
    m_messages->clear();
    toolkit::clearHelpRequests();
    m_program->exitCode.reset();
}

void tst_HostileInput::form1()
{
    QFETCH(QString, box);
    QFETCH(int, text);
    QFETCH(bool, metric);
    m_metric = metric;
    const HostileText h = hostileTexts().at(text);
    trajectorywindow::Form1* form = m_program->form1();
    QVERIFY(form);
    toolkit::showWindow(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));

    for (const Command& c : form1Commands) {
        resetForm1();
        if (box == QLatin1String("txtHumidity") || box == QLatin1String("txtZeroTemp"))
            form->findChild<QComboBox*>(QStringLiteral("cboDragModel"))->setCurrentIndex(2);
        QLineEdit* target = boxOf(form, box);
        typeInto(target, h);
        m_typedByKeys = h.typed;
        // Typing itself either keeps the text or corrects it with a message (the 2000-yard limit,
        // 1828.8 m in metric).
        QVERIFY2(target->text() == h.text || !m_messages->messages().isEmpty(),
                 qPrintable(QStringLiteral("typing changed the box silently: ") + shortName(target->text())));
        QList<QPair<QString, QString>> before;
        for (const auto& [name, value] : form1Baseline())
            before.append({name, boxOf(form, name)->text()});
        auto* grid = form->findChild<QTableView*>(QStringLiteral("GridMain"));
        const QStringList gridBefore = gridTexts(grid);
        const QString pbrBefore = boxOf(form, QStringLiteral("txtPBR"))->text();
        const int documentsBefore = int(m_printed->documents().size());
        const QString exported = m_out.filePath(QStringLiteral("export.") + QLatin1String(c.result));
        QFile::remove(exported);
        toolkit::setSaveFileAnswer(exported);
        m_previewsBefore = m_previews;
        m_messages->clear();

        QVERIFY2(run(form, c), qPrintable(c.label() + QStringLiteral(" cannot be reached")));
        ++m_cases;
        checkForm1After(c, box, target->text() == h.text ? h.text : before.value(0).second, before,
                        gridBefore, pbrBefore, documentsBefore);
        if (QTest::currentTestFailed()) {
            qWarning() << "after" << c.label() << "with" << shortName(h.text) << "in" << box << "messages"
                       << m_messages->texts();
            return;
        }
    }
}

void tst_HostileInput::checkForm1After(const Command& c, const QString& box, const QString&,
                                       const QList<QPair<QString, QString>>& before,
                                       const QStringList& gridBefore, const QString& pbrBefore,
                                       int documentsBefore)
{
    trajectorywindow::Form1* form = m_program->form1();
    const QString result = QString::fromLatin1(c.result);
    const bool messaged = !m_messages->messages().isEmpty();
    auto* grid = form->findChild<QTableView*>(QStringLiteral("GridMain"));
    const int cellMargins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const bool tabled = form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex() == 1;

    bool gave = false;
    if (result == QLatin1String("table"))
        gave = tabled && form->table() && grid->model()->rowCount() > 0;
    else if (result == QLatin1String("printed"))
        gave = m_printed->documents().size() == documentsBefore + 1 && m_printed->documents().last().printed;
    else if (result == QLatin1String("exit"))
        gave = m_program->exitCode == 0;
    else if (result == QLatin1String("csv") || result == QLatin1String("pdf") ||
             result == QLatin1String("json"))
        gave = QFileInfo(m_out.filePath(QStringLiteral("export.") + result)).size() > 0;
    else if (result == QLatin1String("preview"))
        gave = m_previews == m_previewsBefore + 1;
    else if (result == QLatin1String("help"))
        gave = toolkit::lastHelpRequest().has_value();
    else if (result == QLatin1String("graph line"))
        gave = shown("frmGraph") &&
               qobject_cast<graphing::frmGraph*>(toolkit::existingWindow(QStringLiteral("frmGraph")))
                       ->NumLines() == 1;
    else
        gave = shown(c.result);
    QVERIFY2(gave || messaged,
             qPrintable(c.label() + QStringLiteral(" ended in neither its result nor a message")));
    QVERIFY(!toolkit::pointerIsBusy());

    // The boxes: only the documented corrections, each a plain number that fits.
    for (const auto& [name, was] : before) {
        const QString now = boxOf(form, name)->text();
        if (now == was)
            continue;
        const QString why =
            name + QStringLiteral(": ") + shortName(was) + QStringLiteral(" became ") + shortName(now);
        bool allowed = false;
        if (name == QLatin1String("txtMuzVel") && name == box)
            allowed = now == QLatin1String(m_metric ? "1341.12" : "4400") && messaged;
        else if (name == QLatin1String("txtSiteIn") && (box == name || box == QLatin1String("txtDistInt")))
            allowed = messaged;
        else if ((name == QLatin1String("txtAtmPress") || name == QLatin1String("txtTemp")) && name == box)
            allowed = engine::leadingNumber(was.toStdString()) == 0; // the standard value for the elevation
        QVERIFY2(allowed, qPrintable(QStringLiteral("changed: ") + why));
        const std::optional<double> value = engine::strictNumber(now.toStdString());
        QVERIFY2(!looksNonFinite(now) && value && std::isfinite(*value),
                 qPrintable(QStringLiteral("not a usable number: ") + why));
    }
    // Typing another coefficient or weight takes the handed-over name away; nothing else does
    // (the texts set by code stand for what no keyboard types).
    const bool renamed =
        m_typedByKeys && (box == QLatin1String("txtBallCoef") || box == QLatin1String("txtBulWt"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblBullName"))->text(),
             renamed ? QString() : QStringLiteral("Maker A Match"));

    // The grid and the point-blank range change only with a new table, and then hold plain numbers.
    const QString pbr = boxOf(form, QStringLiteral("txtPBR"))->text();
    if (!(result == QLatin1String("table") && tabled)) {
        QVERIFY2(gridTexts(grid) == gridBefore, "the table changed without a computation");
        QCOMPARE(pbr, pbrBefore);
    } else {
        const QAbstractItemModel* m = grid->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col) {
                const QString cell = m->index(r, col).data().toString();
                // A cut number at its left edge read as another: -1091044.90 showed as 1044.90.
                QVERIFY2(!looksNonFinite(cell) && cell.size() <= int(engine::MaxCellChars) &&
                             fitsWidth(grid->font(), cell, grid->columnWidth(col) - cellMargins),
                         qPrintable(QStringLiteral("cell (%1, %2) holds %3").arg(r).arg(col).arg(cell)));
            }
        QVERIFY2(!looksNonFinite(pbr) && pbr.size() <= int(engine::MaxCellChars), qPrintable(pbr));

        // The range card fills from the same table; its numbers are never cut either.
        auto* card = form->findChild<QTableView*>(QStringLiteral("GridCard"));
        const QAbstractItemModel* cm = card->model();
        QCOMPARE(cm->rowCount(), m->rowCount());
        for (int r = 0; r < cm->rowCount(); ++r)
            for (int col = 0; col < cm->columnCount(); ++col) {
                const QString cell = cm->index(r, col).data().toString();
                QFont font = card->font();
                if (const QVariant f = cm->index(r, col).data(Qt::FontRole); f.isValid())
                    font = f.value<QFont>().resolve(font);
                QVERIFY2(!looksNonFinite(cell) && fitsWidth(font, cell, card->columnWidth(col) - cellMargins),
                         qPrintable(QStringLiteral("card cell (%1, %2) holds %3").arg(r).arg(col).arg(cell)));
            }
    }
    if ((result == QLatin1String("csv")) && gave) {
        QFile csv(m_out.filePath(QStringLiteral("export.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            if (!line.startsWith(QLatin1Char('#')))
                QVERIFY2(!looksNonFinite(line), qPrintable(line));
    }
    if (result == QLatin1String("pdf") && gave) {
        QFile pdf(m_out.filePath(QStringLiteral("export.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    if (result == QLatin1String("printed") && m_printed->documents().size() > documentsBefore) {
        // The heading prints the boxes as typed; the rows are the program's own numbers.
        const QList<toolkit::PrintedLine>& lines = m_printed->documents().last().lines;
        for (qsizetype i = 12; i < lines.size(); ++i)
            QVERIFY2(!looksNonFinite(lines[i].text()), qPrintable(lines[i].text()));
    }
    if (result == QLatin1String("graph line") && gave)
        checkLegend(boxOf(form, box)->text());
}

// The legend names the line in its own colour inside the graph; the heights it draws are numbers.
void tst_HostileInput::checkLegend(const QString& typed)
{
    auto* graph = qobject_cast<graphing::frmGraph*>(toolkit::existingWindow(QStringLiteral("frmGraph")));
    QVERIFY(graph);
    auto* area = graph->findChild<QWidget*>(QStringLiteral("picGraph"));
    for (int j = 1; j <= graph->NumLines(); ++j) {
        for (double v : graph->LineValues(j))
            QVERIFY(std::isfinite(v));
        auto* label = graph->findChild<QLabel*>(QStringLiteral("labLinLeg%1").arg(j));
        QVERIFY(label && label->isVisible());
        if (!looksNonFinite(typed))
            QVERIFY2(!looksNonFinite(label->text()), qPrintable(label->text()));
        // A 10,000-character name laid the legend's background across the whole graph.
        QVERIFY2(label->geometry().right() <= area->contentsRect().right() &&
                     fitsWidth(label->font(), label->text(), area->width() - label->x()),
                 qPrintable(QStringLiteral("legend %1 pixels wide at %2 in a graph %3 wide")
                                .arg(label->width())
                                .arg(label->x())
                                .arg(area->width())));
    }
}

// --- frmBallCoef ---------------------------------------------------------------------------------

void tst_HostileInput::coefficientWindow_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("text");
    for (const auto& [box, value] : coefBaseline) {
        int i = 0;
        for (const HostileText& h : hostileTexts())
            QTest::newRow(qPrintable(box + QStringLiteral(" / ") + QLatin1String(h.name))) << box << i++;
    }
}

void tst_HostileInput::coefficientWindow()
{
    QFETCH(QString, box);
    QFETCH(int, text);
    const HostileText h = hostileTexts().at(text);
    trajectorywindow::Form1* form = m_program->form1();
    QWidget* coef = toolkit::window(QStringLiteral("frmBallCoef"));
    QVERIFY(form && coef);

    for (const Command& c : coefCommands) {
        hideAllBut(QString());
        for (const auto& [name, value] : form1Baseline())
            boxOf(form, name)->setText(value);
        toolkit::showWindow(form);
        toolkit::showWindow(coef);
        for (const auto& [name, value] : coefBaseline)
            boxOf(coef, name)->setText(value);
        QLineEdit* result = boxOf(coef, QStringLiteral("txtBallCoef"));
        result->setText(QStringLiteral("Text1"));
        QLineEdit* target = boxOf(coef, box);
        typeInto(target, h);
        QCOMPARE(target->text(), h.text);
        m_messages->clear();
        toolkit::clearHelpRequests();

        QVERIFY2(run(coef, c), qPrintable(c.label() + QStringLiteral(" cannot be reached")));
        ++m_cases;
        const QString outcome = QString::fromLatin1(c.result);
        const bool messaged = !m_messages->messages().isEmpty();
        bool gave = false;
        // A refusal empties the result box; "Text1" is the box before any result.
        const bool haveCoefficient = result->text() != QLatin1String("Text1") && !result->text().isEmpty();
        if (outcome == QLatin1String("coefficient"))
            gave = haveCoefficient;
        else if (outcome == QLatin1String("hand-over"))
            gave = !coef->isVisible() &&
                   boxOf(form, QStringLiteral("txtBallCoef"))->text() == result->text() &&
                   boxOf(form, QStringLiteral("txtMuzVel"))->text() ==
                       boxOf(coef, QStringLiteral("txtMuzVel"))->text();
        else if (outcome == QLatin1String("hidden"))
            gave = !coef->isVisible();
        else if (outcome == QLatin1String("help"))
            gave = toolkit::lastHelpRequest().has_value();
        else
            gave = shown(c.result);
        QVERIFY2(gave || messaged,
                 qPrintable(c.label() +
                            QStringLiteral(" ended in neither its result nor a message; messages ") +
                            m_messages->texts().join(QLatin1String(" / "))));
        QVERIFY(!toolkit::pointerIsBusy());

        // The typed boxes keep their texts; a coefficient is a plain number that fits its box.
        for (const auto& [name, value] : coefBaseline)
            QCOMPARE(shortName(boxOf(coef, name)->text()), shortName(name == box ? h.text : value));
        if (haveCoefficient) {
            const QString bc = result->text();
            const std::optional<double> v = engine::strictNumber(bc.toStdString());
            // A distance of -0 gave the coefficient ".".
            QVERIFY2(v && std::isfinite(*v) && *v > 0 && !looksNonFinite(bc) &&
                         bc.size() <= int(engine::MaxCellChars) &&
                         fitsWidth(result->font(), bc, result->width() - 4),
                     qPrintable(QStringLiteral("coefficient box holds ") + shortName(bc)));
        }
        // Form1 changes only by a hand-over, and then only the coefficient and the muzzle velocity.
        for (const auto& [name, value] : form1Baseline()) {
            if (outcome == QLatin1String("hand-over") &&
                (name == QLatin1String("txtBallCoef") || name == QLatin1String("txtMuzVel")))
                continue;
            QCOMPARE(shortName(boxOf(form, name)->text()), shortName(value));
        }
    }
}

// --- FindCoeff, frmLoads, frmCommAmmo: the caliber and cartridge fields and every grid cell ----

namespace {

struct GridWindowSpec {
    const char* window;
    const char* table;
    const char* key;
    const char* combo; // nullptr: none
    QStringList cells; // the grid's columns, by field
    QList<Command> commands;
};

const QList<GridWindowSpec>& gridWindows()
{
    static const QList<GridWindowSpec> windows = {
        {"FindCoeff",
         "bullets",
         "ID#",
         "cboCaliber",
         {"Brand", "Name", "Caliber", "Diameter", "Weight", "Bal Coef"},
         {{"mnuExitandUse", nullptr, "hand-over"},
          {"mnuExit", nullptr, "hidden"},
          {"mnuShowLoads", nullptr, "frmLoads"},
          {"mnuHelpAbout", nullptr, "SplashForm"},
          {"mnuHelpHelp", nullptr, "help"},
          {nullptr, "Use", "hand-over"},
          {nullptr, "Exit", "hidden"},
          {nullptr, "Loads", "frmLoads"}}},
        {"frmLoads",
         "Loads",
         "LoadID",
         nullptr,
         {"BulletID", "Powder", "gm Powder", "Muzzle Velocity"},
         {{"mnuUse", nullptr, "hand-over"},
          {"mnuExit", nullptr, "hidden"},
          {"mnuHelpAbout", nullptr, "SplashForm"},
          {"mnuHelpHelp", nullptr, "help"},
          {nullptr, "UseThisMuzVel", "hand-over"},
          {nullptr, "Exit", "hidden"}}},
        {"frmCommAmmo",
         "CommAmmo",
         "ID",
         "cboCartridge",
         {"Brand", "Cartridge", "Type", "Weight", "MuzVel", "Vel100", "Vel200", "Vel300", "Vel400", "Vel500"},
         {{"mnuFileUse", nullptr, "hand-over"},
          {"mnuFileExit", nullptr, "hidden"},
          {"mnuHelpAbout", nullptr, "SplashForm"},
          {"mnuHelpHelp", nullptr, "help"},
          {nullptr, "Use", "hand-over"},
          {nullptr, "Exit", "hidden"}}},
    };
    return windows;
}

// The file's rows by key; the edited row without its edited field.
QMap<QString, QString> rowsByKey(const QString& db, const GridWindowSpec& gw, const QString& editedKey,
                                 const QString& editedField)
{
    QMap<QString, QString> out;
    const QString keyPrefix = QString::fromLatin1(gw.key) + QLatin1Char('=');
    for (const QString& row : tableDump(db, QString::fromLatin1(gw.table), QString::fromLatin1(gw.key))) {
        QStringList fields = row.split(QLatin1Char('|'));
        const QString key = fields.value(0).mid(keyPrefix.size());
        if (key == editedKey)
            fields.removeIf([&](const QString& f) { return f.startsWith(editedField + QLatin1Char('=')); });
        out.insert(key, fields.join(QLatin1Char('|')));
    }
    return out;
}

} // namespace

void tst_HostileInput::bulletWindows_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("text");
    int w = 0;
    for (const GridWindowSpec& gw : gridWindows()) {
        QStringList boxes = gw.cells;
        if (gw.combo)
            boxes.prepend(QString::fromLatin1(gw.combo));
        for (const QString& box : boxes) {
            int i = 0;
            for (const HostileText& h : hostileTexts())
                QTest::newRow(qPrintable(QLatin1String(gw.window) + QLatin1Char(' ') + box +
                                         QStringLiteral(" / ") + QLatin1String(h.name)))
                    << w << box << i++;
        }
        ++w;
    }
}

void tst_HostileInput::bulletWindows()
{
    QFETCH(int, window);
    QFETCH(QString, box);
    QFETCH(int, text);
    const GridWindowSpec& gw = gridWindows().at(window);
    const HostileText h = hostileTexts().at(text);
    const bool isCombo = gw.combo && box == QLatin1String(gw.combo);
    trajectorywindow::Form1* form = m_program->form1();
    QWidget* win = toolkit::window(QString::fromLatin1(gw.window));
    QVERIFY(form && win);
    toolkit::showWindow(win); // opened as the user opens it: the lookup window makes its grid then
    auto* grid = win->findChild<bulletdata::GridView*>(QStringLiteral("DBGrid1"));
    QVERIFY(grid);
    bulletdata::SqlGridModel* model = grid->gridModel();
    const int column = model->fieldColumn(box);

    for (const Command& c : gw.commands) {
        hideAllBut(QString());
        for (const auto& [name, value] : form1Baseline())
            boxOf(form, name)->setText(value);
        form->setBulletName(QStringLiteral("Maker A Match"));
        toolkit::showWindow(form);
        toolkit::showWindow(win);
        if (auto* loads = dynamic_cast<toolkit::LoadsWindowPort*>(win); loads && model->dataRowCount() == 0) {
            // The loads of bullet 1, handed over as the look-up window's Loads command does.
            loads->setCaliber(QStringLiteral(".308"));
            loads->setWeight(QStringLiteral("168"));
            loads->setBullName(QStringLiteral("Match"));
            loads->setBrand(QStringLiteral("Maker A"));
            loads->setBullID(QStringLiteral("1"));
        }
        QVERIFY(model->dataRowCount() > 0);
        const QString key = model->rowKey(0).toString();
        const QMap<QString, QString> fileBefore = rowsByKey(m_program->dbPath(), gw, key, box);
        QStringList cellsBefore;
        for (int r = 0; r < model->dataRowCount(); ++r)
            for (int col = 0; col < model->columnCount(); ++col)
                if (r != 0 || col != column)
                    cellsBefore << model->cellText(r, col);
        m_messages->clear();

        QComboBox* combo = isCombo ? win->findChild<QComboBox*>(box) : nullptr;
        if (combo) {
            QLineEdit* field = combo->lineEdit();
            QVERIFY(field);
            typeInto(field, h);
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QVERIFY(column >= 0);
            grid->setFocus();
            grid->setCurrentIndex(model->index(0, column));
            QTest::keyClick(grid, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
            QVERIFY2(editor, "no cell editor");
            typeInto(editor, h);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // Typing is no command: nothing is said and nothing is written yet.
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('|'))));
        toolkit::clearHelpRequests();

        QVERIFY2(run(win, c), qPrintable(c.label() + QStringLiteral(" cannot be reached")));
        ++m_cases;
        QCoreApplication::processEvents(); // a refused row is made current again from the event loop
        const QString outcome = QString::fromLatin1(c.result);
        const bool messaged = !m_messages->messages().isEmpty();
        bool gave = false;
        if (outcome == QLatin1String("hand-over")) {
            const QString handed = gw.window == QLatin1String("frmLoads")
                                       ? boxOf(form, QStringLiteral("txtMuzVel"))->text()
                                       : boxOf(form, QStringLiteral("txtBulWt"))->text();
            const QString field = gw.window == QLatin1String("frmLoads") ? QStringLiteral("Muzzle Velocity")
                                                                         : QStringLiteral("Weight");
            gave = !win->isVisible() && handed == model->cellText(0, field);
        } else if (outcome == QLatin1String("hidden")) {
            gave = !win->isVisible();
        } else if (outcome == QLatin1String("help")) {
            gave = toolkit::lastHelpRequest().has_value();
        } else {
            gave = shown(c.result);
        }
        const QString context = c.label() + QStringLiteral(" with ") + shortName(h.text) +
                                QStringLiteral(" in ") + box + QStringLiteral("; messages: ") +
                                m_messages->texts().join(QLatin1String(" / "));
        QVERIFY2(gave || messaged, qPrintable(QStringLiteral("neither result nor message: ") + context));
        QVERIFY(!toolkit::pointerIsBusy());

        // The typed text is kept: in the grid as typed (held for correction, or written as text)
        // or as the number the file made of it. A number too large for the file once became Inf
        // there and showed as 0.
        if (combo) {
            QCOMPARE(shortName(combo->currentText()), shortName(h.text));
        } else {
            const QString cell = model->cellText(0, column);
            const QString typed = h.text.trimmed();
            // The grids have both kept a NUL and dropped it on purpose; either keeps the rest.
            bool kept = cell == typed || cell == QString(typed).remove(QChar(0));
            if (!kept) {
                const std::optional<double> a = engine::strictNumber(cell.toStdString());
                const std::optional<double> b = engine::strictNumber(typed.toStdString());
                kept = a && b && std::isfinite(*a) && std::abs(*a - *b) <= 1e-12 * std::abs(*b);
            }
            QVERIFY2(kept, qPrintable(QStringLiteral("the cell shows ") + shortName(cell) +
                                      QStringLiteral("; ") + context));
        }
        // Nothing else changed: the other cells, the file's other rows and fields, Form1's other boxes.
        QStringList cellsAfter;
        for (int r = 0; r < model->dataRowCount(); ++r)
            for (int col = 0; col < model->columnCount(); ++col)
                if (r != 0 || col != column)
                    cellsAfter << model->cellText(r, col);
        QVERIFY2(cellsAfter == cellsBefore, qPrintable(QStringLiteral("other cells changed; ") + context));
        QVERIFY2(rowsByKey(m_program->dbPath(), gw, key, box) == fileBefore,
                 qPrintable(QStringLiteral("the file changed elsewhere; ") + context));
        for (const auto& [name, value] : form1Baseline()) {
            if (outcome == QLatin1String("hand-over") && gave &&
                (name == QLatin1String("txtBallCoef") || name == QLatin1String("txtMuzVel") ||
                 name == QLatin1String("txtBulWt")))
                continue;
            QCOMPARE(shortName(boxOf(form, name)->text()), shortName(value));
        }
        if (QTest::currentTestFailed())
            return;

        // A bullet's name handed over names the graph's line: it must fit the graph.
        if (outcome == QLatin1String("hand-over") && gave && gw.window == QLatin1String("FindCoeff")) {
            m_messages->clear();
            form->mnuGraphPlotLOSerr_Click();
            auto* graph =
                qobject_cast<graphing::frmGraph*>(toolkit::existingWindow(QStringLiteral("frmGraph")));
            QVERIFY2((graph && graph->isVisible() && graph->NumLines() == 1) ||
                         !m_messages->messages().isEmpty(),
                     qPrintable(QStringLiteral("plot after the hand-over: ") + context));
            if (graph && graph->NumLines() == 1)
                checkLegend(form->CurBulletName());
            if (graph)
                graph->close();
            form->setFinalDistanceEnabled(true);
        }
    }
}

// --- SplashForm: its one box is the version, which typing cannot change ------------------------

void tst_HostileInput::splashForm_data()
{
    QTest::addColumn<int>("text");
    int i = 0;
    for (const HostileText& h : hostileTexts())
        QTest::newRow(h.name) << i++;
}

void tst_HostileInput::splashForm()
{
    QFETCH(int, text);
    const HostileText h = hostileTexts().at(text);
    m_program->form1()->mnuHelpAbout_Click();
    auto* splash =
        qobject_cast<trajectorywindow::SplashForm*>(toolkit::existingWindow(QStringLiteral("SplashForm")));
    QVERIFY(splash && splash->isVisible());
    QLineEdit* version = splash->txtVer();
    // What no keyboard types is pasted.
    QApplication::clipboard()->setText(h.text);
    const auto enter = [&](QWidget* target) {
        if (!h.typed)
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else if (h.text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            typeText(target, h.text);
    };
    enter(version);
    ++m_cases;
    QCOMPARE(version->text(), trajectorywindow::versionText());
    // Typing into the window itself does nothing either; Escape puts it away.
    enter(splash);
    QVERIFY(splash->isVisible());
    QTest::keyClick(splash, Qt::Key_Escape);
    QVERIFY(!splash->isVisible());
    QVERIFY(m_messages->messages().isEmpty());
}

void tst_HostileInput::cleanupTestCase()
{
    qInfo("%d commands run, each after a hostile text in one box", m_cases);
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
