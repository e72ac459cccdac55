#include "ballcoef.h"

#include "drag.h"

#include <cmath>

namespace engine {

namespace {

BallCoefOutcome refuse(const char* text)
{
    BallCoefOutcome outcome;
    outcome.messages.push_back({text, Icon::Warning});
    return outcome;
}

} // namespace

BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format)
{
    if (!strictNumber(muzzleVel, format) || !strictNumber(finalVel, format) || !strictNumber(distance, format))
        return refuse("All entries must be numeric");

    const double D = leadingNumber(distance);
    const double FV = leadingNumber(finalVel);
    const double MV = leadingNumber(muzzleVel);
    // Above 4400 ft/s no band holds the velocity; at or below 0 ft/s the last step never ends.
    if (MV > 4400)
        return refuse(refusal::BallCoefMuzzleHigh);
    if (!(MV > 1))
        return refuse(refusal::BallCoefMuzzleLow);
    if (FV < 1)
        return refuse(refusal::BallCoefFinalLow);
    // A distance of 0 or below gives a coefficient of 0 or below, which "#.###" shows as "." or "-.3".
    if (!(D > 0))
        return refuse(refusal::BallCoefDistanceLow);

    double V = MV;
    double sum = 0;
    double Mult = 0;
    double Expo = 0;
    do {
        DragConstants(V, Mult, Expo);
        if (Expo == 1) {
            // Band 1's power law has exponent 1: the step's distance is the limit of the
            // general form, a logarithm.
            sum += std::log(V / (V - 1)) / Mult;
        } else {
            sum += ((V - 1) / Retardation(V - 1, Mult, Expo) - V / Retardation(V, Mult, Expo)) / (Expo - 1);
        }
        V = V - 1;
    } while (V > FV);

    const double coefficient = (D * 3) / sum;
    if (!std::isfinite(coefficient))
        return refuse(refusal::BallCoefDistance);
    std::string text = formatNumber(coefficient, "#.###");
    if (text.size() > MaxCellChars)
        return refuse(refusal::BallCoefDistance);
    if (text == ".") // below .0005: a distance too short to show a coefficient
        return refuse(refusal::BallCoefDistanceLow);

    BallCoefOutcome outcome;
    outcome.ran = true;
    outcome.coefficient = coefficient;
    outcome.txtBallCoef = std::move(text);
    return outcome;
}

} // namespace engine
