#include "form1.h"
#include "truingwindow.h"

#include "cardmodel.h"
#include "cardpdf.h"
#include "cardtab.h"
#include "gridheaders.h"
#include "gridmodel.h"
#include "hittab.h"
#include "report.h"
#include "resultgrid.h"

#include "engine/flight/effects.h"
#include "engine/flight/tablemodel.h"
#include "engine/output/cardsheet.h"
#include "engine/output/csv.h"
#include "engine/output/metric.h"
#include "engine/read/checks.h"
#include "korvane/version.h"
#include "toolkit/commands.h"
#include "toolkit/filedialog.h"
#include "toolkit/fonts.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/translations.h"
#include "toolkit/twips.h"
#include "toolkit/updown.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace trajectorywindow {

namespace {

using Field = std::string engine::TrajectoryInputs::*;

enum class FrameId { Trajectory, Atmosphere, Bullet, Table };

struct FrameSpec {
    FrameId id;
    const char* name;
    const char* caption;
    QRect twips; // relative to SSTab1
    int labelLeft;
    int boxLeft;
};

const FrameSpec frameSpecs[] = {
    {FrameId::Trajectory,
     "fraTrajectory",
     QT_TRANSLATE_NOOP("Form1", "Trajectory"),
     {360, 720, 2295, 2055},
     120,
     1440},
    {FrameId::Atmosphere,
     "fraAtmosphere",
     QT_TRANSLATE_NOOP("Form1", "Atmosphere"),
     {3000, 720, 2655, 1695},
     105,
     1800},
    {FrameId::Bullet, "fraBullet", QT_TRANSLATE_NOOP("Form1", "Bullet"), {3000, 2640, 2655, 1335}, 120, 1920},
    {FrameId::Table, "fraTable", QT_TRANSLATE_NOOP("Form1", "Table"), {360, 3000, 2295, 975}, 120, 1440},
};

// The layout of the main tab's boxes, in tab order; within a frame, in the order of its rows. Each
// box's label, default and reading are the engine's (engine::Boxes).
struct InputSpec {
    engine::BoxId id;
    const char* name;
    FrameId frame;
    const char* tooltip; // nullptr: none
    int width;           // twips
};

using engine::TrajectoryInputs;
constexpr InputSpec inputSpecs[] = {
    {engine::BoxId::FinDist, "txtFinDist", FrameId::Table, nullptr, 540},
    {engine::BoxId::DistInt, "txtDistInt", FrameId::Table, nullptr, 540},
    {engine::BoxId::MuzzleVel, "txtMuzVel", FrameId::Bullet, nullptr, 495},
    {engine::BoxId::BallCoef, "txtBallCoef", FrameId::Bullet, nullptr, 495},
    {engine::BoxId::BulWt, "txtBulWt", FrameId::Bullet, nullptr, 495},
    {engine::BoxId::Temp, "txtTemp", FrameId::Atmosphere, nullptr, 615},
    {engine::BoxId::AtmPress, "txtAtmPress", FrameId::Atmosphere, nullptr, 615},
    {engine::BoxId::Elev, "txtElev", FrameId::Atmosphere, nullptr, 615},
    {engine::BoxId::PBD, "txtPBD", FrameId::Atmosphere,
     QT_TRANSLATE_NOOP("Form1", "Bullet never leaves this area when inside the point blank range"), 615},
    {engine::BoxId::SiteIn, "txtSiteIn", FrameId::Trajectory,
     QT_TRANSLATE_NOOP("Form1", "Enter Distance  for bullet to cross line of sight"), 465},
    {engine::BoxId::ShootAngle, "txtShootAngle", FrameId::Trajectory,
     QT_TRANSLATE_NOOP("Form1", "Angle (°)  away from horizontal"), 645},
    {engine::BoxId::CrossWindVel, "txtCrossWindVel", FrameId::Trajectory, nullptr, 615},
    {engine::BoxId::CrossWindAng, "txtCrossWindAng", FrameId::Trajectory,
     QT_TRANSLATE_NOOP("Form1", "0 = wind from shooter's back. 90=from shooters left"), 615},
    {engine::BoxId::SiteHt, "txtSiteHt", FrameId::Trajectory,
     QT_TRANSLATE_NOOP("Form1", "Distance from center of barrel to center of sight"), 615},
};

static_assert(std::size(inputSpecs) == engine::MainBoxCount);
constexpr bool inBoxOrder()
{
    for (std::size_t i = 0; i < std::size(inputSpecs); ++i)
        if (inputSpecs[i].id != static_cast<engine::BoxId>(i))
            return false;
    return true;
}
static_assert(inBoxOrder(), "the inputs table lists the main tab's boxes in engine::BoxId order");

constexpr Form1::Box boxOf(const InputSpec& in)
{
    return static_cast<Form1::Box>(in.id);
}

constexpr int metricBulletBoxWidth = 615;
constexpr int firstBoxTop = 240;
constexpr int rowPitch = 360;
constexpr int boxHeight = 285;
constexpr int labelDrop = 60;
constexpr int labelHeight = 255;

struct UpDownSpec {
    const char* name;
    Form1::Box box;
    int increment;
    int lowest;
    int highest;
    int value;
};

const UpDownSpec upDownSpecs[] = {
    {"UpDnSiteIn", Form1::SiteIn, 25, 0, 500, 200},
    {"UpDnDist", Form1::FinDist, 100, 200, 1000, 300},
    {"UpDnInterval", Form1::DistInt, 25, 25, 100, 50},
};
constexpr int upDownLeft = 1920;
constexpr int upDownWidth = 195;

const std::vector<toolkit::MenuSpec> menuSpecs = {
    {"mnuFile",
     QT_TRANSLATE_NOOP("Form1", "&File"),
     {{"mnuFilePrint", QT_TRANSLATE_NOOP("Form1", "&Print Ballistics Table")},
      {"mnuFileSep", "-"},
      {"mnuFileExit", QT_TRANSLATE_NOOP("Form1", "E&xit")},
      {"mnuFileSepExport", "-"},
      {"mnuFileExportCSV", QT_TRANSLATE_NOOP("Form1", "Export Table as &CSV...")},
      {"mnuFileExportCard", QT_TRANSLATE_NOOP("Form1", "Export &Range Card as PDF...")},
      {"mnuFileExportCardCSV", QT_TRANSLATE_NOOP("Form1", "Export Ran&ge Card as CSV...")},
      {"mnuFileExportCardJSON", QT_TRANSLATE_NOOP("Form1", "Export Range Card as &JSON...")},
      {"mnuFilePrintPreview", QT_TRANSLATE_NOOP("Form1", "Print Pre&view...")},
      {"mnuFileSepRifle", "-"},
      {"mnuFileOpenRifle", QT_TRANSLATE_NOOP("Form1", "&Open Rifle...")},
      {"mnuFileSaveRifle", QT_TRANSLATE_NOOP("Form1", "&Save Rifle As...")},
      {"mnuFileRifleLibrary", QT_TRANSLATE_NOOP("Form1", "Rifle &Library...")}}},
    {"mnuCalculate",
     QT_TRANSLATE_NOOP("Form1", "&Calculate"),
     {{"mnuCalculateTrajectory", QT_TRANSLATE_NOOP("Form1", "Calculate &Trajectory")},
      {"mnuCalculateTrue", QT_TRANSLATE_NOOP("Form1", "True to the &range...")}}},
    {"mnuBallistics",
     QT_TRANSLATE_NOOP("Form1", "&Ballistics Coefficient"),
     {{"mnuBallisticsCalculate", QT_TRANSLATE_NOOP("Form1", "Calculate")},
      {"mnuBallisticsLookUp", QT_TRANSLATE_NOOP("Form1", "Look up in Table")}}},
    {"mnuGraph",
     QT_TRANSLATE_NOOP("Form1", "&Graph"),
     {{"mnuGraphPlotLOSerr", QT_TRANSLATE_NOOP("Form1", "Plot Distance form Line of Sight")},
      {"mnuGraphPlotDrop", QT_TRANSLATE_NOOP("Form1", "Plot Drop from Level Fire")},
      {"mnuGraphRedisplay", QT_TRANSLATE_NOOP("Form1", "Redisplay Current Graph")}}},
    {"mnuHelp",
     QT_TRANSLATE_NOOP("Form1", "&Help"),
     {{"mnuHelpAbout", QT_TRANSLATE_NOOP("Form1", "About")},
      {"mnuHelpHelp", QT_TRANSLATE_NOOP("Form1", "Help on Korvane")}}},
};

using Handler = void (Form1::*)();

const std::pair<const char*, Handler> menuHandlers[] = {
    {"mnuFilePrint", &Form1::mnuFilePrint_Click},
    {"mnuFileExit", &Form1::mnuFileExit_Click},
    {"mnuFileExportCSV", &Form1::mnuFileExportCSV_Click},
    {"mnuFileExportCard", &Form1::mnuFileExportCard_Click},
    {"mnuFileExportCardCSV", &Form1::mnuFileExportCardCSV_Click},
    {"mnuFileExportCardJSON", &Form1::mnuFileExportCardJSON_Click},
    {"mnuFilePrintPreview", &Form1::mnuFilePrintPreview_Click},
    {"mnuFileOpenRifle", &Form1::mnuFileOpenRifle_Click},
    {"mnuFileSaveRifle", &Form1::mnuFileSaveRifle_Click},
    {"mnuFileRifleLibrary", &Form1::mnuFileRifleLibrary_Click},
    {"mnuCalculateTrajectory", &Form1::mnuCalculateTrajectory_Click},
    {"mnuCalculateTrue", &Form1::mnuCalculateTrue_Click},
    {"mnuBallisticsCalculate", &Form1::mnuBallisticsCalculate_Click},
    {"mnuBallisticsLookUp", &Form1::mnuBallisticsLookUp_Click},
    {"mnuGraphPlotLOSerr", &Form1::mnuGraphPlotLOSerr_Click},
    {"mnuGraphPlotDrop", &Form1::mnuGraphPlotDrop_Click},
    {"mnuGraphRedisplay", &Form1::mnuGraphRedisplay_Click},
    {"mnuHelpAbout", &Form1::mnuHelpAbout_Click},
    {"mnuHelpHelp", &Form1::mnuHelpHelp_Click},
};

constexpr int toolbarHeight = 645;
constexpr int innerWidth = 6030;
constexpr int innerHeight = 5220;

const std::vector<toolkit::ToolbarButton> toolbarButtons = {
    {QT_TRANSLATE_NOOP("Form1", "Exit"), "Exit", QT_TRANSLATE_NOOP("Form1", "Exit Program"), "exit"},
    {QT_TRANSLATE_NOOP("Form1", "Print"), "Print", QT_TRANSLATE_NOOP("Form1", "Print Trajectory Table"),
     "print"},
    {QT_TRANSLATE_NOOP("Form1", "Path"), "Path", QT_TRANSLATE_NOOP("Form1", "Calculate Bullet Path"), "path"},
    {QT_TRANSLATE_NOOP("Form1", "Find"), "Find",
     QT_TRANSLATE_NOOP("Form1", "Look up Ballistics Coefficient in Table"), "find"},
    {QT_TRANSLATE_NOOP("Form1", "Calc"), "CalcCoeff",
     QT_TRANSLATE_NOOP("Form1", "Calculate Ballistics Coefficient"), "calc"},
};

// Compared in this order; other keys do nothing.
const std::pair<const char*, Handler> toolbarHandlers[] = {
    {"Exit", &Form1::mnuFileExit_Click},
    {"Print", &Form1::mnuFilePrint_Click},
    {"Path", &Form1::mnuCalculateTrajectory_Click},
    {"Find", &Form1::mnuBallisticsLookUp_Click},
    {"CalcCoeff", &Form1::mnuBallisticsCalculate_Click},
};

// GridMain's design widths (twips), one per column of the engine's table.
constexpr std::array<int, engine::ColumnCount> gridColumns = [] {
    std::array<int, engine::ColumnCount> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = engine::Columns[c].widthTwips;
    return widths;
}();
constexpr int headerRowHeight = 400;
constexpr int dataRowHeight = 240;

constexpr int rangeCardTab = 2;
constexpr int rangeCardHelpTopic = 11;
constexpr int ballisticsModelTab = 3;
constexpr int modelHelpTopic = 13;

// The tab control: both tabs in one row, sharing the control's width. The table tab's first
// controls stand 420 twips below the control's top, so the tabs must stay lower than that.
constexpr int tabHeight = 360;

class SSTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(toolkit::twipsToPixelsY(tabHeight));
        if (count() > 0 && parentWidget())
            size.setWidth(std::max(size.width(), (parentWidget()->width() - 4) / count()));
        return size;
    }
};

