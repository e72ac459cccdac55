// Form1's rifle files: File > Save Rifle As..., Open Rifle... and Open Recent. The file's format
// is the engine's (riflefile.h), shared with korvane-cli; this file only moves texts between it
// and the boxes.
#include "form1.h"

#include "cardtab.h"
#include "librarystore.h"
#include "recentrifles.h"
#include "riflefiles.h"

#include "engine/files/library.h"
#include "engine/flight/dragtables.h"
#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/safefile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace trajectorywindow {

void Form1::createRecentRifles()
{
    QAction* save = m_actions.value(QStringLiteral("mnuFileSaveRifle"));
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    m_mnuOpenRecent = new QMenu(tr("Open Rec&ent"), file);
    m_mnuOpenRecent->setObjectName(QStringLiteral("mnuFileOpenRecent"));
    file->insertMenu(save, m_mnuOpenRecent);
    m_actions.value(QStringLiteral("mnuFileOpenRifle"))->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    // Another window of this run may have saved a rifle since: the list is read as it opens.
    connect(m_mnuOpenRecent, &QMenu::aboutToShow, this, &Form1::fillRecentRifles);
    fillRecentRifles();

    // The library's rifles one step away, below the command that keeps them.
    m_mnuUseRifle = new QMenu(tr("&Use Rifle"), file);
    m_mnuUseRifle->setObjectName(QStringLiteral("mnuFileUseRifle"));
    file->addMenu(m_mnuUseRifle);
    // The library is read only when the menu opens: a start does not wait for it.
    connect(m_mnuUseRifle, &QMenu::aboutToShow, this, &Form1::fillLibraryRifles);
}

void Form1::fillLibraryRifles()
{
    m_mnuUseRifle->clear();
    const engine::RifleLibrary library = loadRifleLibrary(this);
    auto escaped = [](const std::string& name) {
        return QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    int number = 0;
    for (std::size_t r = 0; r < library.Rifles.size(); ++r) {
        const engine::LibraryRifle& rifle = library.Rifles[r];
        for (std::size_t l = 0; l < rifle.Loads.size(); ++l) {
            QAction* action = m_mnuUseRifle->addAction(
                QStringLiteral("%1 \u2014 %2").arg(escaped(rifle.Name), escaped(rifle.Loads[l].Name)));
            action->setObjectName(QStringLiteral("mnuFileUseRifle%1").arg(++number));
            const engine::Rifle chosen = engine::rifleOf(rifle, l);
            connect(action, &QAction::triggered, this, [this, chosen] { takeRifle(chosen, true); });
        }
    }
    if (number == 0)
        m_mnuUseRifle->addAction(tr("The library holds no rifle yet"))->setEnabled(false);
}

void Form1::mnuFileRifleLibrary_Click()
{
    showNamedWindow("frmRifleLibrary", tr("The rifle library is not available."));
}

void Form1::fillRecentRifles()
{
    m_mnuOpenRecent->clear();
    const QStringList recent = recentRifles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // "&1 name.json": the digit is the access key, the folder goes into the tooltip.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_mnuOpenRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        action->setToolTip(toolkit::plainToolTip(QDir::toNativeSeparators(path)));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openRifle(path); });
    }
    m_mnuOpenRecent->setEnabled(!recent.isEmpty());
}

engine::Rifle Form1::rifle() const
{
    ensureHiddenTabs();
    // As the window holds it, in the user's format; the file is written in the C format.
    engine::Rifle r;
    r.inputs = trajectoryInputs();
    r.units = m_units;
    r.BulletName = m_CurBulletName.toStdString();
    r.ClickValue = m_cardTab->clickText().toStdString();
    r.ClickUnit = m_cardTab->clickUnitKey().toStdString();
    r.Card = m_cardTab->cardInputs();
    // The loaded curve goes with the rifle whatever its model, so choosing it again finds it.
    r.inputs.Curve = m_curve;
    // The lookup's figures go with the bullet, so the reopened rifle offers each model's.
    if (!m_bulletG1.isEmpty() || !m_bulletG7.isEmpty() || !m_bulletBands.isEmpty())
        r.Bullet = engine::BulletCoefficients{m_bulletG1.toStdString(), m_bulletG7.toStdString(),
                                              m_bulletBands.toStdString()};
    return r;
}

