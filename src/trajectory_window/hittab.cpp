#include "hittab.h"

#include "engine/read/numbers.h"
#include "toolkit/numberinput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace trajectorywindow {

// ---- the curve ---------------------------------------------------------------------------------

void HitCurve::setCurve(std::vector<double> distances, std::vector<double> chances, QString distanceUnit)
{
    m_distances = std::move(distances);
    m_chances = std::move(chances);
    m_unit = std::move(distanceUnit);
    update();
}

void HitCurve::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(QStringLiteral("100 %")) + 8;
    const int bottom = 2 * metrics.height() + 6;
    const QRect plot(left, metrics.height() / 2, std::max(1, width() - left - 12),
                     std::max(1, height() - bottom - metrics.height() / 2));
    const double far = m_distances.empty() ? 1 : std::max(1.0, m_distances.back());
    auto at = [&](double distance, double chance) {
        return QPointF(plot.left() + distance / far * plot.width(), plot.bottom() - chance * plot.height());
    };
    p.setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
    for (int percent = 0; percent <= 100; percent += 25) {
        const QPointF y = at(0, percent / 100.0);
        p.drawLine(QPointF(plot.left(), y.y()), QPointF(plot.right(), y.y()));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(0, y.y() - metrics.height() / 2.0, left - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
        p.setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawRect(plot);
    // Five marks along the distances, at round numbers of the table's units.
    const double step =
        std::max(1.0, std::pow(10, std::floor(std::log10(far / 5))) *
                          (far / 5 / std::pow(10, std::floor(std::log10(far / 5))) > 2 ? 5 : 1));
    for (double d = 0; d <= far + 1e-9; d += step) {
        const QPointF x = at(d, 0);
        p.drawLine(x, x + QPointF(0, 4));
        p.drawText(QRectF(x.x() - 40, plot.bottom() + 4, 80, metrics.height()), Qt::AlignHCenter,
                   QString::number(d, 'f', 0));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
               Qt::AlignHCenter, tr("Distance, %1").arg(m_unit));
    if (m_distances.empty())
        return;
    QPainterPath line;
    line.moveTo(at(m_distances.front(), m_chances.front()));
    for (std::size_t k = 1; k < m_distances.size(); ++k)
        line.lineTo(at(m_distances[k], m_chances[k]));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x40, 0xC0), 2));
    p.drawPath(line);
}

// ---- the tab -----------------------------------------------------------------------------------

// A run on its own thread: the engine draws on its threads below it.
struct HitTab::Run {
    engine::HitProgress progress;
    engine::HitOutcome outcome;
    std::uint64_t shots = 0;
    std::atomic<bool> finished{false};
    std::thread thread;
};

