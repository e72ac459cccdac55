#include "engine/files/riflefile.h"

#include "engine/files/dragcurvefile.h"
#include "engine/files/json.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/pointmass.h"
#include "engine/output/printable.h"
#include "engine/read/boxes.h"
#include "engine/read/shot.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

RifleReading refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

// The shortest text that reads back as the same double: the curve flies bit for bit as loaded.
std::string exactNumber(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string curveMember(const CurveInUse& curve)
{
    const MeasuredCurve& m = *curve.measured;
    std::string out = "  \"dragCurve\": {\n";
    out += "    \"name\": " + jsonQuote(m.name()) + ",\n";
    out += std::string("    \"ownReference\": ") + (curve.ownReference ? "true" : "false") + ",\n";
    out += "    \"massGrains\": " + exactNumber(m.massGrains()) + ",\n";
    out += "    \"diameterInches\": " + exactNumber(m.diameterInches()) + ",\n";
    out += "    \"points\": [";
    const std::span<const DragPoint> points = m.points();
    for (std::size_t i = 0; i < points.size(); ++i)
        out += std::string(i ? "," : "") + "\n      [" + exactNumber(points[i].Mach) + ", " +
               exactNumber(points[i].Cd) + "]";
    out += "\n    ]\n  },\n";
    return out;
}

// The "dragCurve" member, by the rules of a curve file (dragcurvefile.h); the reason when it breaks one.
std::optional<std::string> readCurve(const JsonValue& value, CurveInUse& into)
{
    const char* shape = "its drag curve is not a \"name\", \"ownReference\", \"massGrains\", "
                        "\"diameterInches\" and \"points\"";
    const JsonValue* name = value.member("name");
    const JsonValue* own = value.member("ownReference");
    const JsonValue* mass = value.member("massGrains");
    const JsonValue* diameter = value.member("diameterInches");
    const JsonValue* rows = value.member("points");
    using Kind = JsonValue::Kind;
    if (value.kind != Kind::Object || value.members.size() != 5 || !name || name->kind != Kind::String ||
        !acceptableRifleText(name->text) || !own || own->kind != Kind::Bool || !mass ||
        mass->kind != Kind::Number || !diameter || diameter->kind != Kind::Number || !rows ||
        rows->kind != Kind::Array)
        return shape;
    if (!(mass->number >= 0) || !(diameter->number >= 0))
        return "its drag curve's mass and diameter must be 0 (not given) or above";
    std::vector<DragPoint> points;
    for (std::size_t i = 0; i < rows->items.size(); ++i) {
        const JsonValue& row = rows->items[i];
        const std::string at = "its drag curve's row " + std::to_string(i + 1);
        if (row.kind != Kind::Array || row.items.size() != 2 || row.items[0].kind != Kind::Number ||
            row.items[1].kind != Kind::Number)
            return at + " is not two numbers, Mach and Cd";
        const DragPoint p{row.items[0].number, row.items[1].number};
        if (const char* reason = dragPointRefusal(points, p))
            return at + ": " + reason;
        points.push_back(p);
    }
    if (const char* reason = dragCurveLengthRefusal(points.size()))
        return std::string("its drag curve ") + reason;
    if (own->boolean && !(diameter->number > 0))
        return "its drag curve flies with its own reference but gives no diameter";
    into = {
        std::make_shared<const MeasuredCurve>(name->text, std::move(points), mass->number, diameter->number),
        own->boolean};
    return std::nullopt;
}

} // namespace