class SSTab : public QTabWidget {
public:
    explicit SSTab(QWidget* parent) : QTabWidget(parent) { setTabBar(new SSTabBar(this)); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTabWidget::resizeEvent(event);
        // The tabs share the control's width: a wider control makes the bar measure them again.
        if (event->size().width() != event->oldSize().width())
            tabBar()->setIconSize(tabBar()->iconSize());
    }
};

// The metric twin of the layout's font runs a little wider; a label that would be cut is narrowed
// rather than clipped.
void fitLabel(QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed <= label->width())
        return;
    QFont font = label->font();
    font.setStretch(std::max(75, 100 * label->width() / needed));
    label->setFont(font);
}

using toolkit::showMessages;

PlotHandler& plotHandler()
{
    static PlotHandler handler;
    return handler;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("Form1", text);
}

// The boxes the computation reads only as whole numbers in the user's format; the others are
// read by their leading number and marked when their text is more than that number.
const engine::BoxRow& boxRow(const InputSpec& in)
{
    return engine::box(in.id);
}

std::string engine::TrajectoryInputs::*field(const InputSpec& in)
{
    return boxRow(in).field;
}

// The box's label in these units, in English (the CSV's); the window shows it translated.
std::string labelInUnits(const engine::BoxRow& row, engine::Units units)
{
    const std::string metricName = engine::metricLabel(row.field);
    return units == engine::Units::Metric && !metricName.empty() ? metricName : row.label;
}

std::string labelInUnits(const InputSpec& in, engine::Units units)
{
    return labelInUnits(boxRow(in), units);
}

const char* pointBlankLabel(engine::Units units)
{
    return units == engine::Units::Metric
               ? QT_TRANSLATE_NOOP("trajectorywindow::Form1", "Point Blank Range, m")
               : QT_TRANSLATE_NOOP("trajectorywindow::Form1", "Point Blank Range, yd");
}

bool readStrictly(const InputSpec& in)
{
    return boxRow(in).reading == engine::BoxReading::Strict;
}

// A default is written in the user's decimal mark ("29,555" and "1,5" in de_DE), so it reads
// there as the same number.
QString defaultText(const InputSpec& in)
{
    return toolkit::inUserDecimal(QString::fromLatin1(boxRow(in).defaultText));
}

} // namespace

void setPlotHandler(PlotHandler handler)
{
    plotHandler() = std::move(handler);
}

namespace {
std::function<bool()>& bulletLookupAvailable()
{
    static std::function<bool()> available = [] { return true; };
    return available;
}
} // namespace

void setBulletLookupCheck(std::function<bool()> available)
{
    bulletLookupAvailable() = std::move(available);
}

void setBulletLookupAvailable(bool available)
{
    setBulletLookupCheck([available] { return available; });
}

namespace {
bool& hiddenTabsLater()
{
    static bool later = false;
    return later;
}
} // namespace