HitTab::HitTab(QWidget* parent) : QWidget(parent)
{
    // Two boxes to a line: the tab is as small as the window's other pages.
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(6);
    boxes->setVerticalSpacing(2);
    m_cboTargetShape = new QComboBox(this);
    m_cboTargetShape->setObjectName(QStringLiteral("cboTargetShape"));
    m_cboTargetShape->addItems({tr("Rectangle"), tr("Circle")});
    auto* shapeLabel = new QLabel(tr("Target"), this);
    shapeLabel->setObjectName(QStringLiteral("lblTargetShape"));
    shapeLabel->setBuddy(m_cboTargetShape);
    int place = 0;
    auto add = [&](QLabel* label, QWidget* field) {
        boxes->addWidget(label, place / 2, 3 * (place % 2));
        boxes->addWidget(field, place / 2, 3 * (place % 2) + 1);
        ++place;
    };
    for (const engine::HitBoxRow& box : engine::HitBoxes) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("txtHit") + QString::fromLatin1(box.key));
        edit->setMaximumWidth(70);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblHit") + QString::fromLatin1(box.key));
        label->setBuddy(edit);
        m_boxes[std::size_t(box.id)] = edit;
        m_labels[std::size_t(box.id)] = label;
        if (box.id == engine::HitBoxId::TargetWidth)
            add(shapeLabel, m_cboTargetShape);
        add(label, edit);
    }
    boxes->setColumnMinimumWidth(2, 8);
    const engine::HitTexts defaults = engine::hitDefaults(engine::Units::Imperial);
    for (const engine::HitBoxRow& box : engine::HitBoxes)
        hitBox(box.id)->setText(toolkit::fromCFormat(QString::fromStdString(defaults.*box.field), true));
    auto shapeChanged = [this] {
        const bool circle = m_cboTargetShape->currentIndex() == 1;
        for (const engine::HitBoxId id : {engine::HitBoxId::TargetWidth, engine::HitBoxId::TargetHeight})
            hitBox(id)->setEnabled(!circle);
        hitBox(engine::HitBoxId::TargetDia)->setEnabled(circle);
    };
    connect(m_cboTargetShape, &QComboBox::currentIndexChanged, this, shapeChanged);
    shapeChanged();

    m_cmdDrawShots = new QPushButton(tr("Draw Shots"), this);
    m_cmdDrawShots->setObjectName(QStringLiteral("cmdDrawShots"));
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setEnabled(false);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgHit"));
    m_progress->setVisible(false);
    m_lblHitNote = new QLabel(this);
    m_lblHitNote->setObjectName(QStringLiteral("lblHitNote"));
    m_lblHitNote->setTextFormat(Qt::PlainText);
    m_curve = new HitCurve(this);
    m_curve->setObjectName(QStringLiteral("picHitCurve"));
    m_curve->setMinimumSize(120, 60);
    m_curve->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_cmdDrawShots, &QPushButton::clicked, this, &HitTab::cmdDrawShots_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &HitTab::cmdCancel_Click);
    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &HitTab::poll);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdDrawShots);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_lblHitNote, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(3);
    page->addLayout(boxes);
    page->addLayout(buttons);
    page->addWidget(m_curve, 1);
    nameBoxes();
    showResult();
}

HitTab::~HitTab()
{
    if (m_run) {
        m_run->progress.cancel = true;
        m_run->thread.join();
    }
}

void HitTab::nameBoxes()
{
    for (const engine::HitBoxRow& box : engine::HitBoxes)
        m_labels[std::size_t(box.id)]->setText(
            QString::fromLatin1(m_units == engine::Units::Metric ? box.metricLabel : box.label));
}

void HitTab::setUnits(engine::Units units)
{
    if (units == m_units)
        return;
    const engine::HitTexts from = engine::hitDefaults(m_units), to = engine::hitDefaults(units);
    for (const engine::HitBoxRow& box : engine::HitBoxes)
        if (hitBox(box.id)->text() == toolkit::fromCFormat(QString::fromStdString(from.*box.field), true))
            hitBox(box.id)->setText(toolkit::fromCFormat(QString::fromStdString(to.*box.field), true));
    m_units = units;
    nameBoxes();
}

void HitTab::setTable(const engine::TrajectoryResult* table, const engine::Shot& computedFrom,
                      engine::Units units)
{
    cmdCancel_Click();
    m_table = table;
    m_shot = computedFrom;
    m_tableUnits = units;
    const bool had = m_result.has_value();
    m_result.reset();
    showResult();
    if (had)
        emit chancesChanged();
}

