#include "rangecard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace engine {

namespace {

constexpr double MinutesPerRadian = 60 * 180 / std::numbers::pi;
constexpr double MilsPerRadian = 1000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool withinBounds(double amount)
{
    return std::isfinite(amount) && amount >= MinClickAmount && amount <= MaxClickAmount;
}

// The angle (radians) under which `inches` is seen at `yards`; 0 where there is none.
double trueAngle(double inches, double yards)
{
    if (!std::isfinite(inches) || !std::isfinite(yards) || !(yards > 0))
        return 0;
    const double angle = std::atan(inches / (yards * 36));
    return std::isfinite(angle) ? angle : 0;
}

bool sameLetters(std::string_view a, std::string_view lowerCase)
{
    if (a.size() != lowerCase.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != lowerCase[i])
            return false;
    }
    return true;
}

Correction correction(double inches, double yards, const ClickValue& click)
{
    Correction c;
    // A column the engine vouches for is finite; a card must hold numbers whatever it is handed.
    c.inches = std::isfinite(inches) ? inches + 0.0 : 0.0;
    if (!std::isfinite(inches) || !std::isfinite(yards) || !(yards > 0))
        return c;
    c.moa = inchesToMOA(inches, yards);
    c.mil = inchesToMIL(inches, yards);
    c.clicks = clickCount(click.unit == AngleUnit::MOA ? *c.moa : *c.mil, click);
    return c;
}

std::string clickText(const std::optional<std::int64_t>& clicks, const char* positive, const char* negative)
{
    if (!clicks)
        return {};
    if (*clicks == 0)
        return "0";
    const std::int64_t count = *clicks;
    return std::to_string(count > 0 ? count : -count) + " " + (count > 0 ? positive : negative);
}

std::string angleText(const std::optional<double>& angle)
{
    return angle ? formatNumber(*angle, "0.00") : std::string{};
}

} // namespace

std::optional<double> parseClickAmount(std::string_view text, NumberFormat format)
{
    std::optional<double> amount;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const std::optional<double> a = wholeNumber(text.substr(0, slash));
        const std::optional<double> b = wholeNumber(text.substr(slash + 1));
        if (a && b && *b != 0)
            amount = *a / *b;
    } else {
        // The decimal separator doubling as the group one switches grouping off.
        amount = strictNumber(text, NumberFormat{format.decimal, format.decimal});
    }
    if (!amount || !withinBounds(*amount))
        return std::nullopt;
    return amount;
}

std::optional<ClickValue> parseClickValue(std::string_view text)
{
    text = trimmed(text);
    struct Unit {
        std::string_view name;
        AngleUnit unit;
    };
    static constexpr Unit units[] = {
        {"moa", AngleUnit::MOA}, {"mil", AngleUnit::MIL}, {"mrad", AngleUnit::MIL}};
    for (const Unit& u : units) {
        if (text.size() <= u.name.size() || !sameLetters(text.substr(text.size() - u.name.size()), u.name))
            continue;
        const std::optional<double> amount = parseClickAmount(text.substr(0, text.size() - u.name.size()));
        if (!amount)
            return std::nullopt;
        return ClickValue{*amount, u.unit};
    }
    return std::nullopt;
}

std::string clickValueText(const ClickValue& click)
{
    if (click.unit == AngleUnit::MOA) {
        if (click.amount == 0.125)
            return "1/8 MOA";
        if (click.amount == 0.25)
            return "1/4 MOA";
        if (click.amount == 0.5)
            return "1/2 MOA";
        // Some turrets click in thirds; "1/3" is read as this very double.
        if (click.amount == 1.0 / 3)
            return "1/3 MOA";
    }
    return generalText(click.amount) + (click.unit == AngleUnit::MOA ? " MOA" : " MIL");
}

double inchesToMOA(double inches, double yards)
{
    return trueAngle(inches, yards) * MinutesPerRadian;
}

double inchesToMIL(double inches, double yards)
{
    return trueAngle(inches, yards) * MilsPerRadian;
}

std::optional<std::int64_t> clickCount(double angle, const ClickValue& click)
{
    if (!std::isfinite(angle) || !withinBounds(click.amount))
        return std::nullopt;
    const double clicks = angle / click.amount;
    // Far beyond any angle a card shows (a quarter turn is 5400 MOA), but llround must not overflow.
    if (!std::isfinite(clicks) || std::abs(clicks) > 1e15)
        return std::nullopt;
    return static_cast<std::int64_t>(std::llround(clicks));
}

std::size_t rangeCardRowCount(const TrajectoryResult& table)
{
    if (table.NumRows < 0)
        return 0;
    return std::min({static_cast<std::size_t>(table.NumRows) + 1, gridRowCount(table), table.TrajDist.size(),
                     table.TrajPath.size(), table.TrajDrift.size()});
}

RangeCardRow rangeCardRow(const TrajectoryResult& table, std::size_t row, const ClickValue& click)
{
    // The angle is seen over the row's true distance, not its rounded text.
    const double yards = table.TrajDist[row] / 3;
    return {gridText(table, row, 0), correction(-table.TrajPath[row], yards, click),
            correction(-table.TrajDrift[row], yards, click)};
}

