#pragma once
// A rifle and its load kept in a small JSON file, so that a second rifle does not mean typing
// every box again. The main window and korvane-cli read and write it through these two functions
// only. The file holds texts as they stood in their boxes, their numbers in the C format ("."
// decimals) whatever the locale they were typed in; reading refuses anything it would have to
// guess at, so a refused file changes nothing.
#include "engine/files/json.h"
#include "engine/output/rangecard.h"
#include "engine/read/inputs.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The format written today. A file of a later version is refused: it may hold what this one
// cannot show.
inline constexpr int RifleFileVersion = 2;
// The "format" member that tells a rifle file from any other JSON.
inline constexpr const char* RifleFileFormat = "korvane-rifle";
// A rifle file is a few hundred bytes, or some 50 KiB with a drag curve of the most rows written
// to the last digit; anything far larger is not one, and is not read whole.
inline constexpr std::size_t MaxRifleFileBytes = 256 * 1024;
// Longest text of one box or of the bullet name, in bytes.
inline constexpr std::size_t MaxRifleTextBytes = 1000;

// Whether `text` can be a box's text or a name in a rifle file: a line of valid UTF-8, no control
// character, at most MaxRifleTextBytes.
bool acceptableRifleText(std::string_view text);

// A looked-up bullet's figures as the bullet database gave them ("." decimals, whatever the
// locale), which the Ballistics Model tab shows and a change of drag model hands over; any may be
// empty.
struct BulletCoefficients {
    std::string G1;    // its G1 coefficient
    std::string G7;    // its G7 coefficient
    std::string Bands; // its G1 velocity bands, as the database's "BC Bands" text
    bool operator==(const BulletCoefficients&) const = default;
};

struct Rifle {
    TrajectoryInputs inputs;        // every box, in `units`
    Units units = Units::Imperial;  // the units the boxes were typed in
    std::string BulletName;         // the name the table tab shows; may be empty
    std::string ClickValue = "1/4"; // the range card's click box, as typed
    std::string ClickUnit = "MOA";  // "MOA" or "MIL"
    // The looked-up bullet's figures; nullopt for a bullet typed by hand and for a file saved
    // before they were kept (whose bands in use, inputs.BCBands, were then the bullet's only ones).
    std::optional<BulletCoefficients> Bullet;
    // The range card's own boxes, in `units`, as typed; nullopt for a file saved before they were
    // kept (the window then keeps its own).
    std::optional<CardInputs> Card;
    bool operator==(const Rifle&) const = default;
};

// The file's text: UTF-8 JSON, one member a line, ending in a line feed; the bullet's coefficients
// and the card's boxes only when the rifle has them, so a rifle without them is written as before. Texts that
// are not valid UTF-8 cannot be written and make the result empty.
std::string writeRifleFile(const Rifle& rifle);

struct RifleReading {
    std::optional<Rifle> rifle; // nullopt: refused
    std::string reason;         // why, in words for the user ("it was saved by a later version")
};

// Reads a rifle file's bytes. Refused: more than MaxRifleFileBytes, not UTF-8 JSON, no rifle
// file, a later version, a box missing (DragModel, Humidity and BCBands may be left out, and so may
// the bullet's coefficients and the card's boxes, but not one of these alone), a member it does not know, a
// value of the wrong type, a text longer than MaxRifleTextBytes or holding a control character, an unknown
// unit, a drag model other than "closed-form", "G1" or "G7" as dragModelKey writes it, velocity bands that do
// not read or go with another model than G1 or are not the bullet's own bands.
RifleReading readRifleFile(std::string_view bytes);

// Why a document read as JSON is not a file of `format` in a version from `oldestVersion` to
// `version`, in the words readRifleFile uses; nullopt when it is one. `what` names the kind ("a
// rifle file").
std::optional<std::string> formatRefusal(const JsonValue& document, std::string_view format,
                                         int oldestVersion, int version, std::string_view what);

// The boxes' numbers written in `to` rather than `from`, box by box as each box reads them
// (textInFormat); the drag model and the velocity bands (the database's text, always in the C
// format) stay as they are.
TrajectoryInputs boxesInFormat(const TrajectoryInputs& inputs, const NumberFormat& from,
                               const NumberFormat& to);

// The rifle's boxes, click value and card boxes so; the bullet name stays as it is. A window saves
// rifleInFormat(its rifle, its user's format, {}) and opens rifleInFormat(the file's, {}, its
// user's format), so a rifle saved under one locale opens with the same numbers under another.
Rifle rifleInFormat(const Rifle& rifle, const NumberFormat& from, const NumberFormat& to);

// The one message a refused file gets, naming it (`fileName`, UTF-8) and the reason.
std::string rifleRefusalText(std::string_view fileName, std::string_view reason);

} // namespace engine
