#include "frmcommammo.h"

#include "choicecombo.h"
#include "database.h"
#include "gridview.h"
#include "sqlgridmodel.h"

#include "toolkit/commands.h"
#include "toolkit/fonts.h"
#include "toolkit/handover.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace bulletdata {

namespace {

constexpr int toolbarTwips = 885;

// Use reads these columns by index.
enum Column { colBrand, colCartridge, colType, colWeight, colMuzVel, colVel100, colVel200, colVel300 };

const std::vector<GridColumn>& columns()
{
    static const std::vector<GridColumn> c = {
        {"Brand", QT_TRANSLATE_NOOP("bulletdata::GridView", "Brand"), 1005},
        {"Cartridge", QT_TRANSLATE_NOOP("bulletdata::GridView", "Cartridge"), 795},
        {"Type", QT_TRANSLATE_NOOP("bulletdata::GridView", "Type"), 1200},
        {"Weight", QT_TRANSLATE_NOOP("bulletdata::GridView", "Weight"), 600},
        {"MuzVel", QT_TRANSLATE_NOOP("bulletdata::GridView", "Muzzle Velocity (Ft/s)"), 675},
        {"Vel100", QT_TRANSLATE_NOOP("bulletdata::GridView", "Velocity @ 100 yds"), 675},
        {"Vel200", QT_TRANSLATE_NOOP("bulletdata::GridView", "Velocity @ 200 yds"), 675},
        {"Vel300", QT_TRANSLATE_NOOP("bulletdata::GridView", "Velocity @ 300 yds"), 675},
        {"Vel400", QT_TRANSLATE_NOOP("bulletdata::GridView", "Velocity @ 400 yds"), 675},
        {"Vel500", QT_TRANSLATE_NOOP("bulletdata::GridView", "Velocity @ 500 yds"), 675},
    };
    return c;
}

const std::vector<toolkit::MenuSpec>& menus()
{
    static const std::vector<toolkit::MenuSpec> m = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("bulletdata", "&File"),
         {{"mnuFileUse", QT_TRANSLATE_NOOP("bulletdata", "&Use Selected Cartridge and Exit")},
          {"sep1", "-"},
          {"mnuFileExit", QT_TRANSLATE_NOOP("bulletdata", "E&xit")}}},
        helpMenu(),
    };
    return m;
}

const std::vector<toolkit::ToolbarButton>& buttons()
{
    static const std::vector<toolkit::ToolbarButton> b = {
        {QT_TRANSLATE_NOOP("bulletdata", "Use"), "Use",
         QT_TRANSLATE_NOOP("bulletdata", "Use selected data for ballistic coeff calculation"), "use"},
        {QT_TRANSLATE_NOOP("bulletdata", "Exit"), "Exit", QT_TRANSLATE_NOOP("bulletdata", "Exit this window"),
         "exit"},
    };
    return b;
}

} // namespace

