#include "engine/read/shot.h"

#include "engine/files/dragcurvefile.h"
#include "engine/flight/atmosphere.h"
#include "engine/flight/modelparts.h"
#include "engine/flight/standardair.h"
#include "engine/flight/tablemodel.h"
#include "engine/flight/truing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using parts::radians;

namespace {

struct RefusalRow {
    RefusalCode code;
    BoxId box;
    const char* text;
};

// clang-format off
constexpr RefusalRow RefusalRows[] = {
    {RefusalCode::DragModelName, BoxId::DragModel, refusal::DragModelName},
    {RefusalCode::Interval, BoxId::DistInt, refusal::Interval},
    {RefusalCode::FinalDistance, BoxId::FinDist, refusal::FinalDistance},
    {RefusalCode::SightHeight, BoxId::SiteHt, refusal::SightHeight},
    {RefusalCode::ShootingAngle, BoxId::ShootAngle, refusal::ShootingAngle},
    {RefusalCode::WindAngle, BoxId::CrossWindAng, refusal::WindAngle},
    {RefusalCode::Elevation, BoxId::Elev, refusal::Elevation},
    {RefusalCode::ElevationPressure, BoxId::Elev, refusal::ElevationPressure},
    {RefusalCode::MuzzleVelocity, BoxId::MuzzleVel, refusal::MuzzleVelocity},
    {RefusalCode::BarometerNegative, BoxId::AtmPress, refusal::BarometerNegative},
    {RefusalCode::BarometerHigh, BoxId::AtmPress, refusal::BarometerHigh},
    {RefusalCode::Temperature, BoxId::Temp, refusal::Temperature},
    {RefusalCode::Coefficient, BoxId::BallCoef, refusal::Coefficient},
    {RefusalCode::StartVelocityHigh, BoxId::MuzzleVel, refusal::StartVelocityHigh},
    {RefusalCode::StartVelocityLow, BoxId::MuzzleVel, refusal::StartVelocityLow},
    {RefusalCode::Weight, BoxId::BulWt, refusal::Weight},
    {RefusalCode::SightInReach, BoxId::SiteIn, refusal::SightInReach},
    {RefusalCode::SightInNegative, BoxId::SiteIn, refusal::SightInNegative},
    {RefusalCode::TableShootingAngle, BoxId::ShootAngle, refusal::TableShootingAngle},
    {RefusalCode::NoDragCurve, BoxId::DragModel, refusal::NoDragCurve},
    {RefusalCode::CurveOwnReferenceDiameter, BoxId::DragModel, refusal::CurveOwnReferenceDiameter},
    {RefusalCode::CurveOwnReferenceWeight, BoxId::BulWt, refusal::CurveOwnReferenceWeight},
    {RefusalCode::TableCoefficient, BoxId::BallCoef, refusal::TableCoefficient},
    {RefusalCode::Bands, BoxId::BCBands, refusal::Bands},
    {RefusalCode::BandsNeedTable, BoxId::BCBands, refusal::BandsNeedTable},
    {RefusalCode::Humidity, BoxId::Humidity, refusal::Humidity},
    {RefusalCode::Twist, BoxId::Twist, refusal::Twist},
    {RefusalCode::TwistDirection, BoxId::TwistDir, refusal::TwistDirection},
    {RefusalCode::TwistNeedsDiameter, BoxId::BulDia, refusal::TwistNeedsDiameter},
    {RefusalCode::TwistNeedsLength, BoxId::BulLen, refusal::TwistNeedsLength},
    {RefusalCode::BulletDiameter, BoxId::BulDia, refusal::BulletDiameter},
    {RefusalCode::BulletLength, BoxId::BulLen, refusal::BulletLength},
    {RefusalCode::Latitude, BoxId::Latitude, refusal::Latitude},
    {RefusalCode::Azimuth, BoxId::Azimuth, refusal::Azimuth},
    {RefusalCode::Cant, BoxId::Cant, refusal::Cant},
    {RefusalCode::Zone2From, BoxId::Zone2From, refusal::Zone2From},
    {RefusalCode::Zone2Wind, BoxId::Zone2Wind, refusal::Zone2Wind},
    {RefusalCode::Zone3From, BoxId::Zone3From, refusal::Zone3From},
    {RefusalCode::Zone3Wind, BoxId::Zone3Wind, refusal::Zone3Wind},
    {RefusalCode::AirAlongPath, BoxId::Air, refusal::AirAlongPath},
    {RefusalCode::PowderTemperature, BoxId::PowderTemp, refusal::PowderTemperature},
    {RefusalCode::PowderReference, BoxId::PowderRefTemp, refusal::PowderReference},
    {RefusalCode::PowderSensitivity, BoxId::PowderSens, refusal::PowderSensitivity},
    {RefusalCode::PowderTable, BoxId::PowderTable, refusal::PowderTable},
    {RefusalCode::PowderBoth, BoxId::PowderTable, refusal::PowderBoth},
    {RefusalCode::Truing, BoxId::Truing, refusal::Truing},
    {RefusalCode::TruingNeedsTable, BoxId::Truing, refusal::TruingNeedsTable},
    {RefusalCode::ZeroTemperature, BoxId::ZeroTemp, refusal::ZeroTemperature},
    {RefusalCode::ZeroBarometer, BoxId::ZeroAtmPress, refusal::ZeroBarometer},
    {RefusalCode::ZeroHumidity, BoxId::ZeroHumidity, refusal::ZeroHumidity},
    {RefusalCode::ZeroElevation, BoxId::ZeroElev, refusal::ZeroElevation},
    {RefusalCode::ZeroUp, BoxId::ZeroUp, refusal::ZeroUp},
    {RefusalCode::ZeroRight, BoxId::ZeroRight, refusal::ZeroRight},
    {RefusalCode::ZeroAirNeedsTable, BoxId::ZeroTemp, refusal::ZeroAirNeedsTable},
};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(RefusalRows); ++i)
            if (RefusalRows[i].code != static_cast<RefusalCode>(i))
                return false;
        return static_cast<RefusalCode>(std::size(RefusalRows) - 1) == RefusalCode::ZeroAirNeedsTable;
    }(),
    "RefusalRows lists every code once, in RefusalCode order");

