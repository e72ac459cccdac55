// Form1's "Rifle and Earth" tab: what a drag table's flight adds to drag, gravity and the wind of
// the main tab (the spin, the turning Earth, the cant, two more winds, the air along the path).
// Its boxes are rows of the engine's box table; the closed form reads none of them.
#include "form1.h"

#include "engine/read/boxes.h"
#include "engine/read/numbers.h"
#include "toolkit/numberinput.h"
#include "toolkit/translations.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace trajectorywindow {

namespace {

struct EarthBox {
    engine::BoxId id;
    const char* name; // the line edit's object name
    int column;       // 0 left, 1 right
    int row;
};

// clang-format off
constexpr EarthBox SpinAndEarth[] = {
    {engine::BoxId::Twist, "txtTwist", 0, 0},
    {engine::BoxId::BulDia, "txtBulDia", 0, 2},
    {engine::BoxId::BulLen, "txtBulLen", 0, 3},
    {engine::BoxId::Latitude, "txtLatitude", 1, 0},
    {engine::BoxId::Azimuth, "txtAzimuth", 1, 1},
    {engine::BoxId::Cant, "txtCant", 1, 2},
};
constexpr EarthBox Winds[] = {
    {engine::BoxId::Zone2From, "txtZone2From", 0, 0},
    {engine::BoxId::Zone2Wind, "txtZone2Wind", 0, 1},
    {engine::BoxId::Zone2Angle, "txtZone2Angle", 0, 2},
    {engine::BoxId::Zone3From, "txtZone3From", 1, 0},
    {engine::BoxId::Zone3Wind, "txtZone3Wind", 1, 1},
    {engine::BoxId::Zone3Angle, "txtZone3Angle", 1, 2},
};
// clang-format on

constexpr int RowTop = 270;
constexpr int RowStep = 360;
constexpr int LabelLeft[] = {120, 2580};
constexpr int LabelWidth[] = {1670, 1860};
constexpr int BoxLeft[] = {1800, 4470};
constexpr int BoxWidth = 660;

} // namespace

void Form1::createEarthTab(QWidget* page)
{
    auto* spin = new QGroupBox(tr("Spin, Earth and Cant"), page);
    spin->setObjectName(QStringLiteral("fraSpinEarth"));
    m_tabPlacements.append({spin, QRect(360, 600, 5295, 1800)});
    auto* winds = new QGroupBox(tr("Winds Along the Range"), page);
    winds->setObjectName(QStringLiteral("fraWindZones"));
    m_tabPlacements.append({winds, QRect(360, 2460, 5295, 1380)});
    m_earthFrames = {spin, winds};
    m_lblEarthClosedForm = new QLabel(page);
    m_lblEarthClosedForm->setObjectName(QStringLiteral("lblEarthClosedForm"));
    m_lblEarthClosedForm->setWordWrap(true);
    m_tabPlacements.append({m_lblEarthClosedForm, QRect(360, 3900, 5295, 420)});

    QWidget* previous = nullptr;
    auto place = [&](QGroupBox* frame, const EarthBox& b) {
        const engine::BoxRow& row = engine::box(b.id);
        auto* label = new QLabel(toolkit::engineText(row.label), frame);
        label->setObjectName(QString::fromLatin1(b.name).replace(0, 3, QStringLiteral("lbl")));
        auto* edit = new QLineEdit(QString::fromLatin1(row.defaultText), frame);
        edit->setObjectName(QString::fromLatin1(b.name));
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        const int top = RowTop + b.row * RowStep;
        toolkit::placeTwips(label, LabelLeft[b.column], top + 60, LabelWidth[b.column], 255);
        toolkit::placeTwips(edit, BoxLeft[b.column], top, BoxWidth, 285);
        m_earthBoxes[b.id] = edit;
        m_earthLabels[b.id] = label;
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    };
    for (const EarthBox& b : SpinAndEarth) {
        place(spin, b);
        if (b.id == engine::BoxId::Twist) {
            auto* label = new QLabel(toolkit::engineText(engine::box(engine::BoxId::TwistDir).label), spin);
            label->setObjectName(QStringLiteral("lblTwistDir"));
            m_cboTwistDir = new QComboBox(spin);
            m_cboTwistDir->setObjectName(QStringLiteral("cboTwistDir"));
            m_cboTwistDir->addItem(tr("right"), QStringLiteral("right"));
            m_cboTwistDir->addItem(tr("left"), QStringLiteral("left"));
            label->setBuddy(m_cboTwistDir);
            m_cboTwistDir->setAccessibleName(label->text());
            toolkit::placeTwips(label, LabelLeft[0], RowTop + RowStep + 60, LabelWidth[0], 255);
            toolkit::placeTwips(m_cboTwistDir, BoxLeft[0], RowTop + RowStep - 15, BoxWidth + 100, 315);
            setTabOrder(previous, m_cboTwistDir);
            previous = m_cboTwistDir;
        }
    }
    m_chkAirAtMuzzle = new QCheckBox(tr("air at the muzzle only"), spin);
    m_chkAirAtMuzzle->setObjectName(QStringLiteral("chkAirAtMuzzle"));
    m_chkAirAtMuzzle->setToolTip(
        tr("Hold the muzzle's air over the whole flight, as solvers without the air along the path do"));
    toolkit::placeTwips(m_chkAirAtMuzzle, LabelLeft[1], RowTop + 3 * RowStep, 2535, 285);
    setTabOrder(previous, m_chkAirAtMuzzle);
    previous = m_chkAirAtMuzzle;
    for (const EarthBox& b : Winds)
        place(winds, b);
    showEarthTabForModel();
}

