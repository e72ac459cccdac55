// Form1's "Ballistics Model" tab: the drag model (a measured curve loaded from a file among
// them), the humidity and the looked-up bullet's coefficients, and where the window names the
// model of the table it shows.
#include "form1.h"

#include "engine/files/dragcurvefile.h"
#include "engine/flight/pointmass.h"
#include "engine/flight/tablemodel.h"
#include "toolkit/filedialog.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/safefile.h"
#include "toolkit/translations.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace trajectorywindow {

namespace {

// The choice list's last item, which asks for a curve file rather than naming a model.
const QString LoadCurveChoice = QStringLiteral("load");

QString modelTitle(engine::DragModel model)
{
    return toolkit::engineText(engine::dragModelTitle(model));
}

// "0.221 from 3950 ft/s, 0.218 from 3625 ft/s, ..." high to low, as makers print them; in metric
// the edges in whole m/s ("from 1204 m/s"). In the user's decimal mark.
QString bandsText(const std::vector<engine::BCBand>& bands, engine::Units units)
{
    const engine::NumberFormat format = toolkit::userNumberFormat();
    QStringList parts;
    for (auto b = bands.rbegin(); b != bands.rend(); ++b) {
        const QString coefficient = QString::fromStdString(engine::generalText(b->BC, format));
        if (units == engine::Units::Metric)
            parts << QCoreApplication::translate("Form1", "%1 from %2 m/s")
                         .arg(coefficient, QString::fromStdString(engine::units::roundedText(
                                               engine::units::metresFromFeet(b->from), 0)));
        else
            parts << QCoreApplication::translate("Form1", "%1 from %2 ft/s")
                         .arg(coefficient, QString::fromStdString(engine::generalText(b->from, format)));
    }
    return parts.join(QStringLiteral(", "));
}

// The frames of the Powder tab (the powder's and the truing's boxes) and of the Zero tab.
struct ModelFramePlace {
    const char* name;
    QRect twips;
    int labelWidth; // twips; the boxes stand after the labels
};
const ModelFramePlace modelFramePlaces[] = {
    {"fraPowder", QRect(360, 600, 5295, 2175), 2535},
    {"fraZero", QRect(360, 600, 5295, 2535), 2535},
};

// Their boxes, in their tab order; label and default come from engine::Boxes.
struct ModelBoxPlace {
    engine::BoxId id;
    const char* name;
    int width; // twips
    const char* toolTip;
    int frame = 0; // in modelFramePlaces
};
constexpr ModelBoxPlace modelBoxPlaces[] = {
    {engine::BoxId::PowderTemp, "txtPowderTemp", 615,
     QT_TRANSLATE_NOOP("Form1", "Empty: the powder is at the air's temperature")},
    {engine::BoxId::PowderRefTemp, "txtPowderRefTemp", 615,
     QT_TRANSLATE_NOOP("Form1", "The powder's temperature when the muzzle velocity was chronographed")},
    {engine::BoxId::PowderSens, "txtPowderSens", 1215,
     QT_TRANSLATE_NOOP("Form1", "ft/s per °F, as 1.2, or % of the muzzle velocity per 15 °C, as 0.9%")},
    {engine::BoxId::PowderTable, "txtPowderTable", 2520,
     QT_TRANSLATE_NOOP("Form1", "Up to ten °F:ft/s pairs, as 20:2650,70:2700,100:2735: the velocity "
                                "follows the powder's temperature")},
    {engine::BoxId::Truing, "txtTruing", 2520,
     QT_TRANSLATE_NOOP("Form1", "Mach:factor pairs on the drag, set by Calculate > True to the range; "
                                "empty: untrued")},
    {engine::BoxId::ZeroTemp, "txtZeroTemp", 810,
     QT_TRANSLATE_NOOP("Form1", "The air's temperature when the rifle was zeroed; empty: today's"), 1},
    {engine::BoxId::ZeroAtmPress, "txtZeroAtmPress", 810,
     QT_TRANSLATE_NOOP("Form1", "The barometer when the rifle was zeroed; empty: today's"), 1},
    {engine::BoxId::ZeroHumidity, "txtZeroHumidity", 810,
     QT_TRANSLATE_NOOP("Form1", "The humidity when the rifle was zeroed; empty: today's"), 1},
    {engine::BoxId::ZeroElev, "txtZeroElev", 810,
     QT_TRANSLATE_NOOP("Form1", "Where the rifle was zeroed; empty: today's elevation. It counts where the "
                                "barometer is 0, the standard air's"),
     1},
    {engine::BoxId::ZeroUp, "txtZeroUp", 810,
     QT_TRANSLATE_NOOP("Form1", "How far above the aim the zero hit at the sight-in distance; below it: "
                                "negative"),
     1},
    {engine::BoxId::ZeroRight, "txtZeroRight", 810,
     QT_TRANSLATE_NOOP("Form1", "How far right of the aim the zero hit at the sight-in distance; left of "
                                "it: negative"),
     1},
};

} // namespace

