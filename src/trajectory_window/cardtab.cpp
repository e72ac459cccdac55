#include "cardtab.h"

#include "cardmodel.h"
#include "cardpdf.h"
#include "gridheaders.h"
#include "resultgrid.h"

#include "toolkit/numberinput.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

namespace trajectorywindow {

namespace {

QString cardText(const char* text)
{
    return QCoreApplication::translate("trajectorywindow::RangeCardTab", text);
}

QString inUserDecimal(const char* text)
{
    return toolkit::inUserDecimal(QString::fromLatin1(text));
}

// The Range Card tab: distance, then four columns each for the come-up and the wind hold.
const int cardColumns[] = {735, 600, 600, 600, 600, 600, 600, 600, 600}; // twips
constexpr int cardHeaderHeight = 480;

// The click box's text a unit starts from; switching units swaps one for the other.
struct ClickUnitSpec {
    const char* caption;
    engine::AngleUnit unit;
    const char* defaultAmount;
};
const ClickUnitSpec clickUnits[] = {
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "MOA"), engine::AngleUnit::MOA, "1/4"},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "MIL"), engine::AngleUnit::MIL, "0.1"},
};

// The card's rows: every row of the table, or a step of their own.
struct CardStepSpec {
    const char* caption;
    const char* metricCaption;
    int step; // yards or metres; 0: every row
};
const CardStepSpec cardSteps[] = {
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every row"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every row"), 0},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 50 yds"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 50 m"), 50},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 100 yds"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 100 m"), 100},
};

// The exported card's page: a sheet, or a card for the pocket.
struct CardPageSpec {
    const char* caption;
    QPageSize::PageSizeId page; // Custom: `inches`
    QSizeF inches;
};
const CardPageSpec cardPages[] = {
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "A4"), QPageSize::A4, {}},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Letter"), QPageSize::Letter, {}},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "4 × 6 in card"), QPageSize::Custom, {4, 6}},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "A6 card"), QPageSize::A6, {}},
};

QPageSize cardPageSize(int index)
{
    const CardPageSpec& chosen = cardPages[std::clamp(index, 0, int(std::size(cardPages)) - 1)];
    if (chosen.page == QPageSize::Custom)
        return QPageSize(chosen.inches, QPageSize::Inch, QStringLiteral("4 x 6 in"));
    return QPageSize(chosen.page);
}

// A remembered click in the user's format. It is kept in the C format; an earlier version kept
// it in the format of whichever locale it ran under, and since a click has no group marks, "0,1"
// can only be a tenth.
QString rememberedClick(const QString& stored)
{
    const std::string text = stored.toStdString();
    const engine::NumberFormat user = toolkit::userNumberFormat();
    for (const engine::NumberFormat& kept : {engine::NumberFormat{}, engine::NumberFormat{",", ","}})
        if (engine::parseClickAmount(text, kept))
            return QString::fromStdString(engine::textInFormat(text, kept, user));
    return stored;
}

// What a card says of its click, in the user's decimal mark: "0,1 MIL" in de_DE.
QString clickShown(const engine::ClickValue& click)
{
    return toolkit::inUserDecimal(QString::fromStdString(engine::clickValueText(click)));
}

// The table's own text of a row's velocity, as its grid shows it.
QString velocityText(const engine::TrajectoryResult& table, std::size_t row)
{
    return row < engine::gridRowCount(table)
               ? QString::fromStdString(engine::gridText(table, row, std::size_t(engine::ColumnId::Velocity)))
               : QString();
}

} // namespace