void HitTab::cmdDrawShots_Click()
{
    if (m_run)
        return;
    if (!m_table) {
        toolkit::showMessages(this,
                              {{tr("Calculate Trajectory (the Path button) first: the chances are drawn "
                                   "at the rows of its table.")
                                    .toStdString(),
                                engine::Icon::Information}});
        return;
    }
    engine::HitTexts texts;
    for (const engine::HitBoxRow& box : engine::HitBoxes)
        texts.*box.field = hitBox(box.id)->text().toStdString();
    const engine::HitReadingOutcome read = engine::readHitInputs(texts, m_cboTargetShape->currentIndex() == 1,
                                                                 m_units, toolkit::userNumberFormat());
    if (!read.spread) {
        toolkit::showMessages(this, read.messages);
        hitBox(*read.refused)->setFocus();
        hitBox(*read.refused)->selectAll();
        return;
    }
    std::vector<double> rows = engine::hitRowFeet(*m_table);
    if (m_cardRows)
        for (const double feet : m_cardRows())
            rows.push_back(feet);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    m_spread = *read.spread;
    m_run = std::make_unique<Run>();
    m_run->shots = m_spread.shots;
    Run* run = m_run.get();
    run->thread = std::thread([run, shot = m_shot, rows, spread = m_spread] {
        run->outcome = engine::HitChances(shot, rows, spread, 0, &run->progress);
        run->finished = true;
    });
    m_started.start();
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_cmdDrawShots->setEnabled(false);
    m_cmdCancel->setEnabled(true);
    m_lblHitNote->setText(tr("Drawing %1 shots...").arg(m_spread.shots));
    m_poll->start();
}

void HitTab::cmdCancel_Click()
{
    if (!m_run)
        return;
    m_run->progress.cancel = true;
    finish();
}

void HitTab::poll()
{
    if (!m_run)
        return;
    const std::uint64_t done = m_run->progress.shotsDone.load();
    // A short run shows no bar at all: it would only flicker.
    if (m_started.elapsed() >= 200 && !m_progress->isVisible()) {
        m_lblHitNote->setVisible(false);
        m_progress->setVisible(true);
    }
    m_progress->setValue(int(1000 * double(done) / double(std::max<std::uint64_t>(1, m_run->shots))));
    if (m_run->finished)
        finish();
}

void HitTab::finish()
{
    m_poll->stop();
    m_run->thread.join();
    std::unique_ptr<Run> run = std::move(m_run);
    m_progress->setVisible(false);
    m_lblHitNote->setVisible(true);
    m_cmdDrawShots->setEnabled(true);
    m_cmdCancel->setEnabled(false);
    if (run->outcome.cancelled) {
        m_lblHitNote->setText(tr("Cancelled: no chances drawn."));
        return;
    }
    if (!run->outcome.result) {
        toolkit::showMessages(this, run->outcome.messages);
        showResult();
        return;
    }
    m_result = std::move(run->outcome.result);
    showResult();
    emit chancesChanged();
}

void HitTab::showResult()
{
    const bool metric = m_tableUnits == engine::Units::Metric;
    const QString unit = metric ? tr("m") : tr("yards");
    if (!m_result) {
        m_curve->setCurve({}, {}, unit);
        m_lblHitNote->setText(m_table ? tr("Draw Shots: the chance at every row.")
                                      : tr("Calculate Trajectory, then Draw Shots."));
        return;
    }
    // The curve runs through the table's own rows, not the card's extra ones.
    std::vector<double> distances, chances;
    const std::vector<double> own = engine::hitRowFeet(*m_table);
    for (std::size_t k = 0; k < m_result->rowFeet.size(); ++k)
        if (std::ranges::find(own, m_result->rowFeet[k]) != own.end()) {
            distances.push_back(metric ? engine::units::metresFromFeet(m_result->rowFeet[k])
                                       : m_result->rowFeet[k] / 3);
            chances.push_back(m_result->chance[k]);
        }
    m_curve->setCurve(distances, chances, unit);
    QString note = tr("%1 shots drawn, seed %2, sigma %3 MOA")
                       .arg(m_result->shots)
                       .arg(m_result->seed)
                       .arg(QString::fromStdString(engine::generalText(
                           std::round(m_result->sigmaMoa * 1000) / 1000, toolkit::userNumberFormat())));
    m_lblHitNote->setText(note);
}

} // namespace trajectorywindow
