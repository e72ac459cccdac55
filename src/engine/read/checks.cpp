#include "engine/read/checks.h"

#include "engine/flight/tablemodel.h"
#include "engine/read/shot.h"

#include <cmath>

namespace engine {

namespace {

CheckOutcome stop(const char* text)
{
    return {{{text, Icon::Warning}}, false};
}

} // namespace

CheckOutcome ValidateSiteInDist(TrajectoryInputs& inputs, NumberFormat format)
{
    // Both boxes are read as the table reads them, the interval as the whole yards its rows step
    // by: a multiple of anything else would miss the rows.
    const std::optional<std::int16_t> interval = roundToInt16(boxNumber(inputs, BoxId::DistInt, format));
    if (!interval || *interval <= 0)
        return stop(refusal::Interval);

    const double siteIn = boxNumber(inputs, BoxId::SiteIn, format);
    if (siteIn > FinalDistanceMax)
        return stop(refusal::SightInReach);

    const std::optional<std::int16_t> q = roundToInt16(siteIn / *interval);
    if (!q)
        return stop(refusal::SightInRange);
    const std::optional<std::int16_t> m = roundToInt16(static_cast<double>(*interval) * *q);
    if (!m)
        return stop(refusal::SightInRange);

    const double w = std::floor(siteIn);
    CheckOutcome outcome;
    if (w == *m)
        return outcome;
    // Moved to 0 it was no sight-in at all: the table came without a line of sight, and without
    // a word but the move's.
    if (*m == 0)
        return stop(siteIn < 0 ? refusal::SightInNegative : refusal::SightInHalfInterval);
    const std::string number = std::to_string(*m);
    outcome.messages.push_back({"Site in distance must be a multiple of\nTable Interval. Changing to " +
                                    (*m >= 0 ? " " + number : number),
                                Icon::Warning});
    inputs.SiteIn = number;
    return outcome;
}

CheckOutcome CalculateTrajectoryChecks(TrajectoryInputs& inputs, NumberFormat format, Units units)
{
    const bool metric = units == Units::Metric;
    CheckOutcome outcome;
    if (boxNumber(inputs, BoxId::MuzzleVel, format) > (metric ? MetricMuzzleVelocityMax : 4400)) {
        outcome.messages.push_back(
            {metric ? "Maximum Muzzle Velocity=1341.12 m/s" : "Maximum Muzzle Velocity=4400 ft/s",
             Icon::None});
        inputs.MuzzleVel = metric ? decimalIn("1341.12", format) : "4400";
    }
    if (!(boxNumber(inputs, BoxId::MuzzleVel, format) > 0)) {
        outcome.messages.push_back({"Muzzle VelocityMust be > 0", Icon::None});
        outcome.proceed = false;
        return outcome;
    }
    // A table model refuses only what no real bullet has; an unknown model is CalcTrajectory's to refuse.
    const DragModel model = readShot(inputs, format).model.value_or(DragModel::ClosedForm);
    if (!CoefficientAccepted(model, boxNumber(inputs, BoxId::BallCoef, format))) {
        outcome.messages.push_back({"Please check Ballistics Coefficient", Icon::Warning});
        outcome.proceed = false;
        return outcome;
    }
    // A drag table's bore is solved for the sight-in distance as typed: the move to a row is the
    // closed form's, whose line of sight passes through one. Interval and sight-in are in the same
    // units, so the rule holds in metres as in yards.
    if (model != DragModel::ClosedForm)
        return outcome;
    CheckOutcome siteIn = ValidateSiteInDist(inputs, format);
    outcome.messages.insert(outcome.messages.end(), siteIn.messages.begin(), siteIn.messages.end());
    outcome.proceed = siteIn.proceed;
    return outcome;
}

CalculateCommandOutcome CalculateTrajectoryCommand(const TrajectoryInputs& inputs, NumberFormat format)
{
    CalculateCommandOutcome outcome;
    outcome.inputs = inputs;
    CheckOutcome checks = CalculateTrajectoryChecks(outcome.inputs, format);
    outcome.messages = std::move(checks.messages);
    if (!checks.proceed)
        return outcome;
    TrajectoryOutcome computed = CalcTrajectory(outcome.inputs, format);
    outcome.messages.insert(outcome.messages.end(), computed.messages.begin(), computed.messages.end());
    if (computed.table) {
        outcome.inputs.AtmPress = computed.table->AtmPress;
        outcome.inputs.Temp = computed.table->Temp;
        outcome.table = std::move(computed.table);
    }
    return outcome;
}

FinalDistanceOutcome FinalDistanceLimit(const std::string& finDistText, const NumberFormat& format)
{
    FinalDistanceOutcome outcome;
    if (leadingNumber(finDistText, format) > FinalDistanceMax) {
        outcome.message = Message{"Maximum Distance = 2000 yds", Icon::None};
        outcome.correctedText = "2000";
    }
    return outcome;
}

} // namespace engine
