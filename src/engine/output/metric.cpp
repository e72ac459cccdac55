#include "engine/output/metric.h"

#include "engine/flight/atmosphere.h"
#include "engine/flight/tablemodel.h"
#include "engine/read/boxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

using namespace units;

// The boxes a switch of units converts: those with a unit.
bool converted(const BoxRow& box)
{
    return box.toImperial != nullptr;
}

bool hasDigit(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<double> boxValue(const BoxRow& box, const std::string& text, NumberFormat format)
{
    if (box.reading == BoxReading::Strict || box.reading == BoxReading::Optional)
        return strictNumber(text, format);
    if (!hasDigit(text))
        return std::nullopt;
    return leadingNumber(text, format);
}

// Metric words for the engine's imperial ones, the longer first where one holds another.
const std::pair<const char*, const char*> Words[] = {
    {"\"Distance, yds\" must hold a distance above 0 and up to 2000 yards.",
     "\"Distance, m\" must hold a distance above 0 and up to 1828.8 m."},
    {"\"Interval, yds\" must hold a number of yards from 1 to 32767.",
     "\"Interval, m\" must hold a number of metres from 1 to 32767."},
    {"must hold a distance of at most 2000 yards", "must hold a distance of at most 1828.8 m"},
    {"must hold a distance of at most 32767 yards", "must hold a distance of at most 32767 m"},
    {"must hold a number of yards", "must hold a number of metres"},
    {"\"Sight Height, in\" must hold a number of inches",
     "\"Sight Height, cm\" must hold a number of centimetres"},
    {"an elevation from -18000000 to 88757 ft", "an elevation from -5486400 to 27053 m"},
    {"a velocity above 0 ft/s", "a velocity above 0 m/s"},
    {"must not be above 4400 ft/s", "must not be above 1341.12 m/s"},
    {"must be above 0 ft/s", "must be above 0 m/s"},
    {"a weight in grains", "a weight in grams"},
    {"a weight of 0 grains or more", "a weight of 0 grams or more"},
    {"a wind speed in mph", "a wind speed in m/s"},
    {"from -148 °F to 158 °F", "from -100 °C to 70 °C"},
    {"a pressure of at most 35 in Hg", "a pressure of at most 1185.2 hPa"},
    {"a pressure above 0 in Hg", "a pressure above 0 hPa"},
};

// The rows' columns written out as the metric grid shows them, and the point-blank range.
MetricTable writtenInMetric(DistanceRows rows, const std::string& finDistText)
{
    MetricTable table;
    table.rows = std::move(rows);
    const TrajectoryResult& r = table.rows.table;
    for (std::size_t k = 0; k < gridRowCount(r); ++k)
        table.grid.push_back(gridRow(r, k, Units::Metric));
    // A table that ends short is judged on the rows the bullet reaches.
    if (table.rows.pointBlankBeyond)
        table.pointBlankText = "> " + (r.stop ? table.grid.back()[0] : finDistText);
    else if (table.rows.pointBlankFeet)
        if (const std::optional<std::int32_t> m = roundToInt32(metresFromFeet(*table.rows.pointBlankFeet)))
            table.pointBlankText = std::to_string(*m);
    return table;
}

Messages inMetricWords(const Messages& messages)
{
    Messages metric = messages;
    for (Message& m : metric)
        m.text = metricWords(m.text);
    return metric;
}

} // namespace

TrajectoryInputs metricDefaults()
{
    TrajectoryInputs in;
    for (const BoxRow& box : Boxes)
        in.*box.field = box.metricDefault;
    return in;
}

void writeMetricStandardAir(TrajectoryInputs& metric, const Shot& shot, const NumberFormat& format)
{
    if (shot.standardPressure())
        metric.AtmPress = decimalIn(roundedText(hectopascalsFromInHg(standardPressure(shot)), 1), format);
    if (shot.standardTemperature())
        metric.Temp = decimalIn(roundedText(celsiusFromFahrenheit(StdTemp(shot.elevationFt)), 1), format);
}

std::string refusalWords(const BoxRefusal& refusal, Units units)
{
    const char* text = refusalText(refusal.code);
    return units == Units::Metric ? metricWords(text) : std::string(text);
}