void Form1::createPowderAndZeroFrames(QWidget* powderPage, QWidget* zeroPage)
{
    const QString titles[] = {tr("Powder and Truing"), tr("Conditions at the Zero")};
    QWidget* const pages[] = {powderPage, zeroPage};
    static_assert(std::extent_v<decltype(titles)> == std::size(modelFramePlaces));
    std::vector<QGroupBox*> frames;
    for (const ModelFramePlace& f : modelFramePlaces) {
        auto* frame = new QGroupBox(titles[frames.size()], pages[frames.size()]);
        frame->setObjectName(QString::fromLatin1(f.name));
        m_tabPlacements.append({frame, f.twips});
        frames.push_back(frame);
    }
    int top = 300;
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < std::size(modelBoxPlaces); ++i) {
        const ModelBoxPlace& place = modelBoxPlaces[i];
        const ModelFramePlace& f = modelFramePlaces[place.frame];
        QGroupBox* frame = frames[static_cast<std::size_t>(place.frame)];
        if (i > 0 && modelBoxPlaces[i - 1].frame != place.frame)
            top = 300;
        const engine::BoxRow& row = engine::box(place.id);
        auto* label = new QLabel(frame);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(place.name + 3));
        auto* edit = new QLineEdit(QString::fromLatin1(row.defaultText), frame);
        edit->setObjectName(QString::fromLatin1(place.name));
        edit->setToolTip(QCoreApplication::translate("Form1", place.toolTip));
        label->setBuddy(edit);
        toolkit::placeTwips(label, 120, top + 60, f.labelWidth, 255);
        toolkit::placeTwips(edit, 120 + f.labelWidth, top, place.width, 285);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
        m_modelBoxes.emplace_back(place.id, edit);
        m_modelLabels.emplace_back(place.id, label);
        top += 360;
    }
    nameModelBoxesInUnits();
}

QLineEdit* Form1::modelBox(engine::BoxId id) const
{
    for (const auto& [boxId, edit] : m_modelBoxes)
        if (boxId == id)
            return edit;
    return nullptr;
}

void Form1::writeModelBoxes(const engine::TrajectoryInputs& inputs)
{
    ensureHiddenTabs();
    for (const auto& [id, edit] : m_modelBoxes) {
        const QString text = QString::fromStdString(inputs.*engine::box(id).field);
        if (edit->text() != text)
            edit->setText(text);
    }
}

void Form1::nameModelBoxesInUnits()
{
    const bool metric = m_units == engine::Units::Metric;
    for (const auto& [id, label] : m_modelLabels) {
        const engine::BoxRow& row = engine::box(id);
        const QString text = toolkit::engineText(metric && row.metricLabel ? row.metricLabel : row.label);
        label->setText(text);
        modelBox(id)->setAccessibleName(text);
    }
}

