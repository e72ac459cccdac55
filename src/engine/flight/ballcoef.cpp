#include "engine/flight/ballcoef.h"

#include "engine/flight/drag.h"

#include <cmath>

namespace engine {

namespace {

BallCoefOutcome refuse(std::string text)
{
    BallCoefOutcome outcome;
    outcome.messages.push_back({std::move(text), Icon::Warning});
    return outcome;
}

// A text made of digits and number marks that is refused only for where its marks stand
// ("1,5", "2.910,5" in a point locale): the user meant a number, so the message says how to
// write one.
bool looksLikeANumber(std::string_view text, const NumberFormat& format)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    bool digit = false;
    bool mark = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
            ++i;
        } else if (c == '.' || c == ',' || c == ' ') {
            mark = true;
            ++i;
        } else if (!format.group.empty() && text.substr(i).starts_with(format.group)) {
            mark = true;
            i += format.group.size();
        } else if (!format.decimal.empty() && text.substr(i).starts_with(format.decimal)) {
            mark = true;
            i += format.decimal.size();
        } else if (c == '+' || c == '-' || c == 'e' || c == 'E') {
            ++i;
        } else {
            return false;
        }
    }
    return digit && mark;
}

} // namespace

BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format)
{
    // Each box is read strictly, whole: "1,000" is a thousand, never 1.
    const struct {
        std::string_view text;
        const char* label;
    } boxes[] = {{muzzleVel, "Muzzle Velocity"}, {finalVel, "Final Velocity"}, {distance, "Distance, yds"}};
    double values[3] = {};
    for (int b = 0; b < 3; ++b) {
        const std::optional<double> value = strictNumber(boxes[b].text, format);
        if (value) {
            values[b] = *value;
            continue;
        }
        if (looksLikeANumber(boxes[b].text, format))
            return refuse("\"" + std::string(boxes[b].label) + "\" must hold a number; " +
                          numberFormatRule(format) + ".");
        return refuse("All entries must be numeric");
    }
    const double MV = values[0];
    const double FV = values[1];
    const double D = values[2];
    // Above 4400 ft/s no band holds the velocity; at or below 0 ft/s the last step never ends.
    if (MV > 4400)
        return refuse(refusal::BallCoefMuzzleHigh);
    if (!(MV > 1))
        return refuse(refusal::BallCoefMuzzleLow);
    if (FV < 1)
        return refuse(refusal::BallCoefFinalLow);
    // The march would still take its one step and give a coefficient no bullet has.
    if (FV >= MV)
        return refuse(refusal::BallCoefFinalHigh);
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
