#include "frmloads.h"

#include "database.h"
#include "gridview.h"
#include "sqlgridmodel.h"

#include "toolkit/commands.h"
#include "toolkit/fonts.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace bulletdata {

namespace {

constexpr int toolbarTwips = 630;

const std::vector<GridColumn>& columns()
{
    static const std::vector<GridColumn> c = {
        {"BulletID", nullptr, 45},
        {"Powder", QT_TRANSLATE_NOOP("bulletdata::GridView", "Powder"), 1545},
        {"gm Powder", QT_TRANSLATE_NOOP("bulletdata::GridView", "gm Powder"), 945},
        {"Muzzle Velocity", QT_TRANSLATE_NOOP("bulletdata::GridView", "Muzzle Velocity"), 1395},
    };
    return c;
}

const std::vector<toolkit::MenuSpec>& menus()
{
    static const std::vector<toolkit::MenuSpec> m = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("bulletdata", "&File"),
         {{"mnuUse", QT_TRANSLATE_NOOP("bulletdata", "&Use Selected Record")},
          {"sep1", "-"},
          {"mnuExit", QT_TRANSLATE_NOOP("bulletdata", "E&xit")}}},
        helpMenu(),
    };
    return m;
}

const std::vector<toolkit::ToolbarButton>& buttons()
{
    static const std::vector<toolkit::ToolbarButton> b = {
        {QT_TRANSLATE_NOOP("bulletdata", "Use"), "UseThisMuzVel",
         QT_TRANSLATE_NOOP("bulletdata", "Use Muzzle Velocity for selected record & Exit"), "use"},
        {QT_TRANSLATE_NOOP("bulletdata", "Exit"), "Exit", QT_TRANSLATE_NOOP("bulletdata", "Exit this window"),
         "exit"},
    };
    return b;
}

// The frame's labelled boxes (twips inside the frame).
struct FrameBox {
    const char* label;
    const char* caption;
    int labelLeft;
    const char* box;
    int boxLeft;
    int top;
    int width;
};
const FrameBox frameBoxes[] = {
    {"Label1", QT_TRANSLATE_NOOP("bulletdata::frmLoads", "Brand"), 120, "txtBrand", 720, 240, 1215},
    {"lblName", QT_TRANSLATE_NOOP("bulletdata::frmLoads", "Name"), 1920, "txtName", 2520, 240, 1215},
    {"Label2", QT_TRANSLATE_NOOP("bulletdata::frmLoads", "Caliber"), 120, "txtCaliber", 840, 480, 855},
    {"Label3", QT_TRANSLATE_NOOP("bulletdata::frmLoads", "Weight, grains"), 1920, "txtWeight", 3240, 480,
     735},
};

} // namespace