void setHiddenTabsAfterStartUp(bool later)
{
    hiddenTabsLater() = later;
}

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("External Ballistics ......Press F1 for help"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25));

    createMenus();
    createToolbar();
    createTabs();
    createKeys();
    createStatusBar();

    // The design's inner area is the smallest the window gets; menus and status line come on top.
    centralWidget()->setMinimumSize(designClientSize());
    resize(minimumSizeHint());
    Form_Load();
    startInRememberedUnits();
    toolkit::rememberWindowGeometry(this, QStringLiteral("Form1"));
}

void Form1::makeParts()
{
    attachResultModels(this);
}

const engine::TrajectoryResult* Form1::table() const
{
    if (m_metricTable)
        return &m_metricTable->rows.table;
    return m_table ? &*m_table : nullptr;
}

QSize Form1::designClientSize()
{
    return toolkit::twipsSize(innerWidth, innerHeight - toolbarHeight);
}

Form1::~Form1()
{
    // Taking the window apart moves the focus, and a box losing it says its editing finished;
    // nothing of a window half gone may answer.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void Form1::createMenus()
{
    m_actions = toolkit::buildMenus(this, menuSpecs, "Form1");
    for (const auto& [name, handler] : menuHandlers) {
        QAction* action = m_actions.value(QString::fromLatin1(name));
        Q_ASSERT(action);
        connect(action, &QAction::triggered, this, handler);
    }
    createRecentRifles();
    createUnitsMenu();
}

void Form1::createToolbar()
{
    toolkit::buildToolbar(this, toolbarHeight, toolbarButtons, "Form1",
                          [this](const QString& key) { Toolbar1_ButtonClick(key); });
    toolkit::afterStartUp(this, [this] {
        if (bulletLookupAvailable()())
            return;
        if (QAction* menu = m_actions.value(QStringLiteral("mnuBallisticsLookUp")))
            menu->setEnabled(false);
        if (auto* button = findChild<QAction*>(QStringLiteral("Toolbar1_Find")))
            button->setEnabled(false);
    });
}

void Form1::createKeys()
{
    // Enter in any input box calculates, as the Path button does, on whichever tab it is.
    // The hidden tabs' boxes are connected as those tabs are built.
    for (QLineEdit* box : m_boxes)
        connect(box, &QLineEdit::returnPressed, this, &Form1::mnuCalculateTrajectory_Click);

    // The tabs switch from anywhere in the window, a grid included.
    const auto step = [this](int by) {
        const int count = m_SSTab1->count();
        m_SSTab1->setCurrentIndex((m_SSTab1->currentIndex() + by + count) % count);
    };
    const std::pair<QKeySequence, int> tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, by] : tabKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [step, by = by] { step(by); });
    }
}

void Form1::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    // What the table on show is lives in the line itself; a passing message (toolkit's
    // showStatusText) stands over it until cleared.
    m_lblStatus = new QLabel(tr("Fill in the bullet, then press Enter to calculate."), statusBar());
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setTextFormat(Qt::PlainText); // it names the bullet
    statusBar()->addWidget(m_lblStatus, 1);
    // Boxes read as another number than they show say so here, in the table line's place while
    // they do: a warning matters more than a reminder.
    m_lblReadAs = new QLabel(this);
    m_lblReadAs->setObjectName(QStringLiteral("lblReadAs"));
    m_lblReadAs->setTextFormat(Qt::PlainText);
    m_lblReadAs->hide();
    statusBar()->addWidget(m_lblReadAs, 1);
    connect(m_readingMarks, &toolkit::ReadingMarks::summaryChanged, this, [this](const QString& summary) {
        m_lblReadAs->setText(summary);
        m_lblReadAs->setVisible(!summary.isEmpty());
        m_lblStatus->setVisible(summary.isEmpty());
    });
}

void Form1::createTabs()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);

    m_SSTab1 = new SSTab(central);
    m_SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab control stands at 720 twips below the top of the window, under the 645-twip toolbar.
    m_tabPlacements.append(
        {m_SSTab1, QRect(0, 720 - toolbarHeight, 6015, 4455), Qt::Horizontal | Qt::Vertical});

    auto* bulletData = new QWidget;
    bulletData->setObjectName(QStringLiteral("tabBulletData"));
    auto* tableTab = new QWidget;
    tableTab->setObjectName(QStringLiteral("tabTrajectoryTable"));
    m_SSTab1->addTab(bulletData, tr("Bullet Data"));
    m_SSTab1->addTab(tableTab, tr("Trajectory Table"));
    createInputs(bulletData);
    createTableTab(tableTab);

    const auto addPage = [this](const char* name, const QString& title) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        m_SSTab1->addTab(page, title);
        return page;
    };
    m_hiddenPages.card = addPage("tabRangeCard", tr("Range Card"));
    m_hiddenPages.model = addPage("tabBallisticsModel", tr("Ballistics Model"));
    m_hiddenPages.earth = addPage("tabRifleAndEarth", tr("Rifle and Earth"));
    m_hiddenPages.powder = addPage("tabPowder", tr("Powder"));
    m_hiddenPages.zero = addPage("tabZero", tr("Zero"));
    m_hiddenPages.hit = addPage("tabHitProbability", tr("Hit probability"));
    placeOnTabs();
    connect(m_SSTab1, &QTabWidget::currentChanged, this, &Form1::SSTab1_Click);
    if (hiddenTabsLater())
        toolkit::afterStartUp(this, [this] { ensureHiddenTabs(); });
    else
        ensureHiddenTabs();
}

void Form1::ensureHiddenTabs() const
{
    if (!m_hiddenTabsBuilt)
        const_cast<Form1*>(this)->buildHiddenTabs();
}

void Form1::buildHiddenTabs()
{
    m_hiddenTabsBuilt = true; // the builders below ask too
    // The card's grid shares the trajectory grid's font.
    m_cardTab = new RangeCardTab(m_GridMain->font());
    m_cardTab->setObjectName(QStringLiteral("tabRangeCard"));
    replacePage(std::exchange(m_hiddenPages.card, nullptr), m_cardTab);
    for (const RangeCardTab::Placement& p : m_cardTab->placements()) {
        m_tabPlacements.append({p.widget, p.twips, p.grows});
        // The columns are spread from the design size, whatever the window's size now.
        p.widget->resize(
            toolkit::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()).size());
    }
    m_cardTab->spreadColumns();
    createModelTab(m_hiddenPages.model);
    createEarthTab(m_hiddenPages.earth);
    createPowderAndZeroFrames(m_hiddenPages.powder, m_hiddenPages.zero);
    m_hitTab = new HitTab;
    m_hitTab->setObjectName(QStringLiteral("tabHitProbability"));
    replacePage(std::exchange(m_hiddenPages.hit, nullptr), m_hitTab);
    m_hitTab->setCardRows([this] { return m_cardTab->cardRowFeet(); });
    connect(m_hitTab, &HitTab::chancesChanged, this,
            [this] { m_cardTab->setHitChances(m_hitTab->result(), m_hitTab->spread()); });
    // Enter in these tabs' boxes calculates too (createKeys).
    std::vector<QLineEdit*> inputs{m_txtHumidity};
    for (const auto& [id, box] : m_earthBoxes)
        inputs.push_back(box);
    for (const auto& [id, box] : m_modelBoxes)
        inputs.push_back(box);
    for (QLineEdit* box : inputs)
        connect(box, &QLineEdit::returnPressed, this, &Form1::mnuCalculateTrajectory_Click);
    placeOnTabs();
}

void Form1::replacePage(QWidget* placeholder, QWidget* page)
{
    // The tab on show stays on show, and the switch is no switch to the window's handlers.
    const QSignalBlocker quiet(m_SSTab1);
    const int index = m_SSTab1->indexOf(placeholder);
    const int current = m_SSTab1->currentIndex();
    const QString title = m_SSTab1->tabText(index);
    m_SSTab1->insertTab(index, page, title);
    m_SSTab1->removeTab(index + 1);
    m_SSTab1->setCurrentIndex(current);
    delete placeholder;
}

