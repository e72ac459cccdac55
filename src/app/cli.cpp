#include "app/cli.h"

#include "engine/files/dragcurvefile.h"
#include "engine/files/files.h"
#include "engine/files/json.h"
#include "engine/files/riflefile.h"
#include "engine/flight/ballcoef.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/trajectory.h"
#include "engine/flight/truing.h"
#include "engine/output/cardsheet.h"
#include "engine/output/columns.h"
#include "engine/output/csv.h"
#include "engine/output/hit.h"
#include "engine/output/metric.h"
#include "engine/output/printable.h"
#include "engine/output/rangecard.h"
#include "engine/read/boxes.h"
#include "engine/read/checks.h"
#include "engine/read/numbers.h"
#include "engine/read/shot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace cli {

namespace {

using engine::TrajectoryInputs;

// One option per input box, named by its key; --model sets the drag model by its own words.
// The wind zones' boxes are given three at a time, by --WindZone.
constexpr bool isZoneBox(const engine::BoxRow& box)
{
    for (const engine::ZoneBoxes& z : engine::ZoneBoxIds)
        if (box.id == z.from || box.id == z.wind || box.id == z.angle)
            return true;
    return false;
}

// The zero's offset is given as one pair, by --ZeroOffset.
constexpr bool isOption(const engine::BoxRow& box)
{
    return box.id != engine::BoxId::DragModel && !isZoneBox(box) && box.id != engine::BoxId::ZeroUp &&
           box.id != engine::BoxId::ZeroRight;
}

struct CoefficientTexts {
    // The coefficient window's initial texts.
    std::string MuzzleVelocity = "2910";
    std::string Velocity = "2617";
    std::string Distance = "100";
};

struct CoefficientField {
    const char* name;
    std::string CoefficientTexts::*member;
};

constexpr std::array<CoefficientField, 3> CoefficientFields = {{
    {"MuzzleVelocity", &CoefficientTexts::MuzzleVelocity},
    {"Velocity", &CoefficientTexts::Velocity},
    {"Distance", &CoefficientTexts::Distance},
}};

enum class Format { Text, Csv, Json, Card, CardCsv, CardJson };

// The card in any of its forms: the card's boxes and click apply.
bool isCard(Format format)
{
    return format == Format::Card || format == Format::CardCsv || format == Format::CardJson;
}

struct UsageFault {
    std::string text;
};

// A file named on the command line that is no rifle, or no drag curve: its own message, without
// the usage text.
struct RifleFault {
    std::string text;
};

// "--Name VALUE" or "--Name=VALUE"; the value is taken as it stands, even when it starts with "-".
struct Option {
    std::string name;
    std::string value;
};

using engine::validUtf8;

// A text of the command line or a file inside a message, quoted: its controls escaped, so it can
// neither drive the terminal nor start a line of its own.
std::string inQuotes(std::string_view text)
{
    return "\"" + engine::printableText(text) + "\"";
}

// The JSON holds the texts as given, so a text that is not UTF-8 is refused before it gets there,
// and named without its bytes, which the terminal could not show either.
void requireUtf8(const std::string& option, const std::string& value)
{
    if (!validUtf8(value))
        throw UsageFault{"the value of --" + engine::printableText(option) + " is not valid UTF-8"};
}

std::vector<Option> parseOptions(const std::vector<std::string>& args, std::size_t first)
{
    std::vector<Option> options;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isOption = arg.size() >= 3 && arg.compare(0, 2, "--") == 0;
        const auto equals = arg.find('=');
        if (!validUtf8(isOption ? arg.substr(0, equals) : arg))
            throw UsageFault{"argument " + std::to_string(i + 1) + " is not valid UTF-8"};
        if (!isOption)
            throw UsageFault{"unexpected argument " + inQuotes(arg)};
        if (equals != std::string::npos) {
            options.push_back({arg.substr(2, equals - 2), arg.substr(equals + 1)});
            requireUtf8(options.back().name, options.back().value);
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageFault{"option " + engine::printableText(arg) + " needs a value"};
        options.push_back({arg.substr(2), args[++i]});
        requireUtf8(options.back().name, options.back().value);
    }
    return options;
}

// A table has every format; a coefficient is one number, so only text and JSON.
Format parseFormat(const std::string& value, bool forTable)
{
    if (value == "text")
        return Format::Text;
    if (value == "json")
        return Format::Json;
    if (value == "csv" && forTable)
        return Format::Csv;
    if (value == "card" && forTable)
        return Format::Card;
    if (value == "card-csv" && forTable)
        return Format::CardCsv;
    if (value == "card-json" && forTable)
        return Format::CardJson;
    throw UsageFault{"unknown format " + inQuotes(value)};
}

std::string clickBounds()
{
    return engine::generalText(engine::MinClickAmount) + " to " + engine::generalText(engine::MaxClickAmount);
}

engine::ClickValue parseClick(const std::string& value)
{
    if (const std::optional<engine::ClickValue> click = engine::parseClickValue(value))
        return *click;
    throw UsageFault{"bad click value " + inQuotes(value) + ": give an amount from " + clickBounds() +
                     " (a decimal or a fraction) and MOA or MIL, as in 0.25MOA, 1/4MOA or 0.1MIL"};
}

// ---- writing -------------------------------------------------------------------------------

std::string jsonString(std::string_view text)
{
    // The options are checked as they are read; this keeps the output valid whatever reaches it.
    if (!validUtf8(text)) {
        std::string mended;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t length = 1;
            while (length <= 4 && i + length <= text.size() && !validUtf8(text.substr(i, length)))
                ++length;
            if (length <= 4 && i + length <= text.size()) {
                mended.append(text.substr(i, length));
                i += length - 1;
            } else {
                mended += "\xEF\xBF\xBD"; // U+FFFD
            }
        }
        return jsonString(mended);
    }
    return engine::jsonQuote(text);
}

// The shortest text that reads back as the same double; JSON has no NaN, so never one.
std::string jsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : "null";
}

std::string jsonNumbers(const std::vector<double>& values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += ',';
        out += jsonNumber(values[i]);
    }
    return out + "]";
}

const char* iconName(engine::Icon icon)
{
    switch (icon) {
    case engine::Icon::Warning:
        return "warning";
    case engine::Icon::Information:
        return "information";
    case engine::Icon::None:
        break;
    }
    return "none";
}

std::string jsonMessages(const engine::Messages& messages)
{
    std::string out = "[";
    for (std::size_t i = 0; i < messages.size(); ++i)
        out += std::string(i ? "," : "") + "{\"text\":" + jsonString(messages[i].text) + ",\"icon\":\"" +
               iconName(messages[i].icon) + "\"}";
    return out + "]";
}

void writeMessages(const engine::Messages& messages, std::ostream& err)
{
    for (const engine::Message& m : messages) {
        if (m.icon == engine::Icon::Warning)
            err << "warning: ";
        err << engine::printableText(m.text, engine::LineFeeds::Keep) << '\n';
    }
}

