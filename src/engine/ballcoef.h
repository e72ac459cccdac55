#pragma once
// Ballistic coefficient from a muzzle velocity and the velocity left at a distance.
#include "messages.h"
#include "numbers.h"

#include <string>
#include <string_view>

namespace engine {

struct BallCoefOutcome {
    Messages messages;
    bool ran = false;
    double coefficient = 0;
    std::string txtBallCoef; // "#.###"; meaningful only when ran
};

// Texts as typed: muzzle velocity and final velocity (ft/s), distance (yards).
BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format = {});

} // namespace engine
