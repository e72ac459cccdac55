#pragma once
// The trajectory computation: velocity table at 5-yard steps, the row march in closed form under
// the drag bands, and the table rows (drift, energy, sight-in, line of sight, point-blank range).
#include "dragtables.h"
#include "inputs.h"
#include "messages.h"
#include "numbers.h"
#include "pointmass.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Step functions, closed-form within one band. Velocities in ft/s, Rho and a the site factors,
// Mult and Expo the band constants, BC the corrected coefficient, Dist in feet.
// Seconds to slow from Vel1 to Vel2.
double DeltaTime(double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC, double a);
// Height change (ft) over a horizontal piece of Dist feet that starts with slope TanTheta1.
double DeltaY(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
              double a, double Dist);
// Slope at the end of the piece.
double TanTheta2(double TanTheta1, double Vel1, double Vel2, double Rho, double Mult, double Expo, double BC,
                 double a);

// The drag and site values one march carries from step to step.
struct MarchState {
    double Rho = 1;
    double a = 1;
    double BC = 0;
    double Mult = 0; // band constants last found by DragConstants
    double Expo = 0;
    double TanTheta = 0;
};

// V0: start velocity (ft/s); N5: number of 5-yard steps. Entry i is the velocity at 5*i yards.
// Each step runs under the band of its starting velocity. Uses and updates state.Mult/Expo.
std::vector<double> BuildVelocityTable(double V0, std::int32_t N5, MarchState& state);

struct IntervalStep {
    double dT = 0; // seconds
    double dY = 0; // feet
};

// One row from V1 to V2 over I*3 feet (I: interval in yards), split once at V1's lower band edge
// when V2 lies in another band. state.Mult/Expo must hold V1's band; updates them and TanTheta.
IntervalStep AdvanceInterval(double V1, double V2, std::int16_t I, MarchState& state);

struct TrajectoryResult;

// A cell wider than its column is no more use than a non-number: the refusal that names the box
// of the first cell, row by row, whose text would pass MaxCellChars; nullptr when every cell fits.
const char* cellWidthRefusal(const TrajectoryResult& table);

// The refusal of the first column, in the closed form's order, that is not all finite numbers
// (naming the boxes behind it); nullptr when every column is.
const char* columnsRefusal(const TrajectoryResult& table);

// The last stage every model shares once its columns are filled: the refusal of a column that is
// not all numbers or a cell too wide (nullptr when the table stands), and otherwise the
// point-blank text for a band of PBD inches (the final distance's own text after "> ").
const char* finishTable(TrajectoryResult& table, double PBD, const std::string& FinDist);

struct TrajectoryResult {
    std::vector<double> VelTable;            // ft/s at every 5 yards
    std::int32_t NumRows = 0;                // index of the last row
    std::vector<double> TrajDist;            // feet
    std::vector<double> TrajTime;            // seconds
    std::vector<double> TrajVel;             // ft/s
    std::vector<double> TrajEnergy;          // foot-pounds
    std::vector<double> TrajDrop;            // inches, after the shooting-angle scaling
    std::vector<double> TrajPath;            // inches from the line of sight
    std::vector<double> TrajDrift;           // inches
    std::optional<std::string> txtPBR;       // nullopt: the point-blank box keeps its text
    std::string AtmPress;                    // barometer text after the computation
    std::string Temp;                        // temperature text after the computation
    DragModel model = DragModel::ClosedForm; // the drag model the table was computed with
    // A drag table's flight that stopped short of the last row asked for: the columns then end
    // at the last row it reached. The closed form's rows always run to the last.
    std::optional<FlightStop> stop;
    // A drag table's parts of TrajDrift and TrajPath (inches), a row each as they have, empty when
    // their effect is off (FlightEffects): the spin drift, and the turning Earth's drift and rise.
    std::vector<double> TrajSpinDrift;
    std::vector<double> TrajCoriolisDrift;
    std::vector<double> TrajCoriolisRise;
    // A spinning bullet's stability factor (Miller's) and its aerodynamic jump (MOA, up positive),
    // both in every row's path and drift already.
    std::optional<double> StabilityFactor;
    std::optional<double> JumpMoa;
};

// Either a table or the refusal's messages (nothing computed, nothing to change).
struct TrajectoryOutcome {
    std::optional<TrajectoryResult> table;
    Messages messages;
};

// Yards: the longest table (the main window's own limit) and the farthest sight-in distance.
inline constexpr double FinalDistanceMax = 2000;

// The boxes a table and a graph both read, each by its one rule, checked in one order.
struct TrajectoryReadings {
    double MV = 0;        // muzzle velocity (ft/s), above 0, without the wind
    double W = 0;         // wind speed (mph)
    double thetaW = 0;    // wind angle (radians), finite
    double V0 = 0;        // start velocity with the wind term (ft/s), above 0, at most 4400
    double H = 0;         // sight height (inches)
    double phi = 0;       // shooting angle (radians), finite
    double S = 0;         // sight-in distance (yards), at most 2000
    double D = 0;         // point-blank diameter (inches)
    double Wt = 0;        // bullet weight (grains), 0 or more
    double E = 0;         // elevation (ft)
    MarchState state;     // Rho, a and, for the closed form, the corrected BC (above 0); no band yet
    std::string AtmPress; // barometer and temperature texts once AdjBC has filled in the standard
    std::string Temp;     // values
};

struct ReadingOutcome {
    std::optional<TrajectoryReadings> readings; // nullopt: refused
    Messages messages;                          // the refusal's one warning, naming its box
};

// Reads every box but the table's own two (FinDist, DistInt). `format` is the user's number format
// for the strict fields (SiteHt, ShootAngle). Every model reads them so and refuses alike, but for
// the coefficient: the closed form corrects it for the air and refuses what that leaves at or below
// 0; for a drag table (`model` G1 or G7) it is not read here, its bounds being the table's own.
ReadingOutcome readTrajectoryInputs(const TrajectoryInputs& inputs, NumberFormat format = {},
                                    DragModel model = DragModel::ClosedForm);

// The computation behind Calculate Trajectory, without the window's checks. `format` is the
// user's number format for the two strictly read fields (SiteHt, ShootAngle). Inputs the model
// cannot compute are refused with one warning that names the box; the result then has no table.
// inputs.DragModel chooses the model: the G1 and G7 tables are computed by CalcTableTrajectory.
TrajectoryOutcome CalcTrajectory(const TrajectoryInputs& inputs, NumberFormat format = {});

// The velocity (ft/s) after Dist feet from Vel under Vel's band, the closed form the velocity
// table uses for its 15-foot steps. state.Rho, a and BC are read; Mult and Expo are set to Vel's
// band (left as they were above 4400 ft/s).
double VelocityAfter(double Vel, double Dist, MarchState& state);

} // namespace engine
