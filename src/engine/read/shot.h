#pragma once
// Reading the boxes of one shot: each box read once, by its rule in engine::Boxes, into the Shot
// record (inputs.h), in the engine's units whichever units the boxes are in; then checked in one
// order, every model alike, into the numbers the flights take. A refusal is a code and the box it
// names; its words are chosen where it is shown (refusalText here, metric's refusalWords).
#include "engine/flight/dragtables.h"
#include "engine/flight/flighteffects.h"
#include "engine/flight/trajectory.h"
#include "engine/read/boxes.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Each text a reading refuses with; the order is refusalRows'.
enum class RefusalCode {
    DragModelName,
    Interval,
    FinalDistance,
    SightHeight,
    ShootingAngle,
    WindAngle,
    Elevation,
    ElevationPressure,
    MuzzleVelocity,
    BarometerNegative,
    BarometerHigh,
    Temperature,
    Coefficient,
    StartVelocityHigh,
    StartVelocityLow,
    Weight,
    SightInReach,
    SightInNegative,
    TableShootingAngle,
    NoDragCurve,
    CurveOwnReferenceDiameter,
    CurveOwnReferenceWeight,
    TableCoefficient,
    Bands,
    BandsNeedTable,
    Humidity,
    Twist,
    TwistDirection,
    TwistNeedsDiameter,
    TwistNeedsLength,
    BulletDiameter,
    BulletLength,
    Latitude,
    Azimuth,
    Cant,
    Zone2From,
    Zone2Wind,
    Zone3From,
    Zone3Wind,
    AirAlongPath,
    PowderTemperature,
    PowderReference,
    PowderSensitivity,
    PowderTable,
    PowderBoth,
    Truing,
    TruingNeedsTable,
    ZeroTemperature,
    ZeroBarometer,
    ZeroHumidity,
    ZeroElevation,
    ZeroUp,
    ZeroRight,
    ZeroAirNeedsTable,
};

struct BoxRefusal {
    RefusalCode code;
    BoxId box; // the box to put right (a refusal naming several names this one first)
    bool operator==(const BoxRefusal&) const = default;
};

// The warning's words in imperial, as engine::refusal holds them.
const char* refusalText(RefusalCode code);
// The box a code refuses.
BoxId refusedBox(RefusalCode code);

// One box's number by its rule in engine::Boxes, in `format` and the boxes' own units: a strict
// reading that is no number is NaN. The drag model and the bands have none (NaN).
double boxNumber(const TrajectoryInputs& boxes, BoxId id, const NumberFormat& format = {});

// Every box's number by its rule in `format`: leading numbers, strict ones (NaN when the text is
// none), the drag model's key and the bands' text. Boxes in metric are converted to the engine's
// units number by number, a figure with no imperial double (1e308 °C) kept as it is, for the check
// to refuse; an empty metric temperature asks for the standard air, as 0 °F does.
Shot readShot(const TrajectoryInputs& boxes, const NumberFormat& format = {}, Units units = Units::Imperial);

// The numbers the flights take once a shot passed its check.
struct TrajectoryReadings {
    double MV = 0;     // muzzle velocity (ft/s), above 0, without the wind
    double W = 0;      // wind speed (mph)
    double thetaW = 0; // wind angle (radians), finite
    double V0 = 0;     // start velocity with the wind term (ft/s), above 0, at most 4400
    double H = 0;      // sight height (inches)
    double phi = 0;    // shooting angle (radians), finite
    double S = 0;      // sight-in distance (yards), at most 2000
    double D = 0;      // point-blank diameter (inches)
    double Wt = 0;     // bullet weight (grains), 0 or more
    double E = 0;      // elevation (ft)
    MarchState state;  // Rho, a and, for the closed form, the corrected BC (above 0); no band yet
    // A drag table's: the curve flown (the standard one or the loaded one) and the coefficient that
    // scales it (the box's, or the bullet's sectional density for a curve's own reference).
    const DragCurve* curve = nullptr;
    double tableBC = 0;
    // Where the zero hit against the aim at the sight-in distance (inches; 0 when empty), and the
    // velocity it was fired at: the powder's at the zero's temperature, else MV.
    double zeroUp = 0;
    double zeroRight = 0;
    double zeroMV = 0;
};

// Which boxes a check reads: a table's own rows (interval and final distance) or only the rest,
// for rows at distances the caller lays out.
enum class ShotRows { Table, Given };

struct ShotCheck {
    std::optional<BoxRefusal> refusal; // the first, in the check's one order; nullopt: it flies
    TrajectoryReadings readings;       // meaningful only without a refusal
};

// The drag model, then for a table its interval (whole yards, 1 to 32767) and final distance
// (above 0, at most 2000 yards), then every other box alike for every model (the powder's among
// them: readings.MV is the velocity its temperature fires), the truing factors, then what only a
// drag table reads (angle within 90°, a loaded curve for the measured model and what its own
// reference needs, coefficient and bands within its bounds, humidity 0 to 100 %, and the "Rifle and
// Earth" tab: a twist of 3 in or more with the bullet's diameter and a length no shorter, a latitude
// within 90°, winds from ascending distances within the final distance). The zero's boxes come
// after the air's: the closed form refuses the zero's air, every model reads its offset.
ShotCheck checkShot(const Shot& shot, ShotRows rows = ShotRows::Table);

// The air a drag table's rifle was zeroed in: each zero box that is empty takes today's box of the
// same name, and a barometer of 0 (or today's temperature of 0) is the standard one at the zero's
// elevation.
// nullopt when none of the zero's air boxes is given: the zero is today's air, as always.
struct ZeroWeather {
    double tempF = 0;        // °F
    double pressureInHg = 0; // inHg, above 0
    double humidityPct = 0;  // %
};
std::optional<ZeroWeather> zeroWeather(const Shot& shot);

// What a drag table's flight adds, from a shot that passed its check; the closed form reads none.
FlightEffects shotEffects(const Shot& shot);

// The barometer a box of 0 stands for: the closed form's own standard, or for a drag table the
// standard atmosphere's at the elevation (29.92 inHg at sea level), the tables' reference.
double standardPressure(const Shot& shot);

// The powder's temperature a shot fires at (°F): its box, or the air's when that is empty.
double powderTemperatureUsedF(const Shot& shot);
// When a sensitivity or a table moves the velocity: the velocity flown and the powder's
// temperature, as the status line and the card name them ("2760 ft/s at 99 °F"; in metric
// "841.2 m/s at 37.2 °C"), numbers in `format`. Empty when the box's velocity flies as it is, or the
// shot is refused.
std::string powderVelocityText(const Shot& shot, Units units, const NumberFormat& format = {});

// The refusal as the one warning a computation returns, in imperial words.
Messages refusalMessages(const BoxRefusal& refusal);

// A barometer or temperature box that read 0 (the record's standard air) gets the standard value of
// the elevation, in the general decimal form in `format`; every other text stays as typed.
void writeStandardAir(TrajectoryInputs& boxes, const Shot& shot, const NumberFormat& format = {});

// The result's barometer and temperature texts, the boxes' own after writeStandardAir.
void writeResultAir(TrajectoryResult& table, const TrajectoryInputs& boxes, const Shot& shot,
                    const NumberFormat& format = {});

} // namespace engine
