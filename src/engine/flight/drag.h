#pragma once
// The drag model: retardation as a power law of velocity in nine bands from 0 to 4400 ft/s.
namespace engine {

// Vel: velocity (ft/s), any value. When Vel lies in a band (Vel <= 4400; an edge belongs to the
// band below it) Mult and Expo are overwritten with that band's constants; above 4400 they are
// left untouched.
void DragConstants(double Vel, double& Mult, double& Expo);

// Vel^Expo * Mult (ft/s^2 per unit coefficient).
double Retardation(double Vel, double Mult, double Expo);

// Lower edge (ft/s) of the band that holds Vel, an exact edge counting to the band above it;
// 0 below 700, for negative velocities and above 4400.
double VelBoundary(double Vel);

} // namespace engine