void Form1::mnuFileSaveRifle_Click()
{
    const QString suggested =
        toolkit::safeFileName(m_CurBulletName, tr("rifle")) + QLatin1Char('.') + rifleFileSuffix();
    const std::optional<QString> path =
        toolkit::askSaveFileName(this, tr("Save Rifle As"), suggested, rifleSaveFilter(), rifleFileSuffix());
    if (!path || !writeRifleAt(this, *path, currentRifle()))
        return;
    rememberRifle(*path);
    fillRecentRifles();
}

void Form1::mnuFileOpenRifle_Click()
{
    if (const std::optional<QString> path =
            toolkit::askOpenFileName(this, tr("Open Rifle"), rifleOpenFilter()))
        openRifle(*path);
}

bool Form1::openRifle(const QString& path)
{
    const RifleFromFile read = readRifleAt(this, path);
    if (read.unreadable) {
        forgetRifle(path);
        fillRecentRifles();
    }
    if (!read.rifle)
        return false;
    takeRifle(*read.rifle, false);
    rememberRifle(path);
    fillRecentRifles();
    return true;
}

engine::Rifle Form1::currentRifle() const
{
    return engine::rifleInFormat(rifle(), toolkit::userNumberFormat(), {});
}

void Form1::takeRifle(const engine::Rifle& r, bool keepDay)
{
    // The rifle's numbers are in its own units: the window takes those first, the day's boxes too.
    setUnits(r.units);
    const engine::Rifle shown = engine::rifleInFormat(r, {}, toolkit::userNumberFormat());
    applyRifle(keepDay ? engine::withDayOf(shown, trajectoryInputs()) : shown);
    m_unitSwitch.fill({});
}

void Form1::applyRifle(const engine::Rifle& r)
{
    ensureHiddenTabs();
    // The name first: naming a bullet clears the last lookup's figures, which are not this rifle's.
    setBulletName(QString::fromStdString(r.BulletName));

    // The rifle's curve, or none: another bullet's curve must not stay on offer beside this one.
    offerDragCurve(r.inputs.Curve);
    const std::optional<engine::DragModel> model = engine::parseDragModel(r.inputs.DragModel);
    const int modelIndex = m_cboDragModel->findData(
        QString::fromLatin1(engine::dragModelKey(model.value_or(engine::DragModel::ClosedForm))));
    m_cboDragModel->setCurrentIndex(std::max(0, modelIndex));
    // Taking a curve away moves the list without a word: the tab follows the model it shows.
    if (m_shownModel != dragModel())
        cboDragModel_Click();
    m_txtHumidity->setText(QString::fromStdString(r.inputs.Humidity));
    // The figures after the model, whose change would swap the coefficient box by them; a file
    // saved before they were kept knows only the bands it flew.
    const bool g7 = model == engine::DragModel::G7;
    if (r.Bullet) {
        m_bulletG1 = QString::fromStdString(r.Bullet->G1).trimmed();
        m_bulletG7 = QString::fromStdString(r.Bullet->G7).trimmed();
        m_bulletBands = QString::fromStdString(r.Bullet->Bands).trimmed();
    } else if (!g7) {
        m_bulletBands = QString::fromStdString(r.inputs.BCBands);
    }
    // A G7 rifle's bands are its own (the file refuses the bullet's G1 bands on G7).
    m_rifleG7Bands = g7 ? QString::fromStdString(r.inputs.BCBands) : QString();
    showBulletCoefficients();
    m_chkUseBands->setChecked(!r.inputs.BCBands.empty() && m_chkUseBands->isEnabled());

    // The unit before the amount: choosing a unit may replace the other unit's usual amount.
    m_cardTab->setClick(QString::fromStdString(r.ClickUnit), QString::fromStdString(r.ClickValue));
    // A file saved before the card kept its boxes leaves the tab's own.
    if (r.Card)
        m_cardTab->setCardInputs(*r.Card);

    // While the graph holds lines the final distance stays theirs (the graph window frees it).
    engine::TrajectoryInputs inputs = r.inputs;
    QLineEdit* finDist = box(FinDist);
    const bool locked = !finDist->isEnabled() && finDist->text().toStdString() != inputs.FinDist;
    if (locked)
        inputs.FinDist = finDist->text().toStdString();
    writeBack(inputs);
    writeEarthBack(inputs);
    writeModelBoxes(inputs);
    if (locked)
        toolkit::showMessage(
            this,
            tr("\"%1\" stays %2 while the graph holds lines at that distance; the "
               "rifle's %3 can be typed once the graph is cleared.")
                .arg(label(FinDist)->text(), finDist->text(), QString::fromStdString(r.inputs.FinDist)),
            toolkit::MsgIcon::Information);
    m_readingMarks->checkAll();
}

} // namespace trajectorywindow
