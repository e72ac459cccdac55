// Form1 driven as a user drives it: typing into boxes, clicking toolbar buttons and menu commands,
// and reading the messages, the grid, the point-blank range, the tabs and the boxes.
#include "engine/files/riflefile.h"
#include "engine/output/columns.h"
#include "engine/read/boxes.h"
#include "engine/read/checks.h"
#include "toolkit/commands.h"
#include "toolkit/handover.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/translations.h"
#include "toolkit/twips.h"
#include "toolkit/updown.h"
#include "trajectory_window/cardmodel.h"
#include "trajectory_window/form1.h"
#include "trajectory_window/gridmodel.h"
#include "trajectory_window/hittab.h"
#include "trajectory_window/resultgrid.h"
#include "trajectory_window/windows.h"

#include "../i18n/shown.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using testsupport::shown;
using testsupport::shownEngine;
using testsupport::shownNote;

using trajectorywindow::Form1;
namespace refusal = engine::refusal;
using Boxes = QList<QPair<QString, QString>>; // box name, text
Q_DECLARE_METATYPE(engine::TrajectoryInputs)

struct Expected {
    QString text;
    toolkit::MsgIcon icon;
};
Q_DECLARE_METATYPE(Expected)

namespace {

QString sightInMessage(int m)
{
    return QStringLiteral("Site in distance must be a multiple of\nTable Interval. Changing to  %1").arg(m);
}

// Every box takes a decimal in the user's own mark: a row's plain decimal as the user types it.
QString typedIn(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void bulletDiameterHandedOver_data();
    void bulletDiameterHandedOver();
    void askForMuzzleVelocity_data();
    void askForMuzzleVelocity();
    void initTestCase() { toolkit::installHelpKey(); }
    void init();
    void cleanup();

    void windowAsLoaded();
    void hitTabDrawsOnAWorker();
    void boxesLabelsTooltipsAndDefaults_data();
    void boxesLabelsTooltipsAndDefaults();
    void tabOrderFollowsTheInputs();
    void menus();
    void toolbarButtons();
    void gridLayout();
    void gridsOfTabsNotYetOpenedWait_data();
    void gridsOfTabsNotYetOpenedWait();
    void hiddenTabsWaitForTheFirstPicture_data();
    void hiddenTabsWaitForTheFirstPicture();
    void gridsDrawAsTheStyleDoes_data();
    void gridsDrawAsTheStyleDoes();

    void calculateChecks_data();
    void calculateChecks();
    void calculatedTableMatchesTheEngine();
    void toolbarPathRunsTheSameCommand();
    void refusedComputationKeepsThePreviousTable_data();
    void refusedComputationKeepsThePreviousTable();
    void pointBlankTextKeptWhenNoRowQualifies();
    void gridCellsReachAssistiveTechnology();
    void strictBoxesReadInTheUsersNumberFormat();
    void everyBoxReadsTheUsersDecimalMark_data();
    void everyBoxReadsTheUsersDecimalMark();
    void strictBoxesReadOnlyWholeNumbers_data();
    void strictBoxesReadOnlyWholeNumbers();
    void boxesShowWhatTheyAreReadAs_data();
    void boxesShowWhatTheyAreReadAs();
    void handedOverTextIsMarkedAtOnce();

    void finalDistanceLimit_data();
    void finalDistanceLimit();
    void upDownArrows_data();
    void upDownArrows();
    void graphLockDisablesFinalDistanceOnly();

    void setProperties();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void windowsNotYetAvailableSaySo_data();
    void windowsNotYetAvailableSaySo();
    void registeredWindowIsShownByName();
    void plotCommandsGoThroughTheHook();
    void unusableBulletDatabaseDisablesTheLookupOnly();
    void helpOpensTheContents();
    void keyboardAloneFillsTheBoxesAndCalculates();

    void enterInAnyInputBoxCalculates_data();
    void enterInAnyInputBoxCalculates();
    void enterRunsTheChecksFirst();
    void escapeLeavesTheMainWindowOpen();
    void tabsSwitchFromAnywhere_data();
    void tabsSwitchFromAnywhere();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void statusLineTellsWhatTheTableIs();
    void placeRememberedBetweenRuns();
    void placeOnALostScreenComesBack();
    void clickValueRememberedInputsNot();
    void clickValueRememberedInTheCFormat_data();
    void clickValueRememberedInTheCFormat();
    void toolbarPicturesAreDrawnAtAnySize();

private:
    QLineEdit* box(const QString& name) const { return m_form->findChild<QLineEdit*>(name); }
    void type(const QString& name, const QString& text);
    void clickToolbar(const QString& key);
    void trigger(const QString& action);
    void fillStandardCase();
    QString cell(int row, int column) const;
    int gridRows() const;
    int tab() const { return m_form->findChild<QTabWidget*>("SSTab1")->currentIndex(); }

    std::unique_ptr<toolkit::MessageRecorder> m_messages;
    Form1* m_form = nullptr;
    std::optional<int> m_exitCode;
};

void TestForm1::init()
{
    QLocale::setDefault(QLocale::system()); // C or de_DE, as CTest runs it
    m_exitCode.reset();
    toolkit::setExitHandler([this](int code) { m_exitCode = code; });
    trajectorywindow::registerWindows();
    m_messages = std::make_unique<toolkit::MessageRecorder>();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestForm1::cleanup()
{
    trajectorywindow::setPlotHandler({});
    toolkit::resetWindows();
    m_form = nullptr;
    m_messages.reset();
    toolkit::setExitHandler({});
}

void TestForm1::type(const QString& name, const QString& text)
{
    QLineEdit* b = box(name);
    QVERIFY2(b, qPrintable(name));
    b->setFocus();
    b->selectAll();
    if (text.isEmpty())
        QTest::keyClick(b, Qt::Key_Delete);
    else
        QTest::keyClicks(b, text);
}

void TestForm1::clickToolbar(const QString& key)
{
    auto* bar = m_form->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* action = m_form->findChild<QAction*>(QStringLiteral("Toolbar1_") + key);
    QVERIFY(bar && action);
    QWidget* button = bar->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestForm1::trigger(const QString& name)
{
    QAction* action = m_form->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

void TestForm1::fillStandardCase()
{
    type(QStringLiteral("txtMuzVel"), QStringLiteral("2700"));
    type(QStringLiteral("txtBallCoef"), typedIn(QStringLiteral("0.4")));
    type(QStringLiteral("txtBulWt"), QStringLiteral("150"));
}

QString TestForm1::cell(int row, int column) const
{
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"));
    return grid->model()->index(row, column).data().toString();
}

int TestForm1::gridRows() const
{
    return m_form->findChild<QTableView*>(QStringLiteral("GridMain"))->model()->rowCount();
}

// --- What the window shows when it opens ----------------------------------------------------------

void TestForm1::hitTabDrawsOnAWorker()
{
    fillStandardCase();
    type(QStringLiteral("txtFinDist"), QStringLiteral("1000"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    auto* tab = m_form->findChild<trajectorywindow::HitTab*>(QStringLiteral("tabHitProbability"));
    QVERIFY(tab);
    auto* draw = tab->findChild<QPushButton*>(QStringLiteral("cmdDrawShots"));
    auto* cancel = tab->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    auto* progress = tab->findChild<QProgressBar*>(QStringLiteral("prgHit"));
    auto* shots = tab->findChild<QLineEdit*>(QStringLiteral("txtHitShots"));
    QVERIFY(draw && cancel && progress && shots);
    m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentWidget(tab);

    // A long run leaves the window live: the bar shows after a fifth of a second, Cancel ends it.
    shots->setText(QStringLiteral("1000000"));
    draw->click();
    QVERIFY(tab->running());
    QVERIFY(!progress->isVisible());
    QTRY_VERIFY(progress->isVisible());
    QVERIFY(!draw->isEnabled());
    cancel->click();
    QVERIFY(!tab->running());
    QVERIFY(!tab->result());
    QVERIFY(m_messages->messages().isEmpty());

    // A run to its end: the chances fall with range and the card gains their column.
    shots->setText(QStringLiteral("4000"));
    draw->click();
    QTRY_VERIFY(!tab->running());
    QVERIFY(tab->result());
    QVERIFY(tab->result()->chance.front() > tab->result()->chance.back());
    const trajectorywindow::RangeCardModel* card = m_form->rangeCardModel();
    const int last = card->columnCount() - 1;
    QCOMPARE(card->headerData(last, Qt::Horizontal).toString().simplified(), QStringLiteral("Hit chance, %"));
    QCOMPARE(card->cellText(0, last), QString());
    QCOMPARE(card->cellText(1, last).toStdString(),
             engine::hitChanceText(tab->result()->chance.front(), toolkit::userNumberFormat()));

    // A box that does not read: its one message, and no run.
    tab->findChild<QLineEdit*>(QStringLiteral("txtHitWindSD"))->setText(QStringLiteral("-2"));
    draw->click();
    QVERIFY(!tab->running());
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().front().text,
             QStringLiteral("\"Wind SD, mph\" must hold a number from 0 to 50 mph."));
}

void TestForm1::windowAsLoaded()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(),
             shown("trajectorywindow::Form1", "External Ballistics ......Press F1 for help"));
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 8);
    QCOMPARE(tabs->tabText(0), shown("trajectorywindow::Form1", "Bullet Data"));
    QCOMPARE(tabs->tabText(1), shown("trajectorywindow::Form1", "Trajectory Table"));
    QCOMPARE(tabs->tabText(2), shown("trajectorywindow::Form1", "Range Card"));
    QCOMPARE(tabs->tabText(3), shown("trajectorywindow::Form1", "Ballistics Model"));
    QCOMPARE(tabs->tabText(4), shown("trajectorywindow::Form1", "Rifle and Earth"));
    QCOMPARE(tabs->tabText(5), shown("trajectorywindow::Form1", "Powder"));
    QCOMPARE(tabs->tabText(6), shown("trajectorywindow::Form1", "Zero"));
    QCOMPARE(tabs->tabText(7), shown("trajectorywindow::Form1", "Hit probability"));
    QCOMPARE(tabs->currentIndex(), 0);

    QLineEdit* pbr = box(QStringLiteral("txtPBR"));
    // A result: closed to typing, yet drawn as enabled text rather than greyed out.
    QVERIFY(pbr && pbr->isReadOnly() && pbr->isEnabled());
    QCOMPARE(pbr->accessibleName(), shown("trajectorywindow::Form1", "Point Blank Range, yd"));
    QCOMPARE(pbr->text(), QString());
    auto* name = m_form->findChild<QLabel*>(QStringLiteral("lblBullName"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString());
    QCOMPARE(m_form->NumRows(), 0);
    QVERIFY(!m_form->table());
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblPBR"))->text(),
             shown("trajectorywindow::Form1", "Point Blank Range, yd"));
    QVERIFY(toolkit::helpFile().endsWith(QStringLiteral("/Tavrin.hlp")));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestForm1::boxesLabelsTooltipsAndDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("txtFinDist") << "txtFinDist"
                                << "Table"
                                << "Distance, yds"
                                << "300"
                                << "";
    QTest::newRow("txtDistInt") << "txtDistInt"
                                << "Table"
                                << "Interval, yds"
                                << "25"
                                << "";
    QTest::newRow("txtMuzVel") << "txtMuzVel"
                               << "Bullet"
                               << "Muzzle Velocity, ft/s"
                               << "0"
                               << "";
    QTest::newRow("txtBallCoef") << "txtBallCoef"
                                 << "Bullet"
                                 << "Ballistics Coefficient"
                                 << "0"
                                 << "";
    QTest::newRow("txtBulWt") << "txtBulWt"
                              << "Bullet"
                              << "Bullet Weight, grains"
                              << "0"
                              << "";
    QTest::newRow("txtTemp") << "txtTemp"
                             << "Atmosphere"
                             << "Temperature, °F"
                             << "59"
                             << "";
    QTest::newRow("txtAtmPress") << "txtAtmPress"
                                 << "Atmosphere"
                                 << "Barometer, in Hg"
                                 << "29.555"
                                 << "";
    QTest::newRow("txtElev") << "txtElev"
                             << "Atmosphere"
                             << "Elevation, ft"
                             << "0"
                             << "";
    QTest::newRow("txtPBD") << "txtPBD"
                            << "Atmosphere"
                            << "Point Blank Diam., in"
                            << "10"
                            << "Bullet never leaves this area when inside the point blank range";
    QTest::newRow("txtSiteIn") << "txtSiteIn"
                               << "Trajectory"
                               << "Sight in Dist, yd"
                               << "200"
                               << "Enter Distance  for bullet to cross line of sight";
    QTest::newRow("txtShootAngle") << "txtShootAngle"
                                   << "Trajectory"
                                   << "Shooting Angle,°"
                                   << "0"
                                   << "Angle (°)  away from horizontal";
    QTest::newRow("txtCrossWindVel") << "txtCrossWindVel"
                                     << "Trajectory"
                                     << "Crosswind, mph"
                                     << "0"
                                     << "";
    QTest::newRow("txtCrossWindAng") << "txtCrossWindAng"
                                     << "Trajectory"
                                     << "Crosswind angle, °"
                                     << "0"
                                     << "0 = wind from shooter's back. 90=from shooters left";
    QTest::newRow("txtSiteHt") << "txtSiteHt"
                               << "Trajectory"
                               << "Sight Height, in"
                               << "1.5"
                               << "Distance from center of barrel to center of sight";
}

void TestForm1::boxesLabelsTooltipsAndDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QString, defaultText);
    QFETCH(QString, tooltip);

