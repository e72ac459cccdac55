#pragma once
// Ballistic coefficient from a muzzle velocity and the velocity left at a distance.
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <string>
#include <string_view>

namespace engine {

struct BallCoefOutcome {
    Messages messages;
    bool ran = false;
    double coefficient = 0;
    std::string txtBallCoef; // "#.###"; meaningful only when ran
};

// Texts as typed, each read strictly in `format`: muzzle velocity (ft/s, above 1 and up to 4400),
// final velocity (ft/s, at least 1 and below the muzzle velocity), distance (yards, above 0).
// A refusal names the box and leaves `ran` false.
BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format = {});

} // namespace engine
