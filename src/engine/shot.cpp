#include "shot.h"

#include "atmosphere.h"
#include "modelparts.h"

#include <cmath>

namespace engine {

using parts::radians;

ReadingOutcome readTrajectoryInputs(const TrajectoryInputs& given, NumberFormat format, DragModel model)
{
    TrajectoryInputs inputs = given; // AdjBC may rewrite the barometer and temperature
    ReadingOutcome outcome;
    auto refuse = [&outcome](const char* text) {
        outcome.messages.push_back({text, Icon::Warning});
        return outcome;
    };
    TrajectoryReadings in;

    const std::optional<double> siteHt = strictNumber(inputs.SiteHt, format);
    if (!siteHt || !std::isfinite(*siteHt))
        return refuse(refusal::SightHeight);
    in.H = *siteHt;

    const std::optional<double> shootAngle = strictNumber(inputs.ShootAngle, format);
    if (!shootAngle || !std::isfinite(radians(*shootAngle)))
        return refuse(refusal::ShootingAngle);
    in.phi = radians(*shootAngle);

    in.W = leadingNumber(inputs.CrossWindVel, format);
    in.thetaW = radians(leadingNumber(inputs.CrossWindAng, format));
    if (!std::isfinite(in.thetaW))
        return refuse(refusal::WindAngle);

    const double E = leadingNumber(inputs.Elev, format);
    if (E < -18000000 || a(E) <= 0)
        return refuse(refusal::Elevation);

    in.MV = leadingNumber(inputs.MuzzleVel, format);
    if (!(in.MV > 0))
        return refuse(refusal::MuzzleVelocity);

    // A negative reading only turns the correction around and gives a table of thin air.
    const double P = leadingNumber(inputs.AtmPress, format);
    if (P < 0)
        return refuse(refusal::BarometerNegative);
    // Air no place on Earth has: 3865470598 °F made a level shot rise 79.57 in at 100 yards.
    if (P > BarometerMaxInHg)
        return refuse(refusal::BarometerHigh);
    const double T = leadingNumber(inputs.Temp, format);
    if (!(T >= TemperatureMinF && T <= TemperatureMaxF))
        return refuse(refusal::Temperature);

    in.E = E;
    in.state.Rho = Rho(E);
    in.state.a = a(E);
    const double BC = leadingNumber(inputs.BallCoef, format);
    // A drag table flies its coefficient through the air it is given, with its own bounds; only
    // the closed form corrects it for the air.
    if (model != DragModel::ClosedForm)
        WriteStandardAir(inputs, format);
    else
        in.state.BC = AdjBC(BC, inputs, format);
    if (model == DragModel::ClosedForm && (!(in.state.BC > 0) || !std::isfinite(in.state.BC))) {
        // A coefficient the same barometer and temperature keep at sea level was lost to the
        // elevation: a barometer reading too high for it (one corrected to sea level, say).
        TrajectoryInputs seaLevel = given;
        seaLevel.Elev.clear(); // reads as 0 ft
        const double atSeaLevel = AdjBC(BC, seaLevel, format);
        return refuse(atSeaLevel > 0 && std::isfinite(atSeaLevel) ? refusal::ElevationPressure
                                                                  : refusal::Coefficient);
    }

    in.V0 = in.MV + in.W * std::cos(in.thetaW);
    if (in.V0 > 4400)
        return refuse(refusal::StartVelocityHigh);
    if (!(in.V0 > 0))
        return refuse(refusal::StartVelocityLow);

    in.Wt = leadingNumber(inputs.BulWt, format);
    if (in.Wt < 0)
        return refuse(refusal::Weight);

    in.S = leadingNumber(inputs.SiteIn, format);
    if (in.S > FinalDistanceMax)
        return refuse(refusal::SightInReach);
    // A line of sight aimed behind the muzzle: the path would tilt the wrong way, without a word.
    if (in.S < 0)
        return refuse(refusal::SightInNegative);
    in.D = leadingNumber(inputs.PBD, format);

    in.AtmPress = inputs.AtmPress;
    in.Temp = inputs.Temp;
    outcome.readings = std::move(in);
    return outcome;
}

} // namespace engine
