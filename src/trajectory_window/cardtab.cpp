#include "cardtab.h"

#include "cardmodel.h"
#include "cardpdf.h"
#include "gridheaders.h"
#include "resultgrid.h"

#include "engine/read/shot.h"
#include "toolkit/numberinput.h"
#include "toolkit/settings.h"
#include "toolkit/translations.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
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
constexpr int extraColumn = 600;                                         // each wind bracket and the lead

std::vector<int> cardColumnWidths(int extraColumns)
{
    std::vector<int> widths(std::begin(cardColumns), std::end(cardColumns));
    widths.insert(widths.end(), std::size_t(std::max(0, extraColumns)), extraColumn);
    return widths;
}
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

// The card's rows: every row of the table, a step of their own, or the ranges typed.
constexpr int listedRows = -1;
struct CardStepSpec {
    const char* caption;
    const char* metricCaption;
    int step; // yards or metres; 0: every row; listedRows
};
const CardStepSpec cardSteps[] = {
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every row"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every row"), 0},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 50 yds"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 50 m"), 50},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 100 yds"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Every 100 m"), 100},
    {QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Listed ranges"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab", "Listed ranges"), listedRows},
};

// The card's own boxes: object names, tooltips and where they stand (twips), in CardBoxId order.
struct CardBoxSpec {
    const char* name;
    const char* toolTip;
    const char* metricToolTip;
    QRect label;
    QRect box;
};
const CardBoxSpec cardBoxSpecs[] = {
    {"CardRanges",
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab",
                       "The day's distances in yards, up to 30 in any order, such as 327, 455, 612, 803: "
                       "each row flown to exactly"),
     QT_TRANSLATE_NOOP("trajectorywindow::RangeCardTab",
                       "The day's distances in metres, up to 30 in any order, such as 300, 450, 600: "
                       "each row flown to exactly"),
     QRect(240, 1500, 1650, 255), QRect(1905, 1440, 3750, 285)},
    {"WindBrackets",
     QT_TRANSLATE_NOOP(
         "trajectorywindow::RangeCardTab",
         "Up to 3 wind speeds in mph: a column of hold for each, for a full-value wind from the "
         "right"),
     QT_TRANSLATE_NOOP(
         "trajectorywindow::RangeCardTab",
         "Up to 3 wind speeds in m/s: a column of hold for each, for a full-value wind from the "
         "right"),
     QRect(240, 1860, 1650, 255), QRect(1905, 1800, 1200, 285)},
    {"TargetSpeed",
     QT_TRANSLATE_NOOP(
         "trajectorywindow::RangeCardTab",
         "A target crossing at right angles, in mph: a column of the lead over the whole time of "
         "flight; empty for none"),
     QT_TRANSLATE_NOOP(
         "trajectorywindow::RangeCardTab",
         "A target crossing at right angles, in m/s: a column of the lead over the whole time of "
         "flight; empty for none"),
     QRect(3240, 1860, 1635, 255), QRect(4890, 1800, 765, 285)},
};
static_assert(std::size(cardBoxSpecs) == engine::CardBoxes.size(), "a layout for every card box");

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
    connect(m_cardModel, &RangeCardModel::bracketsFlown, this, &RangeCardTab::fitCardColumns);
    m_GridCard = new QTableView(this);
    m_GridCard->setHorizontalHeader(new CardHeader(m_GridCard));
    m_GridCard->setObjectName(QStringLiteral("GridCard"));
    m_GridCard->setAccessibleName(tr("Range Card"));
    setUpResultGrid(m_GridCard, m_cardModel, gridFont);
    m_GridCard->horizontalHeader()->setFixedHeight(toolkit::twipsToPixelsY(cardHeaderHeight));
    m_placements.push_back({m_GridCard, QRect(120, 2520, 5775, 1815), Qt::Horizontal | Qt::Vertical});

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
    createCardBoxes();
    fillRangeCard();
}