std::string metricWords(const std::string& text)
{
    std::string out = text;
    for (const auto& [imperial, metric] : Words) {
        const std::string from = imperial;
        for (std::size_t at = out.find(from); at != std::string::npos;
             at = out.find(from, at + std::strlen(metric)))
            out.replace(at, from.size(), metric);
    }
    // Then each box named by its label, in quotes.
    for (const BoxRow& box : Boxes) {
        if (!box.metricLabel)
            continue;
        const std::string from = std::string("\"") + box.label + "\"";
        const std::string to = std::string("\"") + box.metricLabel + "\"";
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    }
    return out;
}

std::string metricLabel(std::string TrajectoryInputs::*field)
{
    const BoxRow* box = boxOf(field);
    return box && box->metricLabel ? box->metricLabel : std::string();
}

std::string leadingBoxLabel(std::string TrajectoryInputs::*field, Units units)
{
    const BoxRow* box = boxOf(field);
    if (!box || box->reading != BoxReading::Leading)
        return {};
    return units == Units::Metric && box->metricLabel ? box->metricLabel : box->label;
}

Messages readingNotes(const TrajectoryInputs& inputs, Units units, const NumberFormat& format)
{
    Messages notes;
    for (const BoxRow& box : Boxes) {
        if (box.reading != BoxReading::Leading)
            continue;
        const LeadingReading reading = readLeading(inputs.*box.field, format);
        const bool noneGiven =
            blankIsNoneGiven(box.id) && (inputs.*box.field).find_first_not_of(" \t") == std::string::npos;
        if (!reading.whole && !noneGiven)
            notes.push_back({readingNote(leadingBoxLabel(box.field, units), reading.value), Icon::None});
    }
    return notes;
}

TrajectoryInputs convertBoxes(const TrajectoryInputs& inputs, Units from, Units to, NumberFormat format)
{
    if (from == to)
        return inputs;
    TrajectoryInputs out = inputs;
    const bool toMetric = to == Units::Metric;
    for (const BoxRow& box : Boxes) {
        if (!converted(box))
            continue;
        const std::string& text = inputs.*box.field;
        const std::optional<double> value = boxValue(box, text, format);
        // The standard atmosphere's marks: 0 °F and an empty metric box; 0 in Hg and 0 hPa.
        if (box.field == &TrajectoryInputs::Temp) {
            if (toMetric && value == 0.0) {
                out.Temp.clear();
                continue;
            }
            if (!toMetric && !value) {
                out.Temp = "0";
                continue;
            }
        }
        const double converted = value ? (toMetric ? box.toMetric(*value) : box.toImperial(*value)) : 0;
        if (!value || !std::isfinite(converted))
            continue;
        out.*box.field =
            decimalIn(roundedText(converted, toMetric ? box.metricDecimals : box.imperialDecimals), format);
    }
    return out;
}

MetricCommandOutcome CalculateMetricTrajectoryCommand(const TrajectoryInputs& metric, NumberFormat format)
{
    MetricCommandOutcome outcome;
    outcome.inputs = metric;
    TrajectoryInputs& in = outcome.inputs;
    auto refuse = [&](const char* text) {
        outcome.messages.push_back({metricWords(text), Icon::Warning});
        return outcome;
    };

    const CheckOutcome checks = CalculateTrajectoryChecks(in, format, Units::Metric);
    const Messages checkMessages = inMetricWords(checks.messages);
    outcome.messages.insert(outcome.messages.end(), checkMessages.begin(), checkMessages.end());
    if (!checks.proceed)
        return outcome;

    // The rows lie at whole metres: the table's two boxes are laid out in metres, by metric limits.
    const std::optional<std::int16_t> interval = roundToInt16(boxNumber(in, BoxId::DistInt, format));
    if (!interval || *interval <= 0)
        return refuse(refusal::Interval);
    const double F = boxNumber(in, BoxId::FinDist, format);
    if (!(F > 0) || F > MetricFinalDistanceMax)
        return refuse(refusal::FinalDistance);
    if (boxNumber(in, BoxId::SiteIn, format) > MetricFinalDistanceMax)
        return refuse(refusal::SightInReach);

    // As many rows as the imperial table would have, none beyond the longest distance.
    const std::int32_t NumRows = *roundToInt32(F / *interval);
    std::vector<double> feet;
    for (std::int32_t k = 1; k <= NumRows && double(k) * *interval <= MetricFinalDistanceMax; ++k)
        feet.push_back(feetFromMetres(double(k) * *interval));

    const Shot shot = readShot(in, format, Units::Metric);
    if (const std::optional<BoxRefusal> refused = checkShot(shot, ShotRows::Given).refusal) {
        outcome.messages.push_back({refusalWords(*refused, Units::Metric), Icon::Warning});
        return outcome;
    }
    DistanceRowsOutcome computed = CalcTrajectoryAt(shot, feet);
    const Messages computedMessages = inMetricWords(computed.messages);
    outcome.messages.insert(outcome.messages.end(), computedMessages.begin(), computedMessages.end());
    if (!computed.rows)
        return outcome;

    MetricTable table = writtenInMetric(std::move(*computed.rows), in.FinDist);
    table.computedFrom = shot;
    for (const GridRow& row : table.grid)
        for (std::size_t c = 0; c < row.size(); ++c)
            if (row[c].size() > MaxCellChars) {
                outcome.messages.push_back({metricWords(Columns[c].tooWide), Icon::Warning});
                return outcome;
            }

    if (const std::optional<FlightStop>& stop = table.rows.table.stop)
        outcome.messages.push_back(tableEndMessage(*stop, table.rows.table.TrajDist.back(), Units::Metric));
    writeMetricStandardAir(in, shot, format);
    outcome.table = std::move(table);
    return outcome;
}