// A box's text: what a one-line box can hold.
bool acceptableRifleText(std::string_view text)
{
    if (text.size() > MaxRifleTextBytes || !validUtf8(text))
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string writeRifleFile(const Rifle& rifle)
{
    const BulletCoefficients none;
    const BulletCoefficients& bullet = rifle.Bullet ? *rifle.Bullet : none;
    const std::string* texts[] = {&rifle.BulletName, &rifle.ClickValue, &rifle.ClickUnit,
                                  &bullet.G1,        &bullet.G7,        &bullet.Bands};
    for (const std::string* text : texts)
        if (!validUtf8(*text))
            return {};
    if (rifle.inputs.Curve.measured && !validUtf8(rifle.inputs.Curve.measured->name()))
        return {};
    for (const BoxRow& box : Boxes)
        if (!validUtf8(rifle.inputs.*box.field))
            return {};
    for (const CardBoxRow& box : CardBoxes)
        if (rifle.Card && !validUtf8(*rifle.Card.*box.field))
            return {};

    std::string out = "{\n";
    out += "  \"format\": " + jsonQuote(RifleFileFormat) + ",\n";
    out += "  \"version\": " + std::to_string(RifleFileVersion) + ",\n";
    out += "  \"units\": " + jsonQuote(unitsName(rifle.units)) + ",\n";
    out += "  \"bulletName\": " + jsonQuote(rifle.BulletName) + ",\n";
    if (rifle.Bullet)
        out += "  \"bulletCoefficients\": {\"G1\": " + jsonQuote(bullet.G1) +
               ", \"G7\": " + jsonQuote(bullet.G7) + ", \"bands\": " + jsonQuote(bullet.Bands) + "},\n";
    out += "  \"click\": {\"value\": " + jsonQuote(rifle.ClickValue) +
           ", \"unit\": " + jsonQuote(rifle.ClickUnit) + "},\n";
    if (rifle.Card) {
        out += "  \"card\": {";
        for (std::size_t i = 0; i < CardBoxes.size(); ++i)
            out += std::string(i ? ", " : "") + "\"" + CardBoxes[i].key +
                   "\": " + jsonQuote(*rifle.Card.*CardBoxes[i].field);
        out += "},\n";
    }
    // The curve whatever the model: going back to it from a table finds it still there.
    if (rifle.inputs.Curve.measured)
        out += curveMember(rifle.inputs.Curve);
    // The powder's and the truing's boxes only when they hold something: a rifle that uses neither
    // is written as it was before they came.
    auto written = [&rifle](const BoxRow& box) {
        const char* byDefault = rifle.units == Units::Metric ? box.metricDefault : box.defaultText;
        return box.id < BoxId::PowderTemp || rifle.inputs.*box.field != byDefault;
    };
    std::string members;
    for (const BoxRow& box : Boxes)
        if (written(box))
            members += std::string(members.empty() ? "" : ",\n") + "    \"" + box.key +
                       "\": " + jsonQuote(rifle.inputs.*box.field);
    out += "  \"boxes\": {\n" + members + "\n  }\n}\n";
    return out;
}

RifleReading readRifleFile(std::string_view bytes)
{
    if (bytes.size() > MaxRifleFileBytes)
        return refused("it is larger than a rifle file can be");
    const std::optional<JsonValue> document = parseJson(bytes, 4);
    if (!document)
        return refused("it is damaged or is no JSON text");
    if (std::optional<std::string> reason =
            formatRefusal(*document, RifleFileFormat, 1, RifleFileVersion, "a rifle file"))
        return refused(std::move(*reason));
    // Version 1 knew the boxes up to the velocity bands; the "Rifle and Earth" tab's open empty.
    const bool firstVersion = document->member("version")->number == 1;

    for (const auto& [name, value] : document->members)
        if (name != "format" && name != "version" && name != "units" && name != "bulletName" &&
            name != "bulletCoefficients" && name != "click" && name != "card" && name != "boxes" &&
            (name != "dragCurve" || firstVersion))
            return refused("it holds \"" + printableText(name) + "\", which a rifle file does not");

    Rifle rifle;
    auto text = [](const JsonValue* value, std::string& into) {
        if (!value || value->kind != JsonValue::Kind::String || !acceptableRifleText(value->text))
            return false;
        into = value->text;
        return true;
    };

    std::string unitsText;
    if (!text(document->member("units"), unitsText) || !parseUnits(unitsText, rifle.units))
        return refused("its units are not \"imperial\" or \"metric\"");
    if (!text(document->member("bulletName"), rifle.BulletName))
        return refused("its bullet name is not a line of text");

    // Left out by a file saved before they were kept, and for a bullet typed by hand.
    if (const JsonValue* bullet = document->member("bulletCoefficients")) {
        BulletCoefficients figures;
        if (bullet->kind != JsonValue::Kind::Object || bullet->members.size() != 3 ||
            !text(bullet->member("G1"), figures.G1) || !text(bullet->member("G7"), figures.G7) ||
            !text(bullet->member("bands"), figures.Bands))
            return refused("its bullet's coefficients are not the texts \"G1\", \"G7\" and \"bands\"");
        rifle.Bullet = std::move(figures);
    }

    const JsonValue* click = document->member("click");
    if (!click || click->kind != JsonValue::Kind::Object || click->members.size() != 2 ||
        !text(click->member("value"), rifle.ClickValue) || !text(click->member("unit"), rifle.ClickUnit) ||
        (rifle.ClickUnit != "MOA" && rifle.ClickUnit != "MIL"))
        return refused("its click value is not a text with the unit \"MOA\" or \"MIL\"");

    // Left out by a file saved before the card kept its own boxes.
    if (const JsonValue* card = document->member("card")) {
        CardInputs boxes;
        bool whole = card->kind == JsonValue::Kind::Object && card->members.size() == CardBoxes.size();
        for (const CardBoxRow& box : CardBoxes)
            whole = whole && text(card->member(box.key), boxes.*box.field);
        if (!whole)
            return refused("its card is not the texts \"CardRanges\", \"WindBrackets\" and \"TargetSpeed\"");
        rifle.Card = std::move(boxes);
    }

    // Left out by a rifle that never flew a measured curve.
    if (const JsonValue* curve = document->member("dragCurve"))
        if (std::optional<std::string> reason = readCurve(*curve, rifle.inputs.Curve))
            return refused(std::move(*reason));

    const JsonValue* boxes = document->member("boxes");
    if (!boxes || boxes->kind != JsonValue::Kind::Object)
        return refused("it holds no boxes");
    for (const auto& [name, value] : boxes->members) {
        bool known = false;
        for (const BoxRow& box : Boxes)
            known = known || (name == box.key && !(firstVersion && box.id >= BoxId::Twist));
        if (!known)
            return refused("it holds a box \"" + printableText(name) +
                           "\", which this version does not have");
    }
    for (const BoxRow& box : Boxes) {
        if (box.mayBeOmitted && !boxes->member(box.key)) {
            rifle.inputs.*box.field = rifle.units == Units::Metric ? box.metricDefault : box.defaultText;
            continue;
        }
        if (!text(boxes->member(box.key), rifle.inputs.*box.field))
            return refused(std::string("its box \"") + box.key + "\" is missing or is not a line of text");
    }
    // The window shows the model in its list and the bands as figures: anything else would have
    // to be guessed at.
    const std::optional<DragModel> model = parseDragModel(rifle.inputs.DragModel);
    if (!model || rifle.inputs.DragModel != dragModelKey(*model))
        return refused("its drag model is not \"closed-form\", \"G1\", \"G7\" or \"curve\"");
    if (*model == DragModel::Measured && !rifle.inputs.Curve.measured)
        return refused("its drag model is \"curve\" but it holds no drag curve");
    const Shot words = readShot(rifle.inputs);
    if (!words.twistDirection || rifle.inputs.TwistDir.empty())
        return refused("its twist direction is not \"right\" or \"left\"");
    if (!words.airAlongPath || rifle.inputs.Air.empty())
        return refused("its air is not \"along-path\" or \"muzzle\"");
    if (!rifle.inputs.BCBands.empty() &&
        (!dragModelSpec(*model).bands || !parseBCBands(rifle.inputs.BCBands)))
        return refused("its velocity bands are not bands [[coefficient, from ft/s, to ft/s or null], ...], "
                       "apart and each to above its from, for the G1 or G7 drag table");
    // The window flies a G1 bullet's bands or none: other bands in use would be lost at the next
    // computation. The bullet's bands are G1 figures, which a G7 table must not fly.
    if (!rifle.inputs.BCBands.empty() && rifle.Bullet && *model == DragModel::G1 &&
        rifle.inputs.BCBands != rifle.Bullet->Bands)
        return refused("its velocity bands in use are not its bullet's bands");
    if (!rifle.inputs.BCBands.empty() && rifle.Bullet && *model == DragModel::G7 &&
        rifle.inputs.BCBands == rifle.Bullet->Bands)
        return refused("its velocity bands in use are its bullet's G1 bands, which the G7 table cannot fly");
    return {std::move(rifle), {}};
}

std::optional<std::string> formatRefusal(const JsonValue& document, std::string_view format,
                                         int oldestVersion, int version, std::string_view what)
{
    const JsonValue* name = document.member("format");
    if (document.kind != JsonValue::Kind::Object || !name || name->kind != JsonValue::Kind::String ||
        name->text != format)
        return "it is not " + std::string(what);
    const JsonValue* number = document.member("version");
    if (!number || number->kind != JsonValue::Kind::Number ||
        number->text.find_first_not_of("0123456789") != std::string::npos)
        return "its format version is not a whole number";
    if (number->number > version)
        return "it was saved by a later version of Korvane";
    if (number->number < oldestVersion)
        return "its format version is unknown";
    return std::nullopt;
}

TrajectoryInputs boxesInFormat(const TrajectoryInputs& inputs, const NumberFormat& from,
                               const NumberFormat& to)
{
    TrajectoryInputs out = inputs;
    for (const BoxRow& box : Boxes)
        if (box.reading != BoxReading::Text)
            out.*box.field = textInFormat(inputs.*box.field, from, to, box.reading != BoxReading::Leading);
    return out;
}

Rifle rifleInFormat(const Rifle& rifle, const NumberFormat& from, const NumberFormat& to)
{
    Rifle out = rifle;
    out.inputs = boxesInFormat(rifle.inputs, from, to);
    out.ClickValue = textInFormat(rifle.ClickValue, from, to);
    if (rifle.Card)
        out.Card = cardInputsInFormat(*rifle.Card, from, to);
    return out;
}

std::string rifleRefusalText(std::string_view fileName, std::string_view reason)
{
    return "\"" + printableText(fileName) + "\" cannot be opened as a rifle: " + std::string(reason) +
           ". Nothing was changed.";
}

} // namespace engine