    QLineEdit* b = box(name);
    QVERIFY(b);
    QCOMPARE(b->text(), typedIn(defaultText)); // "1,5" and "29,555" under de_DE
    QCOMPARE(b->toolTip(), tooltip.isEmpty() ? tooltip : shown("Form1", tooltip.toUtf8().constData()));
    auto* group = qobject_cast<QGroupBox*>(b->parentWidget());
    QVERIFY(group);
    QCOMPARE(group->title(), shown("Form1", frame.toUtf8().constData()));

    QLabel* buddyLabel = nullptr;
    for (QLabel* l : m_form->findChildren<QLabel*>())
        if (l->buddy() == b)
            buddyLabel = l;
    QVERIFY(buddyLabel);
    QCOMPARE(buddyLabel->text(), shownEngine(label.toUtf8().constData()));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), buddyLabel->text());
    // The label stands left of its box, a little lower.
    QVERIFY(buddyLabel->geometry().right() < b->geometry().left());
    QVERIFY(buddyLabel->y() > b->y());
}

void TestForm1::tabOrderFollowsTheInputs()
{
    const QStringList order = {"txtFinDist",      "txtDistInt", "txtMuzVel",     "txtBallCoef",
                               "txtBulWt",        "txtTemp",    "txtAtmPress",   "txtElev",
                               "txtPBD",          "txtSiteIn",  "txtShootAngle", "txtCrossWindVel",
                               "txtCrossWindAng", "txtSiteHt"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = box(order[i])->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next ? next->objectName() : QString(), order[i + 1]);
    }
}

void TestForm1::menus()
{
    const QList<QPair<QString, QStringList>> expected = {
        {"&File",
         {"&Print Ballistics Table", "-", "E&xit", "-", "Export Table as &CSV...",
          "Export &Range Card as PDF...", "Export Ran&ge Card as CSV...", "Export Range Card as &JSON...",
          "Print Pre&view...", "-", "&Open Rifle...", "Open Rec&ent", "&Save Rifle As...",
          "Rifle &Library...", "&Use Rifle"}},
        {"&Calculate", {"Calculate &Trajectory", "True to the &range..."}},
        {"&Ballistics Coefficient", {"Calculate", "Look up in Table"}},
        {"&Graph",
         {"Plot Distance form Line of Sight", "Plot Drop from Level Fire", "Redisplay Current Graph"}},
        {"&Help", {"About", "Help on Korvane"}},
        {"&View", {"&Units"}},
    };
    // The captions as the window shows them; a translated window's Help menu opens with a
    // disabled line saying that the help is in English.
    const auto inWindow = [](const QString& caption) {
        const QByteArray english = caption.toUtf8();
        const QString table = shown("Form1", english.constData());
        return table != caption || caption == QLatin1String("-") ? table
                                                                 : shown("trajectorywindow::Form1", english);
    };
    const QList<QAction*> top = m_form->menuBar()->actions();
    QCOMPARE(top.size(), expected.size());
    for (int m = 0; m < expected.size(); ++m) {
        QCOMPARE(top[m]->text(), inWindow(expected[m].first));
        QStringList captions;
        for (QAction* a : top[m]->menu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QStringList shownCaptions;
        if (expected[m].first == QLatin1String("&Help") && !toolkit::windowsLanguage().isEmpty()) {
            QAction* note = top[m]->menu()->actions().first();
            QCOMPARE(note->objectName(), QStringLiteral("mnuHelpInEnglish"));
            QVERIFY(!note->isEnabled());
            shownCaptions << shown("toolkit::Menus", "The help is in English") << QStringLiteral("-");
        }
        for (const QString& caption : expected[m].second)
            shownCaptions << inWindow(caption);
        QCOMPARE(captions, shownCaptions);
        // Within a menu no two commands share an access letter.
        QSet<QChar> letters;
        for (const QString& caption : captions) {
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= caption.size())
                continue;
            const QChar letter = caption.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(caption));
            letters.insert(letter);
        }
    }
    for (const char* name :
         {"mnuFilePrint", "mnuFileExit", "mnuFileExportCSV", "mnuFileExportCard", "mnuFilePrintPreview",
          "mnuCalculateTrajectory", "mnuBallisticsCalculate", "mnuBallisticsLookUp", "mnuGraphPlotLOSerr",
          "mnuGraphPlotDrop", "mnuGraphRedisplay", "mnuHelpAbout", "mnuHelpHelp"})
        QVERIFY2(m_form->findChild<QAction*>(QString::fromLatin1(name)), name);
}

void TestForm1::toolbarButtons()
{
    struct Button {
        QString caption, key, tooltip;
    };
    const QList<Button> expected = {
        {"Exit", "Exit", "Exit Program"},
        {"Print", "Print", "Print Trajectory Table"},
        {"Path", "Path", "Calculate Bullet Path"},
        {"Find", "Find", "Look up Ballistics Coefficient in Table"},
        {"Calc", "CalcCoeff", "Calculate Ballistics Coefficient"},
    };
    auto* bar = m_form->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(bar);
    const QList<QAction*> actions = bar->actions();
    QCOMPARE(actions.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString caption = shown("Form1", expected[i].caption.toUtf8().constData());
        const QString tooltip = shown("Form1", expected[i].tooltip.toUtf8().constData());
        QCOMPARE(actions[i]->text(), caption);
        QCOMPARE(actions[i]->data().toString(), expected[i].key);
        QCOMPARE(actions[i]->toolTip(), tooltip);
        QVERIFY(!actions[i]->icon().isNull());
        QWidget* button = bar->widgetForAction(actions[i]);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(button->accessibleDescription(), tooltip);
    }
    QCOMPARE(bar->height(), toolkit::twipsToPixelsY(645));
}