// Columns right-aligned under their headers, two blanks apart.
template <class Row> void writeAligned(const Row& headers, const std::vector<Row>& rows, std::ostream& out)
{
    const std::size_t N = headers.size();
    std::vector<std::size_t> width(N);
    for (std::size_t c = 0; c < N; ++c) {
        width[c] = headers[c].size();
        for (const auto& row : rows)
            width[c] = std::max(width[c], row[c].size());
    }
    auto line = [&](const Row& cells) {
        std::string text;
        for (std::size_t c = 0; c < N; ++c) {
            if (c)
                text += "  ";
            text += std::string(width[c] - cells[c].size(), ' ') + cells[c];
        }
        // Empty cells at the end of a row (the card's muzzle row) leave no trailing blanks.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    line(headers);
    for (const auto& row : rows)
        line(row);
}

// A computed table as every writer takes it, in the units it was computed in.
struct TableOut {
    engine::Units units = engine::Units::Imperial;
    const engine::Messages* messages = nullptr;
    const TrajectoryInputs* inputs = nullptr;        // the boxes afterwards, standard air written back
    const engine::TrajectoryResult* table = nullptr; // the engine's units; nullptr: refused
    std::optional<std::string> pointBlankText;
    // The range card, for --format card: its headers and rows, and what its extra columns assume.
    std::vector<std::string> cardHeaders;
    std::vector<std::vector<std::string>> card;
    std::vector<std::string> cardNotes;
    engine::CardInputs cardBoxes; // as given, for the card's files
};

// The words of the texts beside the table, in either units.
struct TrailerWords {
    const char* pointBlankRange;
    const char* barometer;
    const char* temperature;
};
constexpr TrailerWords imperialTrailer{"Point Blank Range, yd: ", "Barometer, in Hg: ", "Temperature, °F: "};
constexpr TrailerWords metricTrailer{"Point Blank Range, m: ", "Barometer, hPa: ", "Temperature, °C: "};

// What the window shows beside the grid: the point-blank range and any box the computation rewrote.
void writeTrailer(const TableOut& c, const TrajectoryInputs& before, std::ostream& out)
{
    const TrailerWords& words = c.units == engine::Units::Metric ? metricTrailer : imperialTrailer;
    out << '\n' << words.pointBlankRange << c.pointBlankText.value_or("") << '\n';
    if (c.table->model != engine::DragModel::ClosedForm) {
        out << "Drag model: " << engine::tableModelTitle(*c.table);
        // A curve is named, as two curves flown side by side would otherwise read alike.
        if (c.table->model == engine::DragModel::Measured && c.inputs->Curve.measured)
            out << " (" << engine::printableText(c.inputs->Curve.measured->name()) << ')';
        out << '\n';
    }
    for (const std::string& line : engine::spinLines(*c.table))
        out << line << '\n';
    if (c.inputs->AtmPress != before.AtmPress)
        out << words.barometer << c.inputs->AtmPress << '\n';
    if (c.inputs->Temp != before.Temp)
        out << words.temperature << c.inputs->Temp << '\n';
}

using Cells = std::vector<std::string>;

// The columns the table shows: a part only while its effect is on.
Cells shownCells(const TableOut& c, const engine::GridRow& all)
{
    Cells cells;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (engine::columnShown(*c.table, k))
            cells.push_back(all[k]);
    return cells;
}

Cells gridHeaders(const TableOut& c)
{
    return shownCells(c, engine::gridHeaders(c.units));
}

std::vector<Cells> gridRows(const TableOut& c)
{
    std::vector<Cells> rows;
    for (std::size_t r = 0; r < engine::gridRowCount(*c.table); ++r)
        rows.push_back(shownCells(c, engine::gridRow(*c.table, r, c.units)));
    return rows;
}

void writeText(const TableOut& c, const TrajectoryInputs& before, std::ostream& out)
{
    writeAligned(gridHeaders(c), gridRows(c), out);
    writeTrailer(c, before, out);
}

void writeCard(const TableOut& c, const engine::ClickValue& click, const TrajectoryInputs& before,
               std::ostream& out)
{
    out << "Range card, click value " << engine::clickValueText(click);
    if (c.table->model != engine::DragModel::ClosedForm)
        out << ", " << engine::tableModelTitle(*c.table);
    // The velocity the powder fired, when its temperature moved it.
    if (const std::string powder =
            engine::powderVelocityText(engine::readShot(*c.inputs, {}, c.units), c.units);
        !powder.empty())
        out << ", " << powder;
    out << "\n\n";
    writeAligned(c.cardHeaders, c.card, out);
    if (!c.cardNotes.empty())
        out << '\n';
    for (const std::string& note : c.cardNotes)
        out << note << '\n';
    writeTrailer(c, before, out);
}

// The grid's headers and cells, as the window's CSV export writes them.
void writeCsv(const TableOut& c, std::ostream& out)
{
    auto line = [&](const Cells& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k)
            out << (k ? "," : "") << engine::csvField(cells[k]);
        out << engine::CsvLineEnd;
    };
    Cells headers = gridHeaders(c);
    std::transform(headers.begin(), headers.end(), headers.begin(),
                   [](const std::string& h) { return engine::csvHeader(h); });
    line(headers);
    for (const Cells& row : gridRows(c))
        line(row);
}

// Every column under its key: the engine's own numbers in imperial (feet, not the grid's yards),
// in the metric grid's units in metric, which then names them under "units".
void writeJson(const TableOut& c, std::ostream& out)
{
    const bool metric = c.units == engine::Units::Metric;
    const engine::TrajectoryResult empty;
    const engine::TrajectoryResult& t = c.table ? *c.table : empty;
    std::string grid = "[";
    for (std::size_t r = 0; r < engine::gridRowCount(t); ++r) {
        grid += r ? ",[" : "[";
        for (std::size_t k = 0, n = 0; k < engine::ColumnCount; ++k)
            if (engine::columnShown(t, k))
                grid += (n++ ? "," : "") + jsonString(engine::gridText(t, r, k, c.units));
        grid += "]";
    }
    grid += "]";
    const std::optional<engine::DragModel> model = engine::readShot(*c.inputs).model;
    out << "{\"messages\":" << jsonMessages(*c.messages) << ",\"ran\":" << (c.table ? "true" : "false");
    if (metric) {
        out << ",\"units\":{\"system\":\"metric\"";
        for (const engine::Column& column : engine::Columns)
            out << ',' << jsonString(column.key) << ':' << jsonString(column.metric.unit);
        out << ",\"txtPBR\":\"m\",\"AtmPress\":\"hPa\",\"Temp\":\"°C\"}";
    }
    out << ",\"model\":" << (model ? jsonString(engine::dragModelKey(*model)) : std::string("null"))
        << (t.trued ? ",\"trued\":true" : "") << ",\"NumRows\":" << t.NumRows;
    if (!metric)
        out << ",\"VelTable\":" << jsonNumbers(t.VelTable);
    for (const engine::Column& column : engine::Columns) {
        std::vector<double> values = t.*column.values;
        if (metric)
            std::transform(values.begin(), values.end(), values.begin(), column.metric.shown);
        out << ',' << jsonString(column.key) << ':' << jsonNumbers(values);
    }
    const auto optionalNumber = [](const std::optional<double>& x) {
        return x ? jsonNumber(*x) : std::string("null");
    };
    out << ",\"StabilityFactor\":" << optionalNumber(t.StabilityFactor) << ",\"Stability\":"
        << (t.StabilityFactor
                ? jsonString(std::string(engine::stabilityWord(engine::StabilityOf(*t.StabilityFactor))))
                : std::string("null"))
        << ",\"JumpMoa\":" << optionalNumber(t.JumpMoa);
    out << ",\"grid\":" << grid
        << ",\"txtPBR\":" << (c.pointBlankText ? jsonString(*c.pointBlankText) : std::string("null"))
        << ",\"AtmPress\":" << jsonString(c.inputs->AtmPress) << ",\"Temp\":" << jsonString(c.inputs->Temp)
        << "}\n";
}