const RefusalRow& row(RefusalCode code)
{
    return RefusalRows[static_cast<std::size_t>(code)];
}

bool hasDigit(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

constexpr double MphToFeetPerSecond = 5280.0 / 3600;

// An optional box: NaN when empty (given() is false), infinity when it holds no number.
bool given(double value)
{
    return !std::isnan(value);
}

std::optional<TwistDirection> parseTwistDirection(const std::string& text)
{
    if (text == "right" || blank(text))
        return TwistDirection::Right;
    if (text == "left")
        return TwistDirection::Left;
    return std::nullopt;
}

std::optional<bool> parseAir(const std::string& text)
{
    if (text == "along-path" || blank(text))
        return true;
    if (text == "muzzle")
        return false;
    return std::nullopt;
}

// The spin, the Earth, the cant and the winds along the range, for a drag table; nullopt: they pass.
std::optional<RefusalCode> effectsRefusal(const Shot& shot)
{
    if (!shot.twistDirection)
        return RefusalCode::TwistDirection;
    if (!shot.airAlongPath)
        return RefusalCode::AirAlongPath;
    const double twist = shot.twistIn, dia = shot.bulletDiameterIn, len = shot.bulletLengthIn;
    if (given(twist) && !(twist == 0 || (twist >= 3 && std::isfinite(twist))))
        return RefusalCode::Twist;
    if (given(dia) && !(dia > 0 && std::isfinite(dia)))
        return RefusalCode::BulletDiameter;
    if (given(len) && !(len > 0 && std::isfinite(len) && !(given(dia) && len < dia)))
        return RefusalCode::BulletLength;
    // Nothing is flown from a half-filled rifle.
    if (given(twist) && twist > 0 && !given(dia))
        return RefusalCode::TwistNeedsDiameter;
    if (given(twist) && twist > 0 && !given(len))
        return RefusalCode::TwistNeedsLength;
    if (given(shot.latitudeDeg) && !(std::abs(shot.latitudeDeg) <= 90))
        return RefusalCode::Latitude;
    if (given(shot.azimuthDeg) && !std::isfinite(shot.azimuthDeg))
        return RefusalCode::Azimuth;
    if (given(shot.cantDeg) && !(std::abs(shot.cantDeg) <= 90))
        return RefusalCode::Cant;
    // Each wind from where the one above it starts (the boxes' own from the muzzle) to the end.
    const double F = shot.finalDistanceYd;
    const double from2 = shot.zone2FromYd, from3 = shot.zone3FromYd;
    const bool zone3 = given(from3) || given(shot.zone3Mph) || given(shot.zone3AngleDeg);
    if ((given(shot.zone2Mph) || given(shot.zone2AngleDeg) || zone3) && !given(from2))
        return RefusalCode::Zone2From;
    if (given(from2) && !(from2 >= 0 && from2 <= F))
        return RefusalCode::Zone2From;
    if ((given(shot.zone2Mph) && !std::isfinite(shot.zone2Mph)) ||
        (given(shot.zone2AngleDeg) && !std::isfinite(radians(shot.zone2AngleDeg))))
        return RefusalCode::Zone2Wind;
    if (zone3 && !(from3 >= from2 && from3 <= F))
        return RefusalCode::Zone3From;
    if ((given(shot.zone3Mph) && !std::isfinite(shot.zone3Mph)) ||
        (given(shot.zone3AngleDeg) && !std::isfinite(radians(shot.zone3AngleDeg))))
        return RefusalCode::Zone3Wind;
    return std::nullopt;
}

double orZero(double value)
{
    return given(value) ? value : 0;
}

bool zeroAirGiven(const Shot& shot)
{
    return std::any_of(ZeroAirBoxIds.begin(), ZeroAirBoxIds.end(),
                       [&shot](BoxId id) { return given(shot.*box(id).number); });
}

// The zero's air boxes, each empty or within what today's boxes accept; nullopt: they pass.
std::optional<RefusalCode> zeroAirRefusal(const Shot& shot)
{
    const double T = shot.zeroTemperatureF, P = shot.zeroPressureInHg, H = shot.zeroHumidityPct,
                 E = shot.zeroElevationFt;
    if (given(T) && !(T >= TemperatureMinF && T <= TemperatureMaxF))
        return RefusalCode::ZeroTemperature;
    if (given(P) && !(P >= 0 && P <= BarometerMaxInHg))
        return RefusalCode::ZeroBarometer;
    if (given(H) && !(H >= 0 && H <= 100))
        return RefusalCode::ZeroHumidity;
    if (given(E) && !(std::isfinite(E) && E >= -18000000 && VelocityScale(E) > 0))
        return RefusalCode::ZeroElevation;
    return std::nullopt;
}

// An offset is where the zero hit at the sight-in distance, so it needs one; more than a tenth of
// the distance is a slip of units, not a zero.
bool offsetFits(double inches, double sightInYd)
{
    return !given(inches) || inches == 0 || (sightInYd > 0 && std::abs(inches) <= sightInYd * 3.6);
}

} // namespace

