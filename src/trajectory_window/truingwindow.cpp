#include "truingwindow.h"

#include "engine/read/numbers.h"
#include "engine/read/shot.h"
#include "toolkit/messagebox.h"
#include "toolkit/numberinput.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace trajectorywindow {

namespace {

constexpr int RowTop = 1020, RowHeight = 360, WindowWidth = 8880;
// Column lefts and widths, twips: distance, come-up, unit, velocity, error before, error after.
constexpr int ColumnLeft[6] = {120, 1440, 2640, 3840, 5280, 7020};
constexpr int ColumnWidth[6] = {1260, 1140, 1140, 1380, 1740, 1740};

// Fixed decimals, as a column of errors reads best; never "-0.00".
QString number(double value, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    return toolkit::inUserDecimal(QString::number(std::abs(value) < unit / 2 ? 0.0 : value, 'f', decimals));
}

} // namespace

TruingWindow::TruingWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTruing"));
    setWindowTitle(tr("True to the range"));
    toolkit::placeTwips(this, 0, 0, WindowWidth, RowTop + RowHeight * int(engine::MaxObservations) + 1500);

    auto* intro = new QLabel(
        tr("At each distance, the come-up that hit, in the rifle's conditions of the main window; the "
           "velocity there if it was measured."),
        this);
    intro->setObjectName(QStringLiteral("lblTruingIntro"));
    intro->setWordWrap(true);
    toolkit::placeTwips(intro, 120, 60, WindowWidth - 240, 540);

    for (std::size_t c = 0; c < m_headers.size(); ++c) {
        m_headers[c] = new QLabel(this);
        toolkit::placeTwips(m_headers[c], ColumnLeft[c], RowTop - 330, ColumnWidth[c], 285);
    }
    QWidget* previous = nullptr;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        Row& row = m_rows[r];
        const int top = RowTop + int(r) * RowHeight;
        const QString n = QString::number(r + 1);
        row.distance = new QLineEdit(this);
        row.distance->setObjectName(QStringLiteral("txtObsDist") + n);
        row.comeUp = new QLineEdit(this);
        row.comeUp->setObjectName(QStringLiteral("txtObsComeUp") + n);
        row.unit = new QComboBox(this);
        row.unit->setObjectName(QStringLiteral("cboObsUnit") + n);
        row.velocity = new QLineEdit(this);
        row.velocity->setObjectName(QStringLiteral("txtObsVel") + n);
        row.before = new QLabel(this);
        row.before->setObjectName(QStringLiteral("lblObsBefore") + n);
        row.after = new QLabel(this);
        row.after->setObjectName(QStringLiteral("lblObsAfter") + n);
        QWidget* cells[6] = {row.distance, row.comeUp, row.unit, row.velocity, row.before, row.after};
        for (std::size_t c = 0; c < 6; ++c)
            toolkit::placeTwips(cells[c], ColumnLeft[c], top, ColumnWidth[c] - 60, 285);
        row.before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.after->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QWidget* w : {static_cast<QWidget*>(row.distance), static_cast<QWidget*>(row.comeUp),
                           static_cast<QWidget*>(row.unit), static_cast<QWidget*>(row.velocity)}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
        for (QLineEdit* edit : {row.distance, row.comeUp, row.velocity})
            connect(edit, &QLineEdit::textEdited, this, &TruingWindow::clearFit);
    }

    const int below = RowTop + RowHeight * int(engine::MaxObservations) + 60;
    m_lblFit = new QLabel(this);
    m_lblFit->setObjectName(QStringLiteral("lblFit"));
    m_lblFit->setWordWrap(true);
    m_lblFit->setTextFormat(Qt::PlainText);
    m_lblFit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolkit::placeTwips(m_lblFit, 120, below, WindowWidth - 240, 720);

    auto* fit = new QPushButton(tr("&Fit"), this);
    fit->setObjectName(QStringLiteral("cmdFit"));
    m_cmdApply = new QPushButton(tr("&Apply to the rifle"), this);
    m_cmdApply->setObjectName(QStringLiteral("cmdApply"));
    m_cmdApply->setEnabled(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    toolkit::placeTwips(fit, 120, below + 780, 1200, 375);
    toolkit::placeTwips(m_cmdApply, 1440, below + 780, 2160, 375);
    toolkit::placeTwips(close, WindowWidth - 1320, below + 780, 1200, 375);
    setTabOrder(previous, fit);
    setTabOrder(fit, m_cmdApply);
    setTabOrder(m_cmdApply, close);
    connect(fit, &QPushButton::clicked, this, &TruingWindow::cmdFit_Click);
    connect(m_cmdApply, &QPushButton::clicked, this, &TruingWindow::cmdApply_Click);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    nameColumnsInUnits();
    toolkit::rememberWindowGeometry(this, QStringLiteral("frmTruing"));
}

void TruingWindow::setRifle(ReadBoxes read, ApplyBoxes apply, engine::Units units)
{
    m_read = std::move(read);
    m_apply = std::move(apply);
    if (units != m_units)
        clearFit();
    m_units = units;
    nameColumnsInUnits();
}

void TruingWindow::nameColumnsInUnits()
{
    const bool metric = m_units == engine::Units::Metric;
    const QString headers[6] = {
        metric ? tr("Distance, m") : tr("Distance, yd"),     tr("Come-up"),           tr("Unit"),
        metric ? tr("Velocity, m/s") : tr("Velocity, ft/s"), tr("Error before, MOA"), tr("Error after, MOA")};
    for (std::size_t c = 0; c < m_headers.size(); ++c)
        m_headers[c]->setText(headers[c]);
    for (Row& row : m_rows) {
        const int index = std::max(0, row.unit->currentIndex());
        row.unit->clear();
        row.unit->addItems({tr("MOA"), tr("MIL"), metric ? tr("cm") : tr("in")});
        row.unit->setCurrentIndex(index);
        row.distance->setAccessibleName(headers[0]);
        row.comeUp->setAccessibleName(headers[1]);
        row.unit->setAccessibleName(headers[2]);
        row.velocity->setAccessibleName(headers[3]);
    }
}

