#pragma once
// The closed-form model: velocity table at 5-yard steps, the one row march under the drag bands
// (the table's, the rows at any distances' and the graph's), and the table's result and outcome,
// which every model gives. CalcTrajectory chooses the model (flight.cpp).
#include "engine/flight/dragtables.h"
#include "engine/flight/pointmass.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

struct TrajectoryResult {
    std::vector<double> VelTable;              // ft/s at every 5 yards
    std::int32_t NumRows = 0;                  // index of the last row
    std::vector<double> TrajDist;              // feet
    std::vector<double> TrajTime;              // seconds
    std::vector<double> TrajVel;               // ft/s
    std::vector<double> TrajEnergy;            // foot-pounds
    std::vector<double> TrajDrop;              // inches, after the shooting-angle scaling
    std::vector<double> TrajPath;              // inches from the line of sight
    std::vector<double> TrajDrift;             // inches
    std::optional<std::string> pointBlankText; // nullopt: the point-blank box keeps its text
    std::string AtmPress;                      // barometer text after the computation
    std::string Temp;                          // temperature text after the computation
    DragModel model = DragModel::ClosedForm;   // the drag model the table was computed with
    bool trued = false;                        // flown with truing's drag factors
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

// Said after the model's name wherever a trued table names it: "G7 table, trued".
inline constexpr const char* TruedSuffix = ", trued";
// The model a table was computed with, by its title ("G7 drag table") and the suffix when trued.
std::string tableModelTitle(const TrajectoryResult& table);

// Either a table or the refusal's messages (nothing computed, nothing to change).
struct TrajectoryOutcome {
    std::optional<TrajectoryResult> table;
    Messages messages;
};

// Yards: the longest table (the main window's own limit) and the farthest sight-in distance.
inline constexpr double FinalDistanceMax = 2000;

// The computation behind Calculate Trajectory, without the window's checks (flight.cpp). `format` is the
// user's number format for the two strictly read fields (SiteHt, ShootAngle). Inputs the model
// cannot compute are refused with one warning that names the box; the result then has no table.
// inputs.DragModel chooses the model: the closed form's table is ClosedFormTable, the G1 and G7
// tables are computed by CalcTableTrajectory.
TrajectoryOutcome CalcTrajectory(const TrajectoryInputs& inputs, NumberFormat format = {});
// The same from the boxes read (readShot, shot.h); the result's barometer and temperature texts
// are left empty, for the caller to write in its units.
TrajectoryOutcome CalcTrajectory(const Shot& shot);

// CalcTrajectory's table in the closed form, whatever shot.model says.
TrajectoryOutcome ClosedFormTable(const Shot& shot);

// The velocity (ft/s) after Dist feet from Vel under Vel's band, the closed form the velocity
// table uses for its 15-foot steps. state.Rho, a and BC are read; Mult and Expo are set to Vel's
// band (left as they were above 4400 ft/s).
double VelocityAfter(double Vel, double Dist, MarchState& state);

struct TrajectoryReadings; // shot.h

// The closed form's flight from the muzzle through points at `at` (ascending, above 0), given in
// units of `scale` feet (yards with 3, feet with 1): the one march behind the table, the rows at
// any distances and the graph. Each row runs from the velocity of the row before to its own, read
// from the velocity table, under the drag bands, split once at a band edge.
struct ClosedFormFlight {
    // Row 0 the muzzle, row k at at[k - 1]: distance, time, velocity, energy, drift and the drop
    // before the shooting angle; no path. VelTable at every 5 yards to `steps` or past the
    // farthest point, whichever is further.
    TrajectoryResult rows;
    // The last row reached: the rows after it, where the bullet has stopped, stay 0 in every
    // column, their distance too.
    std::size_t reached = 0;
};
ClosedFormFlight FlyClosedForm(const TrajectoryReadings& in, std::span<const double> at, double scale,
                               std::int32_t steps = 0);
// The same at `count` points `every` units apart, the first `every` from the muzzle: a table's
// rows, without a list of them.
ClosedFormFlight FlyClosedForm(const TrajectoryReadings& in, double every, std::size_t count, double scale,
                               std::int32_t steps = 0);

class RowWatch;

// The closed form's last step over every row of `rows`: the drop tilted by the shooting angle and
// the path from the line of sight through the bullet's drop SightInDrop (inches, before the angle)
// at the sight-in distance, moved by where the zero hit (in.zeroUp above the aim, in.zeroRight
// right of it, along the line from the muzzle); with no sight-in distance the path is the drop.
// Each finished row is shown to `watch` when one is given.
void ClosedFormSightLine(TrajectoryResult& rows, const TrajectoryReadings& in, double SightInDrop,
                         RowWatch* watch = nullptr);

} // namespace engine