void RangeCardTab::createCardBoxes()
{
    // Like the click, the card's boxes are the shooter's, kept between runs in the units typed.
    auto store = toolkit::settings();
    engine::Units kept = engine::Units::Imperial;
    if (!engine::parseUnits(store->value(QStringLiteral("RangeCard/units")).toString().toStdString(), kept))
        kept = engine::Units::Imperial;
    engine::CardInputs typed = engine::cardDefaults(kept);
    for (const engine::CardBoxRow& row : engine::CardBoxes) {
        const QVariant value = store->value(QStringLiteral("RangeCard/") + QLatin1String(row.key));
        if (value.isValid())
            typed.*row.field = value.toString().toStdString();
    }
    typed = engine::cardInputsInFormat(typed, {}, toolkit::userNumberFormat());
    m_cardBoxUnits = kept;
    QWidget* previous = m_cboCardPage;
    for (const engine::CardBoxRow& row : engine::CardBoxes) {
        const CardBoxSpec& layout = cardBoxSpecs[std::size_t(row.id)];
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbl") + QLatin1String(layout.name));
        auto* box = new QLineEdit(QString::fromStdString(typed.*row.field), this);
        box->setObjectName(QStringLiteral("txt") + QLatin1String(layout.name));
        label->setBuddy(box);
        m_cardBoxes[std::size_t(row.id)] = box;
        m_placements.push_back({label, layout.label});
        m_placements.push_back(
            {box, layout.box, row.id == engine::CardBoxId::CardRanges ? Qt::Horizontal : Qt::Orientations{}});
        setTabOrder(previous, box);
        previous = box;
        connect(box, &QLineEdit::textChanged, this, &RangeCardTab::fillRangeCard);
        connect(box, &QLineEdit::editingFinished, this, &RangeCardTab::rememberCardBoxes);
    }
    // Typing the day's distances asks for their rows.
    connect(cardBox(engine::CardBoxId::CardRanges), &QLineEdit::textEdited, this,
            [this](const QString& text) {
                if (!text.trimmed().isEmpty())
                    m_cboCardRows->setCurrentIndex(m_cboCardRows->findData(listedRows));
            });
    int left = 3240;
    for (const engine::TargetPreset& preset : engine::TargetPresets) {
        auto* button = new QPushButton(toolkit::engineText(preset.name), this);
        button->setObjectName(QStringLiteral("cmd") + QLatin1String(preset.name));
        button->setToolTip(tr("A %1 target: %2 mph, %3 m/s")
                               .arg(toolkit::engineText(preset.name).toLower())
                               .arg(preset.mph)
                               .arg(toolkit::inUserDecimal(QString::number(preset.metresPerSecond))));
        m_placements.push_back({button, QRect(left, 2145, 1155, 315)});
        left += 1260;
        setTabOrder(previous, button);
        previous = button;
        connect(button, &QPushButton::clicked, this, [this, preset] {
            const double speed =
                m_cardBoxUnits == engine::Units::Metric ? preset.metresPerSecond : preset.mph;
            cardBox(engine::CardBoxId::TargetSpeed)
                ->setText(QString::fromStdString(engine::generalText(speed, toolkit::userNumberFormat())));
            rememberCardBoxes();
        });
    }
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RangeCardTab::rememberCardBoxes);
    // Boxes kept in the other units follow the window's, as a switch would turn them.
    if (kept != m_units)
        setUnits(m_units);
    nameCardBoxes();
}

void RangeCardTab::rememberCardBoxes()
{
    // Only boxes the card can read: a half-typed list would greet the next run with an error.
    if (cardRefusal())
        return;
    auto store = toolkit::settings();
    const engine::CardInputs kept = engine::cardInputsInFormat(cardInputs(), toolkit::userNumberFormat(), {});
    for (const engine::CardBoxRow& row : engine::CardBoxes)
        store->setValue(QStringLiteral("RangeCard/") + QLatin1String(row.key),
                        QString::fromStdString(kept.*row.field));
    store->setValue(QStringLiteral("RangeCard/units"),
                    QString::fromLatin1(engine::unitsName(m_cardBoxUnits)));
}

engine::CardInputs RangeCardTab::cardInputs() const
{
    engine::CardInputs inputs;
    for (const engine::CardBoxRow& row : engine::CardBoxes)
        inputs.*row.field = cardBox(row.id)->text().toStdString();
    return inputs;
}

void RangeCardTab::setCardInputs(const engine::CardInputs& inputs)
{
    for (const engine::CardBoxRow& row : engine::CardBoxes)
        cardBox(row.id)->setText(QString::fromStdString(inputs.*row.field));
    m_unitSwitch.fill({});
    if (!inputs.CardRanges.empty())
        m_cboCardRows->setCurrentIndex(m_cboCardRows->findData(listedRows));
    rememberCardBoxes();
}

std::optional<QString> RangeCardTab::cardRefusal() const
{
    const engine::CardReadingOutcome read =
        engine::readCardInputs(cardInputs(), m_cardBoxUnits, toolkit::userNumberFormat());
    if (read.reading)
        return std::nullopt;
    return QString::fromStdString(read.messages.front().text);
}

void RangeCardTab::focusRefusedBox()
{
    const engine::CardReadingOutcome read =
        engine::readCardInputs(cardInputs(), m_cardBoxUnits, toolkit::userNumberFormat());
    if (read.refused)
        cardBox(*read.refused)->setFocus();
}

