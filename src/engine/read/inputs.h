#pragma once
// The fourteen texts of the main window's boxes that one trajectory or graph computation reads,
// exactly as typed, the drag model's choices and what a drag table's flight adds. A window's texts are in its
// user's number format (the engine is given it); files and korvane-cli hold them in the C format.
#include "engine/flight/dragtables.h"
#include "engine/flight/effects.h"
#include "engine/flight/pointmass.h"
#include "engine/flight/powder.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class MeasuredCurve;

// A loaded curve and how it is flown (dragcurvefile.h has the rules).
struct CurveInUse {
    std::shared_ptr<const MeasuredCurve> measured; // nullptr: none loaded
    // true: form factor 1, the coefficient is the bullet's sectional density (the weight box over
    // the curve's diameter squared), and the coefficient box is not read; false: the curve is a
    // reference shape and the coefficient box scales it, as a G7 figure scales G7.
    bool ownReference = false;
    // The same curve, loaded once or twice (MeasuredCurve::sameCurve), flown the same way.
    bool operator==(const CurveInUse&) const;
};

struct TrajectoryInputs {
    std::string MuzzleVel = "0";     // ft/s, leading number
    std::string BallCoef = "0";      // leading number
    std::string BulWt = "0";         // grains, leading number
    std::string FinDist = "300";     // yards, leading number; the text itself appears in "> 300"
    std::string DistInt = "25";      // yards, leading number rounded to 16 bits
    std::string SiteIn = "200";      // yards, leading number
    std::string SiteHt = "1.5";      // inches, strict number
    std::string ShootAngle = "0";    // degrees, strict number
    std::string CrossWindVel = "0";  // mph, leading number
    std::string CrossWindAng = "0";  // degrees, leading number; 0 = from behind, 90 = from the left
    std::string Elev = "0";          // feet, leading number
    std::string AtmPress = "29.555"; // inches of mercury, leading number; 0 means standard
    std::string Temp = "59";         // degrees Fahrenheit, leading number; 0 means standard
    std::string PBD = "10";          // inches, leading number
    // Beside the fourteen boxes, the "Ballistics Model" tab; the closed form reads none of them.
    std::string DragModel = "closed-form"; // "closed-form", "G1", "G7" or "curve" (see dragtables.h)
    std::string Humidity = "0";            // relative humidity (%), leading number, 0 to 100
    std::string BCBands;                   // G1 velocity bands as the database's `BC Bands` text; empty: none
    CurveInUse Curve;                      // what the "curve" model flies; no other model reads it
    // The "Rifle and Earth" tab, read by the drag tables only; empty: the effect is off.
    std::string Twist;              // inches per turn; empty or 0: no spin
    std::string TwistDir = "right"; // "right" or "left"
    std::string BulDia;             // inches
    std::string BulLen;             // inches
    std::string Latitude;           // degrees, north positive; empty: no turning Earth
    std::string Azimuth;            // the direction of fire, degrees from true north
    std::string Cant;               // degrees, to the right positive
    std::string Zone2From;          // yards; empty: no second wind
    std::string Zone2Wind;          // mph
    std::string Zone2Angle;         // degrees, as CrossWindAng
    std::string Zone3From;          // yards; empty: no third wind
    std::string Zone3Wind;          // mph
    std::string Zone3Angle;         // degrees
    std::string Air = "along-path"; // "along-path" or "muzzle"
    // The powder (powder.h): every model reads them. Empty temperature: the air's.
    std::string PowderTemp;           // °F, leading number; empty: the air temperature
    std::string PowderRefTemp = "59"; // °F the muzzle velocity was measured at, leading number
    std::string PowderSens;           // "1.2" ft/s per °F or "0.9%" per 15 °C; empty: none
    std::string PowderTable; // "T:V,..." °F and ft/s; empty: none; with points it gives the velocity
    std::string Truing;      // drag factors "Mach:factor,..." (truing.h); empty: untrued
    // The rifle's zero (the "Zero" frame): the air it was sighted in and where it hit. Each empty
    // box takes today's of the same name; all empty, the zero is solved in today's air, as always.
    std::string ZeroTemp;     // °F (0 is 0 °F)
    std::string ZeroAtmPress; // inHg; 0: the standard pressure there
    std::string ZeroHumidity; // %
    std::string ZeroElev;     // ft
    std::string ZeroUp;       // inches the zero hit above the aim at the sight-in distance
    std::string ZeroRight;    // inches the zero hit right of the aim there

    bool operator==(const TrajectoryInputs&) const = default;
};

// The same boxes as numbers in the engine's units, each read once by its rule in engine::Boxes
// (readShot, shot.h); nothing is checked yet. A box read strictly that holds no number reads NaN.
struct Shot {
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double finalDistanceYd = 300;
    double intervalYd = 25; // the table steps by its nearest whole yards
    double muzzleVelocityFps = 0;
    double ballisticCoefficient = 0; // as given: the closed form corrects it for the air
    double bulletWeightGr = 0;
    double temperatureF = 59;     // 0: the standard temperature at the elevation
    double pressureInHg = 29.555; // 0: the standard pressure at the elevation
    double elevationFt = 0;
    double pointBlankIn = 10; // the point-blank band's diameter
    double sightInYd = 200;
    double shootingAngleDeg = 0;
    double windMph = 0;
    double windAngleDeg = 0; // 0 = from behind, 90 = from the left
    double sightHeightIn = 1.5;
    std::optional<DragModel> model = DragModel::ClosedForm; // nullopt: a name no model has
    double humidityPct = 0;
    std::optional<std::vector<BCBand>> bands = std::vector<BCBand>{}; // nullopt: no bands' text
    CurveInUse curve; // what the "curve" model flies, as loaded
    // The "Rifle and Earth" tab; NaN: the box is empty, infinity: it holds no number.
    double twistIn = NaN;
    std::optional<TwistDirection> twistDirection = TwistDirection::Right; // nullopt: neither word
    double bulletDiameterIn = NaN;
    double bulletLengthIn = NaN;
    double latitudeDeg = NaN;
    double azimuthDeg = NaN;
    double cantDeg = NaN;
    double zone2FromYd = NaN;
    double zone2Mph = NaN;
    double zone2AngleDeg = NaN;
    double zone3FromYd = NaN;
    double zone3Mph = NaN;
    double zone3AngleDeg = NaN;
    std::optional<bool> airAlongPath = true;                                          // nullopt: neither word
    double powderTemperatureF = std::numeric_limits<double>::quiet_NaN();             // NaN: the air's
    double powderReferenceF = 59;                                                     // NaN: none given
    std::optional<PowderSensitivity> powderSensitivity = PowderSensitivity{};         // nullopt: unreadable
    std::optional<std::vector<PowderPoint>> powderTable = std::vector<PowderPoint>{}; // nullopt: unreadable
    std::optional<std::vector<DropScalePoint>> dropScale =
        std::vector<DropScalePoint>{}; // nullopt: unreadable
    // The zero's own conditions; NaN: the box is empty, infinity: it holds no number.
    double zeroTemperatureF = NaN;
    double zeroPressureInHg = NaN;
    double zeroHumidityPct = NaN;
    double zeroElevationFt = NaN;
    double zeroUpIn = NaN;
    double zeroRightIn = NaN;
    // The distance box as typed: a point-blank range beyond the last row repeats it ("> 300").
    std::string finalDistanceText = "300";

    bool standardPressure() const { return pressureInHg == 0; }
    bool standardTemperature() const { return temperatureF == 0; }
};

} // namespace engine