void Form1::createModelTab(QWidget* page)
{
    auto* frame = new QGroupBox(tr("Drag Model"), page);
    frame->setObjectName(QStringLiteral("fraDragModel"));
    m_tabPlacements.append({frame, QRect(360, 600, 5295, 1710)});

    auto* modelLabel = new QLabel(tr("Drag model"), frame);
    modelLabel->setObjectName(QStringLiteral("lblDragModel"));
    m_cboDragModel = new QComboBox(frame);
    m_cboDragModel->setObjectName(QStringLiteral("cboDragModel"));
    for (const engine::DragModelSpec& m : engine::DragModels)
        if (m.id != engine::DragModel::Measured) // offered once a curve is loaded
            m_cboDragModel->addItem(modelTitle(m.id), QString::fromLatin1(m.key));
    m_cboDragModel->addItem(tr("Load drag curve..."), LoadCurveChoice);
    m_cboDragModel->setToolTip(
        tr("The closed form is Korvane's own; the drag tables integrate the flight over "
           "the standard G1 or G7 drag function, or a bullet's measured drag curve loaded from a file"));
    modelLabel->setBuddy(m_cboDragModel);
    m_cboDragModel->setAccessibleName(modelLabel->text());
    toolkit::placeTwips(modelLabel, 120, 300, 1650, 255);
    toolkit::placeTwips(m_cboDragModel, 1800, 240, 2400, 315);

    auto* humidityLabel = new QLabel(tr("Relative humidity, %"), frame);
    humidityLabel->setObjectName(QStringLiteral("lblHumidity"));
    m_txtHumidity = new QLineEdit(QStringLiteral("0"), frame);
    m_txtHumidity->setObjectName(QStringLiteral("txtHumidity"));
    m_txtHumidity->setToolTip(tr("0 to 100; the drag tables read it, the closed form does not"));
    humidityLabel->setBuddy(m_txtHumidity);
    m_txtHumidity->setAccessibleName(humidityLabel->text());
    toolkit::placeTwips(humidityLabel, 120, 720, 1650, 255);
    toolkit::placeTwips(m_txtHumidity, 1800, 660, 615, 285);

    m_chkCurveOwnReference = new QCheckBox(tr("Own reference"), frame);
    m_chkCurveOwnReference->setObjectName(QStringLiteral("chkCurveOwnReference"));
    m_chkCurveOwnReference->setToolTip(
        tr("Fly the measured curve as the bullet's own: the coefficient is its sectional density, from "
           "the weight and the curve's diameter, and the coefficient box is not read"));
    toolkit::placeTwips(m_chkCurveOwnReference, 2640, 675, 2535, 255);

    m_lblModelNote = new QLabel(frame);
    m_lblModelNote->setObjectName(QStringLiteral("lblModelNote"));
    // A loaded curve's name comes from its file.
    m_lblModelNote->setTextFormat(Qt::PlainText);
    m_lblModelNote->setWordWrap(true);
    m_lblModelNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolkit::placeTwips(m_lblModelNote, 120, 1020, 5055, 645);

    auto* bullet = new QGroupBox(tr("Bullet from the Table"), page);
    bullet->setObjectName(QStringLiteral("fraModelBullet"));
    m_tabPlacements.append({bullet, QRect(360, 2415, 5295, 1815)});
    m_lblModelBullet = new QLabel(bullet);
    m_lblModelBullet->setObjectName(QStringLiteral("lblModelBullet"));
    // The bullet's name and figures come from a rifle file or the database.
    m_lblModelBullet->setTextFormat(Qt::PlainText);
    toolkit::placeTwips(m_lblModelBullet, 120, 270, 5055, 255);
    m_lblG1Coef = new QLabel(bullet);
    m_lblG1Coef->setObjectName(QStringLiteral("lblG1Coef"));
    m_lblG1Coef->setTextFormat(Qt::PlainText);
    toolkit::placeTwips(m_lblG1Coef, 120, 570, 2400, 255);
    m_lblG7Coef = new QLabel(bullet);
    m_lblG7Coef->setObjectName(QStringLiteral("lblG7Coef"));
    m_lblG7Coef->setTextFormat(Qt::PlainText);
    toolkit::placeTwips(m_lblG7Coef, 2640, 570, 2535, 255);
    m_lblBands = new QLabel(bullet);
    m_lblBands->setObjectName(QStringLiteral("lblBands"));
    m_lblBands->setTextFormat(Qt::PlainText);
    m_lblBands->setWordWrap(true);
    m_lblBands->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolkit::placeTwips(m_lblBands, 120, 870, 5055, 510);
    m_chkUseBands = new QCheckBox(tr("Use the velocity bands"), bullet);
    m_chkUseBands->setObjectName(QStringLiteral("chkUseBands"));
    m_chkUseBands->setToolTip(
        tr("With the G1 drag table the bullet's bands, with the G7 table a rifle's own G7 bands: the "
           "coefficient of the band that holds the bullet's velocity instead of the one coefficient"));
    toolkit::placeTwips(m_chkUseBands, 120, 1410, 5055, 285);

    setTabOrder(m_cboDragModel, m_txtHumidity);
    setTabOrder(m_txtHumidity, m_chkCurveOwnReference);
    setTabOrder(m_chkCurveOwnReference, m_chkUseBands);

    // The table tab names a drag table's tables beside the bullet's name.
    m_lblTableModel = new QLabel(m_lblBullName->parentWidget());
    m_lblTableModel->setObjectName(QStringLiteral("lblTableModel"));
    QFont bold = m_lblTableModel->font();
    bold.setBold(true);
    m_lblTableModel->setFont(bold);
    m_lblTableModel->setAlignment(Qt::AlignCenter);
    m_tabPlacements.append({m_lblTableModel, QRect(2910, 480, 660, 255)});

    connect(m_cboDragModel, &QComboBox::currentIndexChanged, this, &Form1::cboDragModel_Click);
    connect(m_chkUseBands, &QCheckBox::toggled, this, &Form1::showBulletCoefficients);
    connect(m_chkCurveOwnReference, &QCheckBox::toggled, this, [this](bool own) {
        m_curve.ownReference = own;
        showBulletCoefficients();
    });
    showBulletCoefficients();
}