void RangeCardTab::setHitChances(const std::optional<engine::HitResult>& chances,
                                 const engine::HitSpread& spread)
{
    m_hit = chances;
    m_hitSpread = spread;
    fillRangeCard();
}

std::vector<double> RangeCardTab::cardRowFeet() const
{
    std::vector<double> feet;
    if (const engine::TrajectoryResult* table = m_cardModel->table())
        for (int k = 0; k < m_cardModel->rowCount(); ++k)
            if (table->TrajDist[std::size_t(k)] > 0)
                feet.push_back(table->TrajDist[std::size_t(k)]);
    return feet;
}

std::vector<QString> RangeCardTab::assumptions() const
{
    std::vector<QString> lines;
    if (const engine::CardExtras* extras = m_cardModel->extrasAsRead())
        for (const std::string& line :
             engine::rangeCardAssumptions(*extras, m_cardModel->extraUnit(), toolkit::userNumberFormat()))
            lines.push_back(QString::fromStdString(line));
    // A spinning bullet's stability goes with the card, a tumbling one's warning above all.
    const engine::TrajectoryResult* table = m_metric ? &m_metric->rows.table : m_table;
    if (table)
        for (const std::string& line : engine::spinLines(*table))
            lines.push_back(QString::fromStdString(line));
    return lines;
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
    if (units != m_cardBoxUnits) {
        const engine::CardInputs before = cardInputs();
        engine::CardInputs after =
            engine::convertCardInputs(before, m_cardBoxUnits, units, toolkit::userNumberFormat());
        for (const engine::CardBoxRow& row : engine::CardBoxes) {
            UnitSwitch& last = m_unitSwitch[std::size_t(row.id)];
            const QString now = QString::fromStdString(before.*row.field);
            if (!last.written.isNull() && now == last.written)
                after.*row.field = last.before.toStdString();
            last = UnitSwitch{now, QString::fromStdString(after.*row.field)};
        }
        m_cardBoxUnits = units;
        for (const engine::CardBoxRow& row : engine::CardBoxes) {
            const QSignalBlocker quiet(cardBox(row.id));
            cardBox(row.id)->setText(QString::fromStdString(after.*row.field));
        }
        rememberCardBoxes();
    }
    nameCardBoxes();
    fillRangeCard();
}

