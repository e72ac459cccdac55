#include "engine/files/library.h"

#include "engine/files/json.h"
#include "engine/output/metric.h"
#include "engine/output/printable.h"

#include <algorithm>

namespace engine {

namespace {

// Rifle, rifles, loads, a load, and room below it for what a load may keep (a curve's points).
constexpr std::size_t LibraryDepth = 10;

const BoxRow* boxNamed(std::string_view key)
{
    for (const BoxRow& box : Boxes)
        if (key == box.key)
            return &box;
    return nullptr;
}

const char* ownerWords(BoxOwner owner)
{
    switch (owner) {
    case BoxOwner::Rifle:
        return "a rifle's";
    case BoxOwner::Load:
        return "a load's";
    case BoxOwner::Day:
        return "the day's";
    }
    return "";
}

// The boxes of `owner` among a rifle file's "boxes", as a JSON object.
std::string boxesOf(const JsonValue& boxes, BoxOwner owner)
{
    std::string out;
    for (const JsonMember& member : boxes.members)
        if (const BoxRow* box = boxNamed(member.name); box && boxOwner(box->id) == owner)
            out += (out.empty() ? "" : ", ") + jsonQuote(member.name) + ": " + jsonText(member.value);
    return "{" + out + "}";
}

LibraryReading refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

std::string quoted(std::string_view name)
{
    return "\"" + printableText(name) + "\"";
}

// A library rifle or load's own members: its name, checked, and what this version does not know.
struct Members {
    std::string name;
    std::vector<KeptMember> kept;
};

std::optional<Members> members(const JsonValue& value, std::initializer_list<std::string_view> known)
{
    if (value.kind != JsonValue::Kind::Object)
        return std::nullopt;
    const JsonValue* name = value.member("name");
    if (!name || name->kind != JsonValue::Kind::String || name->text.empty() ||
        !acceptableRifleText(name->text))
        return std::nullopt;
    Members out{name->text, {}};
    for (const JsonMember& member : value.members)
        if (std::find(known.begin(), known.end(), member.name) == known.end())
            out.kept.emplace_back(member.name, jsonText(member.value));
    return out;
}

// The boxes `value` holds under `member`, each one `owner`'s, written into `into`; the reason when
// one is not.
std::optional<std::string> ownBoxes(const JsonValue& value, const char* member, BoxOwner owner,
                                    std::string& into)
{
    const JsonValue* boxes = value.member(member);
    if (!boxes)
        return std::nullopt;
    if (boxes->kind != JsonValue::Kind::Object)
        return std::string("its \"") + member + "\" are not boxes";
    for (const JsonMember& box : boxes->members) {
        const BoxRow* row = boxNamed(box.name);
        if (!row || boxOwner(row->id) != owner)
            return "it holds a box " + quoted(box.name) + " as " + ownerWords(owner) +
                   ", which this version does not have";
        into += (into.empty() ? "" : ", ") + jsonQuote(box.name) + ": " + jsonText(box.value);
    }
    return std::nullopt;
}

void writeKept(std::string& out, const std::vector<KeptMember>& kept, const char* indent)
{
    for (const auto& [name, json] : kept)
        out += ",\n" + std::string(indent) + jsonQuote(name) + ": " + json;
}

} // namespace

Rifle rifleOf(const LibraryRifle& rifle, std::size_t load)
{
    Rifle out;
    out.units = rifle.units;
    out.inputs = rifle.inputs;
    out.ClickValue = rifle.ClickValue;
    out.ClickUnit = rifle.ClickUnit;
    out.Card = rifle.Card;
    if (load < rifle.Loads.size()) {
        const LibraryLoad& chosen = rifle.Loads[load];
        out.BulletName = chosen.BulletName;
        out.Bullet = chosen.Bullet;
        for (const BoxRow& box : Boxes)
            if (boxOwner(box.id) == BoxOwner::Load)
                out.inputs.*box.field = chosen.inputs.*box.field;
        out.inputs.Curve = chosen.inputs.Curve; // the load's drag curve, as its drag model is
    }
    return out;
}

LibraryLoad libraryLoadOf(const Rifle& rifle, std::string name)
{
    LibraryLoad load;
    load.Name = std::move(name);
    load.BulletName = rifle.BulletName;
    load.Bullet = rifle.Bullet;
    load.inputs = rifle.inputs;
    return load;
}

LibraryLoad libraryLoadOf(const Rifle& rifle, std::string name, Units units)
{
    LibraryLoad load = libraryLoadOf(rifle, std::move(name));
    if (units != rifle.units)
        load.inputs = convertBoxes(rifle.inputs, rifle.units, units);
    return load;
}

LibraryRifle libraryRifleOf(const Rifle& rifle, std::string name, std::string loadName)
{
    LibraryRifle out;
    out.Name = std::move(name);
    out.units = rifle.units;
    out.inputs = rifle.inputs;
    out.ClickValue = rifle.ClickValue;
    out.ClickUnit = rifle.ClickUnit;
    out.Card = rifle.Card;
    out.Loads.push_back(libraryLoadOf(rifle, std::move(loadName)));
    return out;
}

Rifle withDayOf(Rifle chosen, const TrajectoryInputs& day)
{
    for (const BoxRow& box : Boxes)
        if (boxOwner(box.id) == BoxOwner::Day)
            chosen.inputs.*box.field = day.*box.field;
    return chosen;
}

std::string freeName(const std::string& wanted, const std::vector<std::string>& taken)
{
    auto free = [&](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) == taken.end();
    };
    if (free(wanted))
        return wanted;
    for (std::size_t n = 2;; ++n)
        if (const std::string name = wanted + " " + std::to_string(n); free(name))
            return name;
}