const char* refusalText(RefusalCode code)
{
    return row(code).text;
}

BoxId refusedBox(RefusalCode code)
{
    return row(code).box;
}

Messages refusalMessages(const BoxRefusal& refusal)
{
    return {{refusalText(refusal.code), Icon::Warning}};
}

double boxNumber(const TrajectoryInputs& boxes, BoxId id, const NumberFormat& format)
{
    const BoxRow& b = box(id);
    const std::string& text = boxes.*b.field;
    switch (b.reading) {
    case BoxReading::Leading:
        return leadingNumber(text, format);
    case BoxReading::Strict:
        return strictNumber(text, format).value_or(std::numeric_limits<double>::quiet_NaN());
    case BoxReading::Optional:
        if (blank(text))
            return std::numeric_limits<double>::quiet_NaN();
        return strictNumber(text, format).value_or(std::numeric_limits<double>::infinity());
    case BoxReading::Text:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

Shot readShot(const TrajectoryInputs& boxes, const NumberFormat& format, Units units)
{
    Shot shot;
    for (const BoxRow& box : Boxes) {
        if (!box.number)
            continue;
        const std::string& text = boxes.*box.field;
        double value = boxNumber(boxes, box.id, format);
        if (units == Units::Metric && box.toImperial) {
            if (box.id == BoxId::Temp && !hasDigit(text))
                value = 0; // the standard air, as 0 °F asks for it
            else if (!hasDigit(text) && blankIsNoneGiven(box.id))
                ; // left for below: NaN in either units
            else if (const double imperial = box.toImperial(value); std::isfinite(imperial))
                value = imperial;
        }
        // An empty powder temperature is not 0 °F: it is none given.
        if (!hasDigit(text) && blankIsNoneGiven(box.id))
            value = std::numeric_limits<double>::quiet_NaN();
        shot.*box.number = value;
    }
    shot.model = parseDragModel(boxes.DragModel);
    shot.bands = parseBCBands(boxes.BCBands);
    shot.twistDirection = parseTwistDirection(boxes.TwistDir);
    shot.airAlongPath = parseAir(boxes.Air);
    shot.powderSensitivity = parsePowderSensitivity(boxes.PowderSens);
    shot.powderTable = parsePowderTable(boxes.PowderTable);
    shot.dropScale = parseDropScale(boxes.Truing);
    shot.curve = boxes.Curve;
    shot.finalDistanceText = boxes.FinDist;
    return shot;
}

ShotCheck checkShot(const Shot& shot, ShotRows rows)
{
    ShotCheck check;
    auto refuse = [&check](RefusalCode code) {
        check.refusal = BoxRefusal{code, refusedBox(code)};
        return check;
    };
    if (!shot.model)
        return refuse(RefusalCode::DragModelName);
    const DragModel model = *shot.model;
    if (rows == ShotRows::Table) {
        const std::optional<std::int16_t> interval = roundToInt16(shot.intervalYd);
        if (!interval || *interval <= 0)
            return refuse(RefusalCode::Interval);
        const double F = shot.finalDistanceYd;
        if (!(F > 0) || F > FinalDistanceMax)
            return refuse(RefusalCode::FinalDistance);
    }

    TrajectoryReadings& in = check.readings;
    if (!std::isfinite(shot.sightHeightIn))
        return refuse(RefusalCode::SightHeight);
    in.H = shot.sightHeightIn;

    if (!std::isfinite(radians(shot.shootingAngleDeg)))
        return refuse(RefusalCode::ShootingAngle);
    in.phi = radians(shot.shootingAngleDeg);

    in.W = shot.windMph;
    in.thetaW = radians(shot.windAngleDeg);
    if (!std::isfinite(in.thetaW))
        return refuse(RefusalCode::WindAngle);

    const double E = shot.elevationFt;
    if (E < -18000000 || VelocityScale(E) <= 0)
        return refuse(RefusalCode::Elevation);

    in.MV = shot.muzzleVelocityFps;
    if (!(in.MV > 0))
        return refuse(RefusalCode::MuzzleVelocity);

    // A negative reading only turns the correction around and gives a table of thin air.
    const double P = shot.pressureInHg;
    if (P < 0)
        return refuse(RefusalCode::BarometerNegative);
    // Air no place on Earth has: 3865470598 °F made a level shot rise 79.57 in at 100 yards.
    if (P > BarometerMaxInHg)
        return refuse(RefusalCode::BarometerHigh);
    const double T = shot.temperatureF;
    if (!(T >= TemperatureMinF && T <= TemperatureMaxF))
        return refuse(RefusalCode::Temperature);

    // The zero's own air: the closed form's zero is a drop of its own march in today's air.
    if (zeroAirGiven(shot) && model == DragModel::ClosedForm)
        return refuse(RefusalCode::ZeroAirNeedsTable);
    if (const std::optional<RefusalCode> code = zeroAirRefusal(shot))
        return refuse(*code);

    // The powder's velocity; with no sensitivity and no table the box's flies as it is, to the bit.
    if (!shot.powderSensitivity)
        return refuse(RefusalCode::PowderSensitivity);
    if (!shot.powderTable)
        return refuse(RefusalCode::PowderTable);
    const bool sensitive = shot.powderSensitivity->amount != 0;
    if (sensitive && !shot.powderTable->empty())
        return refuse(RefusalCode::PowderBoth);
    if (sensitive || !shot.powderTable->empty()) {
        const double powderF =
            std::isnan(shot.powderTemperatureF) ? (T == 0 ? StdTemp(E) : T) : shot.powderTemperatureF;
        if (!(powderF >= TemperatureMinF && powderF <= TemperatureMaxF))
            return refuse(RefusalCode::PowderTemperature);
        const double referenceF = shot.powderReferenceF;
        if (sensitive && !(referenceF >= TemperatureMinF && referenceF <= TemperatureMaxF))
            return refuse(RefusalCode::PowderReference);
        const double typed = in.MV;
        in.MV = powderVelocity(typed, referenceF, *shot.powderSensitivity, *shot.powderTable, powderF);
        if (!(in.MV > 0) || !std::isfinite(in.MV))
            return refuse(RefusalCode::PowderSensitivity);
        // The powder was at the zero's temperature when the rifle was sighted in.
        in.zeroMV = in.MV;
        if (const std::optional<ZeroWeather> zero = zeroWeather(shot); zero && given(shot.zeroTemperatureF)) {
            in.zeroMV =
                powderVelocity(typed, referenceF, *shot.powderSensitivity, *shot.powderTable, zero->tempF);
            if (!(in.zeroMV > 0) || !std::isfinite(in.zeroMV))
                return refuse(RefusalCode::PowderSensitivity);
        }
    } else {
        in.zeroMV = in.MV;
    }

    in.E = E;
    in.state.Rho = Rho(E);
    in.state.a = VelocityScale(E);
    const double BC = shot.ballisticCoefficient;
    // A drag table flies its coefficient through the air it is given, with its own bounds; only
    // the closed form corrects it for the air.
    if (model == DragModel::ClosedForm) {
        in.state.BC = AdjBC(BC, E, P, T);
        if (!(in.state.BC > 0) || !std::isfinite(in.state.BC)) {
            // A coefficient the same barometer and temperature keep at sea level was lost to the
            // elevation: a barometer reading too high for it (one corrected to sea level, say).
            const double atSeaLevel = AdjBC(BC, 0, P, T);
            return refuse(atSeaLevel > 0 && std::isfinite(atSeaLevel) ? RefusalCode::ElevationPressure
                                                                      : RefusalCode::Coefficient);
        }
    }

    in.V0 = in.MV + in.W * std::cos(in.thetaW);
    if (in.V0 > 4400)
        return refuse(RefusalCode::StartVelocityHigh);
    if (!(in.V0 > 0))
        return refuse(RefusalCode::StartVelocityLow);

    in.Wt = shot.bulletWeightGr;
    if (in.Wt < 0)
        return refuse(RefusalCode::Weight);

    in.S = shot.sightInYd;
    if (in.S > FinalDistanceMax)
        return refuse(RefusalCode::SightInReach);
    // A line of sight aimed behind the muzzle: the path would tilt the wrong way, without a word.
    if (in.S < 0)
        return refuse(RefusalCode::SightInNegative);
    in.D = shot.pointBlankIn;

    if (!offsetFits(shot.zeroUpIn, in.S))
        return refuse(RefusalCode::ZeroUp);
    if (!offsetFits(shot.zeroRightIn, in.S))
        return refuse(RefusalCode::ZeroRight);
    in.zeroUp = orZero(shot.zeroUpIn);
    in.zeroRight = orZero(shot.zeroRightIn);

    if (!shot.dropScale)
        return refuse(RefusalCode::Truing);
    if (!shot.dropScale->empty() && model == DragModel::ClosedForm)
        return refuse(RefusalCode::TruingNeedsTable);
    if (model == DragModel::ClosedForm)
        return check;
    // Then what only a drag table reads, or reads its own way.
    // Beyond straight up or down the line of sight would point behind the shooter.
    if (std::abs(in.phi) > radians(90))
        return refuse(RefusalCode::TableShootingAngle);
    // The curve flown and the coefficient that scales it: a standard table's, or the loaded one's,
    // which its own reference may fly at the bullet's sectional density.
    const DragModelSpec& drag = dragModelSpec(model);
    in.curve = drag.curve;
    in.tableBC = BC;
    if (model == DragModel::Measured) {
        if (!shot.curve.measured)
            return refuse(RefusalCode::NoDragCurve);
        in.curve = &shot.curve.measured->curve();
        if (shot.curve.ownReference) {
            const double d = shot.curve.measured->diameterInches();
            if (!(d > 0))
                return refuse(RefusalCode::CurveOwnReferenceDiameter);
            if (!(in.Wt > 0))
                return refuse(RefusalCode::CurveOwnReferenceWeight);
            in.tableBC = SectionalDensity(in.Wt, d);
        }
    }
    if (!(in.tableBC >= drag.coefficientMin && in.tableBC <= drag.coefficientMax))
        return refuse(RefusalCode::TableCoefficient);
    if (!shot.bands)
        return refuse(RefusalCode::Bands);
    if (!shot.bands->empty() && !drag.bands)
        return refuse(RefusalCode::BandsNeedTable);
    if (!(shot.humidityPct >= 0 && shot.humidityPct <= 100))
        return refuse(RefusalCode::Humidity);
    if (const std::optional<RefusalCode> code = effectsRefusal(shot))
        return refuse(*code);
    return check;
}

FlightEffects shotEffects(const Shot& shot)
{
    FlightEffects effects;
    if (given(shot.twistIn) && shot.twistIn > 0) {
        effects.twist = shot.twistIn;
        effects.twistDirection = shot.twistDirection.value_or(TwistDirection::Right);
        effects.bulletDiameter = shot.bulletDiameterIn;
        effects.bulletLength = shot.bulletLengthIn;
    }
    if (given(shot.latitudeDeg)) {
        effects.latitude = shot.latitudeDeg;
        effects.azimuth = orZero(shot.azimuthDeg);
    }
    effects.cant = orZero(shot.cantDeg);
    const std::array<std::array<double, 3>, 2> zones = {{
        {shot.zone2FromYd, shot.zone2Mph, shot.zone2AngleDeg},
        {shot.zone3FromYd, shot.zone3Mph, shot.zone3AngleDeg},
    }};
    for (const auto& [from, mph, angle] : zones)
        if (given(from))
            effects.windZones.push_back({from * 3, orZero(mph) * MphToFeetPerSecond, radians(orZero(angle))});
    effects.airAlongPath = shot.airAlongPath.value_or(true);
    return effects;
}

std::optional<ZeroWeather> zeroWeather(const Shot& shot)
{
    if (!zeroAirGiven(shot))
        return std::nullopt;
    auto either = [](double zero, double today) { return given(zero) ? zero : today; };
    const double E = either(shot.zeroElevationFt, shot.elevationFt);
    ZeroWeather air;
    // 0 °F typed for the zero is 0 °F: only today's box reads 0 as the standard, and a metric box
    // would have no way to say it.
    air.tempF = given(shot.zeroTemperatureF) ? shot.zeroTemperatureF
                : shot.temperatureF == 0     ? StdTemp(E)
                                             : shot.temperatureF;
    air.pressureInHg = either(shot.zeroPressureInHg, shot.pressureInHg);
    if (air.pressureInHg == 0)
        air.pressureInHg = StandardAtElevation(E).pressureInHg;
    air.humidityPct = either(shot.zeroHumidityPct, shot.humidityPct);
    return air;
}

double standardPressure(const Shot& shot)
{
    if (shot.model == DragModel::ClosedForm)
        return StdPress(shot.elevationFt);
    return StandardAtElevation(shot.elevationFt).pressureInHg;
}

double powderTemperatureUsedF(const Shot& shot)
{
    if (!std::isnan(shot.powderTemperatureF))
        return shot.powderTemperatureF;
    return shot.standardTemperature() ? StdTemp(shot.elevationFt) : shot.temperatureF;
}

std::string powderVelocityText(const Shot& shot, Units units, const NumberFormat& format)
{
    const bool moved = shot.powderSensitivity && shot.powderTable &&
                       (shot.powderSensitivity->amount != 0 || !shot.powderTable->empty());
    if (!moved)
        return {};
    const ShotCheck check = checkShot(shot, ShotRows::Given);
    if (check.refusal)
        return {};
    const double fired = check.readings.MV, powderF = powderTemperatureUsedF(shot);
    auto figure = [&format](double value) { return decimalIn(units::roundedText(value, 1), format); };
    if (units == Units::Metric)
        return figure(units::metresFromFeet(fired)) + " m/s at " +
               figure(units::celsiusFromFahrenheit(powderF)) + " °C";
    return figure(fired) + " ft/s at " + figure(powderF) + " °F";
}

void writeStandardAir(TrajectoryInputs& boxes, const Shot& shot, const NumberFormat& format)
{
    if (shot.standardPressure())
        boxes.AtmPress = generalText(standardPressure(shot), format);
    if (shot.standardTemperature())
        boxes.Temp = generalText(StdTemp(shot.elevationFt), format);
}

void writeResultAir(TrajectoryResult& table, const TrajectoryInputs& boxes, const Shot& shot,
                    const NumberFormat& format)
{
    TrajectoryInputs after = boxes;
    writeStandardAir(after, shot, format);
    table.AtmPress = std::move(after.AtmPress);
    table.Temp = std::move(after.Temp);
}

} // namespace engine