void TestForm1::gridLayout()
{
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"));
    QVERIFY(grid);
    QAbstractItemModel* model = grid->model();
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->rowCount(), 1); // the empty row the grid has before any table
    const int widths[] = {780, 600, 800, 800, 700, 1000, 700};
    const char* headers[] = {"Distance,   yards", "Time,    sec", "Velocity, ft/sec",
                             "Energy, ft-lb",     "Drop, inches", "Dist from Line of Site, in",
                             "Drift, in"};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), shownEngine(headers[c]));
        QCOMPARE(grid->columnWidth(c), toolkit::twipsToPixelsX(widths[c]));
        const auto align = Qt::Alignment(model->index(0, c).data(Qt::TextAlignmentRole).toInt());
        QVERIFY(align & Qt::AlignRight);
    }
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), shownEngine("Distance,   yards"));
    QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), shownEngine("Dist from Line of Site, in"));
    // Files keep the English header whatever the window speaks.
    QCOMPARE(model->headerData(5, Qt::Horizontal, trajectorywindow::FileTextRole).toString(),
             QStringLiteral("Dist from Line of Site, in"));
    QCOMPARE(grid->horizontalHeader()->height(), toolkit::twipsToPixelsY(400));
    QVERIFY(!grid->verticalHeader()->isVisible());
}

namespace {
// What a result grid looks like once its tab is open, as a line that reads in a failure.
QString gridShape(QWidget* window, const QString& name)
{
    auto* grid = window->findChild<QTableView*>(name);
    if (!grid || !grid->model())
        return QStringLiteral("no rows");
    QStringList widths;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        widths << QString::number(grid->columnWidth(c));
    return QStringLiteral("%1 rows, columns %2, header %3, rows %4 high, %5 wide")
        .arg(grid->model()->rowCount())
        .arg(widths.join(QLatin1Char(' ')))
        .arg(grid->horizontalHeader()->height())
        .arg(grid->verticalHeader()->defaultSectionSize())
        .arg(grid->width());
}
} // namespace

// Start-up shows the main window before the grids of its other tabs have their rows: each gets
// them when its tab is first opened, laid out as in a window made whole at once.
void TestForm1::gridsOfTabsNotYetOpenedWait_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QList<int>>("designTwips"); // the widths before a table widens any
    const QList<int> table = {780, 600, 800, 800, 700, 1000, 700};
    const QList<int> card = {735, 600, 600, 600, 600, 600, 600, 600, 600};
    QTest::newRow("trajectory table") << "GridMain" << 1 << false << table;
    QTest::newRow("range card") << "GridCard" << 2 << false << card;
    QTest::newRow("trajectory table of a calculation") << "GridMain" << 1 << true << QList<int>();
    QTest::newRow("range card of a calculation made on another tab")
        << "GridCard" << 2 << true << QList<int>();
}

void TestForm1::gridsOfTabsNotYetOpenedWait()
{
    QFETCH(QString, grid);
    QFETCH(int, tab);
    QFETCH(bool, calculated);
    QFETCH(QList<int>, designTwips);
    auto open = [&] {
        if (calculated) {
            fillStandardCase();
            trigger(QStringLiteral("mnuCalculateTrajectory"));
        }
        m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    };
    open();
    const QString whole = gridShape(m_form, grid);
    QVERIFY(whole != QLatin1String("no rows"));

    trajectorywindow::registerWindows(); // the window above goes
    m_form = qobject_cast<Form1*>(toolkit::prepareWindow(QStringLiteral("Form1")));
    QVERIFY(m_form);
    toolkit::showWindow(m_form);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QCOMPARE(gridShape(m_form, QStringLiteral("GridMain")), QStringLiteral("no rows"));
    QCOMPARE(gridShape(m_form, QStringLiteral("GridCard")), QStringLiteral("no rows"));
    open();
    QCOMPARE(gridShape(m_form, grid), whole);
    auto* view = m_form->findChild<QTableView*>(grid);
    for (int c = 0; c < designTwips.size(); ++c)
        QCOMPARE(view->columnWidth(c), toolkit::twipsToPixelsX(designTwips[c]));
    QVERIFY(m_messages->messages().isEmpty());
}

namespace {
// What a window holds and shows, name by name: its boxes, choices, ticks, captions and tabs.
QStringList holdings(QWidget* w)
{
    QStringList held;
    for (auto* box : w->findChildren<QLineEdit*>())
        held << box->objectName() + QStringLiteral(" = ") + box->text() + QStringLiteral(" | ") +
                    box->accessibleName();
    for (auto* list : w->findChildren<QComboBox*>())
        held << list->objectName() + QStringLiteral(" = ") + list->currentText() +
                    QStringLiteral(" of %1").arg(list->count());
    for (auto* tick : w->findChildren<QCheckBox*>())
        held << tick->objectName() + QStringLiteral(" = %1 %2").arg(tick->isChecked()).arg(tick->isEnabled());
    for (auto* label : w->findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            held << label->objectName() + QStringLiteral(" = ") + label->text();
    held.sort();
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int t = 0; t < tabs->count(); ++t)
        held << tabs->widget(t)->objectName() + QStringLiteral(" = ") + tabs->tabText(t);
    held << QStringLiteral("on show: %1").arg(tabs->currentIndex());
    return held;
}

bool hiddenTabsBuilt(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("cboDragModel")) &&
           w->findChild<trajectorywindow::HitTab*>(QStringLiteral("tabHitProbability"));
}
} // namespace

// The real start builds the hidden tabs after the first picture; whatever needs them before
// then builds them first and comes out as in a window made whole at once.
void TestForm1::hiddenTabsWaitForTheFirstPicture_data()
{
    QTest::addColumn<QString>("asked");
    QTest::newRow("nothing asks: built once on screen") << QString();
    QTest::newRow("Calculate") << QStringLiteral("calculate");
    QTest::newRow("a switch of units") << QStringLiteral("metric");
    QTest::newRow("opening a rifle") << QStringLiteral("rifle");
    QTest::newRow("opening the card's tab") << QStringLiteral("tab 2");
    QTest::newRow("opening the last tab") << QStringLiteral("tab 7");
}

void TestForm1::hiddenTabsWaitForTheFirstPicture()
{
    QFETCH(QString, asked);
    QTemporaryDir dir;
    const QString rifle = dir.filePath(QStringLiteral("g7.korvane"));
    {
        engine::Rifle r = m_form->currentRifle();
        r.BulletName = "G7 test bullet";
        r.inputs.DragModel = "G7";
        r.inputs.Humidity = "40";
        r.inputs.Twist = "10";
        r.inputs.PowderTemp = "50";
        r.ClickValue = "0.1";
        QFile file(rifle);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(engine::writeRifleFile(r)));
    }
    auto ask = [&] {
        if (asked == QLatin1String("calculate")) {
            fillStandardCase();
            trigger(QStringLiteral("mnuCalculateTrajectory"));
        } else if (asked == QLatin1String("metric")) {
            m_form->setUnits(engine::Units::Metric);
        } else if (asked == QLatin1String("rifle")) {
            QVERIFY(m_form->openRifle(rifle));
        } else if (asked.startsWith(QLatin1String("tab "))) {
            m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(asked.mid(4).toInt());
        }
        QCoreApplication::processEvents();
    };
    // The grids as they stand once both of their tabs have been opened.
    auto grids = [this] {
        auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (int t : {1, 2}) {
            tabs->setCurrentIndex(t);
            QCoreApplication::processEvents();
        }
        return gridShape(m_form, QStringLiteral("GridMain")) + QLatin1Char('\n') +
               gridShape(m_form, QStringLiteral("GridCard"));
    };
    ask();
    const QStringList whole = holdings(m_form);
    const QString wholeGrids = grids();
    toolkit::settings()->remove(QStringLiteral("View/units")); // the next start is imperial again

    trajectorywindow::registerWindows(); // the window above goes
    trajectorywindow::setHiddenTabsAfterStartUp(true);
    toolkit::beginStartUp();
    m_form = qobject_cast<Form1*>(toolkit::prepareWindow(QStringLiteral("Form1")));
    trajectorywindow::setHiddenTabsAfterStartUp(false);
    QVERIFY(m_form);
    QVERIFY(!hiddenTabsBuilt(m_form));
    QVERIFY(m_form->findChild<QWidget*>(QStringLiteral("tabRangeCard")));
    QCOMPARE(m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->count(), 8);
    if (!asked.isEmpty()) {
        ask();
        QVERIFY(hiddenTabsBuilt(m_form));
    }
    toolkit::showWindow(m_form);
    toolkit::endStartUp(m_form);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTRY_VERIFY(hiddenTabsBuilt(m_form));
    QCOMPARE(holdings(m_form), whole);
    QCOMPARE(grids(), wholeGrids);
    QVERIFY(m_messages->messages().isEmpty());
}

// The grids draw their own cells: every pixel must be the one Qt's delegate drew.
void TestForm1::gridsDrawAsTheStyleDoes_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("selected"); // a row selected, a cell of it current and focused
    QTest::newRow("trajectory table") << "GridMain" << 1 << false;
    QTest::newRow("trajectory table, a row selected and focused") << "GridMain" << 1 << true;
    QTest::newRow("range card, bold clicks and brackets") << "GridCard" << 2 << false;
    QTest::newRow("range card, a row selected and focused") << "GridCard" << 2 << true;
}

void TestForm1::gridsDrawAsTheStyleDoes()
{
    QFETCH(QString, grid);
    QFETCH(int, tab);
    QFETCH(bool, selected);
    fillStandardCase();
    type(QStringLiteral("txtFinDist"), QStringLiteral("2000")); // negative numbers, wide cells
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_messages->messages().isEmpty());
    m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    auto* view = m_form->findChild<QTableView*>(grid);
    QVERIFY(view && view->isVisible() && view->model());
    QAbstractItemDelegate* own = view->itemDelegate();
    QVERIFY(dynamic_cast<trajectorywindow::ResultCellDelegate*>(own));
    if (selected) {
        QApplication::setActiveWindow(m_form);
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        view->setFocus();
        view->setCurrentIndex(view->model()->index(2, 3));
        view->selectionModel()->select(view->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(view->hasFocus());
        QVERIFY(view->selectionModel()->isRowSelected(2));
    }
    view->scrollTo(view->model()->index(view->model()->rowCount() - 4, 0));
    view->scrollTo(view->model()->index(0, 0));
    QCoreApplication::processEvents();
    const QImage drawn = view->viewport()->grab().toImage();

    QStyledItemDelegate qts;
    view->setItemDelegate(&qts);
    const QImage styled = view->viewport()->grab().toImage();
    view->setItemDelegate(own);
    QCOMPARE(drawn.size(), styled.size());
    if (drawn != styled) {
        drawn.save(QDir::temp().filePath(QStringLiteral("korvane-grid-own.png")));
        styled.save(QDir::temp().filePath(QStringLiteral("korvane-grid-qt.png")));
        QFAIL("the grid's cells differ from Qt's delegate (both saved in the temporary folder)");
    }
}