frmLoads::frmLoads(QWidget* parent) : GridWindow(parent)
{
    setObjectName(QStringLiteral("frmLoads"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowTitle(tr("Loads..........Press F1 for Help"));
    toolkit::setHelpTopic(this, 9);

    const auto actions = toolkit::buildMenus(this, menus(), "bulletdata");
    connect(actions.value(QStringLiteral("mnuUse")), &QAction::triggered, this, &frmLoads::mnuUse_Click);
    connect(actions.value(QStringLiteral("mnuExit")), &QAction::triggered, this, &frmLoads::mnuExit_Click);
    connect(actions.value(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &frmLoads::mnuHelpAbout_Click);
    connect(actions.value(QStringLiteral("mnuHelpHelp")), &QAction::triggered, this,
            &frmLoads::mnuHelpHelp_Click);
    QToolBar* toolbar = toolkit::buildToolbar(this, toolbarTwips, buttons(), "bulletdata",
                                              [this](const QString& key) { Toolbar1_ButtonClick(key); });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmLoadsClient"));
    setCentralWidget(central);

    auto* frame = new QGroupBox(tr("Bullet"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    toolkit::placeTwips(frame, 0, 720 - toolbarTwips, 4695, 855);
    QFont labelFont = toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    labelFont.setBold(true);
    QLineEdit** boxes[] = {&m_txtBrand, &m_txtName, &m_txtCaliber, &m_txtWeight};
    int i = 0;
    for (const FrameBox& fb : frameBoxes) {
        auto* label = new QLabel(tr(fb.caption), frame);
        label->setObjectName(QString::fromLatin1(fb.label));
        label->setFont(labelFont);
        label->adjustSize();
        label->move(toolkit::twipsToPixelsX(fb.labelLeft), toolkit::twipsToPixelsY(fb.top));
        auto* box = new QLineEdit(tr("Text1"), frame);
        box->setObjectName(QString::fromLatin1(fb.box));
        box->setFrame(false);
        box->setReadOnly(true);
        // Reached by Tab, so the keyboard can read the bullet shown and leave the grid.
        box->setFocusPolicy(Qt::TabFocus);
        QPalette activeBorder = box->palette();
        activeBorder.setColor(QPalette::Base, palette().color(QPalette::Button));
        box->setPalette(activeBorder);
        box->setAccessibleName(label->text());
        toolkit::placeTwips(box, fb.boxLeft, fb.top, fb.width, 255);
        label->setBuddy(box);
        *boxes[i++] = box;
    }
    m_txtID = hiddenBox(central, "txtID");
    m_txtID->setText(tr("Text1"));
    m_txtMuzVel = hiddenBox(central, "txtMuzVel");

    m_Data1 = new SqlGridModel(QStringLiteral("Loads"), QStringLiteral("LoadID"), fieldsOf(columns()), this);
    m_Data1->setObjectName(QStringLiteral("Data1"));
    // A new load belongs to the bullet on show.
    m_Data1->setNewRowDefaults([this] {
        return QVariantMap{{QStringLiteral("BulletID"), m_txtID->text().trimmed()}};
    });
    // The grid keeps its place and bottom edge; the units line stands between it and the frame.
    const int frameBottom = 720 + 855 - toolbarTwips;
    QVBoxLayout* layout =
        captionedGridArea(central, 120, frameBottom, 4455, 1680 + 2415 - 720 - 855, QString(),
                          tr("Velocities in ft/s, weights and powder in grains"));
    QWidget* gridArea = layout->parentWidget();
    m_DBGrid1 = new GridView(m_Data1, columns(), 1, gridArea);
    m_DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_DBGrid1->setAccessibleName(tr("Loads"));
    layout->addWidget(m_DBGrid1, 1);
    setGrid(m_DBGrid1);
    connect(m_DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmLoads::showBoundField);
    connect(m_Data1, &QAbstractItemModel::dataChanged, this, &frmLoads::showBoundField);
    connect(m_Data1, &QAbstractItemModel::modelReset, this, &frmLoads::showBoundField);
    connect(m_Data1, &QAbstractItemModel::rowsRemoved, this, &frmLoads::showBoundField);

    finishLayout(central, 4710, 4140 - toolbarTwips, {gridArea}, [this] { mnuExit_Click(); });

    // Until a bullet is handed over there is nothing to list and nothing to add a load to.
    if (!databaseStatus().usable) {
        actions.value(QStringLiteral("mnuUse"))->setEnabled(false);
        for (QAction* a : toolbar->actions())
            if (a->data().toString() != QLatin1String("Exit"))
                a->setEnabled(false);
        m_DBGrid1->setEnabled(false);
        reportDatabaseProblem(nullptr);
    }
    showLoads();
    m_shownBullet = {m_txtCaliber->text(), m_txtWeight->text(), m_txtName->text(), m_txtBrand->text(),
                     m_txtID->text()};
}

frmLoads::~frmLoads()
{
    detachFromChildren();
}

void frmLoads::setCaliber(const QString& vNewValue)
{
    m_txtCaliber->setText(vNewValue);
}

void frmLoads::setWeight(const QString& vNewValue)
{
    m_txtWeight->setText(toolkit::fromCFormat(vNewValue)); // handed over with a point
}

void frmLoads::setBullName(const QString& vNewValue)
{
    m_txtName->setText(vNewValue);
}

void frmLoads::setBrand(const QString& vNewValue)
{
    m_txtBrand->setText(vNewValue);
}

void frmLoads::setBullID(const QString& vNewValue)
{
    if (!m_DBGrid1->commitPending()) {
        // The edited load could not be written: keep it and its bullet on show rather than lose it.
        QLineEdit* shown[] = {m_txtCaliber, m_txtWeight, m_txtName, m_txtBrand, m_txtID};
        for (int i = 0; i < 5; ++i)
            shown[i]->setText(m_shownBullet.value(i));
        return;
    }
    m_txtID->setText(vNewValue);
    showLoads();
    m_shownBullet = {m_txtCaliber->text(), m_txtWeight->text(), m_txtName->text(), m_txtBrand->text(),
                     m_txtID->text()};
}

void frmLoads::showLoads()
{
    bool isId = false;
    const qlonglong id = m_txtID->text().trimmed().toLongLong(&isId);
    if (!isId || !databaseStatus().usable) {
        m_Data1->clearRows();
        m_Data1->setNewRowsAllowed(false);
        m_DBGrid1->setEmptyHint(
            databaseStatus().usable
                ? tr("No bullet chosen. Choose a bullet in the look-up window, then its Loads "
                     "command, to see or add its loads.")
                : QString());
    } else {
        m_Data1->setNewRowsAllowed(true);
        if (!m_Data1->select(loadsOfBullet(id)))
            toolkit::showMessage(this, readFailedMessage(m_Data1->lastError()), toolkit::MsgIcon::Warning);
        m_DBGrid1->setEmptyHint(
            tr("No loads recorded for this bullet. Type one on the line marked *: powder, "
               "charge in grains (gm Powder) and the muzzle velocity you measured. "
               "It is saved when you leave the row."));
    }
    m_DBGrid1->selectFirstRow();
    showBoundField();
}

void frmLoads::showBoundField()
{
    const int row = m_DBGrid1->currentDataRow();
    m_txtMuzVel->setText(row >= 0 ? m_Data1->cellText(row, QStringLiteral("Muzzle Velocity")) : QString());
}

void frmLoads::mnuUse_Click()
{
    if (m_DBGrid1->currentDataRow() < 0) {
        toolkit::showMessage(
            this,
            tr("No load is selected, so no muzzle velocity was handed to the calculator.\n"
               "Click a load in the grid (or type one on the line marked *), then choose Use."),
            toolkit::MsgIcon::Information);
        return;
    }
    if (!commitPending())
        return;
    showBoundField();
    if (toolkit::MainWindowPort* main = mainWindow())
        main->setMuzzleVelocity(m_txtMuzVel->text());
    hide();
}

void frmLoads::mnuExit_Click()
{
    hide();
}

void frmLoads::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("UseThisMuzVel"))
        mnuUse_Click();
    else if (key == QLatin1String("Exit"))
        mnuExit_Click();
}

QString frmLoads::describeRow(int row) const
{
    const QString what = shortText(m_Data1->cellText(row, QStringLiteral("Powder")) + QLatin1Char(' ') +
                                   m_Data1->cellText(row, QStringLiteral("gm Powder")));
    return what.isEmpty() ? tr("a new load") : tr("the load %1").arg(what);
}

} // namespace bulletdata
