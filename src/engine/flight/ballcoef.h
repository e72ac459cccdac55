#pragma once
// Ballistic coefficient from a muzzle velocity and the velocity left at a distance: by the closed
// form's own march, or for a drag table the coefficient whose flight leaves that velocity.
#include "engine/flight/dragtables.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <string>
#include <string_view>

namespace engine {

struct BallCoefOutcome {
    Messages messages;
    bool ran = false;
    double coefficient = 0;
    std::string txtBallCoef;                 // "#.###"; meaningful only when ran
    DragModel model = DragModel::ClosedForm; // the model the coefficient is for
};

// Texts as typed, each read strictly in `format`: muzzle velocity (ft/s, above 1 and up to 4400),
// final velocity (ft/s, at least 1 and below the muzzle velocity), distance (yards, above 0).
// A refusal names the box and leaves `ran` false.
BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format = {});

// The farthest distance (yards) a drag table's coefficient is solved at.
inline constexpr double TableBallCoefDistanceMax = 2000;

// The coefficient for `model`, read and refused as CalcBallCoef reads the boxes. The closed form is
// CalcBallCoef. A drag table (for Measured, `curve`'s, scaled by the coefficient) solves the
// coefficient, from TableCoefficientMin to TableCoefficientMax, whose flight leaves the final
// velocity at the distance: level, in still standard air (59 °F, 29.92 inHg, dry), the bore along
// the line of sight. A distance above TableBallCoefDistanceMax, or a velocity no such coefficient
// leaves there, is refused.
BallCoefOutcome CalcBallCoefFor(DragModel model, const CurveInUse& curve, std::string_view muzzleVel,
                                std::string_view finalVel, std::string_view distance,
                                NumberFormat format = {});

} // namespace engine