// The card as a file: what --format card prints, with the card's own boxes as its inputs.
engine::CardSheet cardSheet(const TableOut& c, const engine::ClickValue& click)
{
    engine::CardSheet sheet;
    sheet.title = "Range card, click value " + engine::clickValueText(click);
    if (c.table->model != engine::DragModel::ClosedForm)
        sheet.title += std::string(", ") + engine::dragModelTitle(c.table->model);
    for (const engine::CardBoxRow& box : engine::CardBoxes)
        sheet.inputs.emplace_back(engine::cardBoxLabel(box, c.units), c.cardBoxes.*box.field);
    sheet.headers = c.cardHeaders;
    sheet.rows = c.card;
    sheet.assumptions = c.cardNotes;
    return sheet;
}

int writeComputed(const TableOut& c, Format format, const engine::ClickValue& click,
                  const TrajectoryInputs& before, std::ostream& out, std::ostream& err)
{
    writeMessages(*c.messages, err);
    if (format == Format::Json)
        writeJson(c, out);
    else if (c.table && format == Format::Csv)
        writeCsv(c, out);
    else if (c.table && format == Format::Text)
        writeText(c, before, out);
    else if (c.table && format == Format::Card)
        writeCard(c, click, before, out);
    else if (c.table && (format == Format::CardCsv || format == Format::CardJson))
        out << (format == Format::CardCsv ? engine::cardSheetCsv(cardSheet(c, click))
                                          : engine::cardSheetJson(cardSheet(c, click)));
    return c.table ? Computed : Refused;
}

// --model's value as the drag model's key.
std::string dragModelOption(const std::string& value)
{
    const std::optional<engine::DragModel> model = engine::parseDragModel(value);
    if (!model || value.empty())
        throw UsageFault{"unknown drag model " + inQuotes(value) + ": give " +
                         engine::dragModelKeys(", ", " or ")};
    return engine::dragModelKey(*model);
}

// An option of the hit chance's boxes (--Group ... --Seed, --Target W:H, --TargetDia D) into
// `texts`; false for any other option. `circle` says which target was given.
bool takeHitOption(const Option& o, engine::HitTexts& texts, std::optional<bool>& circle)
{
    if (o.name == "Target" || o.name == "TargetDia") {
        if (circle)
            throw UsageFault{"give one target: --Target WIDTH:HEIGHT or --TargetDia DIAMETER"};
        circle = o.name == "TargetDia";
        if (*circle) {
            texts.TargetDia = o.value;
            return true;
        }
        const std::size_t colon = o.value.find(':');
        texts.TargetWidth = o.value.substr(0, colon);
        texts.TargetHeight = colon == std::string::npos ? std::string() : o.value.substr(colon + 1);
        return true;
    }
    const auto box = std::find_if(engine::HitBoxes.begin(), engine::HitBoxes.end(),
                                  [&](const engine::HitBoxRow& b) { return o.name == b.key; });
    if (box == engine::HitBoxes.end() || box->id == engine::HitBoxId::TargetDia ||
        box->id == engine::HitBoxId::TargetWidth || box->id == engine::HitBoxId::TargetHeight)
        return false;
    texts.*(box->field) = o.value;
    return true;
}

// The card's rows, `rows` flown by `plan`, with its brackets and lead, into `c`.
void fillCard(TableOut& c, const engine::TrajectoryResult& rows, const engine::CardRowPlan& plan,
              const engine::CardReading& reading, const engine::ClickValue& click,
              const std::optional<engine::HitSpread>& hit)
{
    const bool metric = c.units == engine::Units::Metric;
    engine::CardExtras extras = engine::rangeCardExtras(plan, reading, c.units);
    if (hit) {
        // Drawn at the card's own rows, so every row has its chance.
        extras.hit = engine::HitChances(plan.shot, engine::hitRowFeet(rows), *hit).result;
        extras.hitSpread = *hit;
    }
    const auto& headers = metric ? engine::MetricRangeCardHeaders : engine::RangeCardHeaders;
    c.cardHeaders.assign(headers.begin(), headers.end());
    for (const std::string& h : engine::rangeCardExtraHeaders(extras, click.unit))
        c.cardHeaders.push_back(h);
    for (std::size_t k = 0; k < engine::rangeCardRowCount(rows); ++k) {
        engine::RangeCardRow row = engine::rangeCardRow(rows, k, click, extras);
        std::vector<std::string> cells;
        if (metric)
            row.distance = engine::gridText(rows, k, 0, engine::Units::Metric);
        for (std::size_t column = 0; column < headers.size(); ++column)
            cells.push_back(metric ? engine::metricRangeCardText(row, column)
                                   : engine::rangeCardText(row, column));
        for (const std::string& text : engine::rangeCardExtraTexts(row, click.unit))
            cells.push_back(text);
        c.card.push_back(std::move(cells));
    }
    c.cardNotes = engine::rangeCardAssumptions(extras, click.unit);
}

// The card's boxes as given; nullopt, with the refusal among `messages`, when one does not read.
std::optional<engine::CardReading> readCard(const engine::CardInputs& card, engine::Units units,
                                            engine::Messages& messages)
{
    engine::CardReadingOutcome read = engine::readCardInputs(card, units);
    messages.insert(messages.end(), read.messages.begin(), read.messages.end());
    return read.reading;
}

