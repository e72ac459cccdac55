#include "findcoeff.h"

#include "choicecombo.h"
#include "columnfit.h"
#include "database.h"
#include "gridview.h"
#include "sqlgridmodel.h"

#include "engine/read/numbers.h"
#include "toolkit/commands.h"
#include "toolkit/fonts.h"
#include "toolkit/handover.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace bulletdata {

namespace {

constexpr int toolbarTwips = 645;
// The G7 column beside the G1 one; the window and its grid are that much wider than the design's.
constexpr int g7ColumnTwips = 780;

const std::vector<GridColumn>& columns()
{
    // The key's 495 twips are set to 0 at load, which hides it. The maker's product number
    // tells apart bullets whose other fields are the same (a bulk box and its retail twin).
    static const std::vector<GridColumn> c = {
        {"ID#", nullptr, 0},
        {"Brand", QT_TRANSLATE_NOOP("bulletdata::GridView", "Brand"), 1545},
        {"Name", QT_TRANSLATE_NOOP("bulletdata::GridView", "Name"), 1545},
        {"Caliber", QT_TRANSLATE_NOOP("bulletdata::GridView", "Caliber"), 600},
        {"Diameter", QT_TRANSLATE_NOOP("bulletdata::GridView", "Diameter"), 870},
        {"Weight", QT_TRANSLATE_NOOP("bulletdata::GridView", "Weight"), 720},
        {"Bal Coef", QT_TRANSLATE_NOOP("bulletdata::GridView", "Bal Coef"), 870},
        {"G7 Coef", QT_TRANSLATE_NOOP("bulletdata::GridView", "G7 Coef"), g7ColumnTwips},
        {"BC Bands", nullptr, 0}, // read for the Ballistics Model tab, not shown
        {"Product Number", QT_TRANSLATE_NOOP("bulletdata::GridView", "Product Number"), 1050},
    };
    return c;
}

// Names and makers run long; the numbers are short and must never be cut.
bool givesWay(const GridColumn& column)
{
    return qstrcmp(column.field, "Brand") == 0 || qstrcmp(column.field, "Name") == 0;
}

const std::vector<toolkit::MenuSpec>& menus()
{
    static const std::vector<toolkit::MenuSpec> m = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("bulletdata", "&File"),
         {{"mnuExitandUse", QT_TRANSLATE_NOOP("bulletdata", "Exit and &Use Data in Selected Record")},
          {"Sep1", "-"},
          {"mnuExit", QT_TRANSLATE_NOOP("bulletdata", "E&xit")}}},
        {"mnuLoading",
         QT_TRANSLATE_NOOP("bulletdata", "&Loading Data"),
         {{"mnuShowLoads", QT_TRANSLATE_NOOP("bulletdata", "&View/Edit Loading Data for Selected Bullet")}}},
        helpMenu(),
    };
    return m;
}

const std::vector<toolkit::ToolbarButton>& buttons()
{
    static const std::vector<toolkit::ToolbarButton> b = {
        {QT_TRANSLATE_NOOP("bulletdata", "Use"), "Use",
         QT_TRANSLATE_NOOP("bulletdata", "Use Selected Record and Exit"), "use"},
        {QT_TRANSLATE_NOOP("bulletdata", "Exit"), "Exit", QT_TRANSLATE_NOOP("bulletdata", "Exit This Window"),
         "exit"},
        {QT_TRANSLATE_NOOP("bulletdata", "Loads"), "Loads",
         QT_TRANSLATE_NOOP("bulletdata", "View or Edit Loads for Selected Bullet"), "loads"},
    };
    return b;
}

// The hidden boxes bound to the current record: box name and field.
struct BoundBox {
    const char* box;
    const char* field;
};
const BoundBox boundBoxes[] = {
    {"txtID", "ID#"},       {"txtName", "Name"},   {"txtBrand", "Brand"}, {"txtWt", "Weight"},
    {"txtCal", "Diameter"}, {"txtBC", "Bal Coef"}, {"txtG7", "G7 Coef"},  {"txtBands", "BC Bands"},
};

} // namespace