void RangeCardTab::nameCardBoxes()
{
    const bool metric = m_cardBoxUnits == engine::Units::Metric;
    for (const engine::CardBoxRow& row : engine::CardBoxes) {
        const CardBoxSpec& layout = cardBoxSpecs[std::size_t(row.id)];
        auto* label = findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(layout.name));
        label->setText(toolkit::engineText(engine::cardBoxLabel(row, m_cardBoxUnits)));
        cardBox(row.id)->setToolTip(cardText(metric ? layout.metricToolTip : layout.toolTip));
        cardBox(row.id)->setAccessibleName(label->text());
    }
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
    (new ColumnSpreader(m_GridCard, m_GridCard->width()))
        ->setBaseWidths(designWidths(cardColumnWidths(m_cardModel->extraColumnCount())));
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
    // The boxes are read in the units of the card on show; until the next Calculate after a
    // switch they are not the table's, and the card goes without them.
    engine::CardReadingOutcome read =
        engine::readCardInputs(cardInputs(), m_cardBoxUnits, toolkit::userNumberFormat());
    const bool boxesFit = m_cardBoxUnits == cardUnits();
    const engine::CardReading asked = read.reading && boxesFit ? *read.reading : engine::CardReading{};
    CardRows rows = m_metric ? metricCardRows(asked) : cardRows(asked);
    m_cardModel->setSource(nullptr, clicks, false);
    m_cardStepped = std::move(rows.stepped);
    m_cardMetricStepped = std::move(rows.metricStepped);
    m_cardRowsText = rows.rowsText;
    std::optional<engine::CardExtras> extras;
    // The brackets are flown when the card first needs them, not on every Calculate.
    if (!asked.brackets.empty() || asked.targetSpeed || m_hit)
        extras = engine::rangeCardExtras(rows.plan, asked, cardUnits(), false);
    if (m_hit) {
        extras->hit = m_hit;
        extras->hitSpread = m_hitSpread;
    }
    if (m_metric) {
        const engine::MetricTable& source = m_cardMetricStepped ? *m_cardMetricStepped : *m_metric;
        m_cardModel->setSource(&source.rows.table, clicks, click.has_value(), &source, engine::Units::Metric,
                               std::move(extras), std::move(rows.plan));
    } else {
        m_cardModel->setSource(m_cardStepped ? &*m_cardStepped : m_table, clicks, click.has_value(), nullptr,
                               engine::Units::Imperial, std::move(extras), std::move(rows.plan));
    }
    fitCardColumns();
    if (!read.reading) {
        m_lblCardNote->setText(QString::fromStdString(read.messages.front().text));
        notePalette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    } else if (click && !rows.note.isEmpty()) {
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

void RangeCardTab::fitCardColumns()
{
    const RangeCardModel& card = *m_cardModel;
    const engine::CardExtras* read = card.extrasAsRead();
    // Hidden, the card measures the nine columns now and its brackets' once they are flown.
    const bool waiting = read && !engine::cardBracketsFlown(*read) && !isVisible();
    widenColumnsToFit(
        m_GridCard, cardColumnWidths(card.extraColumnCount()),
        waiting ? card.plainExtremeRows() : card.extremeRows(),
        [&card](std::size_t r, std::size_t c) { return card.cellString(int(r), int(c)); }, card);
}

void RangeCardTab::showEvent(QShowEvent* event)
{
    m_cardModel->extras(); // flies the brackets a hidden card waited with
    QWidget::showEvent(event);
}

int RangeCardTab::chosenStep() const
{
    return m_cboCardRows ? m_cboCardRows->currentData().toInt() : 0;
}

RangeCardTab::CardRows RangeCardTab::cardRows(const engine::CardReading& card) const
{
    const int step = chosenStep();
    CardRows rows;
    rows.plan.shot = engine::readShot(m_tableComputedFrom, toolkit::userNumberFormat());
    if (step == listedRows && !card.ranges.empty()) {
        engine::RowsAtDistances listed = engine::RangeCardRowsAtDistances(
            *m_table, m_tableComputedFrom, card.ranges, toolkit::userNumberFormat());
        if (listed.table) {
            rows.rowsText = tr("Rows at the listed ranges: %1 yds")
                                .arg(QString::fromStdString(
                                    engine::cardListText(card.ranges, toolkit::userNumberFormat())));
            rows.stepped = std::move(listed.table);
            rows.plan = std::move(listed.plan);
            if (rows.stepped->stop)
                rows.note = tr("the ranges beyond %1 yds are not reached")
                                .arg(QString::fromStdString(
                                    engine::gridText(*rows.stepped, rows.stepped->TrajDist.size() - 1, 0)));
            return rows;
        }
        rows.rowsText = tr("Rows: every row of the table (listed ranges need the sight-in on a row)");
        rows.note = tr("every row shown: %1").arg(tr(engine::ListedRowsNeedARowAtTheSightIn));
        return rows;
    }
    if (step <= 0) {
        rows.rowsText = tr("Rows: every row of the table");
        if (step == listedRows)
            rows.note = tr("type the ranges to list them");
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
    if (atStep.table)
        rows.plan = std::move(atStep.plan);
    rows.stepped = std::move(atStep.table);
    return rows;
}

RangeCardTab::CardRows RangeCardTab::metricCardRows(const engine::CardReading& card) const
{
    // Metric rows are computed at their own distances, so any step has rows of its own.
    const int step = chosenStep();
    const engine::NumberFormat format = toolkit::userNumberFormat();
    CardRows rows;
    if (step == listedRows && !card.ranges.empty()) {
        rows.plan = engine::metricCardPlan(*m_metric, card.ranges);
        if (std::optional<engine::TrajectoryResult> listed = engine::cardRows(rows.plan)) {
            engine::MetricTable table;
            for (std::size_t k = 0; k < engine::gridRowCount(*listed); ++k)
                table.grid.push_back(engine::gridRow(*listed, k, engine::Units::Metric));
            table.rows.table = std::move(*listed);
            table.computedFrom = m_metric->computedFrom;
            rows.metricStepped = std::move(table);
            rows.rowsText = tr("Rows at the listed ranges: %1 m")
                                .arg(QString::fromStdString(engine::cardListText(card.ranges, format)));
            return rows;
        }
    }
    if (step > 0)
        rows.metricStepped = engine::MetricRowsAtStep(*m_metric, step);
    rows.plan = engine::metricCardPlan(rows.metricStepped ? *rows.metricStepped : *m_metric);
    if (step > 0 && rows.metricStepped) {
        rows.rowsText = tr("Rows every %1 m").arg(step);
    } else {
        rows.rowsText = tr("Rows: every row of the table");
        if (step > 0)
            rows.note = tr("every row shown: the rows every %1 m could not be computed").arg(step);
        if (step == listedRows)
            rows.note = card.ranges.empty() ? tr("type the ranges to list them")
                                            : tr("every row shown: the listed ranges could not be computed");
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