// The Calculate Trajectory command on `inputs`, in the units its boxes are in, written in `format`.
int computeTrajectory(TrajectoryInputs inputs, engine::Units units, Format format,
                      const engine::ClickValue& click, const engine::CardInputs& cardBoxes,
                      const std::optional<engine::HitSpread>& hit, std::ostream& out, std::ostream& err)
{
    const bool metric = units == engine::Units::Metric;
    // The final distance corrects itself as it is typed into its box, before the command runs.
    engine::Messages typed;
    const engine::FinalDistanceOutcome limit = metric ? engine::MetricFinalDistanceLimit(inputs.FinDist)
                                                      : engine::FinalDistanceLimit(inputs.FinDist);
    if (limit.message)
        typed.push_back(*limit.message);
    if (limit.correctedText)
        inputs.FinDist = *limit.correctedText;

    const std::optional<engine::CardReading> card = readCard(cardBoxes, units, typed);
    if (!card) {
        writeMessages(typed, err);
        return Refused;
    }
    // A metric table's rows lie at whole metres: its own command, its own record of them.
    std::optional<engine::CalculateCommandOutcome> imperialOutcome;
    std::optional<engine::MetricCommandOutcome> metricOutcome;
    engine::Messages* messages = nullptr;
    const TrajectoryInputs* after = nullptr;
    if (metric) {
        metricOutcome = engine::CalculateMetricTrajectoryCommand(inputs);
        messages = &metricOutcome->messages;
        after = &metricOutcome->inputs;
    } else {
        imperialOutcome = engine::CalculateTrajectoryCommand(inputs);
        messages = &imperialOutcome->messages;
        after = &imperialOutcome->inputs;
    }
    messages->insert(messages->begin(), typed.begin(), typed.end());
    // What the window's marks say of the boxes afterwards.
    const engine::Messages notes = engine::readingNotes(*after, units);
    messages->insert(messages->end(), notes.begin(), notes.end());
    TableOut c{units, messages, after, nullptr, std::nullopt, {}, {}, {}, cardBoxes};
    if (metricOutcome && metricOutcome->table) {
        c.table = &metricOutcome->table->rows.table;
        c.pointBlankText = metricOutcome->table->pointBlankText;
    } else if (imperialOutcome && imperialOutcome->table) {
        c.table = &*imperialOutcome->table;
        c.pointBlankText = imperialOutcome->table->pointBlankText;
    }
    if (!c.table || !isCard(format))
        return writeComputed(c, format, click, inputs, out, err);

    engine::RowsAtDistances listed;
    if (metric) {
        listed.plan = engine::metricCardPlan(*metricOutcome->table, card->ranges);
        if (!card->ranges.empty())
            listed.table = engine::cardRows(listed.plan);
    } else if (card->ranges.empty()) {
        listed.plan.shot = engine::readShot(*after);
    } else {
        listed = engine::RangeCardRowsAtDistances(*c.table, *after, card->ranges);
    }
    if (card->ranges.empty() || listed.table) {
        fillCard(c, listed.table ? *listed.table : *c.table, listed.plan, *card, click, hit);
    } else {
        // The engine refused the listed rows; a closed form's with the reason it does.
        if (!metric)
            messages->push_back({engine::ListedRowsNeedARowAtTheSightIn, engine::Icon::Warning});
        c.table = nullptr;
    }
    return writeComputed(c, format, click, inputs, out, err);
}

