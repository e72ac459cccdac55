#include "frmballcoef.h"

#include "database.h"
#include "gridwindow.h"

#include "engine/files/dragcurvefile.h"
#include "engine/flight/ballcoef.h"
#include "toolkit/commands.h"
#include "toolkit/fonts.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace bulletdata {

namespace {

constexpr int toolbarTwips = 870;

struct Input {
    const char* box;
    const char* label;
    const char* caption;
    const char* initial;
    int top; // twips from the window's top edge
    bool editable;
};

const Input inputs[] = {
    {"txtMuzVel", "Label1", QT_TRANSLATE_NOOP("bulletdata::frmBallCoef", "Muzzle Velocity"), "2910", 1200,
     true},
    {"txtFinVel", "Label3", QT_TRANSLATE_NOOP("bulletdata::frmBallCoef", "Final Velocity"), "2617", 1560,
     true},
    {"txtFinDist", "Label2", QT_TRANSLATE_NOOP("bulletdata::frmBallCoef", "Distance, yds"), "100", 1920,
     true},
    {"txtBallCoef", "Label4", QT_TRANSLATE_NOOP("bulletdata::frmBallCoef", "Ballistics Coefficient"), "Text1",
     2640, false}, // the result: read-only
};

const std::vector<toolkit::MenuSpec>& menus()
{
    static const std::vector<toolkit::MenuSpec> m = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("bulletdata", "&File"),
         {{"mnuUse", QT_TRANSLATE_NOOP("bulletdata", "&Use This BC and Exit")},
          {"sep1", "-"},
          {"mnuExit", QT_TRANSLATE_NOOP("bulletdata", "E&xit")}}},
        {"mnuCalculate",
         QT_TRANSLATE_NOOP("bulletdata", "&Calculate"),
         {{"mnuCalcBC", QT_TRANSLATE_NOOP("bulletdata", "Calculate &Ballistics Coefficient")}}},
        {"mnuCommAmmo",
         QT_TRANSLATE_NOOP("bulletdata", "&Commercial Ammo"),
         {{"mnuFind", QT_TRANSLATE_NOOP("bulletdata", "Fi&nd ")}}},
        helpMenu(),
    };
    return m;
}

const std::vector<toolkit::ToolbarButton>& buttons()
{
    static const std::vector<toolkit::ToolbarButton> b = {
        {QT_TRANSLATE_NOOP("bulletdata", "Use"), "Use",
         QT_TRANSLATE_NOOP("bulletdata", "Use these data for trajectory Calculations and Exit"), "use"},
        {QT_TRANSLATE_NOOP("bulletdata", "Exit"), "Exit", QT_TRANSLATE_NOOP("bulletdata", "Exit this window"),
         "exit"},
        {QT_TRANSLATE_NOOP("bulletdata", "Calc"), "Calc",
         QT_TRANSLATE_NOOP("bulletdata", "Calculate Balllistics Coefficient"), "calc"},
        {QT_TRANSLATE_NOOP("bulletdata", "Find"), "Find",
         QT_TRANSLATE_NOOP("bulletdata", "Look up data for commercial ammuition"), "find"},
    };
    return b;
}

} // namespace

frmBallCoef::frmBallCoef(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmBallCoef"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowTitle(tr("Ballistics Coefficient"));
    toolkit::setHelpTopic(this, 4);
}