// --- Calculate Trajectory ---------------------------------------------------------------------------

void TestForm1::calculateChecks_data()
{
    QTest::addColumn<Boxes>("typed");
    QTest::addColumn<QList<Expected>>("messages");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<Boxes>("after");

    const Boxes good = {{"txtMuzVel", "2700"}, {"txtBallCoef", "0.4"}, {"txtBulWt", "150"}};
    const auto with = [&good](Boxes extra) {
        Boxes b = good;
        for (const auto& e : extra) {
            auto it = std::find_if(b.begin(), b.end(), [&](const auto& p) { return p.first == e.first; });
            if (it != b.end())
                it->second = e.second;
            else
                b.append(e);
        }
        return b;
    };
    const Expected noVelocity{"Muzzle VelocityMust be > 0", toolkit::MsgIcon::None};
    const Expected badCoefficient{"Please check Ballistics Coefficient", toolkit::MsgIcon::Warning};
    const Expected velocityCut{"Maximum Muzzle Velocity=4400 ft/s", toolkit::MsgIcon::None};

    QTest::newRow("defaults as loaded stop at the velocity")
        << Boxes{} << QList<Expected>{noVelocity} << false << Boxes{};
    QTest::newRow("velocity but coefficient still 0")
        << Boxes{{"txtMuzVel", "2700"}} << QList<Expected>{badCoefficient} << false
        << Boxes{{"txtMuzVel", "2700"}};
    QTest::newRow("empty velocity") << with({{"txtMuzVel", ""}}) << QList<Expected>{noVelocity} << false
                                    << Boxes{};
    QTest::newRow("velocity not starting with a number")
        << with({{"txtMuzVel", "fast"}}) << QList<Expected>{noVelocity} << false << Boxes{};
    QTest::newRow("velocity 0") << with({{"txtMuzVel", "0"}}) << QList<Expected>{noVelocity} << false
                                << Boxes{};
    QTest::newRow("velocity with a unit passes")
        << with({{"txtMuzVel", "2900 fps"}}) << QList<Expected>{} << true << Boxes{{"txtMuzVel", "2900 fps"}};
    QTest::newRow("velocity above 4400 is cut and computed")
        << with({{"txtMuzVel", "4500"}}) << QList<Expected>{velocityCut} << true
        << Boxes{{"txtMuzVel", "4400"}};
    QTest::newRow("velocity 4400 passes silently")
        << with({{"txtMuzVel", "4400"}}) << QList<Expected>{} << true << Boxes{{"txtMuzVel", "4400"}};
    QTest::newRow("velocity cut first, then coefficient refused")
        << with({{"txtMuzVel", "4500"}, {"txtBallCoef", "0"}}) << QList<Expected>{velocityCut, badCoefficient}
        << false << Boxes{{"txtMuzVel", "4400"}};
    QTest::newRow("coefficient 0.1 passes")
        << with({{"txtBallCoef", "0.1"}}) << QList<Expected>{} << true << Boxes{};
    QTest::newRow("coefficient 1 passes")
        << with({{"txtBallCoef", "1"}}) << QList<Expected>{} << true << Boxes{};
    QTest::newRow("coefficient 0.09 refused")
        << with({{"txtBallCoef", "0.09"}}) << QList<Expected>{badCoefficient} << false << Boxes{};
    QTest::newRow("coefficient 1.01 refused")
        << with({{"txtBallCoef", "1.01"}}) << QList<Expected>{badCoefficient} << false << Boxes{};
    QTest::newRow("sight-in 210 becomes 200")
        << with({{"txtSiteIn", "210"}}) << QList<Expected>{{sightInMessage(200), toolkit::MsgIcon::Warning}}
        << true << Boxes{{"txtSiteIn", "200"}};
    QTest::newRow("sight-in 62.5 becomes 50 (2.5 to even)")
        << with({{"txtSiteIn", "62.5"}}) << QList<Expected>{{sightInMessage(50), toolkit::MsgIcon::Warning}}
        << true << Boxes{{"txtSiteIn", "50"}};
    QTest::newRow("sight-in 37.5 becomes 50 (1.5 to even)")
        << with({{"txtSiteIn", "37.5"}}) << QList<Expected>{{sightInMessage(50), toolkit::MsgIcon::Warning}}
        << true << Boxes{{"txtSiteIn", "50"}};
    QTest::newRow("sight-in 50.5 passes with its fraction")
        << with({{"txtSiteIn", "50.5"}}) << QList<Expected>{} << true << Boxes{{"txtSiteIn", "50.5"}};
    QTest::newRow("sight-in multiple of the interval passes")
        << with({{"txtSiteIn", "150"}}) << QList<Expected>{} << true << Boxes{{"txtSiteIn", "150"}};
    QTest::newRow("sight-in 0 passes")
        << with({{"txtSiteIn", "0"}}) << QList<Expected>{} << true << Boxes{{"txtSiteIn", "0"}};
    QTest::newRow("barometer 0 rewritten to the standard")
        << with({{"txtAtmPress", "0"}}) << QList<Expected>{} << true << Boxes{};
}

void TestForm1::calculateChecks()
{
    QFETCH(Boxes, typed);
    QFETCH(QList<Expected>, messages);
    QFETCH(bool, computes);
    QFETCH(Boxes, after);

    for (const auto& [name, text] : typed)
        type(name, typedIn(text));
    m_messages->clear();
    trigger(QStringLiteral("mnuCalculateTrajectory"));

    QCOMPARE(m_messages->messages().size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QCOMPARE(m_messages->messages()[i].text, messages[i].text);
        QCOMPARE(m_messages->messages()[i].icon, messages[i].icon);
    }
    QCOMPARE(m_form->table() != nullptr, computes);
    QCOMPARE(tab(), computes ? 1 : 0);
    QCOMPARE(box("txtPBR")->text().isEmpty(), !computes);
    for (const auto& [name, text] : after)
        QCOMPARE(box(name)->text(), typedIn(text));
    if (QTest::currentDataTag() == QByteArray("barometer 0 rewritten to the standard")) {
        QVERIFY(box("txtAtmPress")->text() != QStringLiteral("0"));
        QCOMPARE(box("txtAtmPress")->text(), QString::fromStdString(m_form->table()->AtmPress));
    }
}

void TestForm1::calculatedTableMatchesTheEngine()
{
    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_messages->messages().isEmpty());

    QCOMPARE(m_form->NumRows(), 12);
    QCOMPARE(gridRows(), 13);
    QCOMPARE(tab(), 1);
    bool ok = false;
    const int pbr = box("txtPBR")->text().toInt(&ok);
    QVERIFY2(ok && pbr > 250 && pbr < 275, qPrintable(box("txtPBR")->text()));

    const engine::CalculateCommandOutcome engine =
        engine::CalculateTrajectoryCommand(m_form->trajectoryInputs(), toolkit::userNumberFormat());
    QVERIFY(engine.table);
    QCOMPARE(int(engine::gridRowCount(*engine.table)), gridRows());
    for (int r = 0; r < gridRows(); ++r)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(cell(r, c), QString::fromStdString(engine::gridText(*engine.table, r, c)));
    QCOMPARE(cell(0, 0), QStringLiteral("0"));
    QCOMPARE(cell(0, 2), QStringLiteral("2700"));
    QCOMPARE(cell(0, 5), QStringLiteral("-1.50"));
    QCOMPARE(cell(8, 0), QStringLiteral("200"));
    QCOMPARE(cell(8, 5), QStringLiteral("0.00"));
}

void TestForm1::toolbarPathRunsTheSameCommand()
{
    fillStandardCase();
    type(QStringLiteral("txtFinDist"), QStringLiteral("500"));
    clickToolbar(QStringLiteral("Path"));
    QCOMPARE(m_form->NumRows(), 20);
    QCOMPARE(gridRows(), 21);
    QCOMPARE(cell(20, 0), QStringLiteral("500"));
    QCOMPARE(tab(), 1);
}

void TestForm1::refusedComputationKeepsThePreviousTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("velocity refused by the checks") << "txtMuzVel"
                                                    << "0";
    QTest::newRow("coefficient refused by the checks") << "txtBallCoef"
                                                       << "2";
    QTest::newRow("sight height not a number, refused by the engine") << "txtSiteHt"
                                                                      << "high";
    QTest::newRow("shooting angle not a number, refused by the engine") << "txtShootAngle"
                                                                        << "30 deg";
    QTest::newRow("interval not a number") << "txtDistInt"
                                           << "";
}

void TestForm1::refusedComputationKeepsThePreviousTable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_form->table());
    const QString pbr = box("txtPBR")->text();
    const QString lastDrop = cell(12, 4);
    m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);

    type(name, text);
    m_messages->clear();
    clickToolbar(QStringLiteral("Path"));

    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_form->NumRows(), 12);
    QCOMPARE(gridRows(), 13);
    QCOMPARE(cell(12, 4), lastDrop);
    QCOMPARE(box("txtPBR")->text(), pbr);
    QCOMPARE(tab(), 0);
    QCOMPARE(box(name)->text(), text);
}