RangeCardTab::RangeCardTab(const QFont& gridFont, QWidget* parent) : QWidget(parent)
{
    auto* clickLabel = new QLabel(tr("Click value"), this);
    clickLabel->setObjectName(QStringLiteral("lblClickValue"));
    m_txtClickValue = new QLineEdit(inUserDecimal(clickUnits[0].defaultAmount), this);
    m_txtClickValue->setObjectName(QStringLiteral("txtClickValue"));
    m_txtClickValue->setToolTip(
        tr("What one click of the turret moves, such as 1/4 MOA or %1 MIL").arg(inUserDecimal("0.1")));
    m_txtClickValue->setAccessibleName(clickLabel->text());
    clickLabel->setBuddy(m_txtClickValue);
    m_cboClickUnit = new QComboBox(this);
    m_cboClickUnit->setObjectName(QStringLiteral("cboClickUnit"));
    for (const ClickUnitSpec& u : clickUnits)
        m_cboClickUnit->addItem(cardText(u.caption));
    m_cboClickUnit->setAccessibleName(tr("Click unit"));
    setTabOrder(m_txtClickValue, m_cboClickUnit);
    m_lblCardBullName = new QLabel(this);
    m_lblCardBullName->setObjectName(QStringLiteral("lblCardBullName"));
    m_lblCardBullName->setTextFormat(Qt::PlainText); // a name from a rifle file or the database
    m_lblCardNote = new QLabel(this);
    m_lblCardNote->setObjectName(QStringLiteral("lblCardNote"));
    m_lblCardNote->setTextFormat(Qt::PlainText); // it quotes the click value typed
    m_placements.push_back({clickLabel, QRect(240, 480, 885, 255)});
    m_placements.push_back({m_txtClickValue, QRect(1140, 420, 615, 285)});
    m_placements.push_back({m_cboClickUnit, QRect(1815, 420, 855, 285)});
    m_placements.push_back({m_lblCardBullName, QRect(2850, 480, 3045, 255), Qt::Horizontal});
    m_placements.push_back({m_lblCardNote, QRect(240, 780, 5655, 255), Qt::Horizontal});

    m_cardModel = new RangeCardModel(this);
    m_GridCard = new QTableView(this);
    m_GridCard->setHorizontalHeader(new CardHeader(m_GridCard));
    m_GridCard->setObjectName(QStringLiteral("GridCard"));
    m_GridCard->setAccessibleName(tr("Range Card"));
    setUpResultGrid(m_GridCard, m_cardModel, gridFont);
    m_GridCard->horizontalHeader()->setFixedHeight(toolkit::twipsToPixelsY(cardHeaderHeight));
    m_placements.push_back({m_GridCard, QRect(120, 1440, 5775, 2895), Qt::Horizontal | Qt::Vertical});

    // The turret's click is the user's, not an input of the computation: it is kept between runs.
    {
        auto store = toolkit::settings();
        const int unit = store->value(QStringLiteral("RangeCard/clickUnit"), 0).toInt();
        if (unit >= 0 && unit < int(std::size(clickUnits)))
            m_cboClickUnit->setCurrentIndex(unit);
        const QString amount = store->value(QStringLiteral("RangeCard/clickValue")).toString();
        if (!amount.isEmpty())
            m_txtClickValue->setText(rememberedClick(amount));
    }

    connect(m_txtClickValue, &QLineEdit::textChanged, this, &RangeCardTab::fillRangeCard);
    connect(m_txtClickValue, &QLineEdit::editingFinished, this, &RangeCardTab::rememberClickValue);
    connect(m_cboClickUnit, &QComboBox::currentIndexChanged, this, &RangeCardTab::cboClickUnit_Click);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RangeCardTab::rememberClickValue);
    createCardChoices();
    fillRangeCard();
}

void RangeCardTab::createCardChoices()
{
    auto* rowsLabel = new QLabel(tr("Card rows"), this);
    rowsLabel->setObjectName(QStringLiteral("lblCardRows"));
    m_cboCardRows = new QComboBox(this);
    m_cboCardRows->setObjectName(QStringLiteral("cboCardRows"));
    for (const CardStepSpec& step : cardSteps)
        m_cboCardRows->addItem(cardText(step.caption), step.step);
    m_cboCardRows->setAccessibleName(rowsLabel->text());
    m_cboCardRows->setToolTip(tr("The card's rows: every row of the table, or every 50 or 100 yards "
                                 "whatever the table's interval"));
    rowsLabel->setBuddy(m_cboCardRows);

    auto* pageLabel = new QLabel(tr("PDF page"), this);
    pageLabel->setObjectName(QStringLiteral("lblCardPage"));
    m_cboCardPage = new QComboBox(this);
    m_cboCardPage->setObjectName(QStringLiteral("cboCardPage"));
    for (const CardPageSpec& p : cardPages)
        m_cboCardPage->addItem(cardText(p.caption), int(p.page));
    // The sheet the user's locale prints on, until another is chosen.
    m_cboCardPage->setCurrentIndex(std::max(0, m_cboCardPage->findData(int(localPageSize().id()))));
    m_cboCardPage->setAccessibleName(pageLabel->text());
    m_cboCardPage->setToolTip(tr("The page of Export Range Card as PDF: a sheet with the trajectory table, "
                                 "or a card for the pocket"));
    pageLabel->setBuddy(m_cboCardPage);

    m_placements.push_back({rowsLabel, QRect(240, 1140, 885, 255)});
    m_placements.push_back({m_cboCardRows, QRect(1140, 1080, 1530, 285)});
    m_placements.push_back({pageLabel, QRect(2850, 1140, 765, 255)});
    m_placements.push_back({m_cboCardPage, QRect(3630, 1080, 1530, 285)});
    setTabOrder(m_cboClickUnit, m_cboCardRows);
    setTabOrder(m_cboCardRows, m_cboCardPage);
    connect(m_cboCardRows, &QComboBox::currentIndexChanged, this, &RangeCardTab::fillRangeCard);
}