engine::DragModel Form1::dragModel() const
{
    ensureHiddenTabs();
    // The "load" item never stays chosen: while its dialog is open the model is the one before.
    return engine::parseDragModel(m_cboDragModel->currentData().toString().toStdString())
        .value_or(m_shownModel);
}

QString Form1::dragModelInUse() const
{
    return QString::fromLatin1(engine::dragModelKey(dragModel()));
}

engine::CurveInUse Form1::dragCurveInUse() const
{
    return m_curve;
}

bool Form1::loadDragCurve(const QString& path)
{
    ensureHiddenTabs();
    const QString shown = QDir::toNativeSeparators(path);
    auto refuse = [&](const std::string& reason) {
        toolkit::showMessage(
            this, QString::fromStdString(engine::dragCurveRefusalText(shown.toStdString(), reason)),
            toolkit::MsgIcon::Warning);
        return false;
    };
    // One byte past the largest curve file, so that the engine can say it is too large.
    QByteArray bytes;
    const toolkit::FileFault fault =
        toolkit::readRegularFile(path, qint64(engine::MaxDragCurveFileBytes) + 1, &bytes);
    if (fault != toolkit::FileFault::None)
        // A reason inside the engine's refusal, which is English in every language.
        return refuse(fault == toolkit::FileFault::NotRegular ? std::string(engine::NotRegularReason)
                                                              : std::string("it cannot be read"));
    const engine::DragCurveReading reading =
        engine::readDragCurve(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                              QFileInfo(path).fileName().toStdString());
    if (!reading.curve)
        return refuse(reading.reason);
    // Radar data says the bullet's diameter, so it flies as its own; a CSV curve is a shape that the
    // coefficient scales.
    offerDragCurve({reading.curve, reading.curve->diameterInches() > 0});
    m_cboDragModel->setCurrentIndex(
        m_cboDragModel->findData(QString::fromLatin1(engine::dragModelKey(engine::DragModel::Measured))));
    showBulletCoefficients();
    return true;
}

void Form1::offerDragCurve(const engine::CurveInUse& curve)
{
    ensureHiddenTabs();
    m_curve = curve;
    const QString key = QString::fromLatin1(engine::dragModelKey(engine::DragModel::Measured));
    int item = m_cboDragModel->findData(key);
    const QSignalBlocker quiet(m_cboDragModel);
    if (!curve.measured) {
        // No curve, no choice of one: the list offers only what can fly.
        if (item >= 0)
            m_cboDragModel->removeItem(item);
        return;
    }
    const QString title = tr("Measured: %1").arg(QString::fromStdString(curve.measured->name()));
    if (item < 0) {
        item = m_cboDragModel->findData(LoadCurveChoice);
        m_cboDragModel->insertItem(item, title, key);
    } else {
        m_cboDragModel->setItemText(item, title);
    }
    const QSignalBlocker quietBox(m_chkCurveOwnReference);
    m_chkCurveOwnReference->setChecked(curve.ownReference);
}