// --WindZone FROM:SPEED:ANGLE into the next zone's three boxes, as typed.
void takeWindZone(const std::string& value, std::size_t& zones, TrajectoryInputs& inputs)
{
    std::vector<std::string> parts(1);
    for (const char ch : value) {
        if (ch == ':')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    if (parts.size() != 3 || parts[0].empty())
        throw UsageFault{"--WindZone takes FROM:SPEED:ANGLE, as in 500:12:270, not " + inQuotes(value)};
    if (zones == engine::ZoneBoxIds.size())
        throw UsageFault{"--WindZone is given at most " + std::to_string(engine::ZoneBoxIds.size()) +
                         " times: the wind of --CrossWindVel and --CrossWindAng blows from the muzzle"};
    // The first zone given replaces a rifle file's.
    if (zones == 0)
        for (const engine::ZoneBoxes& z : engine::ZoneBoxIds)
            for (const engine::BoxId id : {z.from, z.wind, z.angle})
                inputs.*engine::box(id).field = std::string();
    const engine::ZoneBoxes& z = engine::ZoneBoxIds[zones++];
    inputs.*engine::box(z.from).field = parts[0];
    inputs.*engine::box(z.wind).field = parts[1];
    inputs.*engine::box(z.angle).field = parts[2];
}

// ---- commands ------------------------------------------------------------------------------

// The rifle file at `path`, read no further than a rifle file can reach.
engine::Rifle readRifle(const std::string& path)
{
    // A pipe or a device could block or never end; one byte past the largest rifle file lets the
    // engine say it is too large.
    const engine::FileReading file = engine::readRegularFile(path, engine::MaxRifleFileBytes + 1);
    if (file.fault == engine::FileFault::NotRegular)
        throw RifleFault{engine::rifleRefusalText(path, engine::NotRegularReason)};
    if (file.fault != engine::FileFault::None)
        throw RifleFault{engine::rifleRefusalText(path, "it is not a file that can be read")};
    const engine::RifleReading reading = engine::readRifleFile(file.bytes);
    if (!reading.rifle)
        throw RifleFault{engine::rifleRefusalText(path, reading.reason)};
    return *reading.rifle;
}

// --DragCurve FILE: the curve file's curve as the drag model, read as the window reads it. With
// --BallCoef the coefficient scales it; alone it flies with its own reference.
void takeDragCurve(const std::vector<Option>& options, TrajectoryInputs& inputs)
{
    const Option* file = nullptr;
    bool scaled = false;
    for (const Option& o : options) {
        if (o.name == "DragCurve") {
            if (file)
                throw UsageFault{"--DragCurve is given once"};
            file = &o;
        }
        scaled = scaled || o.name == "BallCoef";
        if (o.name == "model" &&
            engine::parseDragModel(dragModelOption(o.value)) != engine::DragModel::Measured)
            for (const Option& other : options)
                if (other.name == "DragCurve")
                    throw UsageFault{"--DragCurve applies to --model curve only"};
    }
    if (!file)
        return;
    const std::string& path = file->value;
    const engine::FileReading read = engine::readRegularFile(path, engine::MaxDragCurveFileBytes + 1);
    if (read.fault == engine::FileFault::NotRegular)
        throw RifleFault{engine::dragCurveRefusalText(path, engine::NotRegularReason)};
    if (read.fault != engine::FileFault::None)
        throw RifleFault{engine::dragCurveRefusalText(path, "it cannot be read")};
    const std::size_t slash = path.find_last_of("/\\");
    const engine::DragCurveReading reading =
        engine::readDragCurve(read.bytes, slash == std::string::npos ? path : path.substr(slash + 1));
    if (!reading.curve)
        throw RifleFault{engine::dragCurveRefusalText(path, reading.reason)};
    inputs.DragModel = engine::dragModelKey(engine::DragModel::Measured);
    inputs.Curve = {reading.curve, !scaled};
}

// The box an option names.
const engine::BoxRow& boxOption(const std::string& name)
{
    const auto box = std::find_if(engine::Boxes.begin(), engine::Boxes.end(),
                                  [&](const engine::BoxRow& b) { return isOption(b) && name == b.key; });
    if (box == engine::Boxes.end())
        throw UsageFault{"unknown option --" + engine::printableText(name)};
    return *box;
}

// --ZeroOffset UP:RIGHT into the zero's two boxes, as typed (RIGHT may be left out), or the box
// an option names.
void takeBox(const Option& o, TrajectoryInputs& inputs)
{
    if (o.name != "ZeroOffset") {
        inputs.*(boxOption(o.name).field) = o.value;
        return;
    }
    const std::size_t colon = o.value.find(':');
    if (o.value.empty() || colon == 0 ||
        (colon != std::string::npos && o.value.find(':', colon + 1) != std::string::npos))
        throw UsageFault{"--ZeroOffset takes UP:RIGHT, as in 1.5:-0.5, not " + inQuotes(o.value)};
    inputs.ZeroUp = o.value.substr(0, colon);
    inputs.ZeroRight = colon == std::string::npos ? std::string() : o.value.substr(colon + 1);
}

int trajectory(const std::vector<Option>& options, std::ostream& out, std::ostream& err)
{
    // The units first: the boxes' defaults and every box given are in them.
    std::optional<engine::Units> givenUnits;
    for (const Option& o : options) {
        engine::Units u = engine::Units::Imperial;
        if (o.name == "units" && !engine::parseUnits(o.value, u))
            throw UsageFault{"unknown units " + inQuotes(o.value) + ": give imperial or metric"};
        if (o.name == "units")
            givenUnits = u;
    }
    engine::Units units = givenUnits.value_or(engine::Units::Imperial);
    TrajectoryInputs inputs = units == engine::Units::Metric ? engine::metricDefaults() : TrajectoryInputs{};
    Format format = Format::Text;
    std::optional<engine::ClickValue> click;
    std::optional<engine::ClickValue> rifleClick; // a rifle's click that does not read gives no clicks
    // A box only the drag tables read, given to the closed form, would change nothing, unseen.
    std::optional<std::string> tableOnly;
    std::size_t zones = 0;
    // Without a box given the card has the nine columns of every row, as it always had: a script
    // reading them must not find columns it never asked for.
    engine::CardInputs cardBoxes;
    std::optional<std::string> cardOption;
    // The chance of a hit as a column of the card, when its boxes are given.
    engine::HitTexts hitTexts;
    std::optional<bool> hitCircle;
    bool hitGiven = false;
    for (const Option& o : options) {
        if (o.name == "units")
            continue;
        const auto cardBox = std::find_if(engine::CardBoxes.begin(), engine::CardBoxes.end(),
                                          [&](const engine::CardBoxRow& b) { return o.name == b.key; });
        if (cardBox != engine::CardBoxes.end()) {
            cardBoxes.*(cardBox->field) = o.value;
            cardOption = cardBox->key;
            continue;
        }
        if (takeHitOption(o, hitTexts, hitCircle)) {
            cardOption = o.name;
            hitGiven = true;
            continue;
        }
        if (o.name == "format") {
            format = parseFormat(o.value, true);
            continue;
        }
        if (o.name == "click") {
            click = parseClick(o.value);
            continue;
        }
        if (o.name == "rifle") {
            // Every box from the file; options after it override single boxes.
            const engine::Rifle rifle = readRifle(o.value);
            // A rifle's boxes are in its own units, which --units must not contradict.
            if (givenUnits && *givenUnits != rifle.units)
                throw RifleFault{engine::rifleRefusalText(
                    o.value, std::string("its boxes are in ") + engine::unitsName(rifle.units) +
                                 " units, not in the " + engine::unitsName(*givenUnits) +
                                 " units --units asks for")};
            units = rifle.units;
            inputs = rifle.inputs;
            if (rifle.Card)
                cardBoxes = *rifle.Card;
            rifleClick = engine::ClickValue{engine::parseClickAmount(rifle.ClickValue).value_or(0),
                                            rifle.ClickUnit == "MIL" ? engine::AngleUnit::MIL
                                                                     : engine::AngleUnit::MOA};
            continue;
        }
        if (o.name == "WindZone") {
            takeWindZone(o.value, zones, inputs);
            tableOnly = "WindZone";
            continue;
        }
        if (o.name == "model") {
            inputs.DragModel = dragModelOption(o.value);
            continue;
        }
        if (o.name == "DragCurve")
            continue;
        if (o.name == "ZeroOffset") {
            takeBox(o, inputs);
            continue;
        }
        const engine::BoxRow& box = boxOption(o.name);
        inputs.*(box.field) = o.value;
        if (box.id == engine::BoxId::Humidity ||
            (box.id >= engine::BoxId::Twist && box.id <= engine::BoxId::Air) ||
            std::find(engine::ZeroAirBoxIds.begin(), engine::ZeroAirBoxIds.end(), box.id) !=
                engine::ZeroAirBoxIds.end())
            tableOnly = box.key;
    }
    // A click given to a table that has none is more likely a slip than a wish.
    if (click && !isCard(format))
        throw UsageFault{"--click applies to --format card only"};
    if (cardOption && !isCard(format))
        throw UsageFault{"--" + *cardOption + " applies to --format card only"};
    takeDragCurve(options, inputs);
    const std::optional<engine::DragModel> model = engine::readShot(inputs, {}, units).model;
    const bool closedForm = model == engine::DragModel::ClosedForm;
    // The bands are a G1 or a G7 table's figures; another model would pass over them or misread them.
    if (!inputs.BCBands.empty() && model && !engine::dragModelSpec(*model).bands)
        throw UsageFault{"--BCBands applies to --model G1 or G7 only"};
    // The closed form reads neither the humidity nor the "Rifle and Earth" tab: a figure given to it
    // would change nothing, unseen.
    if (tableOnly && closedForm)
        throw UsageFault{"--" + *tableOnly + " applies to --model G1 or G7 only"};

    std::optional<engine::HitSpread> hit;
    if (hitGiven) {
        if (!hitCircle)
            throw UsageFault{
                "the card's hit chance needs a target: --Target WIDTH:HEIGHT or --TargetDia DIAMETER"};
        // The boxes not given are the hit command's defaults, in the card's units.
        const engine::HitTexts defaults = engine::hitDefaults(units);
        for (const engine::HitBoxRow& box : engine::HitBoxes)
            if (hitTexts.*box.field == engine::HitTexts{}.*box.field)
                hitTexts.*box.field = defaults.*box.field;
        const engine::HitReadingOutcome read = engine::readHitInputs(hitTexts, *hitCircle, units);
        if (!read.spread) {
            writeMessages(read.messages, err);
            return Refused;
        }
        hit = read.spread;
    }
    return computeTrajectory(inputs, units, format, click.value_or(rifleClick.value_or(engine::ClickValue{})),
                             cardBoxes, hit, out, err);
}

int coefficient(const std::vector<Option>& options, std::ostream& out, std::ostream& err)
{
    CoefficientTexts texts;
    Format format = Format::Text;
    for (const Option& o : options) {
        if (o.name == "format") {
            format = parseFormat(o.value, false);
            continue;
        }
        const auto field = std::find_if(CoefficientFields.begin(), CoefficientFields.end(),
                                        [&](const CoefficientField& f) { return o.name == f.name; });
        if (field == CoefficientFields.end())
            throw UsageFault{"unknown option --" + engine::printableText(o.name)};
        texts.*(field->member) = o.value;
    }
    const engine::BallCoefOutcome outcome =
        engine::CalcBallCoef(texts.MuzzleVelocity, texts.Velocity, texts.Distance);
    writeMessages(outcome.messages, err);
    if (format == Format::Json) {
        out << "{\"messages\":" << jsonMessages(outcome.messages)
            << ",\"ran\":" << (outcome.ran ? "true" : "false")
            << ",\"txtBallCoef\":" << (outcome.ran ? jsonString(outcome.txtBallCoef) : std::string("null"))
            << "}\n";
    } else if (outcome.ran) {
        out << outcome.txtBallCoef << '\n';
    }
    return outcome.ran ? Computed : Refused;
}

} // namespace