void Form1::createInputs(QWidget* page)
{
    m_readingMarks = new toolkit::ReadingMarks(this);
    QHash<int, QGroupBox*> frames;
    QHash<int, int> rowsUsed;
    for (const FrameSpec& f : frameSpecs) {
        auto* frame = new QGroupBox(translated(f.caption), page);
        frame->setObjectName(QString::fromLatin1(f.name));
        frames.insert(int(f.id), frame);
        m_tabPlacements.append({frame, f.twips});
    }

    QWidget* previous = nullptr;
    for (const InputSpec& in : inputSpecs) {
        const FrameSpec& f = *std::find_if(std::begin(frameSpecs), std::end(frameSpecs),
                                           [&](const FrameSpec& s) { return s.id == in.frame; });
        QGroupBox* frame = frames.value(int(in.frame));
        const int row = rowsUsed[int(in.frame)]++;
        const int top = firstBoxTop + row * rowPitch;

        const QString name = QString::fromLatin1(in.name);
        auto* box = new QLineEdit(defaultText(in), frame);
        box->setObjectName(name);
        toolkit::placeTwips(box, f.boxLeft, top, in.width, boxHeight);
        if (in.tooltip)
            box->setToolTip(translated(in.tooltip));

        auto* label = new QLabel(toolkit::engineText(boxRow(in).label), frame);
        label->setObjectName(QStringLiteral("lbl") + name.mid(3));
        label->setBuddy(box);
        toolkit::placeTwips(label, f.labelLeft, top + labelDrop, f.boxLeft - f.labelLeft - 30, labelHeight);
        fitLabel(label);
        box->setAccessibleName(label->text());

        if (previous)
            setTabOrder(previous, box);
        previous = box;
        m_boxes[boxOf(in)] = box;
        m_labels[boxOf(in)] = label;
        if (!readStrictly(in))
            m_readingMarks->watch(box, label->text());
    }

    for (const UpDownSpec& u : upDownSpecs) {
        QLineEdit* box = m_boxes[u.box];
        auto* upDown = new toolkit::UpDown(box->parentWidget());
        upDown->setObjectName(QString::fromLatin1(u.name));
        upDown->attach(box);
        upDown->setIncrement(u.increment);
        upDown->setRange(u.lowest, u.highest);
        upDown->setValue(u.value);
        upDown->setAccessibleName(box->accessibleName());
        // Right of its box; where the box reaches past the usual place, just beside it.
        const int boxRight = int(std::lround(toolkit::pixelsToTwipsX(box->geometry().right() + 1)));
        const int left = std::max(upDownLeft, boxRight + 15);
        toolkit::placeTwips(upDown, left, int(std::lround(toolkit::pixelsToTwipsY(box->y()))), upDownWidth,
                            boxHeight);
        if (u.box == FinDist)
            m_UpDnDist = upDown;
    }

    connect(box(FinDist), &QLineEdit::textChanged, this, &Form1::txtfindist_Change);
    // A name handed over with a bullet labels that bullet only: once the user types another
    // coefficient or weight, the table is no longer that bullet's.
    for (Box which : {BallCoef, BulWt})
        connect(box(which), &QLineEdit::textEdited, this, [this] {
            if (!m_CurBulletName.isEmpty())
                setBulletName(QString());
        });
}

void Form1::createTableTab(QWidget* page)
{
    m_lblBullName = new QLabel(page);
    m_lblBullName->setObjectName(QStringLiteral("lblBullName"));
    m_lblBullName->setTextFormat(Qt::PlainText); // a name from a rifle file or the database
    m_tabPlacements.append({m_lblBullName, QRect(240, 480, 2655, 255)});

    m_txtPBR = new QLineEdit(page);
    m_txtPBR->setObjectName(QStringLiteral("txtPBR"));
    toolkit::makeResultBox(m_txtPBR);
    m_lblPBR = new QLabel(tr(pointBlankLabel(engine::Units::Imperial)), page);
    m_lblPBR->setObjectName(QStringLiteral("lblPBR"));
    m_lblPBR->setBuddy(m_txtPBR);
    m_txtPBR->setAccessibleName(m_lblPBR->text());
    m_tabPlacements.append({m_lblPBR, QRect(3600, 480, 5280 - 3600 - 30, 255)});
    m_tabPlacements.append({m_txtPBR, QRect(5280, 420, 615, 285)});

    m_model = new TrajectoryTableModel(this);
    m_GridMain = new QTableView(page);
    m_GridMain->setHorizontalHeader(new GridHeader(m_GridMain));
    m_GridMain->setObjectName(QStringLiteral("GridMain"));
    m_GridMain->setAccessibleName(tr("Trajectory Table"));
    // The twin of the grid's font is wider than the original; narrowed, the texts keep to the
    // column widths the layout gives.
    QFont gridFont = toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    gridFont.setStretch(88);
    setUpResultGrid(m_GridMain, m_model, gridFont);
    m_GridMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_GridMain->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    m_tabPlacements.append({m_GridMain, GridPlace, Qt::Horizontal | Qt::Vertical});
    // A spinning bullet's stability and jump, beside the point-blank range: the grid makes room.
    m_lblSpin = new QLabel(page);
    m_lblSpin->setObjectName(QStringLiteral("lblSpin"));
    m_lblSpin->hide();
    m_tabPlacements.append({m_lblSpin, QRect(240, 750, 5655, 255), Qt::Horizontal});
}

void Form1::showSpin()
{
    const engine::TrajectoryResult& shown = *table();
    QString text;
    if (shown.StabilityFactor) {
        const double sg = *shown.StabilityFactor;
        QString word = tr("stable");
        if (engine::StabilityOf(sg) == engine::Stability::Marginal)
            word = tr("marginal");
        else if (engine::StabilityOf(sg) == engine::Stability::Unstable)
            word = tr("unstable: the bullet will tumble");
        const auto figure = [](double x) {
            return toolkit::inUserDecimal(QString::fromStdString(engine::formatNumber(x, "0.00")));
        };
        text = tr("Stability factor: %1, %2").arg(figure(sg), word);
        if (shown.JumpMoa)
            text +=
                QStringLiteral("  \u00b7  ") + tr("Aerodynamic jump, MOA: %1").arg(figure(*shown.JumpMoa));
    }
    m_lblSpin->setText(text);
    m_lblSpin->setVisible(!text.isEmpty());
    for (TabPlacement& p : m_tabPlacements)
        if (p.widget == m_GridMain)
            p.twips = text.isEmpty() ? GridPlace : GridPlace.adjusted(0, SpinLineTwips, 0, 0);
    placeOnTabs();
}

void Form1::placeOnTabs()
{
    // Room beyond the design size goes to the tab control and the grids; the frames stay put.
    const QSize design = designClientSize();
    const QSize now = centralWidget()->size();
    const QSize extra(std::max(0, now.width() - design.width()), std::max(0, now.height() - design.height()));
    // Places are given from the tab control's corner; the pages start below the tabs.
    for (const TabPlacement& p : m_tabPlacements) {
        QRect place = toolkit::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        if (p.grows & Qt::Horizontal)
            place.setWidth(place.width() + extra.width());
        if (p.grows & Qt::Vertical)
            place.setHeight(place.height() + extra.height());
        if (p.widget == m_SSTab1) {
            m_SSTab1->setGeometry(place);
            continue;
        }
        QWidget* page = p.widget->parentWidget();
        QPoint offset = page->mapTo(m_SSTab1, QPoint(0, 0));
        if (!m_SSTab1->isVisible())
            offset = QPoint(2, toolkit::twipsToPixelsY(tabHeight) + 2);
        p.widget->setGeometry(place.translated(-offset));
    }
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeOnTabs();
}