void Form1::setBulletCoefficients(const QString& G1, const QString& G7, const QString& bands)
{
    ensureHiddenTabs();
    m_bulletG1 = G1.trimmed();
    m_bulletG7 = G7.trimmed();
    m_bulletBands = bands.trimmed();
    m_rifleG7Bands.clear();
    m_coefficientsArrived = true;
    m_chkUseBands->setChecked(false);
    showBulletCoefficients();
}

void Form1::bulletNamed()
{
    // The figures belong to the bullet the lookup named with them; a name from another window
    // (a factory cartridge) comes without figures, and the old bullet's must not stay beside it.
    if (!m_coefficientsArrived) {
        m_bulletG1.clear();
        m_bulletG7.clear();
        m_bulletBands.clear();
        m_rifleG7Bands.clear();
        m_chkUseBands->setChecked(false);
    }
    m_coefficientsArrived = false;
    showBulletCoefficients();
}

void Form1::cboDragModel_Click()
{
    if (m_cboDragModel->currentData().toString() == LoadCurveChoice) {
        const std::optional<QString> path = toolkit::askOpenFileName(
            this, tr("Load Drag Curve"), tr("Drag curves (*.csv *.txt);;All files (*)"));
        if (!path || !loadDragCurve(*path)) {
            // Cancelled or refused: the model stays as it was.
            const QSignalBlocker quiet(m_cboDragModel);
            m_cboDragModel->setCurrentIndex(std::max(
                0, m_cboDragModel->findData(QString::fromLatin1(engine::dragModelKey(m_shownModel)))));
        }
    }
    // A coefficient box still holding the looked-up figure of the last model follows the model:
    // a G1 figure flown over the G7 table would be a different, wrong bullet. The figures are the
    // table's, in the C format; the box shows them in the user's. A measured curve has none.
    auto figure = [this](engine::DragModel m) {
        if (m == engine::DragModel::Measured)
            return QString();
        return toolkit::fromCFormat(m == engine::DragModel::G7 ? m_bulletG7 : m_bulletG1);
    };
    QLineEdit* coefficient = box(BallCoef);
    const QString before = figure(m_shownModel);
    const QString after = figure(dragModel());
    if (!before.isEmpty() && coefficient->text().trimmed() == before && !after.isEmpty())
        coefficient->setText(after);
    m_shownModel = dragModel();
    showBulletCoefficients();
    showEarthTabForModel();
}

QString Form1::bandsForModel() const
{
    switch (dragModel()) {
    case engine::DragModel::G1:
        return m_bulletBands;
    case engine::DragModel::G7:
        return m_rifleG7Bands;
    case engine::DragModel::ClosedForm:
    case engine::DragModel::Measured:
        break;
    }
    return QString();
}

