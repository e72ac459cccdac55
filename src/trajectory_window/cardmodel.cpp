#include "cardmodel.h"

#include "gridmodel.h"

#include "engine/output/metric.h"
#include "toolkit/numberinput.h"
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace trajectorywindow {

namespace {

constexpr int distanceColumn = 0;

const std::string& headerText(int column, engine::Units units)
{
    const auto& headers =
        units == engine::Units::Metric ? engine::MetricRangeCardHeaders : engine::RangeCardHeaders;
    return headers[size_t(column)];
}

} // namespace

bool isClicksColumn(int column)
{
    return column == 4 || column == 8;
}

HeaderParts headerParts(int column, engine::Units units)
{
    const QString text = toolkit::engineText(headerText(column, units).c_str());
    if (column == distanceColumn)
        return {QString(), text};
    return headerPartsOf(text);
}

HeaderParts headerPartsOf(const QString& text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {QString(), text};
    return {text.left(comma), text.mid(comma + 1).trimmed()};
}

void RangeCardModel::setSource(const engine::TrajectoryResult* table, const engine::ClickValue& click,
                               bool withClicks, const engine::MetricTable* metric, engine::Units units,
                               std::optional<engine::CardExtras> extras,
                               std::optional<engine::CardRowPlan> bracketPlan)
{
    beginResetModel();
    m_table = table;
    m_extras = table ? std::move(extras) : std::nullopt;
    m_bracketPlan = std::move(bracketPlan);
    m_extraHeaders.clear();
    if (m_extras)
        m_extraHeaders = engine::rangeCardExtraHeaders(*m_extras, click.unit, toolkit::userNumberFormat());
    m_metric = metric;
    m_click = click;
    m_withClicks = withClicks;
    m_units = metric ? engine::Units::Metric : units;
    m_rows.reset();
    std::size_t count = table ? engine::rangeCardRowCount(*table) : 0;
    if (metric)
        count = std::min(count, metric->grid.size());
    m_rowCount = int(count);
    endResetModel();
}

const engine::CardExtras* RangeCardModel::extras() const
{
    if (!m_extras)
        return nullptr;
    if (!engine::cardBracketsFlown(*m_extras) && m_bracketPlan) {
        engine::flyCardBrackets(*m_extras, *m_bracketPlan);
        m_rows.reset();
        emit const_cast<RangeCardModel*>(this)->bracketsFlown();
    }
    return &*m_extras;
}

engine::RangeCardRow RangeCardModel::plainRow(int row) const
{
    if (m_rows)
        return (*m_rows)[size_t(row)];
    engine::RangeCardRow made = engine::rangeCardRow(*m_table, size_t(row), m_click);
    if (m_metric)
        made.distance = m_metric->grid[size_t(row)][0];
    return made;
}

engine::RangeCardRow RangeCardModel::row(int row) const
{
    const engine::CardExtras* flown = extras();
    if (m_rows || !flown)
        return plainRow(row);
    engine::RangeCardRow made = engine::rangeCardRow(*m_table, size_t(row), m_click, *flown);
    if (m_metric)
        made.distance = m_metric->grid[size_t(row)][0];
    return made;
}

const std::vector<engine::RangeCardRow>& RangeCardModel::rows() const
{
    if (!m_rows) {
        std::vector<engine::RangeCardRow> made;
        made.reserve(size_t(m_rowCount));
        for (int r = 0; r < m_rowCount; ++r)
            made.push_back(row(r));
        m_rows = std::move(made);
    }
    return *m_rows;
}

std::vector<engine::ExtremeRows> RangeCardModel::extremeRows() const
{
    if (!m_table)
        return {};
    // A metric card's rows may stop short of its table's.
    const engine::CardExtras* flown = extras();
    return flown ? engine::rangeCardExtremeRows(*m_table, m_click, std::size_t(m_rowCount), *flown)
                 : engine::rangeCardExtremeRows(*m_table, m_click, std::size_t(m_rowCount));
}

std::vector<engine::ExtremeRows> RangeCardModel::plainExtremeRows() const
{
    return m_table ? engine::rangeCardExtremeRows(*m_table, m_click, std::size_t(m_rowCount))
                   : std::vector<engine::ExtremeRows>{};
}

std::string RangeCardModel::cellString(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        return {};
    if (isClicksColumn(column) && !m_withClicks)
        return {};
    const bool extra = column >= int(engine::RangeCardHeaders.size());
    const engine::RangeCardRow shown = extra ? this->row(row) : plainRow(row);
    if (extra)
        return engine::rangeCardExtraTexts(
            shown, m_click.unit,
            toolkit::userNumberFormat())[std::size_t(column) - engine::RangeCardHeaders.size()];
    return m_metric ? engine::metricRangeCardText(shown, size_t(column))
                    : engine::rangeCardText(shown, size_t(column));
}

QString RangeCardModel::cellText(int row, int column) const
{
    return QString::fromStdString(cellString(row, column));
}

int RangeCardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int RangeCardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(engine::RangeCardHeaders.size() + m_extraHeaders.size());
}

QVariant RangeCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        if (isClicksColumn(index.column())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant RangeCardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == FileTextRole) {
        if (section >= int(engine::RangeCardHeaders.size()))
            return QString::fromStdString(
                m_extraHeaders[std::size_t(section) - engine::RangeCardHeaders.size()]);
        const std::string english = headerText(section, units());
        return role == FileTextRole ? QString::fromStdString(english) : toolkit::engineText(english.c_str());
    }
    return {};
}

HeaderParts RangeCardModel::headerParts(int column) const
{
    if (column >= int(engine::RangeCardHeaders.size()) && column < columnCount())
        return headerPartsOf(headerData(column, Qt::Horizontal).toString());
    return trajectorywindow::headerParts(column, units());
}

} // namespace trajectorywindow