void RangeCardTab::rememberClickValue()
{
    // Only a click the card can use; a half-typed one would greet the next run with an error.
    if (!clickValue())
        return;
    auto store = toolkit::settings();
    store->setValue(QStringLiteral("RangeCard/clickValue"),
                    toolkit::toCFormat(m_txtClickValue->text().trimmed()));
    store->setValue(QStringLiteral("RangeCard/clickUnit"), m_cboClickUnit->currentIndex());
}

void RangeCardTab::setTable(const engine::TrajectoryResult* table, const QString& bulletName,
                            const QString& modelText, const engine::TrajectoryInputs& computedFrom)
{
    m_metric = nullptr;
    m_table = table;
    m_bulletName = bulletName;
    m_modelText = modelText;
    m_tableComputedFrom = computedFrom;
    fillRangeCard();
}

void RangeCardTab::releaseTable()
{
    m_cardModel->setSource(nullptr, {}, true, nullptr, cardUnits());
    m_table = nullptr;
    m_metric = nullptr;
}

void RangeCardTab::setMetricTable(const engine::MetricTable* table, const QString& bulletName,
                                  const QString& modelText)
{
    m_metric = table;
    m_table = table ? &table->rows.table : nullptr;
    m_bulletName = bulletName;
    m_modelText = modelText;
    m_tableComputedFrom = {};
    fillRangeCard();
}

void RangeCardTab::setUnits(engine::Units units)
{
    m_units = units;
    fillRangeCard();
}

engine::Units RangeCardTab::cardUnits() const
{
    if (!m_table)
        return m_units;
    return m_metric ? engine::Units::Metric : engine::Units::Imperial;
}

void RangeCardTab::nameCardSteps()
{
    const bool metric = cardUnits() == engine::Units::Metric;
    for (int i = 0; i < int(std::size(cardSteps)); ++i)
        m_cboCardRows->setItemText(i, cardText(metric ? cardSteps[i].metricCaption : cardSteps[i].caption));
    m_cboCardRows->setToolTip(metric
                                  ? tr("The card's rows: every row of the table, or every 50 or 100 metres "
                                       "whatever the table's interval")
                                  : tr("The card's rows: every row of the table, or every 50 or 100 yards "
                                       "whatever the table's interval"));
}

QPageSize RangeCardTab::pageSize() const
{
    return cardPageSize(m_cboCardPage->currentIndex());
}

QString RangeCardTab::clickText() const
{
    return m_txtClickValue->text();
}

QString RangeCardTab::clickUnitKey() const
{
    return QString::fromLatin1(clickUnits[std::max(0, m_cboClickUnit->currentIndex())].caption);
}

void RangeCardTab::setClick(const QString& unitKey, const QString& text)
{
    for (int i = 0; i < int(std::size(clickUnits)); ++i)
        if (unitKey == QLatin1String(clickUnits[i].caption))
            m_cboClickUnit->setCurrentIndex(i);
    m_txtClickValue->setText(text);
}

void RangeCardTab::focusClickValue()
{
    m_txtClickValue->setFocus();
}

void RangeCardTab::spreadColumns()
{
    (new ColumnSpreader(m_GridCard, m_GridCard->width()))->setBaseWidths(designWidths(cardColumns));
}

QString RangeCardTab::clickRule()
{
    const engine::NumberFormat format = toolkit::userNumberFormat();
    return tr("a number from %1 to %2, such as 1/4 or %3")
        .arg(QString::fromStdString(engine::generalText(engine::MinClickAmount, format)),
             QString::fromStdString(engine::generalText(engine::MaxClickAmount, format)),
             inUserDecimal("0.1"));
}

std::optional<engine::ClickValue> RangeCardTab::clickValue() const
{
    const std::optional<double> amount =
        engine::parseClickAmount(m_txtClickValue->text().toStdString(), toolkit::userNumberFormat());
    if (!amount)
        return std::nullopt;
    return engine::ClickValue{*amount, clickUnits[std::max(0, m_cboClickUnit->currentIndex())].unit};
}

void RangeCardTab::cboClickUnit_Click()
{
    // A click box left at the other unit's usual value follows the unit; one the user typed stays.
    const int chosen = std::max(0, m_cboClickUnit->currentIndex());
    const QString other = inUserDecimal(clickUnits[1 - chosen].defaultAmount);
    if (m_txtClickValue->text().trimmed() == other)
        m_txtClickValue->setText(inUserDecimal(clickUnits[chosen].defaultAmount));
    else
        fillRangeCard();
    rememberClickValue();
}