namespace {

// korvane-cli true: the boxes as trajectory takes them (imperial), and what was seen on the range.
int trueToRange(const std::vector<Option>& options, std::ostream& out, std::ostream& err)
{
    TrajectoryInputs inputs;
    Format format = Format::Text;
    std::vector<engine::Observation> seen;
    for (const Option& o : options) {
        if (o.name == "Observed") {
            const std::optional<engine::Observation> observation = engine::parseObservation(o.value);
            if (!observation)
                throw UsageFault{"--Observed " + inQuotes(o.value) +
                                 " is not DIST:COMEUP[moa|mil|in][:VEL], as in 1000:35.2 or 800:6.1mil:1650"};
            seen.push_back(*observation);
        } else if (o.name == "format") {
            format = parseFormat(o.value, false);
        } else if (o.name == "units") {
            engine::Units u = engine::Units::Imperial;
            if (!engine::parseUnits(o.value, u) || u != engine::Units::Imperial)
                throw UsageFault{"korvane-cli true takes its boxes and observations in imperial units"};
        } else if (o.name == "rifle") {
            const engine::Rifle rifle = readRifle(o.value);
            if (rifle.units != engine::Units::Imperial)
                throw RifleFault{engine::rifleRefusalText(
                    o.value, "its boxes are in metric units; korvane-cli true takes imperial ones")};
            inputs = rifle.inputs;
        } else if (o.name == "model") {
            inputs.DragModel = dragModelOption(o.value);
        } else {
            takeBox(o, inputs);
        }
    }
    if (seen.empty())
        throw UsageFault{"korvane-cli true needs at least one --Observed DIST:COMEUP"};

    const engine::TruingOutcome outcome = engine::TrueToRange(engine::readShot(inputs), seen);
    if (!outcome.fit) {
        if (format == Format::Json)
            out << "{\"messages\":" << jsonMessages(outcome.messages) << "}\n";
        writeMessages(outcome.messages, err);
        return Refused;
    }
    const engine::TruingFit& fit = *outcome.fit;
    TrajectoryInputs trued = inputs;
    engine::applyTruing(trued, fit);
    auto optionalNumber = [](const std::optional<double>& v) {
        return v ? jsonNumber(*v) : std::string("null");
    };
    if (format == Format::Json) {
        out << "{\"muzzleVelocity\":{\"before\":" << jsonNumber(fit.firedBeforeFps)
            << ",\"after\":" << jsonNumber(fit.firedAfterFps)
            << ",\"unit\":\"ft/s\"},\"boxes\":{\"MuzzleVel\":" << jsonString(trued.MuzzleVel)
            << ",\"PowderTable\":" << jsonString(trued.PowderTable)
            << ",\"Truing\":" << jsonString(trued.Truing) << "},\"factors\":[";
        for (std::size_t i = 0; i < fit.dropScale.size(); ++i)
            out << (i ? "," : "") << "{\"mach\":" << jsonNumber(fit.dropScale[i].mach)
                << ",\"factor\":" << jsonNumber(fit.dropScale[i].factor) << "}";
        out << "],\"observations\":[";
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const engine::ObservationFit& o = fit.observations[i];
            out << (i ? "," : "") << "{\"distance\":" << jsonNumber(seen[i].distanceYd)
                << ",\"mach\":" << jsonNumber(o.mach)
                << ",\"supersonic\":" << (o.supersonic ? "true" : "false")
                << ",\"errorBeforeMoa\":" << jsonNumber(o.errorBeforeMoa)
                << ",\"errorAfterMoa\":" << jsonNumber(o.errorAfterMoa)
                << ",\"velocityErrorBefore\":" << optionalNumber(o.velocityErrorBeforeFps)
                << ",\"velocityErrorAfter\":" << optionalNumber(o.velocityErrorAfterFps) << "}";
        }
        out << "],\"messages\":" << jsonMessages(outcome.messages) << "}\n";
        writeMessages(outcome.messages, err);
        return Computed;
    }
    using engine::units::roundedText;
    out << "Muzzle velocity: " << roundedText(fit.firedBeforeFps, 1) << " -> "
        << roundedText(fit.firedAfterFps, 1) << " ft/s\n";
    out << "Drag factors: ";
    if (fit.dropScale.empty())
        out << "none (every observation at Mach 1.2 or faster)";
    for (std::size_t i = 0; i < fit.dropScale.size(); ++i)
        out << (i ? ", " : "") << roundedText(fit.dropScale[i].factor, 4) << " at Mach "
            << roundedText(fit.dropScale[i].mach, 3);
    out << "\n\n";
    const std::array<std::string, 6> headers{"Distance, yd",
                                             "Mach",
                                             "Error before, MOA",
                                             "Error after, MOA",
                                             "Velocity error before, ft/s",
                                             "Velocity error after, ft/s"};
    std::vector<std::array<std::string, 6>> rows;
    auto velocity = [](const std::optional<double>& v) { return v ? roundedText(*v, 1) : std::string("-"); };
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const engine::ObservationFit& o = fit.observations[i];
        rows.push_back({roundedText(seen[i].distanceYd, 0), roundedText(o.mach, 2),
                        roundedText(o.errorBeforeMoa, 2), roundedText(o.errorAfterMoa, 2),
                        velocity(o.velocityErrorBeforeFps), velocity(o.velocityErrorAfterFps)});
    }
    writeAligned(headers, rows, out);
    out << "\nTrued boxes: --MuzzleVel " << trued.MuzzleVel;
    if (!trued.PowderTable.empty())
        out << " --PowderTable " << trued.PowderTable;
    if (!trued.Truing.empty())
        out << " --Truing " << trued.Truing;
    out << '\n';
    writeMessages(outcome.messages, err);
    return Computed;
}

