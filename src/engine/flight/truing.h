#pragma once
// Truing to the range: what the shooter saw (the come-up that hit at a few distances) brings the
// prediction onto the rifle. The supersonic observations fit the muzzle velocity; the transonic
// and subsonic ones fit a factor on the drag against Mach (DropScalePoint, pointmass.h), 1 at Mach
// 1.2 and above. The closed form is trued by its muzzle velocity alone.
#include "engine/flight/pointmass.h"
#include "engine/flight/powder.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::size_t MaxObservations = 8;
inline constexpr std::size_t MaxDropScalePoints = MaxObservations;
inline constexpr double DropScaleMin = 0.25, DropScaleMax = 4;

// "Mach:factor,..." ("." the decimal mark, blanks allowed), sorted by Mach descending on the way
// in. Empty: untrued. nullopt for another text, more than MaxDropScalePoints points, a Mach number
// not above 0 or not below DropScaleTopMach, two at one Mach, or a factor outside DropScaleMin..Max.
std::optional<std::vector<DropScalePoint>> parseDropScale(std::string_view text);
// The text parseDropScale reads back to the same points, to the bit.
std::string dropScaleText(const std::vector<DropScalePoint>& points);

enum class ComeUpUnit { MOA, MIL, Inches };

// One observation on the range, in the shot's own conditions.
struct Observation {
    double distanceYd = 0; // along the line of sight, above 0, at most FinalDistanceMax
    double comeUp = 0;     // the elevation above the zero that hit, in `unit` (MOA and MIL true angles)
    ComeUpUnit unit = ComeUpUnit::MOA;
    std::optional<double> velocityFps; // measured there, above 0; shown against the fit, not fitted
};

// "DIST:COMEUP[moa|mil|in][:VEL]": yards, the come-up (MOA when no unit is named; the unit in any
// case) and ft/s, "." the decimal mark. nullopt for any other text.
std::optional<Observation> parseObservation(std::string_view text);

struct ObservationFit {
    double mach = 0;         // at the distance, after the fit
    bool supersonic = false; // at Mach DropScaleTopMach or faster there: fitted by the velocity
    double errorBeforeMoa = 0, errorAfterMoa = 0;                        // predicted minus observed come-up
    std::optional<double> velocityErrorBeforeFps, velocityErrorAfterFps; // predicted minus measured
};

struct TruingFit {
    double firedBeforeFps = 0, firedAfterFps = 0; // the muzzle velocity flown (the powder's)
    double muzzleVelocityFps = 0;                 // the "Muzzle Velocity" box after the fit
    std::vector<PowderPoint> powderTable;         // the powder table moved by the same velocity
    std::vector<DropScalePoint> dropScale;        // empty when every observation is supersonic
    std::vector<ObservationFit> observations;     // in the order given
};

struct TruingOutcome {
    std::optional<TruingFit> fit; // nullopt: refused, see messages
    Messages messages;            // the refusal, or a warning beside the fit
};

// A fit further than this part of the velocity flown warns: a typing slip or another load, likelier
// than a chronograph so far out.
inline constexpr double TruingWarnShare = 0.10;
// Supersonic observations no one velocity brings within this of each other contradict.
inline constexpr double TruingContradictionMoa = 0.5;

// Fits `shot` (read and checkable as for CalcTrajectoryAt; its own factors are replaced) to
// `observations` (1 to MaxObservations). Refuses, naming the observation, a bad distance, come-up or
// velocity, an observation beyond where the bullet goes, observations that contradict each other,
// none where the bullet is supersonic, and for the closed form any that is not.
TruingOutcome TrueToRange(const Shot& shot, const std::vector<Observation>& observations);

// The trued boxes: the fit's muzzle velocity, powder table and factors written into `boxes` in `format`.
void applyTruing(TrajectoryInputs& boxes, const TruingFit& fit, const NumberFormat& format = {});

} // namespace engine
