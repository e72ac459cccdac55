#pragma once
// What a drag table's flight may add to drag, gravity and the one wind of the boxes: the bullet's
// spin, the turning Earth, a canted rifle, winds that change along the range and the air along
// the path. The value by default is every effect off, and the flight is then the one it always
// was, to the bit.
#include "engine/flight/effects.h"

#include <optional>
#include <vector>

namespace engine {

// A wind that blows from `from` on, until the next zone's `from`.
struct WindZone {
    double from = 0;  // ft along the line of sight, 0 or more
    double speed = 0; // ft/s
    double angle = 0; // radians, the flight's convention: 0 from behind, pi/2 from the left
    bool operator==(const WindZone&) const = default;
};

struct FlightEffects {
    // The spin: its stability (Miller), spin drift and the jump a crosswind at the muzzle gives it
    // (Litz). twist 0: none; otherwise 3 or more, with the diameter above 0 and the length at
    // least the diameter.
    double twist = 0; // inches per turn
    TwistDirection twistDirection = TwistDirection::Right;
    double bulletDiameter = 0; // inches
    double bulletLength = 0;   // inches

    // The turning Earth, both parts of its Coriolis acceleration. nullopt: none.
    std::optional<double> latitude; // degrees, north positive, -90..90
    double azimuth = 0;             // the direction of fire, degrees from true north (90 = east)

    // The rifle's tilt about the line of sight; the zero stays the upright rifle's.
    double cant = 0; // degrees, to the right positive

    // Up to three winds, ascending by `from`. Short of the first zone's `from` the flight's own
    // wind blows (PointMassInputs::windSpeed and windAngle): a zone from 0 replaces it. Empty: that
    // wind all the way.
    std::vector<WindZone> windZones;

    // The air follows the bullet's height above the muzzle by the standard lapse, the humidity in
    // its speed of sound (AirAtHeight); false: the muzzle's air all the way, as SiteAir gives it.
    bool airAlongPath = false;

    bool spins() const { return twist > 0; }
    bool operator==(const FlightEffects&) const = default;
};

} // namespace engine