// korvane-cli hit: the trajectory's boxes as `trajectory` takes them, the spreads and the target;
// the chance of a hit at every row of the table.
int hit(const std::vector<Option>& options, std::ostream& out, std::ostream& err)
{
    engine::Units units = engine::Units::Imperial;
    for (const Option& o : options)
        if (o.name == "units" && !engine::parseUnits(o.value, units))
            throw UsageFault{"unknown units " + inQuotes(o.value) + ": give imperial or metric"};
    TrajectoryInputs inputs = units == engine::Units::Metric ? engine::metricDefaults() : TrajectoryInputs{};
    engine::HitTexts texts = engine::hitDefaults(units);
    std::optional<bool> circle;
    bool json = false;
    unsigned threads = 0;
    for (const Option& o : options) {
        if (o.name == "units")
            continue;
        if (o.name == "format") {
            if (o.value != "text" && o.value != "json")
                throw UsageFault{"unknown format " + inQuotes(o.value) + ": hit gives text or json"};
            json = o.value == "json";
            continue;
        }
        if (takeHitOption(o, texts, circle))
            continue;
        if (o.name == "Threads") {
            unsigned n = 0;
            const auto [end, ec] = std::from_chars(o.value.data(), o.value.data() + o.value.size(), n);
            if (ec != std::errc() || end != o.value.data() + o.value.size() || n < 1 || n > 256)
                throw UsageFault{"--Threads takes a whole number from 1 to 256, not " + inQuotes(o.value)};
            threads = n;
            continue;
        }
        if (o.name == "model") {
            inputs.DragModel = dragModelOption(o.value);
            continue;
        }
        if (o.name == "DragCurve")
            continue;
        takeBox(o, inputs);
    }
    takeDragCurve(options, inputs);
    if (!circle)
        throw UsageFault{"hit needs a target: --Target WIDTH:HEIGHT or --TargetDia DIAMETER"};

    const engine::HitReadingOutcome read = engine::readHitInputs(texts, *circle, units);
    if (!read.spread) {
        writeMessages(read.messages, err);
        return Refused;
    }
    const bool metric = units == engine::Units::Metric;
    engine::Messages messages;
    std::optional<engine::TrajectoryResult> table;
    engine::Shot shot;
    if (metric) {
        engine::MetricCommandOutcome outcome = engine::CalculateMetricTrajectoryCommand(inputs);
        messages = std::move(outcome.messages);
        if (outcome.table) {
            table = std::move(outcome.table->rows.table);
            shot = outcome.table->computedFrom;
        }
    } else {
        engine::CalculateCommandOutcome outcome = engine::CalculateTrajectoryCommand(inputs);
        messages = std::move(outcome.messages);
        if (outcome.table) {
            table = std::move(outcome.table);
            shot = engine::readShot(outcome.inputs);
        }
    }
    std::optional<engine::HitResult> result;
    if (table) {
        engine::HitOutcome run = engine::HitChances(shot, engine::hitRowFeet(*table), *read.spread, threads);
        messages.insert(messages.end(), run.messages.begin(), run.messages.end());
        result = std::move(run.result);
    }
    writeMessages(messages, err);
    std::vector<double> distances; // in the rows' own units
    if (result)
        for (const double feet : result->rowFeet)
            distances.push_back(metric ? engine::units::metresFromFeet(feet) : feet / 3);
    if (json) {
        out << "{\"messages\":" << jsonMessages(messages) << ",\"ran\":" << (result ? "true" : "false")
            << ",\"units\":" << jsonString(engine::unitsName(units));
        if (result) {
            std::vector<double> yards;
            for (const double feet : result->rowFeet)
                yards.push_back(feet / 3);
            out << ",\"distances_yd\":" << jsonNumbers(yards);
            if (metric)
                out << ",\"distances_m\":" << jsonNumbers(distances);
            out << ",\"chances\":" << jsonNumbers(result->chance)
                << ",\"vertical_sd_in\":" << jsonNumbers(result->verticalSdIn)
                << ",\"horizontal_sd_in\":" << jsonNumbers(result->horizontalSdIn)
                << ",\"shots\":" << result->shots << ",\"seed\":" << result->seed
                << ",\"sigma_moa\":" << jsonNumber(result->sigmaMoa);
        }
        out << "}\n";
        return result ? Computed : Refused;
    }
    if (!result)
        return Refused;
    std::vector<std::array<std::string, 2>> rows;
    for (std::size_t k = 0; k < distances.size(); ++k)
        rows.push_back(
            {engine::units::roundedText(distances[k], 0), engine::hitChanceText(result->chance[k])});
    writeAligned(std::array<std::string, 2>{metric ? "Distance, m" : "Distance, yards", "Hit chance, %"},
                 rows, out);
    out << '\n';
    for (const std::string& line : engine::hitAssumptions(*read.spread, units))
        out << line << '\n';
    return Computed;
}

} // namespace

