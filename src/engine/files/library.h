#pragma once
// The rifle library: the user's rifles, each with one or more loads, kept in one file so that a
// rifle comes back in one step instead of a file hunted for. A rifle and one of its loads make a
// rifle file (riflefile.h), which is how a rifle comes in and goes out, and every rifle and load
// read from the library passes the rifle file's own reading, with its limits and its reasons.
#include "engine/files/riflefile.h"
#include "engine/read/boxes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Whose a box is: the rifle's (its zero and sight), the load's (the bullet and how it flies) or the
// day's (the weather, the distances, the wind). Choosing a rifle from the library sets its boxes and
// its load's and leaves the day's as they are.
enum class BoxOwner { Rifle, Load, Day };
constexpr BoxOwner boxOwner(BoxId id)
{
    switch (id) {
    case BoxId::SiteIn:
    case BoxId::SiteHt:
    case BoxId::Twist:
    case BoxId::TwistDir:
    // Where and in what air the rifle was zeroed.
    case BoxId::ZeroTemp:
    case BoxId::ZeroAtmPress:
    case BoxId::ZeroHumidity:
    case BoxId::ZeroElev:
    case BoxId::ZeroUp:
    case BoxId::ZeroRight:
        return BoxOwner::Rifle;
    case BoxId::MuzzleVel:
    case BoxId::BallCoef:
    case BoxId::BulWt:
    case BoxId::DragModel:
    case BoxId::BCBands:
    case BoxId::BulDia:
    case BoxId::BulLen:
    // The load's velocity against its powder's temperature, and the drag it was trued to.
    case BoxId::PowderRefTemp:
    case BoxId::PowderSens:
    case BoxId::PowderTable:
    case BoxId::Truing:
        return BoxOwner::Load;
    case BoxId::FinDist:
    case BoxId::DistInt:
    case BoxId::Temp:
    case BoxId::AtmPress:
    case BoxId::Elev:
    case BoxId::PBD:
    case BoxId::ShootAngle:
    case BoxId::CrossWindVel:
    case BoxId::CrossWindAng:
    case BoxId::Humidity:
    case BoxId::Latitude:
    case BoxId::Azimuth:
    case BoxId::Cant:
    case BoxId::Zone2From:
    case BoxId::Zone2Wind:
    case BoxId::Zone2Angle:
    case BoxId::Zone3From:
    case BoxId::Zone3Wind:
    case BoxId::Zone3Angle:
    case BoxId::Air:
    case BoxId::PowderTemp: // the powder is at the day's temperature, as the air is
        return BoxOwner::Day;
    }
    return BoxOwner::Day;
}

// The format written today; a library of a later version is refused, as a rifle file is.
inline constexpr int RifleLibraryVersion = 1;
inline constexpr const char* RifleLibraryFormat = "korvane-rifle-library";
// A few hundred rifles with measured drag curves fit many times over.
inline constexpr std::size_t MaxRifleLibraryBytes = 16 * 1024 * 1024;
inline constexpr std::size_t MaxLibraryRifles = 1000;
inline constexpr std::size_t MaxRifleLoads = 100;

// A member this version does not know, kept as its JSON text and written back as it came: what a
// later Korvane keeps with a rifle or a load (a drag curve, say) survives an
// edit made here.
using KeptMember = std::pair<std::string, std::string>;

struct LibraryLoad {
    std::string Name;                         // shown in the library; a line of text, not empty
    std::string BulletName;                   // as a rifle file has it
    std::optional<BulletCoefficients> Bullet; // as a rifle file has it
    TrajectoryInputs inputs;                  // its boxes of BoxOwner::Load; the others unused
    std::vector<KeptMember> Kept;
    bool operator==(const LibraryLoad&) const = default;
};

struct LibraryRifle {
    std::string Name; // shown in the library; a line of text, not empty
    Units units = Units::Imperial;
    // Its boxes of BoxOwner::Rifle, and the day's as they stood when it came in, which an export
    // writes; the load's are unused.
    TrajectoryInputs inputs;
    std::string ClickValue = "1/4";
    std::string ClickUnit = "MOA";
    std::optional<CardInputs> Card;
    std::vector<LibraryLoad> Loads; // at least one
    std::vector<KeptMember> Kept;
    bool operator==(const LibraryRifle&) const = default;
};

struct RifleLibrary {
    std::vector<LibraryRifle> Rifles; // in the order the user sees them
    bool operator==(const RifleLibrary&) const = default;
};

// The rifle file's rifle of `rifle` with its load `load` (an index into Loads); texts as they are.
Rifle rifleOf(const LibraryRifle& rifle, std::size_t load);
// A rifle file's rifle as a library rifle called `name` with one load called `loadName`.
LibraryRifle libraryRifleOf(const Rifle& rifle, std::string name, std::string loadName);
// The load of a rifle file's rifle, called `name`, its numbers in `units` (a metric load added to
// an imperial rifle is converted as View > Units converts the boxes).
LibraryLoad libraryLoadOf(const Rifle& rifle, std::string name);
LibraryLoad libraryLoadOf(const Rifle& rifle, std::string name, Units units);
// `chosen` with the day's boxes of `day`: what the main window shows after choosing a rifle.
Rifle withDayOf(Rifle chosen, const TrajectoryInputs& day);

// `wanted`, or "wanted 2", "wanted 3", ... whichever is not among `taken`.
std::string freeName(const std::string& wanted, const std::vector<std::string>& taken);

// The library's text: UTF-8 JSON ending in a line feed. Empty when a text is not valid UTF-8.
std::string writeRifleLibrary(const RifleLibrary& library);

struct LibraryReading {
    std::optional<RifleLibrary> library; // nullopt: refused
    std::string reason;                  // why, in words for the user
};

// Refused: beyond MaxRifleLibraryBytes, MaxLibraryRifles or MaxRifleLoads, not UTF-8 JSON, not a
// library, a later version, a member of the library itself it does not know, a rifle or load without
// a name or a box of its own, a box kept by the wrong one, and whatever a rifle file of that rifle and
// load would be refused for (readRifleFile), its reason named with the rifle and the load.
LibraryReading readRifleLibrary(std::string_view bytes);

} // namespace engine