std::optional<MetricTable> MetricRowsAtStep(const MetricTable& table, std::int32_t stepMetres)
{
    const std::vector<double>& rowFeet = table.rows.table.TrajDist;
    if (stepMetres <= 0 || rowFeet.size() < 2)
        return std::nullopt;
    // The table's rows lie at whole metres: its last distance is that whole number.
    const double last = std::round(metresFromFeet(rowFeet.back()));
    std::vector<double> feet;
    for (std::int32_t k = 1; double(k) * stepMetres <= last; ++k)
        feet.push_back(feetFromMetres(double(k) * stepMetres));
    if (feet.empty())
        return std::nullopt;
    DistanceRowsOutcome computed = CalcTrajectoryAt(table.computedFrom, feet);
    if (!computed.rows)
        return std::nullopt;
    MetricTable stepped = writtenInMetric(std::move(*computed.rows), std::string());
    stepped.computedFrom = table.computedFrom;
    return stepped;
}

CardRowPlan metricCardPlan(const MetricTable& table, const std::vector<double>& listMetres)
{
    CardRowPlan plan;
    plan.shot = table.computedFrom;
    const std::vector<double>& feet = table.rows.table.TrajDist;
    if (!feet.empty())
        plan.tableFeet.assign(feet.begin() + 1, feet.end());
    for (const double m : listMetres)
        plan.listFeet.push_back(feetFromMetres(m));
    return plan;
}

std::vector<RangeCardCells> metricRangeCard(const MetricTable& table, const ClickValue& click)
{
    std::vector<RangeCardCells> cells;
    const std::vector<RangeCardRow> card = RangeCard(table.rows.table, click);
    for (std::size_t k = 0; k < card.size() && k < table.grid.size(); ++k) {
        RangeCardRow row = card[k];
        row.distance = table.grid[k][0];
        RangeCardCells texts;
        for (std::size_t c = 0; c < texts.size(); ++c)
            texts[c] = metricRangeCardText(row, c);
        cells.push_back(texts);
    }
    return cells;
}

std::string metricRangeCardText(const RangeCardRow& row, std::size_t column)
{
    if (column == 1)
        return formatNumber(centimetresFromInches(row.comeUp.inches), "0.0");
    if (column == 5)
        return formatNumber(centimetresFromInches(row.windHold.inches), "0.0");
    return rangeCardText(row, column);
}

FinalDistanceOutcome MetricFinalDistanceLimit(const std::string& finDistText, const NumberFormat& format)
{
    FinalDistanceOutcome outcome;
    if (leadingNumber(finDistText, format) > MetricFinalDistanceMax) {
        outcome.message = Message{"Maximum Distance = 1828.8 m", Icon::None};
        outcome.correctedText = decimalIn("1828.8", format);
    }
    return outcome;
}

} // namespace engine