void frmBallCoef::makeParts()
{
    if (m_partsMade)
        return;
    m_partsMade = true;
    const auto actions = toolkit::buildMenus(this, menus(), "bulletdata");
    connect(actions.value(QStringLiteral("mnuUse")), &QAction::triggered, this, &frmBallCoef::mnuUse_Click);
    connect(actions.value(QStringLiteral("mnuExit")), &QAction::triggered, this, &frmBallCoef::mnuExit_Click);
    connect(actions.value(QStringLiteral("mnuCalcBC")), &QAction::triggered, this,
            &frmBallCoef::mnuCalcBC_Click);
    connect(actions.value(QStringLiteral("mnuFind")), &QAction::triggered, this, &frmBallCoef::mnuFind_Click);
    connect(actions.value(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &frmBallCoef::mnuHelpAbout_Click);
    connect(actions.value(QStringLiteral("mnuHelpHelp")), &QAction::triggered, this,
            &frmBallCoef::mnuHelpHelp_Click);
    QToolBar* toolbar = toolkit::buildToolbar(this, toolbarTwips, buttons(), "bulletdata",
                                              [this](const QString& key) { Toolbar1_ButtonClick(key); });

    // Without the bullet database the coefficient still computes; only Find needs the file (and
    // tries again one another program held).
    const bool haveDatabase = databaseStatus().lookupsOffered();
    actions.value(QStringLiteral("mnuFind"))->setEnabled(haveDatabase);
    for (QAction* a : toolbar->actions())
        if (a->data().toString() == QLatin1String("Find"))
            a->setEnabled(haveDatabase);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmBallCoefClient"));
    setCentralWidget(central);
    QLineEdit** boxes[] = {&m_txtMuzVel, &m_txtFinVel, &m_txtFinDist, &m_txtBallCoef};
    int i = 0;
    for (const Input& in : inputs) {
        auto* box = new QLineEdit(tr(in.initial), central);
        box->setObjectName(QString::fromLatin1(in.box));
        if (!in.editable)
            toolkit::makeResultBox(box);
        else // Enter in a box calculates, as Calc does
            connect(box, &QLineEdit::returnPressed, this, &frmBallCoef::mnuCalcBC_Click);
        toolkit::placeTwips(box, 2160, in.top - toolbarTwips, 975, 285);
        auto* label = new QLabel(tr(in.caption), central);
        label->setObjectName(QString::fromLatin1(in.label));
        label->setBuddy(box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        toolkit::placeTwips(label, 120, in.top - toolbarTwips, 1980, 285);
        box->setAccessibleName(label->text());
        *boxes[i++] = box;
    }
    // Below the result: which model's coefficient it is.
    m_lblCoefModel = new QLabel(central);
    m_lblCoefModel->setObjectName(QStringLiteral("lblCoefModel"));
    // A loaded curve's name comes from its file.
    m_lblCoefModel->setTextFormat(Qt::PlainText);
    toolkit::placeTwips(m_lblCoefModel, 120, 2640 + 330 - toolbarTwips, 3270, 255);
    // Above the boxes, in the room the design leaves below the toolbar.
    toolkit::placeTwips(unitsLine(central, tr("Velocities in ft/s, distance in yards")), 120, 45, 3270, 255);
    setTabOrder(m_txtMuzVel, m_txtFinVel);
    setTabOrder(m_txtFinVel, m_txtFinDist);

    // The menu bar does not wrap as the design's did: the window grows just enough to show every menu.
    // It is a line taller than the design's, for the result's model below it.
    const QSize size = toolkit::twipsSize(3510, 3360 + 330);
    setFixedSize(std::max(size.width(), menuBar()->sizeHint().width()), size.height());
    toolkit::centreOnScreen(this);
    toolkit::exitOnEscape(this, [this] { mnuExit_Click(); });
    toolkit::rememberWindowGeometry(this, objectName());
}

void frmBallCoef::setVisible(bool visible)
{
    if (visible)
        makeParts();
    QMainWindow::setVisible(visible);
}

// The boxes are read strictly, in the user's format; the ports hand over the C format.
void frmBallCoef::setMuzzleVelocity(const QString& vNewValue)
{
    makeParts();
    m_txtMuzVel->setText(toolkit::fromCFormat(vNewValue, true));
}

void frmBallCoef::setDistance(const QString& vNewValue)
{
    makeParts();
    m_txtFinDist->setText(toolkit::fromCFormat(vNewValue, true));
}

void frmBallCoef::setVelocity(const QString& vNewValue)
{
    makeParts();
    m_txtFinVel->setText(toolkit::fromCFormat(vNewValue, true));
}

void frmBallCoef::mnuCalcBC_Click()
{
    CalcBallCoef();
}

frmBallCoef::ModelInUse frmBallCoef::modelInUse()
{
    ModelInUse in;
    if (const toolkit::MainWindowPort* main = mainWindow()) {
        in.model = engine::parseDragModel(main->dragModelInUse().toStdString()).value_or(in.model);
        if (in.model == engine::DragModel::Measured)
            in.curve = main->dragCurveInUse();
    }
    return in;
}

void frmBallCoef::CalcBallCoef()
{
    makeParts();
    const ModelInUse in = modelInUse();
    const engine::BallCoefOutcome outcome = engine::CalcBallCoefFor(
        in.model, in.curve, m_txtMuzVel->text().toStdString(), m_txtFinVel->text().toStdString(),
        m_txtFinDist->text().toStdString(), toolkit::userNumberFormat());
    toolkit::showMessages(this, outcome.messages);
    // A refused computation leaves no result behind that Use could hand over as if it were
    // the coefficient of these inputs.
    m_txtBallCoef->setText(outcome.ran ? toolkit::inUserDecimal(QString::fromStdString(outcome.txtBallCoef))
                                       : QString());
    m_computedFor = outcome.ran ? std::optional<ModelInUse>(in) : std::nullopt;
    QString title = tr(engine::dragModelTitle(in.model));
    if (in.model == engine::DragModel::Measured && in.curve.measured)
        title += QStringLiteral(" \"%1\"").arg(QString::fromStdString(in.curve.measured->name()));
    m_lblCoefModel->setText(outcome.ran ? tr("Computed for: %1").arg(title) : QString());
}

void frmBallCoef::mnuUse_Click()
{
    makeParts();
    // A coefficient of another model than the main window's now is a different bullet there: it
    // is computed again for that model and shown, and the next Use hands it over.
    if (m_computedFor && !(*m_computedFor == modelInUse())) {
        CalcBallCoef();
        if (m_computedFor)
            toolkit::showMessage(this,
                                 tr("The main window now flies the %1: the coefficient was computed again "
                                    "for it. Choose Use again to hand it over.")
                                     .arg(tr(engine::dragModelTitle(m_computedFor->model))),
                                 toolkit::MsgIcon::Information);
        return;
    }
    // Hands the texts over as they stand, in the C format: no check, no computation.
    if (toolkit::MainWindowPort* main = mainWindow()) {
        main->setBallCoeff(toolkit::toCFormat(m_txtBallCoef->text(), true));
        main->setMuzzleVelocity(toolkit::toCFormat(m_txtMuzVel->text(), true));
    }
    hide();
}

void frmBallCoef::mnuExit_Click()
{
    hide();
}

void frmBallCoef::mnuFind_Click()
{
    if (!askForDatabase(this).usable) {
        reportDatabaseProblem(this);
        return;
    }
    toolkit::showWindow(toolkit::window(QStringLiteral("frmCommAmmo")));
}

void frmBallCoef::mnuHelpAbout_Click()
{
    showAboutWindow();
}

void frmBallCoef::mnuHelpHelp_Click()
{
    toolkit::sendHelpKey(this);
}

void frmBallCoef::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Use"))
        mnuUse_Click();
    else if (key == QLatin1String("Exit"))
        mnuExit_Click();
    else if (key == QLatin1String("Calc"))
        mnuCalcBC_Click();
    else if (key == QLatin1String("Find"))
        mnuFind_Click();
}

} // namespace bulletdata