void Form1::Form_Load()
{
    toolkit::centreOnScreen(this);
    // Alignment of the data cells is the model's; widths and the header row are the view's.
    (new ColumnSpreader(m_GridMain, m_GridMain->width()))
        ->setBaseWidths(designWidths(std::span(gridColumns).first(engine::EveryTableColumns)));
    m_GridMain->horizontalHeader()->setFixedHeight(toolkit::twipsToPixelsY(headerRowHeight));
    m_SSTab1->setCurrentIndex(0);
    box(FinDist)->setFocus(); // first in the tab order
    toolkit::setHelpFile(toolkit::dataFolder() + QStringLiteral("/Tavrin.hlp"));
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    placeOnTabs();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The other windows are only hidden; closing this one must end the run, as Exit does (unless
    // the user goes back to an edit that could not be saved).
    if (toolkit::exitProgram(0))
        event->accept();
    else
        event->ignore();
}

engine::TrajectoryInputs Form1::trajectoryInputs() const
{
    ensureHiddenTabs();
    engine::TrajectoryInputs inputs;
    for (const InputSpec& in : inputSpecs)
        inputs.*field(in) = box(boxOf(in))->text().toStdString();
    modelInputs(inputs);
    earthInputs(inputs);
    return inputs;
}

void Form1::writeBack(const engine::TrajectoryInputs& inputs)
{
    for (const InputSpec& in : inputSpecs) {
        QLineEdit* box = this->box(boxOf(in));
        const QString text = QString::fromStdString(inputs.*field(in));
        if (box->text() != text)
            box->setText(text);
    }
}

// --- Set properties ------------------------------------------------------------------------------

void Form1::setBallCoeff(const QString& vNewValue)
{
    box(BallCoef)->setText(toolkit::fromCFormat(vNewValue));
    m_readingMarks->check(box(BallCoef));
    m_SSTab1->setCurrentIndex(0);
}

void Form1::setMuzzleVelocity(const QString& vNewValue)
{
    box(MuzVel)->setText(inBoxUnits(&TrajectoryInputs::MuzzleVel, vNewValue));
    m_readingMarks->check(box(MuzVel));
}

void Form1::setBulWeight(const QString& vNewValue)
{
    box(BulWt)->setText(inBoxUnits(&TrajectoryInputs::BulWt, vNewValue));
    m_readingMarks->check(box(BulWt));
}

void Form1::setBulletName(const QString& vNewValue)
{
    ensureHiddenTabs();
    m_CurBulletName = vNewValue;
    m_lblBullName->setText(vNewValue);
    bulletNamed();
}

void Form1::askForMuzzleVelocity()
{
    QLineEdit* muzzle = box(MuzVel);
    activateWindow();
    muzzle->setFocus(Qt::OtherFocusReason);
    if (toolkit::leadingValue(muzzle->text()) == 0)
        muzzle->clear();
}

void Form1::setFinalDistanceEnabled(bool enabled)
{
    // A greyed box says why it is greyed and how to free it.
    const QString why = enabled ? QString()
                                : tr("The graph window holds this distance while it shows its lines. "
                                     "Exit or Clear Graph in the graph window frees it.");
    for (QWidget* w : {static_cast<QWidget*>(box(FinDist)), static_cast<QWidget*>(m_UpDnDist)}) {
        w->setEnabled(enabled);
        w->setToolTip(why);
    }
}

// --- Units ---------------------------------------------------------------------------------------

void Form1::createUnitsMenu()
{
    // After the menus that were there first, so their places stay.
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QMenu* unitsMenu = view->addMenu(tr("&Units"));
    unitsMenu->setObjectName(QStringLiteral("mnuViewUnits"));
    auto* group = new QActionGroup(this);
    m_mnuViewUnitsImperial = unitsMenu->addAction(tr("&Imperial (yd, ft/s, gr, in)"));
    m_mnuViewUnitsImperial->setObjectName(QStringLiteral("mnuViewUnitsImperial"));
    m_mnuViewUnitsMetric = unitsMenu->addAction(tr("&Metric (m, m/s, g, cm)"));
    m_mnuViewUnitsMetric->setObjectName(QStringLiteral("mnuViewUnitsMetric"));
    for (QAction* action : {m_mnuViewUnitsImperial, m_mnuViewUnitsMetric}) {
        action->setCheckable(true);
        group->addAction(action);
        m_actions.insert(action->objectName(), action);
    }
    m_mnuViewUnitsImperial->setChecked(true);
    connect(m_mnuViewUnitsImperial, &QAction::triggered, this, &Form1::mnuViewUnitsImperial_Click);
    connect(m_mnuViewUnitsMetric, &QAction::triggered, this, &Form1::mnuViewUnitsMetric_Click);
}

void Form1::mnuViewUnitsImperial_Click()
{
    setUnits(engine::Units::Imperial);
}

void Form1::mnuViewUnitsMetric_Click()
{
    setUnits(engine::Units::Metric);
}

void Form1::startInRememberedUnits()
{
    engine::Units remembered = engine::Units::Imperial;
    const QString name = toolkit::settings()->value(QStringLiteral("View/units")).toString();
    if (!engine::parseUnits(name.toStdString(), remembered) || remembered == engine::Units::Imperial)
        return;
    // The hidden tabs take the start's units as they always have: built in imperial, then told.
    ensureHiddenTabs();
    // A window that opens in metric starts from round metric figures, not converted yards.
    m_units = engine::Units::Metric;
    writeBack(defaultBoxes(m_units));
    // The other tabs' boxes start from their metric defaults and names too: a powder reference
    // left at 59 under a °F label was read as 59 °C.
    engine::TrajectoryInputs others = engine::metricDefaults();
    for (const engine::BoxRow& b : engine::Boxes)
        others.*b.field = toolkit::inUserDecimal(QString::fromStdString(others.*b.field)).toStdString();
    writeEarthBack(others);
    writeModelBoxes(others);
    m_model->setTable(nullptr, m_units);
    m_cardTab->setUnits(m_units);
    m_hitTab->setUnits(m_units);
    nameBoxesInUnits();
    nameEarthBoxesInUnits();
    nameModelBoxesInUnits();
}

void Form1::setUnits(engine::Units units)
{
    ensureHiddenTabs();
    if (units == m_units) {
        nameBoxesInUnits(); // the menu's check mark follows the units even when nothing changes
        return;
    }
    const engine::TrajectoryInputs before = trajectoryInputs();
    // Boxes that all still hold their defaults hold nothing of the user's: they take the other
    // units' round defaults rather than 183 m sighted in on a 23 m interval.
    const engine::TrajectoryInputs defaults = defaultBoxes(m_units);
    const bool untouched =
        std::all_of(std::begin(inputSpecs), std::end(inputSpecs),
                    [&](const InputSpec& in) { return before.*field(in) == defaults.*field(in); });
    const engine::TrajectoryInputs converted =
        engine::convertBoxes(before, m_units, units, toolkit::userNumberFormat());
    engine::TrajectoryInputs after = untouched ? defaultBoxes(units) : converted;
    // The Ballistics Model tab's boxes are converted whatever the main tab's hold.
    for (const auto& [id, edit] : m_modelBoxes)
        after.*engine::box(id).field = converted.*engine::box(id).field;
    for (const InputSpec& in : inputSpecs) {
        UnitSwitch& last = m_unitSwitch[boxOf(in)];
        const QString now = QString::fromStdString(before.*field(in));
        if (!untouched && !last.written.isNull() && now == last.written)
            after.*field(in) = last.before.toStdString();
        // Defaults are not a conversion of each other (200 yd is not 100 m): nothing to give back.
        last = untouched ? UnitSwitch{} : UnitSwitch{now, QString::fromStdString(after.*field(in))};
    }
    m_units = units;
    m_switchingUnits = true;
    writeBack(after);
    writeEarthBack(after);
    writeModelBoxes(after);
    m_switchingUnits = false;
    m_readingMarks->checkAll();
    // The table on show keeps its own units until the next Calculate; an empty grid speaks the new.
    if (!table())
        m_model->setTable(nullptr, units);
    m_cardTab->setUnits(units);
    m_hitTab->setUnits(units);
    nameBoxesInUnits();
    nameEarthBoxesInUnits();
    showBulletCoefficients(); // the bands' edges in the new units
    nameModelBoxesInUnits();
    toolkit::settings()->setValue(QStringLiteral("View/units"),
                                  QString::fromLatin1(engine::unitsName(units)));
}

engine::TrajectoryInputs Form1::defaultBoxes(engine::Units units) const
{
    engine::TrajectoryInputs boxes = trajectoryInputs();
    const engine::TrajectoryInputs metric = engine::metricDefaults();
    for (const InputSpec& in : inputSpecs) {
        const QString text = units == engine::Units::Metric ? QString::fromStdString(metric.*field(in))
                                                            : QString::fromLatin1(boxRow(in).defaultText);
        // In the user's mark, as a new window shows it.
        boxes.*field(in) = toolkit::inUserDecimal(text).toStdString();
    }
    return boxes;
}

void Form1::nameBoxesInUnits()
{
    const bool metric = m_units == engine::Units::Metric;
    for (const InputSpec& in : inputSpecs) {
        // Metric velocities and weights carry decimals ("822.96"): the bullet's boxes take the
        // atmosphere's width, which their frame has room for.
        const int width =
            metric && in.frame == FrameId::Bullet ? std::max(in.width, metricBulletBoxWidth) : in.width;
        box(boxOf(in))->resize(toolkit::twipsToPixelsX(width), box(boxOf(in))->height());
        const QString text = toolkit::engineText(labelInUnits(in, m_units).c_str());
        QLabel* label = this->label(boxOf(in));
        if (label->text() == text)
            continue;
        label->setText(text);
        label->setFont(label->parentWidget()->font()); // a narrowed face fitted the old words
        fitLabel(label);
        box(boxOf(in))->setAccessibleName(text);
        m_readingMarks->setLabel(box(boxOf(in)), text);
    }
    for (auto* upDown : findChildren<toolkit::UpDown*>())
        if (QWidget* buddy = upDown->buddy())
            upDown->setAccessibleName(buddy->accessibleName());
    const QString pbr = tr(pointBlankLabel(tableUnits()));
    m_lblPBR->setText(pbr);
    m_txtPBR->setAccessibleName(pbr);
    m_mnuViewUnitsImperial->setChecked(!metric);
    m_mnuViewUnitsMetric->setChecked(metric);
}

engine::Units Form1::tableUnits() const
{
    if (m_metricTable)
        return engine::Units::Metric;
    return m_table ? engine::Units::Imperial : m_units;
}

QString Form1::inBoxUnits(std::string engine::TrajectoryInputs::*field, const QString& imperialText) const
{
    // The bullet windows hand over the database's figures, which are in grains and ft/s and in
    // the C format.
    const QString shown = toolkit::fromCFormat(imperialText);
    if (m_units == engine::Units::Imperial)
        return shown;
    engine::TrajectoryInputs one;
    one.*field = shown.toStdString();
    return QString::fromStdString(
        engine::convertBoxes(one, engine::Units::Imperial, m_units, toolkit::userNumberFormat()).*field);
}

// --- Commands ------------------------------------------------------------------------------------

void Form1::Toolbar1_ButtonClick(const QString& key)
{
    for (const auto& [buttonKey, handler] : toolbarHandlers) {
        if (key == QLatin1String(buttonKey)) {
            (this->*handler)();
            return;
        }
    }
}

void Form1::mnuFilePrint_Click()
{
    PrintTable();
}

void Form1::mnuFileExit_Click()
{
    toolkit::exitProgram(0);
}

void Form1::mnuCalculateTrue_Click()
{
    ensureHiddenTabs();
    auto* truing = qobject_cast<TruingWindow*>(toolkit::window(QStringLiteral("frmTruing")));
    if (!truing)
        return;
    truing->setRifle([this] { return trajectoryInputs(); },
                     [this](const engine::TrajectoryInputs& boxes) {
                         writeBack(boxes);
                         writeModelBoxes(boxes);
                         m_readingMarks->checkAll();
                         // The table on show is the untrued rifle's until the next Calculate.
                         statusBar()->showMessage(tr("Trued: Calculate to see the trued table."), 5000);
                     },
                     m_units);
    truing->show();
    truing->raise();
    truing->activateWindow();
}

void Form1::mnuCalculateTrajectory_Click()
{
    ensureHiddenTabs();
    if (m_units == engine::Units::Metric) {
        calculateInMetric();
        return;
    }
    engine::CalculateCommandOutcome outcome = [this] {
        toolkit::BusyPointer busy;
        return engine::CalculateTrajectoryCommand(trajectoryInputs(), toolkit::userNumberFormat());
    }();
    showCommandOutcome(outcome.messages, outcome.inputs);
    if (!outcome.table)
        return; // the previous table and point-blank range stay
    m_model->setTable(nullptr);
    m_cardTab->releaseTable();
    m_hitTab->setTable(nullptr, {}, m_units);
    m_metricTable.reset();
    m_table = std::move(*outcome.table);
    m_NumRows = m_table->NumRows;
    m_model->setTable(&*m_table);
    showTable(m_table->pointBlankText);
}

void Form1::calculateInMetric()
{
    engine::MetricCommandOutcome outcome = [this] {
        toolkit::BusyPointer busy;
        return engine::CalculateMetricTrajectoryCommand(trajectoryInputs(), toolkit::userNumberFormat());
    }();
    showCommandOutcome(outcome.messages, outcome.inputs);
    if (!outcome.table)
        return; // the previous table and point-blank range stay
    m_model->setTable(nullptr);
    m_cardTab->releaseTable();
    m_hitTab->setTable(nullptr, {}, m_units);
    m_table.reset();
    m_metricTable = std::move(*outcome.table);
    m_NumRows = m_metricTable->rows.table.NumRows;
    m_model->setTable(&m_metricTable->rows.table, engine::Units::Metric);
    showTable(m_metricTable->pointBlankText);
}

void Form1::showCommandOutcome(const engine::Messages& messages, const engine::TrajectoryInputs& inputs)
{
    showMessages(this, messages);
    writeBack(inputs);
    m_readingMarks->checkAll();
}

void Form1::showTable(const std::optional<std::string>& pointBlankText)
{
    if (pointBlankText)
        m_txtPBR->setText(QString::fromStdString(*pointBlankText));
    showSpin();
    fitColumns();
    showTableModel();
    nameBoxesInUnits(); // the point-blank range's label follows the table
    keepTableInputs();
    // The card names the velocity the powder fired beside the model.
    const QString model = tableModelText();
    const QString powder = tablePowderText();
    const QString named =
        model.isEmpty() || powder.isEmpty() ? model + powder : model + QStringLiteral(", ") + powder;
    if (m_metricTable)
        m_hitTab->setTable(&m_metricTable->rows.table, m_metricTable->computedFrom, engine::Units::Metric);
    else
        m_hitTab->setTable(table(), engine::readShot(m_tableComputedFrom, toolkit::userNumberFormat()),
                           engine::Units::Imperial);
    if (m_metricTable)
        m_cardTab->setMetricTable(&*m_metricTable, m_tableHeading.CurBulletName, named);
    else
        m_cardTab->setTable(table(), m_tableHeading.CurBulletName, named, m_tableComputedFrom);
    m_SSTab1->setCurrentIndex(1);
    showTableStatus();
}

void Form1::showTableStatus()
{
    // What the table on show was computed from, in a line: a glance tells whether it is current.
    const engine::TrajectoryResult& shown = *table();
    const bool metric = m_metricTable.has_value();
    QString lastDistance = QStringLiteral("0");
    if (engine::gridRowCount(shown) > 0)
        lastDistance =
            QString::fromStdString(engine::gridText(shown, engine::gridRowCount(shown) - 1,
                                                    std::size_t(engine::ColumnId::Distance), tableUnits()))
                .trimmed();
    // Short enough for the window at its design size.
    // "G1" alone would read as the G1 drag table, which the closed form only approximates.
    QStringList parts{toolkit::engineText(engine::dragModelSpec(shown.model).shortName) +
                      (shown.trued ? toolkit::engineText(engine::TruedSuffix) : QString())};
    if (!m_tableHeading.CurBulletName.trimmed().isEmpty())
        parts << m_tableHeading.CurBulletName.trimmed();
    const QString velocity = m_tableHeading[engine::BoxId::MuzzleVel].trimmed();
    const QString powder = tablePowderText();
    parts << (!powder.isEmpty() ? powder
              : metric          ? tr("%1 m/s").arg(velocity)
                                : tr("%1 ft/s").arg(velocity))
          << tr("BC %1").arg(m_tableHeading[engine::BoxId::BallCoef].trimmed())
          << (metric ? tr("0 to %1 m").arg(lastDistance) : tr("0 to %1 yd").arg(lastDistance));
    m_lblStatus->setText(parts.join(QStringLiteral(" \u00b7 ")));
    m_lblStatus->setToolTip(tr("The table on show: %1, %2 rows")
                                .arg(toolkit::engineText(engine::dragModelTitle(shown.model)))
                                .arg(m_NumRows + 1));
}

QString Form1::tablePowderText() const
{
    const engine::NumberFormat format = toolkit::userNumberFormat();
    return QString::fromStdString(engine::powderVelocityText(
        engine::readShot(m_tableComputedFrom, format, tableUnits()), tableUnits(), format));
}

void Form1::fitColumns()
{
    const engine::TrajectoryResult& shown = *table();
    const engine::Units units = tableUnits();
    // The grid's columns are the table's: its parts only while their effects are on.
    const std::vector<std::size_t>& columns = m_model->columns();
    const std::array<engine::ExtremeRows, engine::ColumnCount> all = engine::gridExtremeRows(shown, units);
    std::vector<int> widths;
    std::vector<engine::ExtremeRows> extremes;
    for (const std::size_t c : columns) {
        widths.push_back(gridColumns[c]);
        extremes.push_back(all[c]);
    }
    widenColumnsToFit(
        m_GridMain, widths, extremes,
        [&](std::size_t r, std::size_t k) { return engine::gridText(shown, r, columns[k], units); },
        *m_model);
}

// --- The range card ------------------------------------------------------------------------------

std::optional<engine::ClickValue> Form1::clickValue() const
{
    ensureHiddenTabs();
    return m_cardTab->clickValue();
}

const RangeCardModel* Form1::rangeCardModel() const
{
    ensureHiddenTabs();
    return m_cardTab->model();
}

void Form1::SSTab1_Click()
{
    ensureHiddenTabs();
    // F1 on the card explains the card; elsewhere the window keeps its help.
    if (m_SSTab1->currentIndex() == rangeCardTab)
        toolkit::setHelpTopic(this, rangeCardHelpTopic);
    else if (m_SSTab1->currentIndex() == ballisticsModelTab)
        toolkit::setHelpTopic(this, modelHelpTopic);
    else
        toolkit::clearHelpTopic(this);
}

void Form1::txtfindist_Change()
{
    QLineEdit* distance = box(FinDist);
    const std::string text = distance->text().toStdString();
    const engine::NumberFormat format = toolkit::userNumberFormat();
    const engine::FinalDistanceOutcome limit = m_units == engine::Units::Metric
                                                   ? engine::MetricFinalDistanceLimit(text, format)
                                                   : engine::FinalDistanceLimit(text, format);
    // 2000 yd switched to metric is 1829 m written whole: held at the limit without a word.
    if (limit.message && !m_switchingUnits)
        showMessages(this, {*limit.message});
    if (limit.correctedText)
        distance->setText(QString::fromStdString(*limit.correctedText));
}

void Form1::showNamedWindow(const char* name, const QString& missing)
{
    QWidget* w = toolkit::window(QString::fromLatin1(name));
    if (!w) {
        toolkit::showMessage(this, missing, toolkit::MsgIcon::Information);
        return;
    }
    toolkit::showWindow(w);
}

void Form1::mnuBallisticsCalculate_Click()
{
    showNamedWindow("frmBallCoef", tr("The ballistics coefficient window is not available yet."));
}

void Form1::mnuBallisticsLookUp_Click()
{
    showNamedWindow("FindCoeff", tr("The ballistics coefficient table is not available yet."));
}

void Form1::CalcGraphLine(int PlotKind)
{
    if (!plotHandler()) {
        toolkit::showMessage(this, tr("Plotting graphs is not available yet."),
                             toolkit::MsgIcon::Information);
        return;
    }
    writeBack(plotHandler()(PlotKind, trajectoryInputs(), m_CurBulletName, m_units));
    m_readingMarks->checkAll();
}

void Form1::mnuGraphPlotLOSerr_Click()
{
    CalcGraphLine(1);
}

void Form1::mnuGraphPlotDrop_Click()
{
    CalcGraphLine(2);
}

void Form1::mnuGraphRedisplay_Click()
{
    showNamedWindow("frmGraph", tr("The graph window is not available yet."));
}

void Form1::mnuHelpAbout_Click()
{
    showNamedWindow("SplashForm", tr("The About window is not available yet."));
}

void Form1::mnuHelpHelp_Click()
{
    toolkit::sendHelpKey(this);
}

// --- The printed report --------------------------------------------------------------------------

ReportHeading Form1::reportHeading() const
{
    ReportHeading heading;
    heading.CurBulletName = m_CurBulletName;
    for (const engine::BoxRow& b : engine::Boxes)
        if (b.mainTab)
            heading[b.id] = box(static_cast<Box>(b.id))->text();
    // With a curve's own reference the box's coefficient is not flown.
    heading[engine::BoxId::BallCoef] = coefficientFlown();
    heading.pointBlankRange = m_txtPBR->text();
    heading.units = m_units;
    return heading;
}

void Form1::PrintTable()
{
    // A cancelled set-up dialog means the user does not want the report.
    if (!toolkit::printer().showSetupDialog(this))
        return;
    printReport();
}

void Form1::printReport()
{
    toolkit::Printer& printer = toolkit::printer();
    printer.setFont(QStringLiteral("Times New Roman"), 8);
    // A table in other units than the boxes' prints with the heading it was computed from.
    const ReportHeading heading = table() && tableUnits() != m_units ? m_tableHeading : reportHeading();
    for (const ReportLine& line : reportLines(heading, table()))
        printer.printLine(line);
    printer.endDoc();
}

void Form1::mnuFilePrintPreview_Click()
{
    toolkit::showPrintPreview(this, [this] { printReport(); });
}

// --- Exports -------------------------------------------------------------------------------------

void Form1::keepTableInputs()
{
    m_tableHeading = reportHeading();
    m_tableComputedFrom = trajectoryInputs();
    m_tableComputedAt = QDateTime::currentDateTime();
    m_tableInputs.clear();
    for (const engine::BoxRow& b : engine::Boxes)
        if (b.mainTab)
            m_tableInputs.push_back({label(static_cast<Box>(b.id))->text(),
                                     box(static_cast<Box>(b.id))->text(),
                                     QString::fromUtf8(labelInUnits(b, m_units).c_str())});
    m_tableInputs.push_back(
        {m_lblPBR->text(), m_txtPBR->text(), QString::fromUtf8(pointBlankLabel(tableUnits()))});
    // The Ballistics Model tab's boxes, for a drag table only: the closed form reads none of them.
    if (const engine::TrajectoryResult* shown = table();
        shown && shown->model != engine::DragModel::ClosedForm) {
        const auto labelled = [](const engine::BoxRow& row, const QString& text,
                                 const QString& fileText = {}) {
            return LabelledInput{toolkit::engineText(row.label), text, QString::fromUtf8(row.label),
                                 fileText};
        };
        m_tableInputs.push_back(labelled(engine::box(engine::BoxId::DragModel), tableModelText(),
                                         QString::fromStdString(engine::tableModelTitle(*shown))));
        m_tableInputs.push_back(labelled(engine::box(engine::BoxId::Humidity), m_txtHumidity->text()));
        if (m_chkUseBands->isChecked())
            m_tableInputs.push_back(labelled(engine::box(engine::BoxId::BCBands), bandsForModel()));
    }
    // The Powder tab's boxes, for every model, when they hold more than their defaults: an export
    // of a rifle that uses none of them is as it was.
    const engine::TrajectoryInputs defaults =
        m_units == engine::Units::Metric ? engine::metricDefaults() : engine::TrajectoryInputs{};
    for (const auto& [id, edit] : m_modelBoxes) {
        const engine::BoxRow& row = engine::box(id);
        if (edit->text().toStdString() != defaults.*row.field)
            m_tableInputs.push_back({toolkit::engineText(labelInUnits(row, m_units).c_str()), edit->text(),
                                     QString::fromUtf8(labelInUnits(row, m_units).c_str())});
    }
}

bool Form1::haveTableToExport(const QString& what)
{
    if (table())
        return true;
    toolkit::showMessage(
        this,
        tr("There is no %1 to export yet.\nCalculate Trajectory first (menu Calculate, or the "
           "Path button), then export it.")
            .arg(what),
        toolkit::MsgIcon::Information);
    return false;
}

void Form1::mnuFileExportCSV_Click()
{
    if (!haveTableToExport(tr("table")))
        return;
    saveExport(this, csvExport, m_tableHeading.CurBulletName, [this](const QString& path, QString* why) {
        // The CSV opens with what made it and for which bullet; the card prints those its own way.
        std::vector<LabelledInput> lines{{QStringLiteral("Korvane %1.%2.%3 trajectory table")
                                              .arg(korvane::versionMajor)
                                              .arg(korvane::versionMinor)
                                              .arg(korvane::versionRevision),
                                          QString()}};
        if (!m_tableHeading.CurBulletName.isEmpty())
            lines.push_back({QStringLiteral("Bullet"), m_tableHeading.CurBulletName});
        lines.insert(lines.end(), m_tableInputs.begin(), m_tableInputs.end());
        return writeWholeFile(path, tableCsv(lines, *m_model), why);
    });
}

std::optional<engine::ClickValue> Form1::cardToExport()
{
    ensureHiddenTabs();
    if (!haveTableToExport(tr("range card")))
        return std::nullopt;
    const std::optional<engine::ClickValue> click = clickValue();
    if (!click) {
        m_SSTab1->setCurrentIndex(rangeCardTab);
        toolkit::showMessage(this,
                             tr("The card's clicks need a click value: \"Click value\" must hold %1.")
                                 .arg(RangeCardTab::clickRule()),
                             toolkit::MsgIcon::Warning);
        m_cardTab->focusClickValue();
        return std::nullopt;
    }
    if (const std::optional<QString> refusal = m_cardTab->cardRefusal()) {
        m_SSTab1->setCurrentIndex(rangeCardTab);
        toolkit::showMessage(this, *refusal, toolkit::MsgIcon::Warning);
        m_cardTab->focusRefusedBox();
        return std::nullopt;
    }
    return click;
}

void Form1::exportCardSheet(const ExportSpec& kind)
{
    const std::optional<engine::ClickValue> click = cardToExport();
    if (!click)
        return;
    // The sheet is a file, English in every language as the table's CSV is.
    engine::CardSheet sheet;
    const QString model = tableModelText();
    sheet.title = QStringLiteral("Korvane %1.%2.%3 range card, click value %4")
                      .arg(korvane::versionMajor)
                      .arg(korvane::versionMinor)
                      .arg(korvane::versionRevision)
                      .arg(QString::fromStdString(engine::clickValueText(*click)))
                      .toStdString();
    if (!m_tableHeading.CurBulletName.isEmpty())
        sheet.inputs.emplace_back("Bullet", m_tableHeading.CurBulletName.toStdString());
    for (const LabelledInput& input : m_tableInputs)
        sheet.inputs.emplace_back((input.fileLabel.isEmpty() ? input.label : input.fileLabel).toStdString(),
                                  (input.fileText.isEmpty() ? input.text : input.fileText).toStdString());
    const engine::CardInputs boxes = m_cardTab->cardInputs();
    for (const engine::CardBoxRow& box : engine::CardBoxes)
        sheet.inputs.emplace_back(engine::cardBoxLabel(box, m_cardTab->cardUnits()), boxes.*box.field);
    const RangeCardModel& card = *m_cardTab->model();
    for (int c = 0; c < card.columnCount(); ++c)
        sheet.headers.push_back(
            engine::csvHeader(card.headerData(c, Qt::Horizontal, FileTextRole).toString().toStdString()));
    for (int r = 0; r < card.rowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < card.columnCount(); ++c)
            cells.push_back(card.cellString(r, c));
        sheet.rows.push_back(std::move(cells));
    }
    for (const QString& line : m_cardTab->assumptions())
        sheet.assumptions.push_back(line.toStdString());
    const bool json = &kind == &cardJsonExport;
    saveExport(this, kind, m_tableHeading.CurBulletName, [&](const QString& path, QString* why) {
        const std::string text = json ? engine::cardSheetJson(sheet) : engine::cardSheetCsv(sheet);
        return writeWholeFile(path, QByteArray::fromStdString(text), why);
    });
}

