#pragma once
// The checks the main window runs before a computation, as pure functions: each returns the
// messages to show, in order, and writes its corrections into the inputs.
#include "engine/flight/trajectory.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <optional>
#include <string>

namespace engine {

// The imperial limits in metric: 4400 ft/s and 2000 yd exactly.
inline constexpr double MetricMuzzleVelocityMax = 1341.12; // m/s
inline constexpr double MetricFinalDistanceMax = 1828.8;   // m

struct CheckOutcome {
    Messages messages;
    bool proceed = true; // false: the computation must not run
};

// Forces the sight-in distance to a multiple of the interval (may rewrite inputs.SiteIn), and
// refuses one it would move to 0 (more than 0 yet no more than half the interval; below 0). Both
// are leading-number boxes, read in `format` as the table reads them.
CheckOutcome ValidateSiteInDist(TrajectoryInputs& inputs, NumberFormat format = {});

// Muzzle velocity limit (4400 ft/s, 1341.12 m/s in metric boxes) and floor, coefficient range, then,
// for the closed form only, ValidateSiteInDist: a drag table is zeroed at the sight-in distance as
// typed. Each box is read by its rule in engine::Boxes; the words are imperial in either units.
CheckOutcome CalculateTrajectoryChecks(TrajectoryInputs& inputs, NumberFormat format = {},
                                       Units units = Units::Imperial);

// The whole Calculate Trajectory command: checks, then the computation. `inputs` holds the texts
// to write back into the boxes (corrections and the rewritten barometer and temperature);
// `messages` every message in the order the window shows them, the engine's refusals included.
struct CalculateCommandOutcome {
    TrajectoryInputs inputs;
    Messages messages;
    std::optional<TrajectoryResult> table; // nullopt: the previous table stays
};
CalculateCommandOutcome CalculateTrajectoryCommand(const TrajectoryInputs& inputs, NumberFormat format = {});

// Final-distance limit: a text whose leading number (in `format`) is above 2000 yards gives the
// message and "2000".
struct FinalDistanceOutcome {
    std::optional<Message> message;
    std::optional<std::string> correctedText;
};
FinalDistanceOutcome FinalDistanceLimit(const std::string& finDistText, const NumberFormat& format = {});

} // namespace engine