FindCoeff::FindCoeff(QWidget* parent) : GridWindow(parent)
{
    setObjectName(QStringLiteral("FindCoeff"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowTitle(tr("Look up Ballistics Coefficient.....Press F1 for help"));
    toolkit::setHelpTopic(this, 8);
    resize(toolkit::twipsSize(6945 + g7ColumnTwips, 5505));
    toolkit::centreOnScreen(this);
    // The file is checked, and a problem (or a file used read-only, or brought up to date) told, once
    // the main window is on screen; the window's parts wait for its first show.
    toolkit::afterStartUp(this, [] { reportDatabaseProblem(nullptr); });
}

void FindCoeff::setVisible(bool visible)
{
    if (visible) {
        askForDatabase(this); // a file another program held is tried again
        makeParts();
        if (!m_fileInUse && databaseStatus().usable) {
            followFileStatus();
            useFile(true);
        }
    }
    GridWindow::setVisible(visible);
}

void FindCoeff::useFile(bool usable)
{
    m_fileInUse = usable;
    for (QAction* a : std::as_const(m_fileCommands))
        a->setEnabled(usable);
    m_cboCaliber->setEnabled(usable);
    m_DBGrid1->setEnabled(usable);
    m_Data1->setNewRowsAllowed(usable);
    m_DBGrid1->setEmptyHint(usable ? m_emptyHint : QString());
    if (usable)
        Form_Load();
}

void FindCoeff::makeParts()
{
    if (m_partsMade)
        return;
    m_partsMade = true;
    const auto actions = toolkit::buildMenus(this, menus(), "bulletdata");
    connect(actions.value(QStringLiteral("mnuExitandUse")), &QAction::triggered, this,
            &FindCoeff::mnuExitandUse_Click);
    connect(actions.value(QStringLiteral("mnuExit")), &QAction::triggered, this, &FindCoeff::mnuExit_Click);
    connect(actions.value(QStringLiteral("mnuShowLoads")), &QAction::triggered, this,
            &FindCoeff::mnuShowLoads_Click);
    connect(actions.value(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &FindCoeff::mnuHelpAbout_Click);
    connect(actions.value(QStringLiteral("mnuHelpHelp")), &QAction::triggered, this,
            &FindCoeff::mnuHelpHelp_Click);
    QToolBar* toolbar = toolkit::buildToolbar(this, toolbarTwips, buttons(), "bulletdata",
                                              [this](const QString& key) { Toolbar1_ButtonClick(key); });

    // The toolbar also holds the caliber choice, at fixed places.
    auto* text1 = new QLineEdit(tr("Select Caliber"), toolbar);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setFrame(false);
    text1->setReadOnly(true);
    text1->setFocusPolicy(Qt::NoFocus);
    QPalette quiet = text1->palette();
    quiet.setColor(QPalette::Base, palette().color(QPalette::Window));
    text1->setPalette(quiet);
    // Wide enough for its text where the font runs wider than the design's, up to the combo box.
    toolkit::placeTwips(text1, 4560, 120, 975, 300);
    text1->setFixedWidth(std::clamp(text1->fontMetrics().horizontalAdvance(text1->text()) + 6, text1->width(),
                                    toolkit::twipsToPixelsX(5640 - 4560) - 2));
    text1->setCursorPosition(0);
    m_cboCaliber = new ChoiceCombo([] { return caliberList(); }, toolbar);
    m_cboCaliber->setObjectName(QStringLiteral("cboCaliber"));
    m_cboCaliber->setAccessibleName(tr("Select Caliber"));
    toolkit::placeTwips(m_cboCaliber, 5640, 120, 1215, 315);
    connect(m_cboCaliber, &ChoiceCombo::chosen, this, &FindCoeff::cboCaliber_Click);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("FindCoeffClient"));
    setCentralWidget(central);
    QVBoxLayout* layout = captionedGridArea(central, 120, 720 - toolbarTwips, 6735 + g7ColumnTwips, 4695,
                                            tr("Bullet Data"), tr("Weights in grains, diameters in inches"));
    QWidget* gridArea = layout->parentWidget();

    m_Data1 = new SqlGridModel(QStringLiteral("bullets"), QStringLiteral("ID#"), fieldsOf(columns()), this);
    m_Data1->setObjectName(QStringLiteral("Data1"));
    // A bullet typed on the new-row line starts in the caliber on show.
    m_Data1->setNewRowDefaults([this] {
        QVariantMap defaults;
        if (!m_shownCaliber.trimmed().isEmpty())
            defaults.insert(QStringLiteral("Caliber"), m_shownCaliber);
        const QString diameter = m_Data1->cellText(0, QStringLiteral("Diameter"));
        if (!diameter.isEmpty())
            defaults.insert(QStringLiteral("Diameter"), diameter);
        return defaults;
    });
    m_DBGrid1 = new GridView(m_Data1, columns(), 1, gridArea);
    m_DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_DBGrid1->setAccessibleName(tr("Bullet Data"));
    m_emptyHint =
        tr("No bullets of this caliber yet. Type one on the line marked * (brand, name, "
           "caliber, diameter, weight, ballistic coefficient); it is saved when you leave the row.");
    m_DBGrid1->setEmptyHint(m_emptyHint);
    layout->addWidget(m_DBGrid1, 1);
    setGrid(m_DBGrid1);
    // A click on a column's header sorts by it; a second click turns the order round.
    // The rows come sorted from the file, so the model's own sort stays a no-op.
    QHeaderView* header = m_DBGrid1->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_DBGrid1->setSortingEnabled(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &FindCoeff::DBGrid1_HeadClick);
    m_DBGrid1->viewport()->installEventFilter(this);

    QLineEdit** boxes[] = {&m_txtID,  &m_txtName, &m_txtBrand, &m_txtWt,
                           &m_txtCal, &m_txtBC,   &m_txtG7,    &m_txtBands};
    int i = 0;
    for (const BoundBox& b : boundBoxes)
        *boxes[i++] = hiddenBox(central, b.box);
    connect(m_DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FindCoeff::showBoundFields);
    connect(m_Data1, &QAbstractItemModel::dataChanged, this, &FindCoeff::showBoundFields);
    connect(m_Data1, &QAbstractItemModel::modelReset, this, &FindCoeff::showBoundFields);
    connect(m_Data1, &QAbstractItemModel::rowsRemoved, this, &FindCoeff::showBoundFields);

    // Set up on its first show: it opens there at its design size, or where it was left.
    finishLayout(central, 6945 + g7ColumnTwips, 5505 - toolbarTwips, {gridArea}, [this] { mnuExit_Click(); });

    // Without the file the calculator carries on; this window stays empty and inert until it can be
    // used (another program may hold it now).
    for (const char* name : {"mnuExitandUse", "mnuShowLoads"})
        m_fileCommands.append(actions.value(QString::fromLatin1(name)));
    for (QAction* a : toolbar->actions())
        if (a->data().toString() != QLatin1String("Exit"))
            m_fileCommands.append(a);
    useFile(databaseStatus().usable);
}

FindCoeff::~FindCoeff()
{
    detachFromChildren();
    if (m_DBGrid1) // never shown: no grid was made
        m_DBGrid1->viewport()->removeEventFilter(this);
}

bool FindCoeff::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_DBGrid1->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return GridWindow::eventFilter(watched, event);
}

void FindCoeff::fitColumns()
{
    std::vector<int> layoutWidths;
    std::vector<bool> shrinkable;
    for (const GridColumn& c : columns()) {
        layoutWidths.push_back(toolkit::twipsToPixelsX(c.widthTwips));
        shrinkable.push_back(givesWay(c));
    }
    fitColumnsToTexts(m_DBGrid1, layoutWidths, shrinkable);
}

RowSource FindCoeff::sorted(RowSource source) const
{
    if (m_sortColumn < 0)
        return source;
    // Empty fields last either way; rows equal in the chosen field keep the usual order.
    const QString field = quoted(QString::fromLatin1(columns()[std::size_t(m_sortColumn)].field));
    const QString order = m_sortOrder == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QString orderBy = QStringLiteral("%1 IS NULL OR %1 = '', %1 %2").arg(field, order);
    if (!source.orderBy.isEmpty())
        orderBy += QStringLiteral(", ") + source.orderBy;
    source.orderBy = orderBy;
    return source;
}

void FindCoeff::showRows(const RowSource& source, const QVariant& keepKey)
{
    if (!m_Data1->select(sorted(source)))
        toolkit::showMessage(this, readFailedMessage(m_Data1->lastError()), toolkit::MsgIcon::Warning);
    m_DBGrid1->selectFirstRow();
    if (keepKey.isValid()) {
        for (int r = 0; r < m_Data1->dataRowCount(); ++r) {
            if (m_Data1->rowKey(r) == keepKey) {
                m_DBGrid1->setCurrentIndex(
                    m_Data1->index(r, std::max(1, m_DBGrid1->currentIndex().column())));
                m_DBGrid1->scrollTo(m_DBGrid1->currentIndex());
                break;
            }
        }
    }
    fitColumns();
    showBoundFields();
}

void FindCoeff::DBGrid1_HeadClick(int column, Qt::SortOrder order)
{
    makeParts();
    // A column not sorted by before starts with its smallest value.
    if (column != m_sortColumn && order != Qt::AscendingOrder) {
        const QSignalBlocker quiet(m_DBGrid1->horizontalHeader());
        m_DBGrid1->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
        order = Qt::AscendingOrder;
    }
    if (!m_DBGrid1->commitPending()) {
        // The edited row could not be written: keep it on show, in its order, rather than lose it.
        const QSignalBlocker quiet(m_DBGrid1->horizontalHeader());
        m_DBGrid1->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    const int row = m_DBGrid1->currentDataRow();
    showRows(bulletsOfCaliber(m_shownCaliber), row >= 0 ? m_Data1->rowKey(row) : QVariant());
}

void FindCoeff::Form_Load()
{
    if (!m_Data1->select(allBullets()))
        toolkit::showMessage(this, readFailedMessage(m_Data1->lastError()), toolkit::MsgIcon::Warning);
    m_cboCaliber->refill();
    // The caliber of the last run, while the file still has it; else the first, as at first.
    const QString last = toolkit::settings()->value(QStringLiteral("FindCoeff/caliber")).toString();
    if (!m_cboCaliber->selectText(last) && !m_cboCaliber->selectFirst()) {
        // No calibers: an empty list and an empty grid, ready for a first bullet.
        m_Data1->clearRows();
        m_cboCaliber->setEditText(QString());
    }
    m_DBGrid1->selectFirstRow();
    fitColumns();
    showBoundFields();
}

void FindCoeff::cboCaliber_Click()
{
    makeParts();
    if (!m_DBGrid1->commitPending()) {
        // The edited row could not be written: keep it on show rather than lose it.
        m_cboCaliber->showQuietly(m_shownCaliber);
        return;
    }
    m_shownCaliber = m_cboCaliber->currentText();
    showRows(bulletsOfCaliber(m_shownCaliber), QVariant());
    toolkit::settings()->setValue(QStringLiteral("FindCoeff/caliber"), m_shownCaliber);
}

void FindCoeff::showBoundFields()
{
    const int row = m_DBGrid1->currentDataRow();
    int i = 0;
    for (QLineEdit* box : {m_txtID, m_txtName, m_txtBrand, m_txtWt, m_txtCal, m_txtBC, m_txtG7, m_txtBands}) {
        const QString field = QString::fromLatin1(boundBoxes[i++].field);
        box->setText(row >= 0 ? m_Data1->cellText(row, field) : QString());
    }
}

void FindCoeff::mnuExitandUse_Click()
{
    makeParts();
    if (m_DBGrid1->currentDataRow() < 0) {
        toolkit::showMessage(this,
                             tr("No bullet is selected, so nothing was handed to the calculator.\n"
                                "Choose a caliber and click a bullet in the grid, then choose Use."),
                             toolkit::MsgIcon::Information);
        return;
    }
    if (!commitPending())
        return;
    showBoundFields();
    if (toolkit::MainWindowPort* main = mainWindow()) {
        // The coefficient of the drag model in use: a G1 figure would be another bullet on G7.
        const bool g7 = main->dragModelInUse() == QLatin1String("G7");
        if (g7 && m_txtG7->text().trimmed().isEmpty()) {
            toolkit::showMessage(
                this,
                tr("%1 has no G7 coefficient in the table, so nothing was handed to the "
                   "calculator.\nType its maker's G7 figure into the G7 Coef column, or choose "
                   "another drag model on the Ballistics Model tab.")
                    .arg((m_txtBrand->text() + QLatin1Char(' ') + m_txtName->text()).trimmed()),
                toolkit::MsgIcon::Information);
            return;
        }
        main->setBulletCoefficients(m_txtBC->text(), m_txtG7->text(), m_txtBands->text());
        main->setBallCoeff(g7 ? m_txtG7->text() : m_txtBC->text());
        main->setBulWeight(m_txtWt->text());
        main->setBulletName(m_txtBrand->text() + QLatin1Char(' ') + m_txtName->text());
        main->askForMuzzleVelocity();
    }
    hide();
}

void FindCoeff::mnuExit_Click()
{
    hide();
}

void FindCoeff::mnuShowLoads_Click()
{
    makeParts();
    // A bullet just typed gets its key when written, and the loads belong to that key.
    if (!commitPending())
        return;
    showBoundFields();
    QWidget* loads = toolkit::window(QStringLiteral("frmLoads"));
    toolkit::showWindow(loads);
    if (auto* port = dynamic_cast<toolkit::LoadsWindowPort*>(loads)) {
        port->setCaliber(m_txtCal->text());
        port->setWeight(m_txtWt->text());
        port->setBullName(m_txtName->text());
        port->setBrand(m_txtBrand->text());
        port->setBullID(m_txtID->text());
    }
}

void FindCoeff::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Use"))
        mnuExitandUse_Click();
    else if (key == QLatin1String("Exit"))
        mnuExit_Click();
    else if (key == QLatin1String("Loads"))
        mnuShowLoads_Click();
}

QString FindCoeff::describeRow(int row) const
{
    const QString what = shortText(m_Data1->cellText(row, QStringLiteral("Brand")) + QLatin1Char(' ') +
                                   m_Data1->cellText(row, QStringLiteral("Name")));
    return what.isEmpty() ? tr("a new bullet") : tr("the bullet %1").arg(what);
}

} // namespace bulletdata