void TestForm1::pointBlankTextKeptWhenNoRowQualifies()
{
    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    const QString pbr = box("txtPBR")->text();
    type(QStringLiteral("txtPBD"), QStringLiteral("-4")); // a negative diameter: no row lies within it
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(box("txtPBR")->text(), pbr);

    type(QStringLiteral("txtPBD"), QStringLiteral("30"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QCOMPARE(box("txtPBR")->text(), QStringLiteral("> 300"));
}

void TestForm1::gridCellsReachAssistiveTechnology()
{
    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    auto* grid = m_form->findChild<QTableView*>(QStringLiteral("GridMain"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Table);
    QCOMPARE(a->text(QAccessible::Name), shown("trajectorywindow::Form1", "Trajectory Table"));
    QAccessibleTableInterface* table = a->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 13);
    QCOMPARE(table->columnCount(), 7);
    QAccessibleInterface* c = table->cellAt(8, 0);
    QVERIFY(c);
    QCOMPARE(c->text(QAccessible::Name), QStringLiteral("200"));
    QCOMPARE(table->columnDescription(1), shownEngine("Time,    sec"));
}

void TestForm1::strictBoxesReadInTheUsersNumberFormat()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fillStandardCase();
    type(QStringLiteral("txtSiteHt"), QStringLiteral("1,5"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('|')));
    QCOMPARE(cell(0, 5), QStringLiteral("-1.50")); // the table itself always writes "."
    QLocale::setDefault(QLocale::system());        // C or de_DE, as CTest runs it
}

void TestForm1::everyBoxReadsTheUsersDecimalMark_data()
{
    QTest::addColumn<Boxes>("typed");                  // plain decimals, typed in the user's mark
    QTest::addColumn<QString>("handedOver");           // a coefficient from a bullet window ("." always)
    QTest::addColumn<engine::TrajectoryInputs>("inC"); // the same boxes as korvane-cli reads them

    engine::TrajectoryInputs c; // the window's defaults
    c.MuzzleVel = "2700";
    c.BallCoef = "0.4";
    c.BulWt = "150";
    // The barometer's default showed "29.555" in de_DE, where a typed "29,555" read as 29.
    QTest::newRow("the defaults") << Boxes{} << QString() << c;
    engine::TrajectoryInputs t = c;
    t.AtmPress = "29.92";
    // "29,92" was read as 29 inches of mercury in de_DE.
    QTest::newRow("barometer 29.92") << Boxes{{"txtAtmPress", "29.92"}} << QString() << t;
    t = c;
    t.BallCoef = "0.462";
    // "0,462" got "Please check Ballistics Coefficient" in de_DE.
    QTest::newRow("coefficient 0.462 typed") << Boxes{{"txtBallCoef", "0.462"}} << QString() << t;
    QTest::newRow("coefficient 0.462 handed over") << Boxes{} << "0.462" << t;
    t = c;
    t.MuzzleVel = "2650.5";
    t.BulWt = "167.5";
    t.SiteIn = "200.5";
    t.CrossWindVel = "7.5";
    t.CrossWindAng = "67.5";
    t.Elev = "1250.5";
    t.Temp = "40.5";
    t.PBD = "7.5";
    t.SiteHt = "1.75";
    t.ShootAngle = "2.5";
    QTest::newRow("a fraction in every box")
        << Boxes{{"txtMuzVel", "2650.5"},    {"txtBulWt", "167.5"},       {"txtSiteIn", "200.5"},
                 {"txtCrossWindVel", "7.5"}, {"txtCrossWindAng", "67.5"}, {"txtElev", "1250.5"},
                 {"txtTemp", "40.5"},        {"txtPBD", "7.5"},           {"txtSiteHt", "1.75"},
                 {"txtShootAngle", "2.5"}}
        << QString() << t;
}

// Whatever the locale, the window computes the table korvane-cli computes from the same numbers,
// to the last bit, and marks no box.
void TestForm1::everyBoxReadsTheUsersDecimalMark()
{
    QFETCH(Boxes, typed);
    QFETCH(QString, handedOver);
    QFETCH(engine::TrajectoryInputs, inC);
    fillStandardCase();
    for (const auto& [name, text] : typed)
        type(name, typedIn(text));
    if (!handedOver.isEmpty())
        m_form->setBallCoeff(handedOver);
    m_messages->clear();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('|')));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblReadAs"))->text(), QString());
    QVERIFY(m_form->table());

    const engine::CalculateCommandOutcome cli = engine::CalculateTrajectoryCommand(inC);
    QVERIFY(cli.messages.empty() && cli.table);
    const engine::TrajectoryResult& shown = *m_form->table();
    const engine::TrajectoryResult& expected = *cli.table;
    QCOMPARE(shown.TrajDist, expected.TrajDist);
    QCOMPARE(shown.TrajTime, expected.TrajTime);
    QCOMPARE(shown.TrajVel, expected.TrajVel);
    QCOMPARE(shown.TrajEnergy, expected.TrajEnergy);
    QCOMPARE(shown.TrajDrop, expected.TrajDrop);
    QCOMPARE(shown.TrajPath, expected.TrajPath);
    QCOMPARE(shown.TrajDrift, expected.TrajDrift);
    QCOMPARE(shown.pointBlankText, expected.pointBlankText);
}

void TestForm1::strictBoxesReadOnlyWholeNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: computed, sight height -1.50 in row 0

    // "1,5" was read as 15 (the comma taken as a group mark) and computed without a word.
    QTest::newRow("sight height 1,5 in C") << "C"
                                           << "txtSiteHt"
                                           << "1,5" << refusal::SightHeight;
    QTest::newRow("sight height 1,5 in en_US") << "en_US"
                                               << "txtSiteHt"
                                               << "1,5" << refusal::SightHeight;
    QTest::newRow("sight height 1.5 in de_DE") << "de_DE"
                                               << "txtSiteHt"
                                               << "1.5" << refusal::SightHeight;
    QTest::newRow("sight height 1.5 in fr_FR") << "fr_FR"
                                               << "txtSiteHt"
                                               << "1.5" << refusal::SightHeight;
    QTest::newRow("shooting angle 2,5") << "C"
                                        << "txtShootAngle"
                                        << "2,5" << refusal::ShootingAngle;
    QTest::newRow("sight height 1,5 in de_DE") << "de_DE"
                                               << "txtSiteHt"
                                               << "1,5"
                                               << "";
    QTest::newRow("sight height 1,5 in ru_RU") << "ru_RU"
                                               << "txtSiteHt"
                                               << "1,5"
                                               << "";
    QTest::newRow("sight height 1.5 in en_US") << "en_US"
                                               << "txtSiteHt"
                                               << "1.5"
                                               << "";
    QTest::newRow("sight-in grouped in fr_FR, a blank typed") << "fr_FR"
                                                              << "txtSiteIn"
                                                              << "1 000"
                                                              << "";
}

void TestForm1::strictBoxesReadOnlyWholeNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    fillStandardCase();
    type(QStringLiteral("txtSiteHt"), QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5"));
    type(QStringLiteral("txtFinDist"), QStringLiteral("1000"));
    type(QStringLiteral("txtDistInt"), QStringLiteral("100"));
    type(name, text);
    m_messages->clear();
    trigger(QStringLiteral("mnuCalculateTrajectory"));

    if (message.isEmpty()) {
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join('|')));
        QVERIFY(m_form->table());
        QCOMPARE(cell(0, 5), QStringLiteral("-1.50"));
    } else {
        // One message that names the box; nothing is computed.
        QCOMPARE(m_messages->texts(), QStringList{message});
        // The engine's refusals are English in every language, and name the box by its English label.
        const auto row =
            std::find_if(engine::Boxes.begin(), engine::Boxes.end(),
                         [&](const engine::BoxRow& b) { return name.mid(3) == QLatin1String(b.key); });
        QVERIFY(row != engine::Boxes.end() && message.contains(QString::fromUtf8(row->label)));
        QVERIFY(!m_form->table());
        QCOMPARE(box(name)->text(), text);
    }
    QLocale::setDefault(QLocale::system());
}

void TestForm1::boxesShowWhatTheyAreReadAs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // empty: not marked
    QTest::addColumn<bool>("computes");

    QTest::newRow("barometer with a decimal comma") << "C"
                                                    << "txtAtmPress"
                                                    << "29,92"
                                                    << "Barometer, in Hg: read as 29" << true;
    // In de_DE the point was the decimal mark of these boxes: "29,92" read as 29, "29.92" whole.
    QTest::newRow("barometer with a decimal comma in de_DE") << "de_DE"
                                                             << "txtAtmPress"
                                                             << "29,92"
                                                             << "" << true;
    QTest::newRow("barometer with a point in de_DE") << "de_DE"
                                                     << "txtAtmPress"
                                                     << "29.92"
                                                     << "Barometer, in Hg: read as 29" << true;
    QTest::newRow("the note in de_DE's decimal mark") << "de_DE"
                                                      << "txtAtmPress"
                                                      << "29,92 inHg"
                                                      << "Barometer, in Hg: read as 29,92" << true;
    QTest::newRow("velocity with a unit") << "C"
                                          << "txtMuzVel"
                                          << "2700 fps"
                                          << "Muzzle Velocity, ft/s: read as 2700" << true;
    QTest::newRow("wind in words") << "C"
                                   << "txtCrossWindVel"
                                   << "abc"
                                   << "Crosswind, mph: read as 0" << true;
    QTest::newRow("weight grouped") << "C"
                                    << "txtBulWt"
                                    << "1,500"
                                    << "Bullet Weight, grains: read as 1" << true;
    QTest::newRow("a plain weight") << "C"
                                    << "txtBulWt"
                                    << "150"
                                    << "" << true;
    // The sight-in check read these two boxes strictly while the table read their leading numbers.
    QTest::newRow("sight-in with a unit, read as the table reads it")
        << "C"
        << "txtSiteIn"
        << "200 yd"
        << "Sight in Dist, yd: read as 200" << true;
    QTest::newRow("sight-in with a decimal comma") << "C"
                                                   << "txtSiteIn"
                                                   << "200,5"
                                                   << "Sight in Dist, yd: read as 200" << true;
    QTest::newRow("interval with a decimal comma") << "C"
                                                   << "txtDistInt"
                                                   << "2,5"
                                                   << "Interval, yds: read as 2" << true;
    QTest::newRow("a box read strictly is refused, never marked") << "C"
                                                                  << "txtSiteHt"
                                                                  << "1.5 in"
                                                                  << "" << false;
}