void Form1::mnuFileExportCardCSV_Click()
{
    exportCardSheet(cardCsvExport);
}

void Form1::mnuFileExportCardJSON_Click()
{
    exportCardSheet(cardJsonExport);
}

void Form1::mnuFileExportCard_Click()
{
    const std::optional<engine::ClickValue> click = cardToExport();
    if (!click)
        return;
    RangeCardDocument document;
    // A card without a name still says which bullet it is for.
    const bool metric = m_metricTable.has_value();
    const QString unnamed = metric ? tr("A %1 g bullet, ballistic coefficient %2")
                                   : tr("A %1 grain bullet, ballistic coefficient %2");
    document.bulletName = m_tableHeading.CurBulletName.trimmed().isEmpty()
                              ? unnamed.arg(QString::fromStdString(m_tableComputedFrom.BulWt),
                                            QString::fromStdString(m_tableComputedFrom.BallCoef))
                              : m_tableHeading.CurBulletName;
    document.clickText = QString::fromStdString(engine::clickValueText(*click));
    document.clickUnit = click->unit;
    document.computedAt = m_tableComputedAt;
    document.inputs = m_tableInputs;
    document.rowsText = m_cardTab->rowsText();
    document.report = reportLines(m_tableHeading, table());
    document.reportHeadingLines = reportHeadingLines(table());
    const RangeCardModel& card = *m_cardTab->model();
    for (const engine::RangeCardRow& row : card.rows()) {
        engine::RangeCardCells cells = engine::rangeCardCells(row);
        if (metric)
            for (std::size_t c = 0; c < cells.size(); ++c)
                cells[c] = engine::metricRangeCardText(row, c);
        document.card.push_back(cells);
        std::vector<QString> extra;
        for (const std::string& text :
             engine::rangeCardExtraTexts(row, card.extraUnit(), toolkit::userNumberFormat()))
            extra.push_back(QString::fromStdString(text));
        document.extra.push_back(std::move(extra));
    }
    for (int c = 0; c < card.extraColumnCount(); ++c)
        document.extraHeaders.push_back(
            card.headerData(int(engine::RangeCardHeaders.size()) + c, Qt::Horizontal).toString());
    document.assumptions = m_cardTab->assumptions();
    document.units = metric ? engine::Units::Metric : engine::Units::Imperial;
    document.velocity = m_cardTab->velocities();
    document.pageSize = m_cardTab->pageSize();
    saveExport(
        this, cardExport, m_tableHeading.CurBulletName,
        [&document](const QString& path, QString* why) { return writeRangeCardPdf(path, document, why); });
}

} // namespace trajectorywindow
