#pragma once
// Every input a trajectory reads, described once: its key (korvane-cli's option and the rifle
// file's member), its text in TrajectoryInputs and its number in Shot, how it is read, and its
// label, default and conversion in each unit system. The window's layout, the CLI, the rifle file,
// the reading (shot.h), metric, the fuzz record and the corpus tools walk this table instead of
// keeping lists of their own.
#include "engine/read/inputs.h"
#include "engine/read/units.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// In the main window's tab order, then the Ballistics Model tab's three, the Rifle and Earth tab's
// and the Powder tab's.
enum class BoxId {
    FinDist,
    DistInt,
    MuzzleVel,
    BallCoef,
    BulWt,
    Temp,
    AtmPress,
    Elev,
    PBD,
    SiteIn,
    ShootAngle,
    CrossWindVel,
    CrossWindAng,
    SiteHt,
    DragModel,
    Humidity,
    BCBands,
    // The "Rifle and Earth" tab: what a drag table's flight adds (flighteffects.h).
    Twist,
    TwistDir,
    BulDia,
    BulLen,
    Latitude,
    Azimuth,
    Cant,
    Zone2From,
    Zone2Wind,
    Zone2Angle,
    Zone3From,
    Zone3Wind,
    Zone3Angle,
    Air,
    PowderTemp,
    PowderRefTemp,
    PowderSens,
    PowderTable,
    Truing,
    ZeroTemp,
    ZeroAtmPress,
    ZeroHumidity,
    ZeroElev,
    ZeroUp,
    ZeroRight,
};

enum class BoxReading {
    Leading,  // its leading number, in the format given
    Strict,   // the whole text as one number, in the format given
    Text,     // not a number: a drag model's key, the bands' text
    Optional, // as Strict, but empty means not given (NaN) and a text that is no number reads
              // infinity, for the check to refuse
};

struct BoxRow {
    BoxId id;
    const char* key; // option, file member; once written in files and scripts, never renamed
    std::string TrajectoryInputs::*field;
    double Shot::*number; // nullptr: no number (the drag model, the bands)
    BoxReading reading;
    const char* label;         // imperial, as the window shows it
    const char* defaultText;   // imperial, in the C format
    const char* metricLabel;   // nullptr: no unit to convert, the imperial label serves
    const char* metricDefault; // in the C format
    int imperialDecimals;      // a converted figure is rounded to these
    int metricDecimals;
    double (*toImperial)(double); // nullptr: the same figure in both systems
    double (*toMetric)(double);
    bool mayBeOmitted; // from a rifle file: the box keeps the window's default
    bool mainTab;      // one of the main tab's boxes (Form1::Box)
    // The printed report's words before the box's text, in each system; nullptr: not printed.
    const char* reportLabel;
    const char* metricReportLabel;
};

namespace boxspecs {
using namespace units;
using T = TrajectoryInputs;
using R = Shot;
constexpr BoxReading L = BoxReading::Leading;
constexpr BoxReading S = BoxReading::Strict;
constexpr BoxReading X = BoxReading::Text;
constexpr BoxReading O = BoxReading::Optional;
} // namespace boxspecs