std::string usage()
{
    std::string fields;
    for (const engine::BoxRow& box : engine::Boxes)
        if (isOption(box))
            fields += "  --" + std::string(box.key) + " TEXT" +
                      std::string(14 - std::string(box.key).size(), ' ') + "default \"" + box.defaultText +
                      "\"\n";
    return "Usage:\n"
           "  korvane-cli trajectory [--units imperial|metric] [--rifle FILE] [--FIELD TEXT]...\n"
           "                         [--model " +
           engine::dragModelKeys("|", "|") +
           "] [--format text|csv|json|card|card-csv|card-json]\n"
           "                         [--click VALUE] [--CardRanges LIST] [--WindBrackets LIST]\n"
           "                         [--TargetSpeed SPEED] [--DragCurve FILE] [the hit options below]\n"
           "  korvane-cli hit [--units imperial|metric] [--FIELD TEXT]... [--model MODEL] [--DragCurve "
           "FILE]\n"
           "                  --Group MOA\n"
           "                  --MVSD FPS --RangeSD YD --WindSD MPH (--Target W:H | --TargetDia IN)\n"
           "                  [--Shots N] [--Seed S] [--Threads N] [--format text|json]\n"
           "  korvane-cli true [--rifle FILE] [--FIELD TEXT]... [--model " +
           engine::dragModelKeys("|", "|") +
           "]\n"
           "                   --Observed DIST:COMEUP[moa|mil|in][:VEL]... [--format text|json]\n"
           "  korvane-cli bc [--MuzzleVelocity TEXT] [--Velocity TEXT] [--Distance TEXT] [--format "
           "text|json]\n"
           "  korvane-cli --help\n"
           "\n"
           "trajectory: the Calculate Trajectory command of the main window. Each FIELD is one input box,\n"
           "given as the text you would type into it:\n" +
           fields +
           "--rifle FILE takes every box, and the card's click value, from a rifle file saved by the\n"
           "program (File > Save Rifle As...); a --FIELD given after it overrides that one box.\n"
           "--units metric: every box is given in metric units (m, m/s, g, cm, °C, hPa, m of elevation,\n"
           "wind in m/s), with the defaults 300 m, 25 m, sighted in at 100 m, 3.8 cm, 15 °C, 1013.2 hPa,\n"
           "25 cm; the rows fall every interval in whole metres, and the table, card, CSV and JSON are in\n"
           "m, m/s, J and cm (the JSON names its units). A metric rifle file sets it by itself.\n"
           "\n"
           "--model chooses the drag model: closed-form (default, the G1 power law in closed form), or G1\n"
           "or G7 (the standard drag table; --BallCoef is then that table's coefficient). Humidity (%) is\n"
           "read by the tables only; BCBands gives velocity bands as [[bc, from ft/s, to ft/s or null],\n"
           "...] and needs --model G1 or G7 (each bc is then that table's figure).\n"
           "--DragCurve FILE (trajectory and hit) flies a measured drag curve (--model curve): a CSV of\n"
           "Mach and Cd, or radar data (\"BRL, name, mass kg, diameter m, length m, Radar Data\", then\n"
           "rows of Cd and Mach apart by a tab). With --BallCoef the coefficient scales the curve; alone it\n"
           "flies with its own reference (the sectional density of --BulWt over the radar data's\n"
           "diameter). A rifle file that holds a curve flies it too.\n"
           "\n"
           "The drag tables also fly what the closed form leaves out (each empty or left out: off):\n"
           "--Twist (inches per turn, 3 or more; 0: no spin), --TwistDir right|left, --BulDia and --BulLen\n"
           "(the bullet's diameter and length in inches, both needed with a twist) for the stability "
           "factor,\n"
           "the spin drift and the aerodynamic jump; --Latitude (degrees, north positive) and --Azimuth "
           "(the\n"
           "direction of fire, degrees from true north, 90 = east) for the turning Earth; --Cant (degrees,\n"
           "to the right positive); --WindZone FROM:SPEED:ANGLE (up to twice: a wind from FROM yards at\n"
           "SPEED mph, metres and m/s with --units metric, at ANGLE as --CrossWindAng, until the next);\n"
           "--Air along-path (default: the air thins as the bullet climbs) or muzzle. The text and the JSON\n"
           "then give the stability factor (\"StabilityFactor\", its word in \"Stability\") and the jump\n"
           "(\"JumpMoa\"); TrajPath and TrajDrift hold the whole flight, and each part has its own array\n"
           "and column while its effect is on: TrajSpinDrift, TrajCoriolisDrift, TrajCoriolisRise (in).\n"
           "\n"
           "--format card prints the range card: for every row the come-up and the wind hold in inches,\n"
           "true minutes of angle (MOA), milliradians (MIL) and whole clicks (U/D, L/R) of the turret.\n"
           "--click VALUE (card only) is one click of the turret: an amount from " +
           clickBounds() +
           ", a decimal\n"
           "or a fraction, then MOA or MIL (or mrad), as in 0.25MOA, 1/4MOA or 0.1MIL; default 1/4MOA.\n"
           "--CardRanges LIST (card only): the card's rows at these distances instead, up to 30 whole yards\n"
           "(metres in metric) from 1 to 2000 (1828 m), apart by commas, as in 327,455,612,803; each is\n"
           "flown to exactly, never interpolated. --WindBrackets LIST: up to 3 wind speeds (mph, or m/s\n"
           "in metric) from 0 to 50 (22 m/s), each a column of the hold for a full-value wind from the\n"
           "right, in the click's unit. --TargetSpeed SPEED: a target crossing at right angles at that\n"
           "speed (mph or m/s, 0 to 50 or 22; a walker 3 mph, a runner 8): a column of the lead over the\n"
           "whole time of flight, in the click's unit. A rifle file's card boxes are taken too.\n"
           "The card with hit's --Target or --TargetDia (and its spreads) has a column of the chance of\n"
           "a hit at each of its rows. --format card-csv and card-json write the same card as CSV (the\n"
           "card's boxes, the headers and rows, then what its extra columns assume) and as JSON (title,\n"
           "inputs, headers, rows and assumptions, the texts the card shows).\n"
           "\n"
           "hit: the chance of a hit at every row of the trajectory's table (the same FIELDs and --model),\n"
           "drawn shot by shot: --Group is the extreme spread of a 5-shot group (MOA), --MVSD, --RangeSD\n"
           "and --WindSD the standard deviations of the muzzle velocity (ft/s), the range estimate (yards)\n"
           "and the crosswind (mph); m/s, m and m/s in metric. --Target WIDTH:HEIGHT (inches, cm in metric)\n"
           "or --TargetDia DIAMETER is the target, centred on the point of aim. --Shots (default 10000, at\n"
           "most 1000000) shots are drawn from --Seed (default 1) on --Threads threads (default: one per\n"
           "core); a seed gives the same chances on any number of threads. JSON gives the rows' distances\n"
           "in yards, the chances as fractions, the shots, the seed and sigma_moa.\n"
           "\n"
           "PowderTemp is the powder's temperature (°F; empty: the air's), PowderRefTemp the one the muzzle\n"
           "velocity was measured at; PowderSens moves the velocity by ft/s per °F (1.2) or % per 15 °C\n"
           "(0.9%); PowderTable gives the velocity by powder temperature instead, as °F:ft/s pairs\n"
           "(20:2650,70:2700). Truing holds a trued drag table's factors against Mach (1.1:0.97,...).\n"
           "\n"
           "The rifle's zero: --ZeroOffset UP:RIGHT is where the zero hit at the sight-in distance\n"
           "(inches above and right of the aim, cm in metric; below and left negative, RIGHT may be left\n"
           "out). ZeroTemp, ZeroAtmPress, ZeroHumidity and ZeroElev are the air it was sighted in, each\n"
           "empty one today's box of the same name (G1, G7 and curve only: the closed form zeroes in\n"
           "today's air); the bore is solved there and flown in today's air.\n"
           "\n"
           "true: truing to the range. Each --Observed is a distance (yards), the come-up that hit there\n"
           "(true MOA unless mil or in follows) and, if measured, the velocity there (ft/s). The muzzle\n"
           "velocity is fitted to the observations at Mach 1.2 or faster, drag factors against Mach to\n"
           "the slower ones (G1 and G7 tables only); prints the fit, each observation's error before and\n"
           "after, and the trued boxes. Imperial units only.\n"
           "\n"
           "bc: the ballistic coefficient from a muzzle velocity (ft/s), the velocity left (ft/s) and\n"
           "the distance (yards); defaults \"2910\", \"2617\", \"100\".\n"
           "\n"
           "Messages go to standard error. Exit status: 0 computed, 1 refused by a check, 2 usage error.\n";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        if (args.empty())
            throw UsageFault{"no command given"};
        const std::string& command = args[0];
        if (!validUtf8(command))
            throw UsageFault{"the command is not valid UTF-8"};
        if (command == "--help" || command == "-h" || command == "help") {
            out << usage();
            return Computed;
        }
        const std::vector<Option> options = parseOptions(args, 1);
        if (command == "trajectory")
            return trajectory(options, out, err);
        if (command == "bc")
            return coefficient(options, out, err);
        if (command == "true")
            return trueToRange(options, out, err);
        if (command == "hit")
            return hit(options, out, err);
        throw UsageFault{"unknown command " + inQuotes(command)};
    } catch (const UsageFault& fault) {
        err << "korvane-cli: " << engine::printableText(fault.text, engine::LineFeeds::Keep) << "\n\n"
            << usage();
        return UsageError;
    } catch (const RifleFault& fault) {
        err << "korvane-cli: " << engine::printableText(fault.text, engine::LineFeeds::Keep) << '\n';
        return UsageError;
    }
}

} // namespace cli