// The computation reads as before; the box and the status line say what it read.
void TestForm1::boxesShowWhatTheyAreReadAs()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(bool, computes);
    QLocale::setDefault(QLocale(locale));
    fillStandardCase();
    // The window opened in the run's locale: its defaults in this row's mark.
    type(QStringLiteral("txtSiteHt"), typedIn(QStringLiteral("1.5")));
    type(QStringLiteral("txtAtmPress"), typedIn(QStringLiteral("29.555")));
    box(name)->setText(text);
    m_messages->clear();
    trigger(QStringLiteral("mnuCalculateTrajectory"));

    QCOMPARE(m_form->table() != nullptr, computes);
    QCOMPARE(m_messages->messages().size(), computes ? 0 : 1);
    auto* status = m_form->findChild<QLabel*>(QStringLiteral("lblReadAs"));
    QVERIFY(status);
    // The status line lists the boxes read otherwise while there are any, in the table line's place.
    note = shownNote(note);
    QCOMPARE(status->isVisible(), !note.isEmpty());
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblStatus"))->isVisible(), note.isEmpty());
    QCOMPARE(status->text(), note);
    QCOMPARE(box(name)->accessibleDescription(), note);
    // ": read as " in the run's language
    const QString readAs = shown("ReadingMarks", "%1: read as %2").mid(2).section(QLatin1Char('%'), 0, 0);
    QVERIFY(note.isEmpty() ? !box(name)->toolTip().contains(readAs) : box(name)->toolTip().startsWith(note));
    if (computes) {
        const engine::CalculateCommandOutcome engine =
            engine::CalculateTrajectoryCommand(m_form->trajectoryInputs(), toolkit::userNumberFormat());
        QVERIFY(engine.table);
        QCOMPARE(cell(0, 2), QString::fromStdString(engine::gridText(*engine.table, 0, 2)));
        QCOMPARE(cell(12, 4), QString::fromStdString(engine::gridText(*engine.table, 12, 4)));
    }

    // Corrected to a whole number, the mark and the status line go as the user types.
    type(name, QStringLiteral("1"));
    QCOMPARE(status->text(), QString());
    QCOMPARE(box(name)->accessibleDescription(), QString());
    QLocale::setDefault(QLocale::system());
}

void TestForm1::handedOverTextIsMarkedAtOnce()
{
    // Use before any computation in the coefficient window hands over its "Text1".
    m_form->setBallCoeff(QStringLiteral("Text1"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblReadAs"))->text(),
             shownNote(QStringLiteral("Ballistics Coefficient: read as 0")));
    m_form->setBallCoeff(QStringLiteral(".315"));
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblReadAs"))->text(), QString());
}

// --- Final distance, up/down controls, graph lock --------------------------------------------------

void TestForm1::finalDistanceLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("after");

    QTest::newRow("2500 is cut to 2000, one message") << "2500" << 1 << "2000";
    QTest::newRow("2000 passes") << "2000" << 0 << "2000";
    QTest::newRow("2000.5 is above and cut") << "2000.5" << 1 << "2000";
    QTest::newRow("1999 passes") << "1999" << 0 << "1999";
    QTest::newRow("a text passes") << "far" << 0 << "far";
}

void TestForm1::finalDistanceLimit()
{
    QFETCH(QString, typed);
    QFETCH(int, messages);
    QFETCH(QString, after);

    QLineEdit* b = box(QStringLiteral("txtFinDist"));
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, typedIn(typed));
    QCOMPARE(m_messages->messages().size(), messages);
    if (messages)
        QCOMPARE(m_messages->texts().first(), QStringLiteral("Maximum Distance = 2000 yds"));
    QCOMPARE(b->text(), after);

    // Text set by code is checked as typing is.
    m_messages->clear();
    b->setText(QStringLiteral("3000"));
    QCOMPARE(m_messages->texts(), QStringList{"Maximum Distance = 2000 yds"});
    QCOMPARE(b->text(), QStringLiteral("2000"));
}

void TestForm1::upDownArrows_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("clicks"); // positive: up arrow
    QTest::addColumn<QString>("after");

    QTest::newRow("distance up one step") << "UpDnDist"
                                          << "300" << 1 << "400";
    QTest::newRow("distance up stops at 1000") << "UpDnDist"
                                               << "300" << 10 << "1000";
    QTest::newRow("distance down stops at 200") << "UpDnDist"
                                                << "300" << -3 << "200";
    QTest::newRow("typed 1500 down comes to 1000") << "UpDnDist"
                                                   << "1500" << -1 << "1000";
    QTest::newRow("interval steps from the box's 25") << "UpDnInterval"
                                                      << "25" << 1 << "50";
    QTest::newRow("interval up stops at 100") << "UpDnInterval"
                                              << "25" << 5 << "100";
    QTest::newRow("interval down stops at 25") << "UpDnInterval"
                                               << "50" << -4 << "25";
    QTest::newRow("sight-in up by 25") << "UpDnSiteIn"
                                       << "200" << 1 << "225";
    QTest::newRow("sight-in up stops at 500") << "UpDnSiteIn"
                                              << "400" << 8 << "500";
    QTest::newRow("sight-in down stops at 0") << "UpDnSiteIn"
                                              << "50" << -3 << "0";
}

void TestForm1::upDownArrows()
{
    QFETCH(QString, control);
    QFETCH(QString, start);
    QFETCH(int, clicks);
    QFETCH(QString, after);

    auto* upDown = m_form->findChild<toolkit::UpDown*>(control);
    QVERIFY(upDown);
    upDown->buddy()->setText(start);
    const QList<QToolButton*> arrows = upDown->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    QToolButton* arrow = arrows[clicks > 0 ? 0 : 1];
    QCOMPARE(arrow->arrowType(), clicks > 0 ? Qt::UpArrow : Qt::DownArrow);
    for (int i = 0; i < std::abs(clicks); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(upDown->buddy()->text(), after);
    QVERIFY(m_messages->messages().isEmpty());
}

void TestForm1::graphLockDisablesFinalDistanceOnly()
{
    auto* port = toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1"));
    QVERIFY(port);
    port->setFinalDistanceEnabled(false);
    QVERIFY(!box("txtFinDist")->isEnabled());
    QVERIFY(!m_form->findChild<toolkit::UpDown*>(QStringLiteral("UpDnDist"))->isEnabled());
    // The greyed box and its arrows say why, and how to free them.
    for (QWidget* locked :
         {static_cast<QWidget*>(box("txtFinDist")),
          static_cast<QWidget*>(m_form->findChild<toolkit::UpDown*>(QStringLiteral("UpDnDist")))}) {
        QCOMPARE(locked->toolTip(),
                 shown("trajectorywindow::Form1", "The graph window holds this distance while it shows its "
                                                  "lines. Exit or Clear Graph in the graph window "
                                                  "frees it."));
    }
    QCOMPARE(box("txtDistInt")->toolTip(), QString());
    QVERIFY(box("txtDistInt")->isEnabled());
    QVERIFY(m_form->findChild<toolkit::UpDown*>(QStringLiteral("UpDnInterval"))->isEnabled());

    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(m_form->table());

    port->setFinalDistanceEnabled(true);
    QVERIFY(box("txtFinDist")->isEnabled());
    QCOMPARE(box("txtFinDist")->toolTip(), QString()); // the design's: none
    QCOMPARE(m_form->findChild<toolkit::UpDown*>(QStringLiteral("UpDnDist"))->toolTip(), QString());
}

// --- Hand-over, exit, other windows, help ----------------------------------------------------------

void TestForm1::bulletDiameterHandedOver_data()
{
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("shows"); // in the C format; the box shows it in the user's
    QTest::newRow("the table's diameter") << "0.308"
                                          << "0.308";
    QTest::newRow("with blanks around it") << " .264 "
                                           << ".264";
    QTest::newRow("none in the table keeps the typed") << ""
                                                       << "0.224";
    QTest::newRow("a 0 keeps the typed") << "0"
                                         << "0.224";
}

// A looked-up bullet's diameter fills the spin's box; a bullet without one leaves it.
void TestForm1::bulletDiameterHandedOver()
{
    QFETCH(QString, handed);
    QFETCH(QString, shows);
    box("txtBulDia")->setText(toolkit::inUserDecimal(QStringLiteral("0.224")));
    toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1"))->setBulletDiameter(handed);
    QCOMPARE(box("txtBulDia")->text(), toolkit::inUserDecimal(shows));
}

void TestForm1::setProperties()
{
    auto* port = toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1"));
    QVERIFY(port);
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));

    tabs->setCurrentIndex(1);
    port->setMuzzleVelocity(QStringLiteral("2650"));
    port->setBulWeight(QStringLiteral("168"));
    port->setBulletName(QStringLiteral("Match 168"));
    QCOMPARE(tabs->currentIndex(), 1);
    port->setBallCoeff(QStringLiteral("0.462"));
    QCOMPARE(tabs->currentIndex(), 0);

    QCOMPARE(box("txtMuzVel")->text(), QStringLiteral("2650"));
    QCOMPARE(box("txtBulWt")->text(), QStringLiteral("168"));
    QCOMPARE(box("txtBallCoef")->text(), typedIn(QStringLiteral("0.462"))); // handed over with "."
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblBullName"))->text(), QStringLiteral("Match 168"));
    QCOMPARE(m_form->CurBulletName(), QStringLiteral("Match 168"));

    // Nothing is checked on arrival; the checks judge it at the next computation.
    port->setBallCoeff(QStringLiteral("not a number"));
    QCOMPARE(box("txtBallCoef")->text(), QStringLiteral("not a number"));
    QVERIFY(m_messages->messages().isEmpty());

    port->setBulletName(QString());
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("lblBullName"))->text(), QString());
    QCOMPARE(m_form->CurBulletName(), QString());
}

