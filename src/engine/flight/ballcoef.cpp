#include "engine/flight/ballcoef.h"

#include "engine/files/dragcurvefile.h"
#include "engine/flight/air.h"
#include "engine/flight/drag.h"
#include "engine/flight/tablemodel.h"

#include <cmath>
#include <optional>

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

namespace {

// The three boxes, each read strictly and whole ("1,000" is a thousand, never 1), and held to what
// every model can compute with; or the refusal.
struct BallCoefBoxes {
    double MV = 0, FV = 0, D = 0;
};

std::optional<BallCoefBoxes> readBoxes(std::string_view muzzleVel, std::string_view finalVel,
                                       std::string_view distance, NumberFormat format,
                                       BallCoefOutcome& refused)
{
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
            refused = refuse("\"" + std::string(boxes[b].label) + "\" must hold a number; " +
                             numberFormatRule(format) + ".");
        else
            refused = refuse("All entries must be numeric");
        return std::nullopt;
    }
    const double MV = values[0];
    const double FV = values[1];
    const double D = values[2];
    const char* why = nullptr;
    // Above 4400 ft/s no band holds the velocity; at or below 0 ft/s the last step never ends.
    if (MV > 4400)
        why = refusal::BallCoefMuzzleHigh;
    else if (!(MV > 1))
        why = refusal::BallCoefMuzzleLow;
    else if (FV < 1)
        why = refusal::BallCoefFinalLow;
    // The march would still take its one step and give a coefficient no bullet has.
    else if (FV >= MV)
        why = refusal::BallCoefFinalHigh;
    // A distance of 0 or below gives a coefficient of 0 or below, which "#.###" shows as "." or "-.3".
    else if (!(D > 0))
        why = refusal::BallCoefDistanceLow;
    if (why) {
        refused = refuse(why);
        return std::nullopt;
    }
    return BallCoefBoxes{MV, FV, D};
}

BallCoefOutcome written(double coefficient, DragModel model)
{
    std::string text = formatNumber(coefficient, "#.###");
    if (text.size() > MaxCellChars)
        return refuse(refusal::BallCoefDistance);
    if (text == ".") // below .0005: a distance too short to show a coefficient
        return refuse(refusal::BallCoefDistanceLow);
    BallCoefOutcome outcome;
    outcome.ran = true;
    outcome.coefficient = coefficient;
    outcome.txtBallCoef = std::move(text);
    outcome.model = model;
    return outcome;
}

// The velocity left at `feet` by a coefficient, flown as the main window flies the shot; 0 where
// the bullet never gets there.
double velocityAt(Shot shot, double BC, double feet)
{
    shot.ballisticCoefficient = BC;
    const TrajectoryOutcome flown = CalcTableColumnsAt(shot, {feet});
    return flown.table && flown.table->TrajVel.size() > 1 ? flown.table->TrajVel[1] : 0;
}

BallCoefOutcome tableCoefficient(DragModel model, const CurveInUse& curve, const BallCoefBoxes& in)
{
    if (in.D > TableBallCoefDistanceMax)
        return refuse(refusal::BallCoefTableDistance);
    const double feet = in.D * 3;
    // Level, in still standard air, the bore along the line of sight; the curve scaled by the
    // coefficient solved, never by its own reference.
    Shot shot;
    shot.model = model;
    shot.curve = {curve.measured, false};
    shot.muzzleVelocityFps = in.MV;
    shot.temperatureF = StandardTempF;
    shot.pressureInHg = StandardPressureInHg;
    shot.sightHeightIn = 0;
    shot.sightInYd = 0;
    // The velocity left grows with the coefficient: the root is bracketed by the bounds, and
    // halved in the logarithm until the bracket is far inside the three decimals shown.
    double lo = TableCoefficientMin, hi = TableCoefficientMax;
    if (velocityAt(shot, hi, feet) < in.FV)
        return refuse(refusal::BallCoefTableFinalHigh);
    if (velocityAt(shot, lo, feet) > in.FV)
        return refuse(refusal::BallCoefTableFinalLow);
    while (hi - lo > 1e-9 * hi) {
        const double mid = std::sqrt(lo * hi);
        (velocityAt(shot, mid, feet) < in.FV ? lo : hi) = mid;
    }
    return written(std::sqrt(lo * hi), model);
}

} // namespace

BallCoefOutcome CalcBallCoef(std::string_view muzzleVel, std::string_view finalVel, std::string_view distance,
                             NumberFormat format)
{
    BallCoefOutcome refused;
    const std::optional<BallCoefBoxes> in = readBoxes(muzzleVel, finalVel, distance, format, refused);
    if (!in)
        return refused;
    const double MV = in->MV;
    const double FV = in->FV;
    const double D = in->D;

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
    return written(coefficient, DragModel::ClosedForm);
}

BallCoefOutcome CalcBallCoefFor(DragModel model, const CurveInUse& curve, std::string_view muzzleVel,
                                std::string_view finalVel, std::string_view distance, NumberFormat format)
{
    if (model == DragModel::ClosedForm)
        return CalcBallCoef(muzzleVel, finalVel, distance, format);
    if (model == DragModel::Measured && !curve.measured)
        return refuse(refusal::NoDragCurve);
    BallCoefOutcome refused;
    const std::optional<BallCoefBoxes> in = readBoxes(muzzleVel, finalVel, distance, format, refused);
    if (!in)
        return refused;
    return tableCoefficient(model, curve, *in);
}

} // namespace engine