std::vector<RangeCardRow> RangeCard(const TrajectoryResult& table, const ClickValue& click)
{
    std::vector<RangeCardRow> card;
    const std::size_t rows = rangeCardRowCount(table);
    card.reserve(rows);
    for (std::size_t k = 0; k < rows; ++k)
        card.push_back(rangeCardRow(table, k, click));
    return card;
}

std::vector<ExtremeRows> rangeCardExtremeRows(const TrajectoryResult& table, const ClickValue& click,
                                              std::size_t rowLimit)
{
    std::vector<Extremes> columns(RangeCardHeaders.size());
    const std::size_t rows = std::min(rangeCardRowCount(table), rowLimit);
    for (std::size_t k = 0; k < rows; ++k) {
        columns[0].take(table.TrajDist[k], k);
        const double yards = table.TrajDist[k] / 3;
        std::size_t c = 1;
        for (const Correction& side :
             {correction(-table.TrajPath[k], yards, click), correction(-table.TrajDrift[k], yards, click)}) {
            columns[c++].take(side.inches, k);
            for (const std::optional<double>& angle : {side.moa, side.mil}) {
                if (angle)
                    columns[c].take(*angle, k);
                ++c;
            }
            if (side.clicks)
                columns[c].take(double(*side.clicks), k);
            ++c;
        }
    }
    std::vector<ExtremeRows> extremes;
    for (const Extremes& column : columns)
        extremes.push_back(column.rows());
    return extremes;
}

std::string rangeCardText(const RangeCardRow& row, std::size_t column)
{
    switch (column) {
    case 0:
        return row.distance;
    case 1:
        return formatNumber(row.comeUp.inches, "0.00");
    case 2:
        return angleText(row.comeUp.moa);
    case 3:
        return angleText(row.comeUp.mil);
    case 4:
        return clickText(row.comeUp.clicks, "U", "D");
    case 5:
        return formatNumber(row.windHold.inches, "0.00");
    case 6:
        return angleText(row.windHold.moa);
    case 7:
        return angleText(row.windHold.mil);
    case 8:
        return clickText(row.windHold.clicks, "R", "L");
    default:
        return {};
    }
}

namespace {

// Rows 0, every, 2 every ... of `table` up to `lastFeet`, with everything a card or its page reads.
TrajectoryResult everyNthRow(const TrajectoryResult& table, std::size_t every,
                             double lastFeet = std::numeric_limits<double>::infinity())
{
    TrajectoryResult r;
    r.VelTable = table.VelTable;
    r.pointBlankText = table.pointBlankText;
    r.AtmPress = table.AtmPress;
    r.Temp = table.Temp;
    r.stop = table.stop;
    std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(table.NumRows, 0)) + 1, gridRowCount(table));
    for (const Column& c : Columns)
        rows = std::min(rows, (table.*c.values).size());
    for (std::size_t k = 0; k < rows && table.TrajDist[k] <= lastFeet; k += every)
        for (const Column& c : Columns)
            (r.*c.values).push_back((table.*c.values)[k]);
    r.NumRows = static_cast<std::int32_t>(r.TrajDist.size()) - 1;
    return r;
}

} // namespace

RowsAtStep RangeCardRowsAtStep(const TrajectoryResult& table, const TrajectoryInputs& inputs,
                               std::int32_t stepYards, NumberFormat format)
{
    RowsAtStep result;
    const std::optional<std::int16_t> interval = roundToInt16(leadingNumber(inputs.DistInt, format));
    if (stepYards <= 0 || !interval || *interval <= 0) {
        result.table = everyNthRow(table, 1);
        return result;
    }
    const std::int32_t I = *interval;
    if (stepYards % I == 0) {
        result.table = everyNthRow(table, static_cast<std::size_t>(stepYards / I));
        return result;
    }
    // The finer interval also holds every row of the table. A closed form's zero is the table's
    // only where the sight-in distance is one of those rows: with a fraction (60.5 passes the check
    // at an interval of 30) the two tables would sight in at different rows. A drag table is zeroed
    // at the sight-in distance itself, whatever its rows.
    const std::int32_t fine = std::gcd(I, stepYards);
    const double sightIn = leadingNumber(inputs.SiteIn, format);
    if (table.model == DragModel::ClosedForm && std::fmod(sightIn, fine) != 0)
        return result;
    TrajectoryInputs atFine = inputs;
    atFine.DistInt = std::to_string(fine);
    TrajectoryOutcome computed = CalcTrajectory(atFine, format);
    if (!computed.table)
        return result;
    // A flight that stops short ends the card where it ends the table, though the finer rows
    // might reach a little further.
    result.table =
        everyNthRow(*computed.table, static_cast<std::size_t>(stepYards / fine),
                    table.stop && !table.TrajDist.empty() ? table.TrajDist.back()
                                                          : std::numeric_limits<double>::infinity());
    result.computedInterval = fine;
    return result;
}

RangeCardCells rangeCardCells(const RangeCardRow& row)
{
    RangeCardCells cells;
    for (std::size_t c = 0; c < cells.size(); ++c)
        cells[c] = rangeCardText(row, c);
    return cells;
}

} // namespace engine