void TestForm1::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Exit") << "menu";
    QTest::newRow("toolbar Exit") << "toolbar";
    QTest::newRow("closing the frame") << "close";
}

void TestForm1::exitEndsTheProgram()
{
    QFETCH(QString, how);
    if (how == QLatin1String("menu"))
        trigger(QStringLiteral("mnuFileExit"));
    else if (how == QLatin1String("toolbar"))
        clickToolbar(QStringLiteral("Exit"));
    else
        m_form->close();
    QCOMPARE(m_exitCode, std::optional<int>(0));
    QVERIFY(m_messages->messages().isEmpty());
}

void TestForm1::windowsNotYetAvailableSaySo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<QString>("message");

    const char* coefficientWindow = "The ballistics coefficient window is not available yet.";
    const char* coefficientTable = "The ballistics coefficient table is not available yet.";
    const char* graphs = "Plotting graphs is not available yet.";
    QTest::newRow("Ballistics Coefficient > Calculate")
        << "mnuBallisticsCalculate" << false << coefficientWindow;
    QTest::newRow("Ballistics Coefficient > Look up in Table")
        << "mnuBallisticsLookUp" << false << coefficientTable;
    QTest::newRow("toolbar Calc") << "CalcCoeff" << true << coefficientWindow;
    QTest::newRow("toolbar Find") << "Find" << true << coefficientTable;
    QTest::newRow("Graph > Plot Distance form Line of Sight") << "mnuGraphPlotLOSerr" << false << graphs;
    QTest::newRow("Graph > Plot Drop from Level Fire") << "mnuGraphPlotDrop" << false << graphs;
    QTest::newRow("Graph > Redisplay Current Graph")
        << "mnuGraphRedisplay" << false << "The graph window is not available yet.";
    QTest::newRow("Help > About") << "mnuHelpAbout" << false << "The About window is not available yet.";
}

void TestForm1::windowsNotYetAvailableSaySo()
{
    QFETCH(QString, command);
    QFETCH(bool, toolbar);
    QFETCH(QString, message);
    toolbar ? clickToolbar(command) : trigger(command);
    QCOMPARE(m_messages->texts(),
             QStringList{shown("trajectorywindow::Form1", message.toUtf8().constData())});
    QVERIFY(m_form->isVisible());
}

void TestForm1::registeredWindowIsShownByName()
{
    for (const QString& name :
         {QStringLiteral("frmBallCoef"), QStringLiteral("FindCoeff"), QStringLiteral("frmGraph")})
        toolkit::registerWindow(name, [] { return new QWidget; });
    clickToolbar(QStringLiteral("CalcCoeff"));
    QVERIFY(toolkit::existingWindow(QStringLiteral("frmBallCoef"))->isVisible());
    clickToolbar(QStringLiteral("Find"));
    QVERIFY(toolkit::existingWindow(QStringLiteral("FindCoeff"))->isVisible());
    trigger(QStringLiteral("mnuGraphRedisplay"));
    QVERIFY(toolkit::existingWindow(QStringLiteral("frmGraph"))->isVisible());
    QVERIFY(m_messages->messages().isEmpty());
    QVERIFY(m_form->isVisible()); // not modal: the main window stays
}

void TestForm1::unusableBulletDatabaseDisablesTheLookupOnly()
{
    toolkit::resetWindows();
    trajectorywindow::setBulletLookupAvailable(false);
    trajectorywindow::registerWindows();
    auto* form = toolkit::window(QStringLiteral("Form1"));
    trajectorywindow::setBulletLookupAvailable(true);
    QVERIFY(!form->findChild<QAction*>(QStringLiteral("mnuBallisticsLookUp"))->isEnabled());
    QVERIFY(!form->findChild<QAction*>(QStringLiteral("Toolbar1_Find"))->isEnabled());
    QVERIFY(form->findChild<QAction*>(QStringLiteral("mnuBallisticsCalculate"))->isEnabled());
    QVERIFY(form->findChild<QAction*>(QStringLiteral("Toolbar1_CalcCoeff"))->isEnabled());
    QVERIFY(form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"))->isEnabled());
}

void TestForm1::plotCommandsGoThroughTheHook()
{
    QList<int> kinds;
    engine::TrajectoryInputs seen;
    QString seenName;
    trajectorywindow::setPlotHandler(
        [&](int kind, const engine::TrajectoryInputs& in, const QString& name, engine::Units) {
            kinds << kind;
            seen = in;
            seenName = name;
            engine::TrajectoryInputs back = in;
            back.AtmPress = "29.92"; // as a correction of the barometer would
            return back;
        });
    m_form->setBulletName(QStringLiteral("Match 168"));
    type(QStringLiteral("txtMuzVel"), QStringLiteral("2650"));
    trigger(QStringLiteral("mnuGraphPlotLOSerr"));
    trigger(QStringLiteral("mnuGraphPlotDrop"));
    QCOMPARE(kinds, (QList<int>{1, 2}));
    QCOMPARE(seen.MuzzleVel, std::string("2650"));
    QCOMPARE(seenName, QStringLiteral("Match 168"));
    QCOMPARE(box("txtAtmPress")->text(), QStringLiteral("29.92"));
    QVERIFY(!m_form->table()); // plotting computes no table
    QVERIFY(m_messages->messages().isEmpty());
}

void TestForm1::helpOpensTheContents()
{
    toolkit::clearHelpRequests();
    trigger(QStringLiteral("mnuHelpHelp"));
    QVERIFY(toolkit::lastHelpRequest());
    QCOMPARE(toolkit::lastHelpRequest()->topic, std::nullopt);
    QCOMPARE(toolkit::lastHelpRequest()->file, toolkit::programFolder() + QStringLiteral("/Tavrin.hlp"));
}

void TestForm1::keyboardAloneFillsTheBoxesAndCalculates()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(QApplication::focusWidget(), box("txtFinDist")); // the window opens on the first box
    // Through the boxes in tab order: distance, interval, velocity, coefficient, weight.
    const QStringList texts = {"300", "25", "2700", typedIn("0.4"), "150"};
    for (const QString& text : texts) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(box("txtBallCoef")->text(), typedIn("0.4"));
    QCOMPARE(QApplication::focusWidget(), box("txtTemp"));
    QAction* calculate = m_form->findChild<QAction*>(QStringLiteral("mnuCalculateTrajectory"));
    QCOMPARE(calculate->text(), shown("Form1", "Calculate &Trajectory")); // reached with Alt+C, T
    calculate->trigger();
    QCOMPARE(tab(), 1);
    QCOMPARE(gridRows(), 13);
}

// --- The keyboard --------------------------------------------------------------------------------

void TestForm1::enterInAnyInputBoxCalculates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dragTable");
    for (const char* name : {"txtFinDist", "txtDistInt", "txtMuzVel", "txtBallCoef", "txtBulWt", "txtTemp",
                             "txtAtmPress", "txtElev", "txtPBD", "txtSiteIn", "txtShootAngle",
                             "txtCrossWindVel", "txtCrossWindAng", "txtSiteHt", "txtPowderTemp", "txtTruing"})
        QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::Key_Return) << false;
    QTest::newRow("txtMuzVel, keypad Enter") << QStringLiteral("txtMuzVel") << int(Qt::Key_Enter) << false;
    // The other tabs' boxes once did nothing on Enter, though the status line asks for it.
    for (const char* name : {"txtHumidity", "txtTwist", "txtZone3Angle"})
        QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::Key_Return) << true;
}

void TestForm1::enterInAnyInputBoxCalculates()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, dragTable);
    fillStandardCase();
    if (dragTable)
        m_form->findChild<QComboBox*>(QStringLiteral("cboDragModel"))->setCurrentIndex(2);
    QLineEdit* b = box(name);
    b->setFocus();
    QTest::keyClick(b, Qt::Key(key));
    QVERIFY(m_form->table());
    QCOMPARE(gridRows(), 13);
    QCOMPARE(tab(), 1);
    QVERIFY(m_messages->messages().isEmpty());
}

void TestForm1::enterRunsTheChecksFirst()
{
    // Enter is the Calculate command itself: its checks speak before anything is computed.
    QLineEdit* b = box(QStringLiteral("txtBulWt"));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().constFirst().text, QStringLiteral("Muzzle VelocityMust be > 0"));
    QVERIFY(!m_form->table());
}

void TestForm1::escapeLeavesTheMainWindowOpen()
{
    QLineEdit* b = box(QStringLiteral("txtMuzVel"));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_exitCode);
}

void TestForm1::tabsSwitchFromAnywhere_data()
{
    QTest::addColumn<QString>("from"); // the control with the focus
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected"); // -1: the last tab
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab in a box") << "txtMuzVel" << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+PgDn in a box") << "txtMuzVel" << 0 << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab in a box wraps")
        << "txtMuzVel" << 0 << int(Qt::Key_Backtab) << ctrlShift << -1;
    QTest::newRow("Ctrl+PgUp in a box wraps") << "txtMuzVel" << 0 << int(Qt::Key_PageUp) << ctrl << -1;
    QTest::newRow("Ctrl+Tab in the table") << "GridMain" << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+Tab in the table") << "GridMain" << 1 << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("Ctrl+PgDn in the table") << "GridMain" << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp in the table") << "GridMain" << 1 << int(Qt::Key_PageUp) << ctrl << 0;
    QTest::newRow("Ctrl+Tab in the card") << "GridCard" << 2 << int(Qt::Key_Tab) << ctrl << 3;
    QTest::newRow("Ctrl+Tab on the last tab wraps") << "cboDragModel" << -1 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp in the click box") << "txtClickValue" << 2 << int(Qt::Key_PageUp) << ctrl << 1;
}