void Form1::showEarthTabForModel()
{
    // The closed form ignores every effect: the boxes keep their texts but say so.
    const bool table = dragModel() != engine::DragModel::ClosedForm;
    const QString why = table ? QString()
                              : tr("The closed form ignores these: choose a drag table on the "
                                   "\"Ballistics Model\" tab to fly them");
    for (QGroupBox* frame : m_earthFrames) {
        frame->setEnabled(table);
        frame->setToolTip(why);
    }
    // A tooltip alone is not seen by a user who does not hover over the greyed boxes.
    m_lblEarthClosedForm->setText(why);
    m_lblEarthClosedForm->setVisible(!table);
}

void Form1::earthInputs(engine::TrajectoryInputs& inputs) const
{
    for (const auto& [id, edit] : m_earthBoxes)
        inputs.*engine::box(id).field = edit->text().toStdString();
    inputs.TwistDir = m_cboTwistDir->currentData().toString().toStdString();
    inputs.Air = m_chkAirAtMuzzle->isChecked() ? "muzzle" : "along-path";
}

void Form1::writeEarthBack(const engine::TrajectoryInputs& inputs)
{
    ensureHiddenTabs();
    for (const auto& [id, edit] : m_earthBoxes) {
        const QString text = QString::fromStdString(inputs.*engine::box(id).field);
        if (edit->text() != text)
            edit->setText(text);
    }
    m_cboTwistDir->setCurrentIndex(inputs.TwistDir == "left" ? 1 : 0);
    m_chkAirAtMuzzle->setChecked(inputs.Air == "muzzle");
}

void Form1::setBulletDiameter(const QString& inches)
{
    ensureHiddenTabs();
    // Only a diameter the table has: a bullet without one keeps what the shooter typed.
    const std::optional<double> d = engine::strictNumber(inches.trimmed().toStdString());
    if (d && *d > 0)
        m_earthBoxes[engine::BoxId::BulDia]->setText(toolkit::fromCFormat(inches.trimmed()));
}

void Form1::nameEarthBoxesInUnits()
{
    for (const auto& [id, label] : m_earthLabels) {
        const engine::BoxRow& row = engine::box(id);
        const char* text = m_units == engine::Units::Metric && row.metricLabel ? row.metricLabel : row.label;
        label->setText(toolkit::engineText(text));
        m_earthBoxes[id]->setAccessibleName(label->text());
    }
}

} // namespace trajectorywindow