std::string writeRifleLibrary(const RifleLibrary& library)
{
    std::string out = "{\n  \"format\": " + jsonQuote(RifleLibraryFormat) +
                      ",\n  \"version\": " + std::to_string(RifleLibraryVersion) + ",\n  \"rifles\": [";
    for (std::size_t r = 0; r < library.Rifles.size(); ++r) {
        const LibraryRifle& rifle = library.Rifles[r];
        if (rifle.Loads.empty() || !validUtf8(rifle.Name))
            return {};
        out += r ? ",\n    {\n" : "\n    {\n";
        out += "      \"name\": " + jsonQuote(rifle.Name);
        for (std::size_t l = 0; l < rifle.Loads.size(); ++l) {
            const LibraryLoad& load = rifle.Loads[l];
            // The rifle file's own writing says how each piece is written.
            const std::optional<JsonValue> file = parseJson(writeRifleFile(rifleOf(rifle, l)), 4);
            if (!file || !validUtf8(load.Name))
                return {};
            const JsonValue& boxes = *file->member("boxes");
            if (l == 0) {
                for (const char* piece : {"units", "click", "card"})
                    if (const JsonValue* value = file->member(piece))
                        out += ",\n      " + jsonQuote(piece) + ": " + jsonText(*value);
                out += ",\n      \"boxes\": " + boxesOf(boxes, BoxOwner::Rifle);
                out += ",\n      \"day\": " + boxesOf(boxes, BoxOwner::Day);
                out += ",\n      \"loads\": [";
            }
            out += l ? ",\n        {" : "\n        {";
            out += "\n          \"name\": " + jsonQuote(load.Name);
            for (const char* piece : {"bulletName", "bulletCoefficients", "dragCurve"})
                if (const JsonValue* value = file->member(piece))
                    out += ",\n          " + jsonQuote(piece) + ": " + jsonText(*value);
            out += ",\n          \"boxes\": " + boxesOf(boxes, BoxOwner::Load);
            writeKept(out, load.Kept, "          ");
            out += "\n        }";
        }
        out += "\n      ]";
        writeKept(out, rifle.Kept, "      ");
        out += "\n    }";
    }
    out += library.Rifles.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

LibraryReading readRifleLibrary(std::string_view bytes)
{
    if (bytes.size() > MaxRifleLibraryBytes)
        return refused("it is larger than a rifle library can be");
    const std::optional<JsonValue> document = parseJson(bytes, LibraryDepth);
    if (!document)
        return refused("it is damaged or is no JSON text");
    if (std::optional<std::string> reason = formatRefusal(*document, RifleLibraryFormat, RifleLibraryVersion,
                                                          RifleLibraryVersion, "a rifle library"))
        return refused(std::move(*reason));
    for (const JsonMember& member : document->members)
        if (member.name != "format" && member.name != "version" && member.name != "rifles")
            return refused("it holds " + quoted(member.name) + ", which a rifle library does not");
    const JsonValue* rifles = document->member("rifles");
    if (!rifles || rifles->kind != JsonValue::Kind::Array)
        return refused("it holds no list of rifles");
    if (rifles->items.size() > MaxLibraryRifles)
        return refused("it holds more than " + std::to_string(MaxLibraryRifles) + " rifles");

    RifleLibrary library;
    for (std::size_t r = 0; r < rifles->items.size(); ++r) {
        const JsonValue& value = rifles->items[r];
        const std::optional<Members> rifle =
            members(value, {"name", "units", "click", "card", "boxes", "day", "loads"});
        if (!rifle)
            return refused("its rifle number " + std::to_string(r + 1) + " is not a rifle with a name");
        const std::string named = "its rifle " + quoted(rifle->name);
        std::string shared;
        for (const auto& [member, owner] : {std::pair{"boxes", BoxOwner::Rifle}, {"day", BoxOwner::Day}})
            if (std::optional<std::string> reason = ownBoxes(value, member, owner, shared))
                return refused(named + ": " + *reason);
        const JsonValue* loads = value.member("loads");
        if (!loads || loads->kind != JsonValue::Kind::Array || loads->items.empty())
            return refused(named + " holds no load");
        if (loads->items.size() > MaxRifleLoads)
            return refused(named + " holds more than " + std::to_string(MaxRifleLoads) + " loads");

        LibraryRifle kept;
        kept.Name = rifle->name;
        kept.Kept = rifle->kept;
        for (std::size_t l = 0; l < loads->items.size(); ++l) {
            const JsonValue& loadValue = loads->items[l];
            const std::optional<Members> load =
                members(loadValue, {"name", "bulletName", "bulletCoefficients", "dragCurve", "boxes"});
            if (!load)
                return refused(named + ": its load number " + std::to_string(l + 1) +
                               " is not a load with a name");
            const std::string loadNamed = named + ", load " + quoted(load->name);
            std::string boxes = shared;
            if (std::optional<std::string> reason = ownBoxes(loadValue, "boxes", BoxOwner::Load, boxes))
                return refused(loadNamed + ": " + *reason);
            // The rifle file this rifle and load make, so that it is read by the rifle file's rules.
            std::string file = "{\"format\": " + jsonQuote(RifleFileFormat) +
                               ", \"version\": " + std::to_string(RifleFileVersion);
            auto take = [&file](const JsonValue& from, std::initializer_list<const char*> pieces) {
                for (const char* piece : pieces)
                    if (const JsonValue* member = from.member(piece))
                        file += ", " + jsonQuote(piece) + ": " + jsonText(*member);
            };
            take(value, {"units", "click", "card"});
            take(loadValue, {"bulletName", "bulletCoefficients", "dragCurve"});
            file += ", \"boxes\": {" + boxes + "}}";
            RifleReading reading = readRifleFile(file);
            if (!reading.rifle)
                return refused(loadNamed + ": " + reading.reason);
            if (l == 0) {
                kept.units = reading.rifle->units;
                kept.inputs = reading.rifle->inputs;
                kept.ClickValue = reading.rifle->ClickValue;
                kept.ClickUnit = reading.rifle->ClickUnit;
                kept.Card = reading.rifle->Card;
            }
            LibraryLoad made = libraryLoadOf(*reading.rifle, load->name);
            made.Kept = load->kept;
            kept.Loads.push_back(std::move(made));
        }
        library.Rifles.push_back(std::move(kept));
    }
    return {std::move(library), {}};
}

} // namespace engine