void RangeCardTab::fillRangeCard()
{
    const QString& model = m_modelText;
    const QString name = m_table ? m_bulletName : QString();
    m_lblCardBullName->setText(
        model.isEmpty() || name.trimmed().isEmpty() ? name + model : name + QStringLiteral(", ") + model);
    QPalette notePalette = m_lblCardNote->palette();
    notePalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    if (m_cboCardRows)
        nameCardSteps();
    if (!m_table) {
        m_cardModel->setSource(nullptr, {}, true, nullptr, m_units);
        m_cardStepped.reset();
        m_cardMetricStepped.reset();
        m_lblCardNote->setText(tr("Calculate Trajectory (the Path button) fills the card from the table."));
        m_lblCardNote->setPalette(notePalette);
        return;
    }
    const std::optional<engine::ClickValue> click = clickValue();
    const engine::ClickValue clicks = click.value_or(engine::ClickValue{});
    CardRows rows = m_metric ? metricCardRows() : cardRows();
    m_cardModel->setSource(nullptr, clicks, false);
    m_cardStepped = std::move(rows.stepped);
    m_cardMetricStepped = std::move(rows.metricStepped);
    m_cardRowsText = rows.rowsText;
    if (m_metric) {
        const engine::MetricTable& source = m_cardMetricStepped ? *m_cardMetricStepped : *m_metric;
        m_cardModel->setSource(&source.rows.table, clicks, click.has_value(), &source);
    } else {
        m_cardModel->setSource(m_cardStepped ? &*m_cardStepped : m_table, clicks, click.has_value());
    }
    const RangeCardModel& card = *m_cardModel;
    widenColumnsToFit(
        m_GridCard, cardColumns, card.extremeRows(),
        [&card](std::size_t r, std::size_t c) { return card.cellString(int(r), int(c)); }, card);
    if (click && !rows.note.isEmpty()) {
        m_lblCardNote->setText(tr("%1 a click; %2").arg(clickShown(*click), rows.note));
    } else if (click) {
        m_lblCardNote->setText(tr("One click is %1.  Dial U up or D down; dial or hold R right or L left.")
                                   .arg(clickShown(*click)));
    } else {
        m_lblCardNote->setText(tr("The click value must be %1.").arg(clickRule()));
        notePalette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    }
    m_lblCardNote->setPalette(notePalette);
}

int RangeCardTab::chosenStep() const
{
    return m_cboCardRows ? m_cboCardRows->currentData().toInt() : 0;
}

RangeCardTab::CardRows RangeCardTab::cardRows() const
{
    const int step = chosenStep();
    CardRows rows;
    if (step <= 0) {
        rows.rowsText = tr("Rows: every row of the table");
        return rows;
    }
    engine::RowsAtStep atStep =
        engine::RangeCardRowsAtStep(*m_table, m_tableComputedFrom, step, toolkit::userNumberFormat());
    const QString interval = QString::fromStdString(m_tableComputedFrom.DistInt);
    if (!atStep.table) {
        rows.rowsText =
            tr("Rows: every row of the table (rows every %1 yds need a whole sight-in distance)").arg(step);
        rows.note = tr("every row shown: rows every %1 yds need a whole sight-in").arg(step);
    } else if (atStep.computedInterval == 0) {
        rows.rowsText = tr("Rows every %1 yds").arg(step);
    } else {
        rows.rowsText = tr("Rows every %1 yds, computed at %2-yd steps (the table's %3 yds do not divide %1)")
                            .arg(step)
                            .arg(atStep.computedInterval)
                            .arg(interval);
        rows.note = tr("rows every %1 yds computed at %2-yd steps").arg(step).arg(atStep.computedInterval);
    }
    rows.stepped = std::move(atStep.table);
    return rows;
}

RangeCardTab::CardRows RangeCardTab::metricCardRows() const
{
    // Metric rows are computed at their own distances, so any step has rows of its own.
    const int step = chosenStep();
    CardRows rows;
    if (step > 0)
        rows.metricStepped = engine::MetricRowsAtStep(*m_metric, step);
    if (step > 0 && rows.metricStepped) {
        rows.rowsText = tr("Rows every %1 m").arg(step);
    } else {
        rows.rowsText = tr("Rows: every row of the table");
        if (step > 0)
            rows.note = tr("every row shown: the rows every %1 m could not be computed").arg(step);
    }
    return rows;
}

std::vector<QString> RangeCardTab::velocities() const
{
    // The table's own text of each card row's velocity, as its grid shows it.
    std::vector<QString> shown;
    const int rows = m_cardModel->rowCount();
    shown.reserve(std::size_t(rows));
    const engine::MetricTable* metric =
        m_metric ? (m_cardMetricStepped ? &*m_cardMetricStepped : m_metric) : nullptr;
    const engine::TrajectoryResult* table = m_cardStepped ? &*m_cardStepped : m_table;
    for (int r = 0; r < rows; ++r)
        shown.push_back(metric ? QString::fromStdString(metric->grid[std::size_t(r)][2])
                               : velocityText(*table, std::size_t(r)));
    return shown;
}

} // namespace trajectorywindow