void TruingWindow::clearFit()
{
    m_fit.reset();
    m_cmdApply->setEnabled(false);
    m_lblFit->clear();
    for (Row& row : m_rows) {
        row.before->clear();
        row.after->clear();
    }
}

std::optional<std::vector<engine::Observation>> TruingWindow::observations(std::vector<std::size_t>& rowOf)
{
    const engine::NumberFormat format = toolkit::userNumberFormat();
    const bool metric = m_units == engine::Units::Metric;
    std::vector<engine::Observation> seen;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        if (row.distance->text().trimmed().isEmpty() && row.comeUp->text().trimmed().isEmpty())
            continue;
        const std::optional<double> distance =
            engine::strictNumber(row.distance->text().toStdString(), format);
        const std::optional<double> comeUp = engine::strictNumber(row.comeUp->text().toStdString(), format);
        const bool noVelocity = row.velocity->text().trimmed().isEmpty();
        const std::optional<double> velocity =
            noVelocity ? std::nullopt : engine::strictNumber(row.velocity->text().toStdString(), format);
        QString fault;
        if (!distance)
            fault = tr("\"%1\" of row %2 must hold a distance.").arg(m_headers[0]->text()).arg(r + 1);
        else if (!comeUp)
            fault = tr("\"Come-up\" of row %1 must hold the come-up that hit.").arg(r + 1);
        else if (!noVelocity && !velocity)
            fault =
                tr("\"%1\" of row %2 must hold a velocity, or nothing.").arg(m_headers[3]->text()).arg(r + 1);
        if (!fault.isEmpty()) {
            toolkit::showMessage(this, fault, toolkit::MsgIcon::Warning);
            return std::nullopt;
        }
        engine::Observation o;
        o.distanceYd = metric ? engine::units::yardsFromMetres(*distance) : *distance;
        o.unit = row.unit->currentIndex() == 1   ? engine::ComeUpUnit::MIL
                 : row.unit->currentIndex() == 2 ? engine::ComeUpUnit::Inches
                                                 : engine::ComeUpUnit::MOA;
        o.comeUp = metric && o.unit == engine::ComeUpUnit::Inches
                       ? engine::units::inchesFromCentimetres(*comeUp)
                       : *comeUp;
        if (!noVelocity) {
            const double given = velocity.value_or(0);
            o.velocityFps = metric ? engine::units::feetFromMetres(given) : given;
        }
        seen.push_back(o);
        rowOf.push_back(r);
    }
    return seen;
}

void TruingWindow::cmdFit_Click()
{
    clearFit();
    if (!m_read)
        return;
    std::vector<std::size_t> rowOf;
    const std::optional<std::vector<engine::Observation>> seen = observations(rowOf);
    if (!seen)
        return;
    const engine::TrajectoryInputs boxes = m_read();
    const engine::TruingOutcome outcome =
        engine::TrueToRange(engine::readShot(boxes, toolkit::userNumberFormat(), m_units), *seen);
    toolkit::showMessages(this, outcome.messages);
    if (!outcome.fit)
        return;
    m_fit = outcome.fit;
    m_fittedFrom = boxes;
    for (std::size_t i = 0; i < rowOf.size(); ++i) {
        const engine::ObservationFit& o = m_fit->observations[i];
        m_rows[rowOf[i]].before->setText(number(o.errorBeforeMoa, 2));
        m_rows[rowOf[i]].after->setText(number(o.errorAfterMoa, 2));
    }
    const bool metric = m_units == engine::Units::Metric;
    auto velocity = [metric](double fps) {
        return metric ? tr("%1 m/s").arg(number(engine::units::metresFromFeet(fps), 1))
                      : tr("%1 ft/s").arg(number(fps, 1));
    };
    QStringList factors;
    for (const engine::DropScalePoint& p : m_fit->dropScale)
        factors << tr("%1 at Mach %2").arg(number(p.factor, 3), number(p.mach, 2));
    m_lblFit->setText(tr("Muzzle velocity: %1 before, %2 after. Drag factors: %3.")
                          .arg(velocity(m_fit->firedBeforeFps), velocity(m_fit->firedAfterFps),
                               factors.isEmpty() ? tr("none, every observation at Mach 1.2 or faster")
                                                 : factors.join(tr(", "))));
    m_cmdApply->setEnabled(true);
}

void TruingWindow::cmdApply_Click()
{
    if (!m_fit || !m_read || !m_apply)
        return;
    engine::TrajectoryInputs boxes = m_read();
    if (!(boxes == m_fittedFrom)) {
        toolkit::showMessage(this, tr("The rifle's boxes have changed since the fit: press Fit again."),
                             toolkit::MsgIcon::Warning);
        return;
    }
    const engine::NumberFormat format = toolkit::userNumberFormat();
    engine::applyTruing(boxes, *m_fit, format);
    if (m_units == engine::Units::Metric)
        boxes.MuzzleVel = engine::generalText(
            std::round(engine::units::metresFromFeet(m_fit->muzzleVelocityFps) * 10) / 10, format);
    m_apply(boxes);
    m_fittedFrom = boxes;
    m_cmdApply->setEnabled(false);
}

} // namespace trajectorywindow