void TestForm1::tabsSwitchFromAnywhere()
{
    QFETCH(QString, from);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    const int last = tabs->count() - 1;
    tabs->setCurrentIndex(start < 0 ? last : start);
    auto* focus = m_form->findChild<QWidget*>(from);
    QVERIFY(focus);
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tab(), expected < 0 ? last : expected);
}

void TestForm1::tabLeavesTheGrid_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab leaves the table") << "GridMain" << 1 << false;
    QTest::newRow("Shift+Tab leaves the table") << "GridMain" << 1 << true;
    QTest::newRow("Tab leaves the card") << "GridCard" << 2 << false;
    QTest::newRow("Shift+Tab leaves the card") << "GridCard" << 2 << true;
}

void TestForm1::tabLeavesTheGrid()
{
    QFETCH(QString, grid);
    QFETCH(int, tabIndex);
    QFETCH(bool, backwards);
    fillStandardCase();
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tabIndex);
    auto* view = m_form->findChild<QTableView*>(grid);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    // Arrow keys move within the grid...
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), view);
    // ...Tab and Shift+Tab go on to another control.
    if (backwards)
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != view);
    QCOMPARE(view->currentIndex().row(), 1);
}

void TestForm1::statusLineTellsWhatTheTableIs()
{
    QStatusBar* status = m_form->statusBar();
    auto* line = status->findChild<QLabel*>(QStringLiteral("lblStatus"));
    QVERIFY(status->isVisible() && line && line->isVisible());
    QVERIFY(status->height() >= status->fontMetrics().height()); // at its full height, no sliver
    QCOMPARE(line->text(),
             shown("trajectorywindow::Form1", "Fill in the bullet, then press Enter to calculate."));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());

    fillStandardCase();
    m_form->setBulletName(QStringLiteral("Hornady 168 gr ELD Match"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    const QString dot = QStringLiteral(" \u00b7 ");
    const QString named = shownEngine("Closed form") + dot + QStringLiteral("Hornady 168 gr ELD Match");
    QCOMPARE(line->text(), named + dot + shown("trajectorywindow::Form1", "%1 ft/s").arg("2700") + dot +
                               shown("trajectorywindow::Form1", "BC %1").arg(typedIn("0.4")) + dot +
                               shown("trajectorywindow::Form1", "0 to %1 yd").arg("300"));
    // Read in full at the design size.
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());

    // A refused computation leaves the table, and the line that names it.
    type(QStringLiteral("txtMuzVel"), QStringLiteral("0"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY(line->text().startsWith(named));

    // A passing message stands over the line, and uncovers it when cleared.
    toolkit::showStatusText(m_form, QStringLiteral("Barometer read as 29"));
    QCOMPARE(status->currentMessage(), QStringLiteral("Barometer read as 29"));
    QVERIFY(!line->isVisible());
    toolkit::showStatusText(m_form, QString());
    QVERIFY(line->isVisible());
    QVERIFY(line->text().startsWith(named));

    // A drag table names itself.
    auto* model = m_form->findChild<QComboBox*>(QStringLiteral("cboDragModel"));
    model->setCurrentIndex(2); // G7
    type(QStringLiteral("txtMuzVel"), QStringLiteral("2700"));
    trigger(QStringLiteral("mnuCalculateTrajectory"));
    QVERIFY2(line->text().startsWith(shownEngine("G7 table") + dot), qPrintable(line->text()));
    QVERIFY(line->toolTip().contains(shownEngine("G7 drag table")));
}

// --- Remembered between runs --------------------------------------------------------------------

void TestForm1::placeRememberedBetweenRuns()
{
    const QRect screen = m_form->screen()->availableGeometry();
    const QSize size = m_form->size() + QSize(40, 30);
    const QPoint place = screen.topLeft() + QPoint(10, 20);
    m_form->setGeometry(QRect(place, size).intersected(screen));
    const QRect left = m_form->geometry();
    m_form->hide();

    // The next run: a new window, where the last one was left.
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QCOMPARE(m_form->geometry(), left);
}

void TestForm1::placeOnALostScreenComesBack()
{
    // Left on a screen that has since gone, and larger than any screen there is now.
    const QRect screen = m_form->screen()->availableGeometry();
    toolkit::settings()->setValue(
        QStringLiteral("Form1/geometry"),
        QRect(screen.right() + 3000, screen.bottom() + 2000, screen.width() + 500, 200));
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    const QRect opened = m_form->geometry();
    QVERIFY2(screen.intersects(opened), qPrintable(QStringLiteral("%1,%2").arg(opened.x()).arg(opened.y())));
    QVERIFY(opened.left() >= screen.left() && opened.top() >= screen.top());
    // Never below the design size, never wider than the screen unless the design is.
    QVERIFY(m_form->centralWidget()->height() >= Form1::designClientSize().height());
    QVERIFY(opened.width() <= std::max(screen.width(), m_form->minimumSizeHint().width()));
}

void TestForm1::clickValueRememberedInputsNot()
{
    m_form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    auto* unit = m_form->findChild<QComboBox*>(QStringLiteral("cboClickUnit"));
    unit->setCurrentIndex(1); // MIL
    const QString click = QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("05");
    type(QStringLiteral("txtClickValue"), click);
    QTest::keyClick(box(QStringLiteral("txtClickValue")), Qt::Key_Return); // editing finished
    type(QStringLiteral("txtMuzVel"), QStringLiteral("2700"));
    type(QStringLiteral("txtTemp"), QStringLiteral("80"));

    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QCOMPARE(m_form->findChild<QComboBox*>(QStringLiteral("cboClickUnit"))->currentIndex(), 1);
    QCOMPARE(box(QStringLiteral("txtClickValue"))->text(), click);
    // The inputs start from the defaults every time.
    QCOMPARE(box(QStringLiteral("txtMuzVel"))->text(), QStringLiteral("0"));
    QCOMPARE(box(QStringLiteral("txtTemp"))->text(), QStringLiteral("59"));

    // A click value the card cannot use is not kept: the last good one stays.
    type(QStringLiteral("txtClickValue"), QStringLiteral("lots"));
    QTest::keyClick(box(QStringLiteral("txtClickValue")), Qt::Key_Return);
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QCOMPARE(box(QStringLiteral("txtClickValue"))->text(), click);
}

void TestForm1::clickValueRememberedInTheCFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown"); // a plain decimal, shown in the user's mark
    QTest::addColumn<double>("amount");
    // A click kept under one locale was refused under the other.
    QTest::newRow("kept with a point") << "0.1"
                                       << "0.1" << 0.1;
    QTest::newRow("kept with a comma by an earlier run") << "0,1"
                                                         << "0.1" << 0.1;
    QTest::newRow("a fraction") << "1/8"
                                << "1/8" << 0.125;
    QTest::newRow("no click the card can use stays as it was") << "lots"
                                                               << "lots" << 0.0;
}

// Typed in the user's mark, remembered with a point, shown in the mark of whoever opens it next.
void TestForm1::clickValueRememberedInTheCFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(double, amount);
    toolkit::settings()->setValue(QStringLiteral("RangeCard/clickValue"), stored);
    toolkit::settings()->setValue(QStringLiteral("RangeCard/clickUnit"), 1);
    trajectorywindow::registerWindows();
    m_form = qobject_cast<Form1*>(toolkit::window(QStringLiteral("Form1")));
    QCOMPARE(box(QStringLiteral("txtClickValue"))->text(), typedIn(shown));
    QCOMPARE(m_form->clickValue().has_value(), amount > 0);
    if (amount > 0) {
        QCOMPARE(m_form->clickValue()->amount, amount);
        // Typed again as the user types it: the same click, kept with a point.
        type(QStringLiteral("txtClickValue"), typedIn(shown));
        QTest::keyClick(box(QStringLiteral("txtClickValue")), Qt::Key_Return);
        QCOMPARE(m_form->clickValue()->amount, amount);
        QCOMPARE(toolkit::settings()->value(QStringLiteral("RangeCard/clickValue")).toString(), shown);
    }
}

void TestForm1::toolbarPicturesAreDrawnAtAnySize()
{
    auto* bar = m_form->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (QAction* action : bar->actions()) {
        const QIcon icon = action->icon();
        QVERIFY2(!icon.isNull(), qPrintable(action->text()));
        for (int side : {16, 24, 48}) {
            // Drawn at the size asked for, at twice the pixels on a high-DPI screen.
            const QPixmap picture = icon.pixmap(QSize(side, side), 2.0);
            QCOMPARE(picture.size(), QSize(2 * side, 2 * side));
            const QImage image = picture.toImage();
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(inked > image.width() * image.height() / 10, qPrintable(action->text()));
        }
    }
}

void TestForm1::askForMuzzleVelocity_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("a velocity stays") << "2700"
                                      << "2700";
    QTest::newRow("zero is emptied") << "0"
                                     << "";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("no leading number is emptied") << "fast"
                                                  << "";
    QTest::newRow("leading number stays") << "2650 fps"
                                          << "2650 fps";
}

// After a hand-over the cursor waits in the muzzle-velocity box, emptied where it held no velocity.
void TestForm1::askForMuzzleVelocity()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    box("txtMuzVel")->setText(before);
    static_cast<toolkit::MainWindowPort*>(m_form)->askForMuzzleVelocity();
    QCOMPARE(box("txtMuzVel")->text(), after);
    QCOMPARE(QApplication::focusWidget(), box("txtMuzVel"));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
