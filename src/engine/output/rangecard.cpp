#include "engine/output/rangecard.h"

#include "engine/read/shot.h"

#include "engine/flight/distancerows.h"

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

namespace {

// A hold's extremes without its angles worked out: the angle, and so its MOA, MIL and clicks,
// grows with the inches over the distance, whose least and greatest rows therefore hold theirs.
struct HoldExtremes {
    Extremes inches;
    Extremes angle;

    void take(double held, double yards, std::size_t k, bool withInches = true)
    {
        // As correction() makes the hold and trueAngle its angle.
        const bool finite = std::isfinite(held);
        if (withInches)
            inches.take(finite ? held + 0.0 : 0.0, k);
        if (finite && std::isfinite(yards) && yards > 0)
            angle.take(held / (yards * 36), k);
    }
};

} // namespace

std::vector<ExtremeRows> rangeCardExtremeRows(const TrajectoryResult& table, const ClickValue& click,
                                              std::size_t rowLimit)
{
    Extremes distance;
    HoldExtremes sides[2];
    const std::size_t rows = std::min(rangeCardRowCount(table), rowLimit);
    for (std::size_t k = 0; k < rows; ++k) {
        distance.take(table.TrajDist[k], k);
        const double yards = table.TrajDist[k] / 3;
        sides[0].take(-table.TrajPath[k], yards, k);
        sides[1].take(-table.TrajDrift[k], yards, k);
    }
    std::vector<ExtremeRows> extremes{distance.rows()};
    for (const HoldExtremes& side : sides) {
        const ExtremeRows angle = side.angle.rows();
        extremes.insert(extremes.end(), {side.inches.rows(), angle, angle,
                                         withinBounds(click.amount) ? angle : ExtremeRows{}});
    }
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
    r.StabilityFactor = table.StabilityFactor;
    r.JumpMoa = table.JumpMoa;
    std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(table.NumRows, 0)) + 1, gridRowCount(table));
    for (std::size_t c = 0; c < ColumnCount; ++c)
        if (columnShown(table, c))
            rows = std::min(rows, (table.*Columns[c].values).size());
    std::size_t end = 0;
    while (end < rows && table.TrajDist[end] <= lastFeet)
        end += every;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (!columnShown(table, c))
            continue;
        std::vector<double>& to = r.*Columns[c].values;
        const std::vector<double>& from = table.*Columns[c].values;
        to.reserve(end / every);
        for (std::size_t k = 0; k < end; k += every)
            to.push_back(from[k]);
    }
    r.NumRows = static_cast<std::int32_t>(r.TrajDist.size()) - 1;
    return r;
}

} // namespace