frmCommAmmo::frmCommAmmo(QWidget* parent) : GridWindow(parent)
{
    setObjectName(QStringLiteral("frmCommAmmo"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowTitle(tr("Commercial Ammunition.............Press F1 for Help"));
    toolkit::setHelpTopic(this, 10);

    const auto actions = toolkit::buildMenus(this, menus(), "bulletdata");
    connect(actions.value(QStringLiteral("mnuFileUse")), &QAction::triggered, this,
            &frmCommAmmo::mnuFileUse_Click);
    connect(actions.value(QStringLiteral("mnuFileExit")), &QAction::triggered, this,
            &frmCommAmmo::mnuFileExit_Click);
    connect(actions.value(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &frmCommAmmo::mnuHelpAbout_Click);
    connect(actions.value(QStringLiteral("mnuHelpHelp")), &QAction::triggered, this,
            &frmCommAmmo::mnuHelpHelp_Click);
    QToolBar* toolbar = toolkit::buildToolbar(this, toolbarTwips, buttons(), "bulletdata",
                                              [this](const QString& key) { Toolbar1_ButtonClick(key); });

    // The toolbar also holds the cartridge choice, at fixed places.
    auto* text1 = new QLineEdit(tr("Select Cartridge:"), toolbar);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 9.75));
    text1->setFrame(false);
    text1->setReadOnly(true);
    text1->setFocusPolicy(Qt::NoFocus);
    QPalette menuBar = text1->palette();
    menuBar.setColor(QPalette::Base, palette().color(QPalette::Window));
    text1->setPalette(menuBar);
    toolkit::placeTwips(text1, 4680, 240, 1575, 285);
    text1->setCursorPosition(0);
    m_cboCartridge = new ChoiceCombo([] { return cartridgeList(); }, toolbar);
    m_cboCartridge->setObjectName(QStringLiteral("cboCartridge"));
    m_cboCartridge->setAccessibleName(tr("Select Cartridge:"));
    toolkit::placeTwips(m_cboCartridge, 6360, 240, 1695, 315);
    connect(m_cboCartridge, &ChoiceCombo::chosen, this, &frmCommAmmo::cboCartridge_Click);
    auto* label1 = new QLabel(tr("Enter Cartridge"), toolbar);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(m_cboCartridge);
    toolkit::placeTwips(label1, 4320, 520, 1575, 255);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmCommAmmoClient"));
    setCentralWidget(central);
    QVBoxLayout* layout =
        captionedGridArea(central, 0, 960 - toolbarTwips, 8295, 3615, tr("Commercial Ammunition"),
                          tr("Weights in grains, velocities in ft/s, distances in yards"));
    QWidget* gridArea = layout->parentWidget();

    m_Data1 = new SqlGridModel(QStringLiteral("CommAmmo"), QStringLiteral("ID"), fieldsOf(columns()), this);
    m_Data1->setObjectName(QStringLiteral("Data1"));
    // A cartridge typed on the new-row line starts with the cartridge on show.
    m_Data1->setNewRowDefaults([this] {
        QVariantMap defaults;
        if (!m_shownCartridge.trimmed().isEmpty())
            defaults.insert(QStringLiteral("Cartridge"), m_shownCartridge);
        return defaults;
    });
    m_DBGrid1 = new GridView(m_Data1, columns(), 3, gridArea);
    m_DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_DBGrid1->setAccessibleName(tr("Commercial Ammunition"));
    m_DBGrid1->setEmptyHint(
        tr("No factory cartridges recorded here yet. Type one on the line marked *: the "
           "brand, cartridge, bullet type and weight, and the velocities printed on the box "
           "(ft/s at the muzzle and at 100 to 500 yards). It is saved when you leave the row."));
    layout->addWidget(m_DBGrid1, 1);
    setGrid(m_DBGrid1);

    finishLayout(central, 8415, 4620 - toolbarTwips, {gridArea}, [this] { mnuFileExit_Click(); });

    if (databaseStatus().usable) {
        Form_Load();
    } else {
        actions.value(QStringLiteral("mnuFileUse"))->setEnabled(false);
        for (QAction* a : toolbar->actions())
            if (a->data().toString() != QLatin1String("Exit"))
                a->setEnabled(false);
        m_cboCartridge->setEnabled(false);
        m_DBGrid1->setEnabled(false);
        m_Data1->setNewRowsAllowed(false);
        m_DBGrid1->setEmptyHint(QString());
        reportDatabaseProblem(nullptr);
    }
}

frmCommAmmo::~frmCommAmmo()
{
    detachFromChildren();
}

void frmCommAmmo::Form_Load()
{
    if (!m_Data1->select(allCartridges()))
        toolkit::showMessage(this, readFailedMessage(m_Data1->lastError()), toolkit::MsgIcon::Warning);
    m_cboCartridge->refill();
    if (!m_cboCartridge->selectFirst())
        m_cboCartridge->setEditText(QString());
    m_DBGrid1->selectFirstRow();
}

void frmCommAmmo::cboCartridge_Click()
{
    if (!m_DBGrid1->commitPending()) {
        m_cboCartridge->showQuietly(m_shownCartridge);
        return;
    }
    m_shownCartridge = m_cboCartridge->currentText();
    if (!m_Data1->select(cartridgesNamed(m_shownCartridge)))
        toolkit::showMessage(this, readFailedMessage(m_Data1->lastError()), toolkit::MsgIcon::Warning);
    m_DBGrid1->selectFirstRow();
}

void frmCommAmmo::mnuFileUse_Click()
{
    const int row = m_DBGrid1->currentDataRow();
    if (row < 0) {
        toolkit::showMessage(this,
                             tr("No cartridge is selected, so nothing was handed over.\n"
                                "Choose a cartridge and click its row in the grid (or type one on the line "
                                "marked *), then choose Use."),
                             toolkit::MsgIcon::Information);
        return;
    }
    if (!commitPending())
        return;
    // The cells as the grid shows them, read before anything else can change the row.
    const QString weight = m_Data1->cellText(row, colWeight);
    const QString muzzle = m_Data1->cellText(row, colMuzVel);
    const QString at300 = m_Data1->cellText(row, colVel300);
    const QString type = m_Data1->cellText(row, colType);
    toolkit::MainWindowPort* main = mainWindow();
    if (main)
        main->setBulWeight(weight);
    if (toolkit::CoefficientWindowPort* coef = coefficientWindow()) {
        coef->setMuzzleVelocity(muzzle);
        coef->setDistance(QStringLiteral("300"));
        coef->setVelocity(at300);
        coef->mnuCalcBC_Click();
    }
    if (main)
        main->setBulletName(type);
    hide();
}

void frmCommAmmo::mnuFileExit_Click()
{
    hide();
}

void frmCommAmmo::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Exit"))
        mnuFileExit_Click();
    else if (key == QLatin1String("Use"))
        mnuFileUse_Click();
}

QString frmCommAmmo::describeRow(int row) const
{
    const QString what =
        shortText(m_Data1->cellText(row, colBrand) + QLatin1Char(' ') + m_Data1->cellText(row, colCartridge) +
                  QLatin1Char(' ') + m_Data1->cellText(row, colType));
    return what.isEmpty() ? tr("a new cartridge") : tr("the cartridge %1").arg(what);
}

} // namespace bulletdata