// clang-format off
inline constexpr auto Boxes = [] {
    using namespace boxspecs;
    return std::to_array<BoxRow>({
        {BoxId::FinDist, "FinDist", &T::FinDist, &R::finalDistanceYd, L, "Distance, yds", "300", "Distance, m", "300",
         0, 0, yardsFromMetres, metresFromYards, false, true,
         nullptr, nullptr},
        {BoxId::DistInt, "DistInt", &T::DistInt, &R::intervalYd, L, "Interval, yds", "25", "Interval, m", "25",
         0, 0, yardsFromMetres, metresFromYards, false, true,
         nullptr, nullptr},
        {BoxId::MuzzleVel, "MuzzleVel", &T::MuzzleVel, &R::muzzleVelocityFps, L, "Muzzle Velocity, ft/s", "0", "Muzzle Velocity, m/s", "0",
         0, 1, feetFromMetres, metresFromFeet, false, true,
         "Muzzle Velocity, ft/s", "Muzzle Velocity, m/s"},
        {BoxId::BallCoef, "BallCoef", &T::BallCoef, &R::ballisticCoefficient, L, "Ballistics Coefficient", "0", nullptr, "0",
         0, 0, nullptr, nullptr, false, true,
         "Ballistics Coefficient", "Ballistics Coefficient"},
        {BoxId::BulWt, "BulWt", &T::BulWt, &R::bulletWeightGr, L, "Bullet Weight, grains", "0", "Bullet Weight, g", "0",
         1, 2, grainsFromGrams, gramsFromGrains, false, true,
         "Bullet Weight, grains", "Bullet Weight, g"},
        {BoxId::Temp, "Temp", &T::Temp, &R::temperatureF, L, "Temperature, °F", "59", "Temperature, °C", "15",
         1, 1, fahrenheitFromCelsius, celsiusFromFahrenheit, false, true,
         "Temperature, °F", "Temperature, °C"},
        {BoxId::AtmPress, "AtmPress", &T::AtmPress, &R::pressureInHg, L, "Barometer, in Hg", "29.555", "Barometer, hPa", "1013.2",
         3, 1, inHgFromHectopascals, hectopascalsFromInHg, false, true,
         "Barometer, in Hg", "Barometer, hPa"},
        {BoxId::Elev, "Elev", &T::Elev, &R::elevationFt, L, "Elevation, ft", "0", "Elevation, m", "0",
         0, 0, feetFromMetres, metresFromFeet, false, true,
         "Elevation Above Sea Level, ft", "Elevation Above Sea Level, m"},
        {BoxId::PBD, "PBD", &T::PBD, &R::pointBlankIn, L, "Point Blank Diam., in", "10", "Point Blank Diam., cm", "25",
         2, 1, inchesFromCentimetres, centimetresFromInches, false, true,
         "Point Blank Diameter, in", "Point Blank Diameter, cm"},
        {BoxId::SiteIn, "SiteIn", &T::SiteIn, &R::sightInYd, L, "Sight in Dist, yd", "200", "Sight in Dist, m", "100",
         0, 0, yardsFromMetres, metresFromYards, false, true,
         "Sight in Distance, yds", "Sight in Distance, m"},
        {BoxId::ShootAngle, "ShootAngle", &T::ShootAngle, &R::shootingAngleDeg, S, "Shooting Angle,°", "0", nullptr, "0",
         0, 0, nullptr, nullptr, false, true,
         "Shooting Angle, °", "Shooting Angle, °"},
        {BoxId::CrossWindVel, "CrossWindVel", &T::CrossWindVel, &R::windMph, L, "Crosswind, mph", "0", "Crosswind, m/s", "0",
         1, 1, mphFromMetresPerSecond, metresPerSecondFromMph, false, true,
         "Cross Wind Velocity, mph", "Cross Wind Velocity, m/s"},
        {BoxId::CrossWindAng, "CrossWindAng", &T::CrossWindAng, &R::windAngleDeg, L, "Crosswind angle, °", "0", nullptr, "0",
         0, 0, nullptr, nullptr, false, true,
         "Cross Wind Angle, °", "Cross Wind Angle, °"},
        {BoxId::SiteHt, "SiteHt", &T::SiteHt, &R::sightHeightIn, S, "Sight Height, in", "1.5", "Sight Height, cm", "3.8",
         2, 2, inchesFromCentimetres, centimetresFromInches, false, true,
         "Site Height, in", "Sight Height, cm"},
        // A hand-written rifle file may leave these out: the closed form reads none of them.
        {BoxId::DragModel, "DragModel", &T::DragModel, nullptr, X, "Drag model", "closed-form", nullptr, "closed-form",
         0, 0, nullptr, nullptr, true, false,
         "Drag Model", "Drag Model"},
        {BoxId::Humidity, "Humidity", &T::Humidity, &R::humidityPct, L, "Relative humidity, %", "0", nullptr, "0",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::BCBands, "BCBands", &T::BCBands, nullptr, X, "G1 velocity bands", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        // The bullet's spin, the turning Earth, the cant, two more winds and the air along the
        // path: empty leaves each effect off, and a file from before them opens with them empty.
        {BoxId::Twist, "Twist", &T::Twist, &R::twistIn, O, "Twist, in per turn", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::TwistDir, "TwistDir", &T::TwistDir, nullptr, X, "Twist direction", "right", nullptr, "right",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::BulDia, "BulDia", &T::BulDia, &R::bulletDiameterIn, O, "Bullet diameter, in", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::BulLen, "BulLen", &T::BulLen, &R::bulletLengthIn, O, "Bullet length, in", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Latitude, "Latitude", &T::Latitude, &R::latitudeDeg, O, "Latitude, °", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Azimuth, "Azimuth", &T::Azimuth, &R::azimuthDeg, O, "Direction of fire, °", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Cant, "Cant", &T::Cant, &R::cantDeg, O, "Cant, °", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Zone2From, "Zone2From", &T::Zone2From, &R::zone2FromYd, O, "Second wind from, yds", "", "Second wind from, m", "",
         0, 0, yardsFromMetres, metresFromYards, true, false,
         nullptr, nullptr},
        {BoxId::Zone2Wind, "Zone2Wind", &T::Zone2Wind, &R::zone2Mph, O, "Second wind, mph", "", "Second wind, m/s", "",
         1, 1, mphFromMetresPerSecond, metresPerSecondFromMph, true, false,
         nullptr, nullptr},
        {BoxId::Zone2Angle, "Zone2Angle", &T::Zone2Angle, &R::zone2AngleDeg, O, "Second wind angle, °", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Zone3From, "Zone3From", &T::Zone3From, &R::zone3FromYd, O, "Third wind from, yds", "", "Third wind from, m", "",
         0, 0, yardsFromMetres, metresFromYards, true, false,
         nullptr, nullptr},
        {BoxId::Zone3Wind, "Zone3Wind", &T::Zone3Wind, &R::zone3Mph, O, "Third wind, mph", "", "Third wind, m/s", "",
         1, 1, mphFromMetresPerSecond, metresPerSecondFromMph, true, false,
         nullptr, nullptr},
        {BoxId::Zone3Angle, "Zone3Angle", &T::Zone3Angle, &R::zone3AngleDeg, O, "Third wind angle, °", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Air, "Air", &T::Air, nullptr, X, "Air", "along-path", nullptr, "along-path",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        // Empty powder boxes fly the muzzle velocity as typed; an empty powder temperature is the air's.
        {BoxId::PowderTemp, "PowderTemp", &T::PowderTemp, &R::powderTemperatureF, L, "Powder temperature, °F", "", "Powder temperature, °C", "",
         1, 1, fahrenheitFromCelsius, celsiusFromFahrenheit, true, false,
         nullptr, nullptr},
        {BoxId::PowderRefTemp, "PowderRefTemp", &T::PowderRefTemp, &R::powderReferenceF, L, "Velocity measured at, °F", "59", "Velocity measured at, °C", "15",
         1, 1, fahrenheitFromCelsius, celsiusFromFahrenheit, true, false,
         nullptr, nullptr},
        {BoxId::PowderSens, "PowderSens", &T::PowderSens, nullptr, X, "Powder sensitivity", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::PowderTable, "PowderTable", &T::PowderTable, nullptr, X, "Velocity by powder temperature", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::Truing, "Truing", &T::Truing, nullptr, X, "Truing factors", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        // The zero's own air and where it hit; each empty one is today's box of the same name.
        {BoxId::ZeroTemp, "ZeroTemp", &T::ZeroTemp, &R::zeroTemperatureF, O, "Zero temperature, °F", "", "Zero temperature, °C", "",
         1, 1, fahrenheitFromCelsius, celsiusFromFahrenheit, true, false,
         nullptr, nullptr},
        {BoxId::ZeroAtmPress, "ZeroAtmPress", &T::ZeroAtmPress, &R::zeroPressureInHg, O, "Zero barometer, in Hg", "", "Zero barometer, hPa", "",
         3, 1, inHgFromHectopascals, hectopascalsFromInHg, true, false,
         nullptr, nullptr},
        {BoxId::ZeroHumidity, "ZeroHumidity", &T::ZeroHumidity, &R::zeroHumidityPct, O, "Zero humidity, %", "", nullptr, "",
         0, 0, nullptr, nullptr, true, false,
         nullptr, nullptr},
        {BoxId::ZeroElev, "ZeroElev", &T::ZeroElev, &R::zeroElevationFt, O, "Zero elevation, ft", "", "Zero elevation, m", "",
         0, 0, feetFromMetres, metresFromFeet, true, false,
         nullptr, nullptr},
        {BoxId::ZeroUp, "ZeroUp", &T::ZeroUp, &R::zeroUpIn, O, "Zero hit above aim, in", "", "Zero hit above aim, cm", "",
         2, 1, inchesFromCentimetres, centimetresFromInches, true, false,
         nullptr, nullptr},
        {BoxId::ZeroRight, "ZeroRight", &T::ZeroRight, &R::zeroRightIn, O, "Zero hit right of aim, in", "", "Zero hit right of aim, cm", "",
         2, 1, inchesFromCentimetres, centimetresFromInches, true, false,
         nullptr, nullptr},
    });
}();
// clang-format on

// The main tab's boxes come first, in Form1's tab order.
inline constexpr std::size_t MainBoxCount = [] {
    std::size_t n = 0;
    for (const BoxRow& b : Boxes)
        n += b.mainTab ? 1 : 0;
    return n;
}();

// The wind zones' boxes beyond the window's own wind: each zone's from, speed and angle.
struct ZoneBoxes {
    BoxId from, wind, angle;
};
inline constexpr std::array<ZoneBoxes, 2> ZoneBoxIds = {{
    {BoxId::Zone2From, BoxId::Zone2Wind, BoxId::Zone2Angle},
    {BoxId::Zone3From, BoxId::Zone3Wind, BoxId::Zone3Angle},
}};

constexpr const BoxRow& box(BoxId id)
{
    return Boxes[static_cast<std::size_t>(id)];
}

// The row of a field, or nullptr for a member no box fills.
constexpr const BoxRow* boxOf(std::string TrajectoryInputs::*field)
{
    for (const BoxRow& b : Boxes)
        if (b.field == field)
            return &b;
    return nullptr;
}

// The zero's air, which a drag table alone can be sighted in.
inline constexpr std::array<BoxId, 4> ZeroAirBoxIds = {BoxId::ZeroTemp, BoxId::ZeroAtmPress,
                                                       BoxId::ZeroHumidity, BoxId::ZeroElev};

// Boxes whose text without a number is none given rather than 0: the powder's temperatures.
constexpr bool blankIsNoneGiven(BoxId id)
{
    return id == BoxId::PowderTemp || id == BoxId::PowderRefTemp;
}

constexpr bool readStrictly(std::string TrajectoryInputs::*field)
{
    const BoxRow* b = boxOf(field);
    return b && b->reading == BoxReading::Strict;
}

// The order of the kept corpus's columns and of a fuzz input's first lines: fixed by the files that
// hold them, so it is not the window's, and a box added later is not among them.
inline constexpr std::array<BoxId, 14> RecordOrder = {
    BoxId::MuzzleVel, BoxId::BallCoef, BoxId::BulWt,      BoxId::FinDist,      BoxId::DistInt,
    BoxId::SiteIn,    BoxId::SiteHt,   BoxId::ShootAngle, BoxId::CrossWindVel, BoxId::CrossWindAng,
    BoxId::Elev,      BoxId::AtmPress, BoxId::Temp,       BoxId::PBD,
};

namespace boxcheck {
constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        if (Boxes[i].id != static_cast<BoxId>(i) || Boxes[i].mainTab != (i < MainBoxCount))
            return false;
    return true;
}
constexpr bool keysAreFieldsOnce()
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        for (std::size_t j = i + 1; j < Boxes.size(); ++j)
            if (Boxes[i].field == Boxes[j].field || std::string_view(Boxes[i].key) == Boxes[j].key ||
                (Boxes[i].number && Boxes[i].number == Boxes[j].number))
                return false;
    return true;
}
constexpr bool recordHoldsEachMainBoxOnce()
{
    for (std::size_t i = 0; i < RecordOrder.size(); ++i) {
        if (static_cast<std::size_t>(RecordOrder[i]) >= MainBoxCount)
            return false;
        for (std::size_t j = i + 1; j < RecordOrder.size(); ++j)
            if (RecordOrder[i] == RecordOrder[j])
                return false;
    }
    return true;
}
} // namespace boxcheck
static_assert(boxcheck::inIdOrder(), "Boxes lists every box once, in BoxId order, the main tab's first");
static_assert(boxcheck::keysAreFieldsOnce(), "each box has its own field, number and key");
static_assert(boxcheck::recordHoldsEachMainBoxOnce(), "RecordOrder holds each main-tab box once");

} // namespace engine