RowsAtStep RangeCardRowsAtStep(const TrajectoryResult& table, const TrajectoryInputs& inputs,
                               std::int32_t stepYards, NumberFormat format)
{
    RowsAtStep result;
    result.plan.shot = readShot(inputs, format);
    const std::optional<std::int16_t> interval = roundToInt16(leadingNumber(inputs.DistInt, format));
    if (stepYards <= 0 || !interval || *interval <= 0) {
        result.table = everyNthRow(table, 1);
        return result;
    }
    const std::int32_t I = *interval;
    if (stepYards % I == 0) {
        result.plan.every = static_cast<std::size_t>(stepYards / I);
        result.table = everyNthRow(table, result.plan.every);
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
    CardRowPlan atFine = result.plan;
    atFine.shot.intervalYd = fine;
    atFine.every = static_cast<std::size_t>(stepYards / fine);
    // A flight that stops short ends the card where it ends the table, though the finer rows
    // might reach a little further.
    if (table.stop && !table.TrajDist.empty())
        atFine.lastFeet = table.TrajDist.back();
    std::optional<TrajectoryResult> rows = cardRows(atFine);
    if (!rows)
        return result;
    result.table = std::move(rows);
    result.plan = std::move(atFine);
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

// ---- The card's own boxes ------------------------------------------------------------------------

namespace {

bool commaIsDecimal(const NumberFormat& format)
{
    return format.decimal == ",";
}

bool isListSeparator(char c, const NumberFormat& format)
{
    return isBlank(c) || c == ';' || (c == ',' && !commaIsDecimal(format));
}

// The numbers of a list, nullopt when an item is no number in `format` (no group marks).
std::optional<std::vector<double>> listNumbers(std::string_view text, const NumberFormat& format)
{
    std::vector<double> numbers;
    const NumberFormat ungrouped{format.decimal, format.decimal};
    std::size_t i = 0;
    while (i < text.size()) {
        if (isListSeparator(text[i], format)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isListSeparator(text[end], format))
            ++end;
        const std::optional<double> number = strictNumber(text.substr(i, end - i), ungrouped);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        i = end;
    }
    return numbers;
}

const char* cardDefault(const CardBoxRow& box, Units units)
{
    return units == Units::Metric ? box.metricDefault : box.defaultText;
}

} // namespace

CardInputs cardDefaults(Units units)
{
    CardInputs inputs;
    for (const CardBoxRow& box : CardBoxes)
        inputs.*box.field = cardDefault(box, units);
    return inputs;
}

const char* cardBoxLabel(const CardBoxRow& box, Units units)
{
    return units == Units::Metric ? box.metricLabel : box.label;
}

std::string cardBoxRefusal(const CardBoxRow& box, Units units, const NumberFormat& format)
{
    const bool metric = units == Units::Metric;
    std::string text = std::string("\"") + cardBoxLabel(box, units) + "\" must hold ";
    if (box.most > 1)
        text += "up to " + std::to_string(box.most) + " ";
    text += std::string(box.what) + " from " + generalText(box.least, format) + " to " +
            generalText(metric ? box.metricMax : box.max, format) + " " +
            (metric ? box.metricUnit : box.unit);
    if (box.most > 1)
        text += commaIsDecimal(format) ? ", apart by semicolons" : ", apart by commas";
    return text + ".";
}

CardReadingOutcome readCardInputs(const CardInputs& inputs, Units units, const NumberFormat& format)
{
    CardReadingOutcome outcome;
    CardReading reading;
    for (const CardBoxRow& box : CardBoxes) {
        const std::optional<std::vector<double>> numbers = listNumbers(inputs.*box.field, format);
        const double max = units == Units::Metric ? box.metricMax : box.max;
        const bool reads = numbers && numbers->size() <= box.most &&
                           std::all_of(numbers->begin(), numbers->end(), [&](double x) {
                               return x >= box.least && x <= max && (!box.whole || x == std::floor(x));
                           });
        if (!reads) {
            outcome.refused = box.id;
            outcome.messages.push_back({cardBoxRefusal(box, units, format), Icon::Warning});
            return outcome;
        }
        switch (box.id) {
        case CardBoxId::CardRanges:
            reading.ranges = *numbers;
            std::ranges::sort(reading.ranges);
            reading.ranges.erase(std::unique(reading.ranges.begin(), reading.ranges.end()),
                                 reading.ranges.end());
            break;
        case CardBoxId::WindBrackets:
            reading.brackets = *numbers;
            break;
        case CardBoxId::TargetSpeed:
            if (!numbers->empty() && numbers->front() > 0)
                reading.targetSpeed = numbers->front();
            break;
        }
    }
    outcome.reading = std::move(reading);
    return outcome;
}

std::string cardListText(const std::vector<double>& numbers, const NumberFormat& format)
{
    std::string text;
    for (const double x : numbers)
        text += (text.empty() ? "" : commaIsDecimal(format) ? "; " : ", ") + generalText(x, format);
    return text;
}

CardInputs cardInputsInFormat(const CardInputs& inputs, const NumberFormat& from, const NumberFormat& to)
{
    CardInputs out = inputs;
    for (const CardBoxRow& box : CardBoxes) {
        const std::string& text = inputs.*box.field;
        const std::optional<std::vector<double>> numbers = listNumbers(text, from);
        out.*box.field = numbers ? cardListText(*numbers, to) : textInFormat(text, from, to);
    }
    return out;
}

CardInputs convertCardInputs(const CardInputs& inputs, Units from, Units to, const NumberFormat& format)
{
    if (from == to)
        return inputs;
    CardInputs out = inputs;
    for (const CardBoxRow& box : CardBoxes) {
        const std::string& text = inputs.*box.field;
        if (text == cardListText(*listNumbers(cardDefault(box, from), {}), format)) {
            out.*box.field = cardListText(*listNumbers(cardDefault(box, to), {}), format);
            continue;
        }
        std::optional<std::vector<double>> numbers = listNumbers(text, format);
        if (!numbers)
            continue;
        for (double& x : *numbers) {
            const double converted = to == Units::Metric ? box.toMetric(x) : box.toImperial(x);
            x = *strictNumber(units::roundedText(converted, box.decimals));
        }
        out.*box.field = cardListText(*numbers, format);
    }
    return out;
}

// ---- Rows flown for the card ---------------------------------------------------------------------

std::optional<TrajectoryResult> cardFlight(Shot shot, const std::vector<double>& rowFeet,
                                           std::optional<double> windFromRightMph)
{
    if (windFromRightMph) {
        shot.windMph = *windFromRightMph;
        shot.windAngleDeg = 270;
    }
    if (rowFeet.empty()) {
        TrajectoryOutcome computed = CalcTrajectory(shot);
        return std::move(computed.table);
    }
    DistanceRowsOutcome computed = CalcTrajectoryAt(shot, rowFeet);
    if (!computed.rows)
        return std::nullopt;
    return std::move(computed.rows->table);
}

namespace {

// A table's row at exactly `feet`, among the rows a card reads.
std::optional<std::size_t> rowAt(const TrajectoryResult& table, double feet)
{
    const std::size_t rows = rangeCardRowCount(table);
    for (std::size_t k = 1; k < rows; ++k)
        if (table.TrajDist[k] == feet)
            return k;
    return std::nullopt;
}

void appendRow(TrajectoryResult& to, const TrajectoryResult& from, std::size_t k)
{
    for (std::size_t c = 0; c < ColumnCount; ++c)
        if (columnShown(from, c))
            (to.*Columns[c].values).push_back((from.*Columns[c].values)[k]);
}

} // namespace

std::optional<TrajectoryResult> cardRows(const CardRowPlan& plan, std::optional<double> windFromRightMph)
{
    std::optional<TrajectoryResult> whole = cardFlight(plan.shot, plan.tableFeet, windFromRightMph);
    if (!whole)
        return std::nullopt;
    if (plan.listFeet.empty())
        return everyNthRow(*whole, plan.every, plan.lastFeet);
    // A listed distance the table has is its own row, to the bit; the others are flown there, with
    // the table's rows between, so that no piece of the march is longer than the table's own: the
    // closed form's heights depend a little on the pieces it is marched in.
    const bool allOwn = std::all_of(plan.listFeet.begin(), plan.listFeet.end(),
                                    [&](double x) { return rowAt(*whole, x).has_value(); });
    std::optional<TrajectoryResult> flown;
    if (!allOwn) {
        std::vector<double> points;
        const std::size_t rows = rangeCardRowCount(*whole);
        for (std::size_t k = 1; k < rows && whole->TrajDist[k] > (points.empty() ? 0 : points.back()); ++k)
            points.push_back(whole->TrajDist[k]);
        const double farthest = plan.listFeet.back();
        if (points.size() >= 2) {
            const double spacing = points[1] - points[0];
            for (double x = points.back() + spacing; x < farthest; x += spacing)
                points.push_back(x);
        }
        points.insert(points.end(), plan.listFeet.begin(), plan.listFeet.end());
        std::ranges::sort(points);
        points.erase(std::unique(points.begin(), points.end()), points.end());
        while (!points.empty() && points.back() > farthest)
            points.pop_back();
        flown = cardFlight(plan.shot, points, windFromRightMph);
        if (!flown)
            return std::nullopt;
    }
    // No row at all, only what a card reads beside them: the card holds the listed rows alone.
    TrajectoryResult r = everyNthRow(*whole, 1, -1);
    for (const double x : plan.listFeet) {
        if (const std::optional<std::size_t> k = rowAt(*whole, x)) {
            appendRow(r, *whole, *k);
            continue;
        }
        const std::optional<std::size_t> k = rowAt(*flown, x);
        if (!k) {
            r.stop = flown->stop;
            break;
        }
        appendRow(r, *flown, *k);
    }
    r.NumRows = static_cast<std::int32_t>(r.TrajDist.size()) - 1;
    return r;
}

void flyCardBrackets(CardExtras& extras, const CardRowPlan& plan)
{
    const bool metric = extras.units == Units::Metric;
    extras.brackets.reserve(extras.bracketSpeeds.size());
    for (std::size_t k = extras.brackets.size(); k < extras.bracketSpeeds.size(); ++k) {
        const double speed = extras.bracketSpeeds[k];
        extras.brackets.push_back(cardRows(plan, metric ? units::mphFromMetresPerSecond(speed) : speed));
    }
}

CardExtras rangeCardExtras(const CardRowPlan& plan, const CardReading& reading, Units units, bool flyBrackets)
{
    CardExtras extras;
    extras.units = units;
    extras.bracketSpeeds = reading.brackets;
    if (flyBrackets)
        flyCardBrackets(extras, plan);
    const bool metric = units == Units::Metric;
    const FlightEffects effects = shotEffects(plan.shot);
    extras.windOnly =
        plan.shot.model != DragModel::ClosedForm && (effects.spins() || effects.latitude.has_value());
    extras.targetSpeed = reading.targetSpeed;
    if (reading.targetSpeed)
        extras.targetMph =
            metric ? units::mphFromMetresPerSecond(*reading.targetSpeed) : *reading.targetSpeed;
    return extras;
}

namespace {

// Whether a bracket's flight has row `row` of the table: it makes the same rows, and one that
// stopped sooner has none beyond.
bool bracketHasRow(const TrajectoryResult& table, std::size_t row,
                   const std::optional<TrajectoryResult>& bracket)
{
    return bracket && row < rangeCardRowCount(*bracket) && bracket->TrajDist[row] == table.TrajDist[row];
}

// How far (inches) a crossing target walks on in the whole flight to row `row`: 17.6 inches a
// second at 1 mph.
double leadInches(const TrajectoryResult& table, std::size_t row, const CardExtras& extras)
{
    return extras.targetMph * 17.6 * table.TrajTime[row];
}

// The wind's own hold at row `row` (inches): the whole drift less what the rifle does in still air.
double windOnlyInches(const TrajectoryResult& table, std::size_t row)
{
    double own = 0;
    for (const std::vector<double>* part : {&table.TrajSpinDrift, &table.TrajCoriolisDrift})
        if (row < part->size())
            own += (*part)[row];
    return -(table.TrajDrift[row] - own);
}

} // namespace

RangeCardRow rangeCardRow(const TrajectoryResult& table, std::size_t row, const ClickValue& click,
                          const CardExtras& extras)
{
    RangeCardRow made = rangeCardRow(table, row, click);
    made.brackets.reserve(extras.brackets.size());
    const double yards = table.TrajDist[row] / 3;
    if (extras.windOnly)
        made.windOnly = correction(windOnlyInches(table, row), yards, click);
    for (const std::optional<TrajectoryResult>& bracket : extras.brackets)
        made.brackets.push_back(bracketHasRow(table, row, bracket)
                                    ? correction(-bracket->TrajDrift[row], yards, click)
                                    : Correction{});
    if (extras.targetSpeed)
        made.lead = correction(leadInches(table, row, extras), yards, click);
    if (extras.hit) {
        made.hit = RangeCardRow::HitCell{};
        const std::vector<double>& feet = extras.hit->rowFeet;
        // Drawn at the row's own distance, or not shown: a chance is never interpolated.
        const auto at = std::find(feet.begin(), feet.end(), table.TrajDist[row]);
        if (at != feet.end())
            made.hit->chance = extras.hit->chance[static_cast<std::size_t>(at - feet.begin())];
    }
    return made;
}

std::vector<std::string> rangeCardExtraHeaders(const CardExtras& extras, AngleUnit unit,
                                               const NumberFormat& format)
{
    const std::string angle = unit == AngleUnit::MOA ? "MOA" : "MIL";
    const std::string speed = extras.units == Units::Metric ? " m/s" : " mph";
    std::vector<std::string> headers;
    if (extras.windOnly)
        headers.push_back("Wind only, " + angle);
    for (const double w : extras.bracketSpeeds)
        headers.push_back("Wind " + generalText(w, format) + speed + ", " + angle);
    if (extras.targetSpeed)
        headers.push_back("Lead " + generalText(*extras.targetSpeed, format) + speed + ", " + angle);
    if (extras.hit)
        headers.push_back("Hit chance, %");
    return headers;
}

std::vector<std::string> rangeCardExtraTexts(const RangeCardRow& row, AngleUnit unit,
                                             const NumberFormat& format)
{
    auto text = [unit](const Correction& c) { return angleText(unit == AngleUnit::MOA ? c.moa : c.mil); };
    std::vector<std::string> texts;
    if (row.windOnly)
        texts.push_back(text(*row.windOnly));
    for (const Correction& c : row.brackets)
        texts.push_back(text(c));
    if (row.lead)
        texts.push_back(text(*row.lead));
    if (row.hit)
        texts.push_back(row.hit->chance ? hitChanceText(*row.hit->chance, format) : std::string());
    return texts;
}

namespace {

// "5", "5 and 10", "5, 10 and 15".
std::string spokenList(const std::vector<double>& numbers, const NumberFormat& format)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + generalText(numbers[i], format);
    return text;
}

} // namespace

std::vector<std::string> rangeCardAssumptions(const CardExtras& extras, AngleUnit unit,
                                              const NumberFormat& format)
{
    const std::string angle = unit == AngleUnit::MOA ? "MOA" : "MIL";
    const std::string speed = extras.units == Units::Metric ? " m/s" : " mph";
    std::vector<std::string> lines;
    if (extras.windOnly)
        lines.push_back("Wind only: the wind hold without the rifle's own drift in still air (the spin "
                        "drift and the turning Earth's), in " +
                        angle + "; the wind hold columns hold the whole.");
    if (!extras.bracketSpeeds.empty())
        lines.push_back("Wind brackets: a full-value wind from the right at " +
                        spokenList(extras.bracketSpeeds, format) + speed + ", in " + angle + ".");
    if (extras.targetSpeed)
        lines.push_back("Lead: a target crossing at right angles at " +
                        generalText(*extras.targetSpeed, format) + speed +
                        ", over the whole time of flight, in " + angle + ".");
    if (extras.hit)
        for (std::string& line : hitAssumptions(extras.hitSpread, extras.units, format))
            lines.push_back(std::move(line));
    return lines;
}

std::vector<ExtremeRows> rangeCardExtremeRows(const TrajectoryResult& table, const ClickValue& click,
                                              std::size_t rowLimit, const CardExtras& extras)
{
    std::vector<ExtremeRows> extremes = rangeCardExtremeRows(table, click, rowLimit);
    const std::size_t rows = std::min(rangeCardRowCount(table), rowLimit);
    // Only the extra columns' angles: the nine are measured above.
    std::vector<HoldExtremes> columns((extras.windOnly ? 1 : 0) + extras.brackets.size() +
                                      (extras.targetSpeed ? 1 : 0));
    Extremes hit;
    for (std::size_t k = 0; k < rows; ++k) {
        const double yards = table.TrajDist[k] / 3;
        std::size_t c = 0;
        if (extras.windOnly)
            columns[c++].take(windOnlyInches(table, k), yards, k, false);
        for (const std::optional<TrajectoryResult>& bracket : extras.brackets) {
            if (bracketHasRow(table, k, bracket))
                columns[c].take(-bracket->TrajDrift[k], yards, k, false);
            ++c;
        }
        if (extras.targetSpeed)
            columns[c].take(leadInches(table, k, extras), yards, k, false);
        if (extras.hit) {
            const std::vector<double>& feet = extras.hit->rowFeet;
            const auto at = std::find(feet.begin(), feet.end(), table.TrajDist[k]);
            if (at != feet.end())
                hit.take(extras.hit->chance[static_cast<std::size_t>(at - feet.begin())], k);
        }
    }
    for (const HoldExtremes& column : columns)
        extremes.push_back(column.angle.rows());
    if (extras.hit)
        extremes.push_back(hit.rows());
    return extremes;
}

RowsAtDistances RangeCardRowsAtDistances(const TrajectoryResult& table, const TrajectoryInputs& inputs,
                                         const std::vector<double>& yards, NumberFormat format)
{
    RowsAtDistances result;
    result.plan.shot = readShot(inputs, format);
    for (const double y : yards)
        result.plan.listFeet.push_back(y * 3);
    // The rows flown apart are zeroed at the sight-in distance itself, the closed form's table at
    // its first row there or beyond: the two agree only on a whole multiple of the interval.
    const double sightIn = result.plan.shot.sightInYd;
    const double interval = result.plan.shot.intervalYd;
    if (table.model == DragModel::ClosedForm && std::round(interval) > 0 &&
        std::fmod(sightIn, std::round(interval)) != 0)
        return result;
    result.table = cardRows(result.plan);
    return result;
}

} // namespace engine
