#pragma once
// A point-mass trajectory over a standard drag table: the bullet's flight integrated with an
// adaptive fifth-order Runge-Kutta step along the line of sight, the rifle zeroed by solving for
// its bore angle, and coefficients that may change with the bullet's velocity (BC bands).
#include "engine/flight/air.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/flighteffects.h"

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// One published velocity band: BC for the velocities from `from` up to, but not including, `to`.
struct BCBand {
    double BC = 0;
    double from = 0;                                     // ft/s
    double to = std::numeric_limits<double>::infinity(); // ft/s, above `from`; infinity: open above
    bool operator==(const BCBand&) const = default;
};

// The database's `BC Bands` text, [[bc, from, to], ...] with velocities in ft/s and `to` a number
// or null (open above), listed in any order; sorted low to high on the way in. nullopt for a text
// that is not such a list, with a coefficient outside TableCoefficientMin..Max, a negative or
// non-finite velocity, a `to` not above its `from`, or two bands that overlap. An empty or blank
// text gives no bands.
std::optional<std::vector<BCBand>> parseBCBands(std::string_view text);

// The coefficient of the band that holds Vel (ft/s), or `outside` where no band does; bands as
// parseBCBands gives them.
double BandCoefficient(std::span<const BCBand> bands, double Vel, double outside);

// A trued bullet's drag beyond the published curve: at `mach` the drag is `factor` times the
// curve's. Truing sets it for the transonic and subsonic flight only (see DropScaleAt).
struct DropScalePoint {
    double mach = 0;   // below DropScaleTopMach
    double factor = 1; // above 0
    bool operator==(const DropScalePoint&) const = default;
};

// At and above this Mach number the published curve flies as it is.
inline constexpr double DropScaleTopMach = 1.2;

// The factor at `mach`: 1 at DropScaleTopMach and above, linear from there through the points
// (Mach descending, each below DropScaleTopMach), held at the last point's below it. No points: 1.
double DropScaleAt(std::span<const DropScalePoint> points, double mach);

// The air a rifle was zeroed in when it was not today's: as PointMassInputs' `air`, tempF,
// pressureInHg and humidity hold today's, and the velocity it was fired at then (ft/s, above 0).
struct ZeroAir {
    Air air;
    double tempF = StandardTempF;
    double pressureInHg = StandardPressureInHg;
    double humidity = 0;
    double muzzleVelocity = 0;
};

// The integration's error control by default: a relative local error per step.
inline constexpr double DefaultTolerance = 1e-7;

struct PointMassInputs {
    const DragCurve* curve = &G1Curve; // the table flown, never null
    double BC = 0;                     // lb/in², referenced to standard air; above 0
    std::vector<BCBand> bands;         // as parseBCBands gives them: each within its bounds, BC outside all
    std::vector<DropScalePoint> dropScale; // truing's factors, as DropScaleAt takes them; empty: none
    double muzzleVelocity = 0;             // ft/s, above 0
    double sightHeight = 0;                // inches above the bore, any value
    double zeroRange = 0;  // ft on level ground where the bullet crosses the line of sight; 0: none
    double shootAngle = 0; // radians above the horizontal, -pi/2..pi/2
    double windSpeed = 0;  // ft/s
    double windAngle = 0;  // radians, 0 from behind, pi/2 from the left
    Air air;               // densityRatio above 0, speedOfSound above 0
    double tolerance = DefaultTolerance;
    // Read only by the effects that need them (FlightEffects): the muzzle's weather, which `air`
    // is SiteAir's of, for the air along the path and the stability; the weight for the spin.
    double tempF = StandardTempF;               // °F, above -459.67
    double pressureInHg = StandardPressureInHg; // inHg, above 0
    double humidity = 0;                        // relative humidity (%), 0 to 100
    double weight = 0;                          // grains, above 0 for a spinning bullet
    // Radians above the line of sight: the bore is laid there and no zero is solved (a rifle
    // zeroed for another load fires this one so). nullopt: solved from zeroRange.
    std::optional<double> boreAngle;
    std::optional<ZeroAir> zeroAir; // nullopt: zeroed in today's air
    // Where the zero hit at zeroRange (ft above and to the right of the line of sight): the bore is
    // solved for that height and turned sideways for that drift. 0: on the aim.
    double zeroUp = 0;
    double zeroRight = 0;
};

// The bullet at one distance along the line of sight.
struct PointMassPoint {
    double range = 0;    // ft along the line of sight
    double time = 0;     // s
    double velocity = 0; // ft/s over the ground
    double height = 0;   // ft above the line of sight, the whole flight's
    double drift = 0;    // ft to the right of it, the whole flight's
    // The parts of height and drift the effects give, 0 when theirs is off. The Coriolis parts
    // are the flight's change to first order in Earth's rotation, integrated with it.
    double spinDrift = 0;     // ft, to the right
    double coriolisDrift = 0; // ft, to the right
    double coriolisRise = 0;  // ft, up
};

// What ended a flight short of the last range asked for.
enum class FlightEnd {
    // Its speed along the line of sight fell below 1 ft/s while it still flew faster than 2 ft/s:
    // it falls so steeply across the line that it gets no further.
    TurnedAcross,
    // The same, with a head wind along the line faster than the bullet falls across it: the wind
    // holds it back.
    HeldBack,
    // Its speed along the line fell below 1 ft/s with hardly any speed left at all: it comes to a
    // stop, at the top of a shot straight up, say, and falls back.
    Stopped,
    // The integration could not go on: its steps shrank to nothing, grew too many, or its numbers
    // left the range of doubles.
    Lost,
};

// Where and why a flight stopped short.
struct FlightStop {
    FlightEnd why = FlightEnd::TurnedAcross;
    double range = 0; // ft along the line of sight where it stopped
    bool operator==(const FlightStop&) const = default;
};

struct PointMassFlight {
    bool zeroed = true;                 // false: the bullet never reaches zeroRange; nothing else is set
    double boreAngle = 0;               // radians, the bore above the line of sight
    std::vector<PointMassPoint> points; // one per range asked for, as far as the bullet gets
    std::optional<FlightStop> stop;     // nullopt: it reached the last range
    // A spinning bullet's stability factor and the jump the crosswind at the muzzle gives it (its
    // rise, range x tan(jump), is in every point's height); nullopt without a twist.
    std::optional<double> stabilityFactor;
    std::optional<Jump> jump;
};

// Flies the bullet out to each of `ranges` (ft along the line of sight, ascending). The zero is
// solved on level ground in still air, in the same air, with the rifle upright and no Earth; then
// the shot is tilted by shootAngle and the wind acts: its crosswind part pushes sideways, its
// head/tail part changes the air speed. `effects` adds what it holds (by default nothing).
PointMassFlight FlyPointMass(const PointMassInputs& inputs, std::span<const double> ranges,
                             const FlightEffects& effects = {});

// Takes the bullet at the ranges asked for as the flight passes them, so that a table writes its
// rows as the bullet flies instead of from a list of every point afterwards.
class PointMassRows {
public:
    virtual ~PointMassRows() = default;
    // Once the zero is solved, before any point: the bore above the line of sight (radians).
    virtual void bore(double boreAngle) = 0;
    // The next few points, in order of range.
    virtual void points(std::span<const PointMassPoint> points) = 0;
};

// FlyPointMass giving its points to `rows` as it goes; the result's `points` stays empty.
PointMassFlight FlyPointMass(const PointMassInputs& inputs, std::span<const double> ranges,
                             PointMassRows& rows, const FlightEffects& effects = {});

} // namespace engine