void Form1::showBulletCoefficients()
{
    const engine::DragModel model = dragModel();
    const bool g7Bands = model == engine::DragModel::G7 && !m_rifleG7Bands.isEmpty();
    const std::vector<engine::BCBand> bands =
        engine::parseBCBands((g7Bands ? m_rifleG7Bands : m_bulletBands).toStdString())
            .value_or(std::vector<engine::BCBand>{});
    const bool known = !m_CurBulletName.trimmed().isEmpty() || !m_bulletG1.isEmpty() || !m_bulletG7.isEmpty();
    m_lblModelBullet->setText(
        known ? m_CurBulletName
              : tr("Look up in Table (the Find button) shows a bullet's coefficients here."));
    const QString none = tr("none in the table");
    m_lblG1Coef->setText(
        tr("G1 coefficient: %1").arg(m_bulletG1.isEmpty() ? none : toolkit::fromCFormat(m_bulletG1)));
    m_lblG7Coef->setText(
        tr("G7 coefficient: %1").arg(m_bulletG7.isEmpty() ? none : toolkit::fromCFormat(m_bulletG7)));
    if (g7Bands)
        m_lblBands->setText(tr("G7 velocity bands of the rifle: %1").arg(bandsText(bands, m_units)));
    else
        m_lblBands->setText(
            tr("G1 velocity bands: %1").arg(bands.empty() ? none : bandsText(bands, m_units)));
    m_chkUseBands->setEnabled(!bandsForModel().isEmpty() && !bands.empty());
    if (!m_chkUseBands->isEnabled())
        m_chkUseBands->setChecked(false);
    const bool measured = model == engine::DragModel::Measured && m_curve.measured;
    m_chkCurveOwnReference->setVisible(measured);
    m_chkCurveOwnReference->setEnabled(measured && m_curve.measured->diameterInches() > 0);

    QString note;
    switch (model) {
    case engine::DragModel::ClosedForm:
        // The bound in the user's mark, as the coefficient box reads it.
        note =
            tr("Korvane's closed form of the G1 drag function: the coefficient is a G1 figure from %1 to 1.")
                .arg(toolkit::inUserDecimal(QStringLiteral("0.1")));
        break;
    case engine::DragModel::G1:
        note =
            tr("The flight is integrated over the standard G1 drag table; the coefficient is a G1 figure.");
        break;
    case engine::DragModel::G7:
        note = m_bulletG7.isEmpty() && known
                   ? tr("This bullet has no G7 coefficient in the table: type its maker's G7 figure into "
                        "\"Ballistics Coefficient\".")
                   : tr("The flight is integrated over the standard G7 drag table; the coefficient is a G7 "
                        "figure.");
        break;
    case engine::DragModel::Measured:
        if (!measured)
            break;
        if (m_curve.ownReference) {
            note =
                tr("The flight is integrated over the measured curve \"%1\" with its own reference: the "
                   "coefficient is the bullet's sectional density, its weight over %2 in squared.")
                    .arg(QString::fromStdString(m_curve.measured->name()),
                         toolkit::inUserDecimal(QString::number(m_curve.measured->diameterInches(), 'f', 3)));
        } else {
            note = tr("The flight is integrated over the measured curve \"%1\"; the coefficient scales "
                      "it, as a G7 figure scales the G7 table.")
                       .arg(QString::fromStdString(m_curve.measured->name()));
        }
        break;
    }
    m_lblModelNote->setText(note);
}

void Form1::modelInputs(engine::TrajectoryInputs& inputs) const
{
    inputs.DragModel = engine::dragModelKey(dragModel());
    if (dragModel() == engine::DragModel::Measured)
        inputs.Curve = m_curve;
    inputs.Humidity = m_txtHumidity->text().toStdString();
    inputs.BCBands = m_chkUseBands->isChecked() ? bandsForModel().toStdString() : std::string();
    for (const auto& [id, edit] : m_modelBoxes)
        inputs.*engine::box(id).field = edit->text().toStdString();
}

QString Form1::coefficientFlown() const
{
    if (dragModel() == engine::DragModel::Measured && m_curve.measured && m_curve.ownReference)
        return tr("sectional density");
    return box(BallCoef)->text();
}

QString Form1::tableModelText() const
{
    // The table of either units: a metric table leaves m_table empty.
    const engine::TrajectoryResult* shown = table();
    if (!shown || shown->model == engine::DragModel::ClosedForm)
        return QString();
    return modelTitle(shown->model) + (shown->trued ? toolkit::engineText(engine::TruedSuffix) : QString());
}

void Form1::showTableModel()
{
    const engine::TrajectoryResult* shown = table();
    const bool dragTable = shown && shown->model != engine::DragModel::ClosedForm;
    // Between the bullet's name and the point-blank range there is room for "G7" alone; the
    // tooltip and the screen reader say the whole name.
    m_lblTableModel->setText(dragTable ? QString::fromLatin1(engine::dragModelKey(shown->model)) : QString());
    m_lblTableModel->setToolTip(tableModelText());
    m_lblTableModel->setAccessibleName(tableModelText());
}

} // namespace trajectorywindow
