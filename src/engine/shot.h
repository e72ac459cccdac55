#pragma once
// Reading the boxes of one shot: each box by its one rule, checked in one order, into the numbers
// every model flies.
#include "dragtables.h"
#include "inputs.h"
#include "messages.h"
#include "numbers.h"
#include "trajectory.h"

#include <optional>
#include <string>

namespace engine {

// The boxes a table and a graph both read, each by its one rule, checked in one order.
struct TrajectoryReadings {
    double MV = 0;        // muzzle velocity (ft/s), above 0, without the wind
    double W = 0;         // wind speed (mph)
    double thetaW = 0;    // wind angle (radians), finite
    double V0 = 0;        // start velocity with the wind term (ft/s), above 0, at most 4400
    double H = 0;         // sight height (inches)
    double phi = 0;       // shooting angle (radians), finite
    double S = 0;         // sight-in distance (yards), at most 2000
    double D = 0;         // point-blank diameter (inches)
    double Wt = 0;        // bullet weight (grains), 0 or more
    double E = 0;         // elevation (ft)
    MarchState state;     // Rho, a and, for the closed form, the corrected BC (above 0); no band yet
    std::string AtmPress; // barometer and temperature texts once AdjBC has filled in the standard
    std::string Temp;     // values
};

struct ReadingOutcome {
    std::optional<TrajectoryReadings> readings; // nullopt: refused
    Messages messages;                          // the refusal's one warning, naming its box
};

// Reads every box but the table's own two (FinDist, DistInt). `format` is the user's number format
// for the strict fields (SiteHt, ShootAngle). Every model reads them so and refuses alike, but for
// the coefficient: the closed form corrects it for the air and refuses what that leaves at or below
// 0; for a drag table (`model` G1 or G7) it is not read here, its bounds being the table's own.
ReadingOutcome readTrajectoryInputs(const TrajectoryInputs& inputs, NumberFormat format = {},
                                    DragModel model = DragModel::ClosedForm);

} // namespace engine
