#include "engine/files/riflefile.h"

#include "engine/files/json.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/pointmass.h"
#include "engine/output/printable.h"
#include "engine/read/boxes.h"
#include "engine/read/shot.h"

#include <array>

namespace engine {

namespace {

RifleReading refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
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
            name != "bulletCoefficients" && name != "click" && name != "card" && name != "boxes")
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
    // The window shows the model in a list of three and the bands as figures: anything else
    // would have to be guessed at.
    const std::optional<DragModel> model = parseDragModel(rifle.inputs.DragModel);
    if (!model || rifle.inputs.DragModel != dragModelKey(*model))
        return refused("its drag model is not \"closed-form\", \"G1\" or \"G7\"");
    const Shot words = readShot(rifle.inputs);
    if (!words.twistDirection || rifle.inputs.TwistDir.empty())
        return refused("its twist direction is not \"right\" or \"left\"");
    if (!words.airAlongPath || rifle.inputs.Air.empty())
        return refused("its air is not \"along-path\" or \"muzzle\"");
    if (!rifle.inputs.BCBands.empty() && (*model != DragModel::G1 || !parseBCBands(rifle.inputs.BCBands)))
        return refused(
            "its velocity bands are not G1 bands [[coefficient, from ft/s, to ft/s or null], ...], "
            "apart and each to above its from, for the G1 drag table");
    // The window flies the bullet's bands or none: other bands in use would be lost at the next
    // computation.
    if (!rifle.inputs.BCBands.empty() && rifle.Bullet && rifle.inputs.BCBands != rifle.Bullet->Bands)
        return refused("its velocity bands in use are not its bullet's bands");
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
