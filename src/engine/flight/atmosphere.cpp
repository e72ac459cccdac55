#include "engine/flight/atmosphere.h"

#include <cmath>

namespace engine {

double Rho(double E)
{
    return std::exp(-3.02149e-05 * E);
}

double VelocityScale(double E)
{
    return 1 - 1.126666e-05 * E;
}

double StdTemp(double E)
{
    return 59 - 0.0035639706 * E;
}

double StdPress(double E)
{
    return std::exp(3.386261 - 3.74655e-05 * E);
}

double AdjBC(double BC, double E, double P, double T)
{
    const double stdTemp = StdTemp(E);
    const double stdPress = StdPress(E);

    double pressureCorrection = 0;
    if (P != 0)
        pressureCorrection = (P - stdPress) / stdPress;

    double temperatureCorrection = 0;
    if (T != 0)
        temperatureCorrection = (T - stdTemp) / (stdTemp + 459.6);

    return ((temperatureCorrection + 1) - pressureCorrection) * BC;
}

} // namespace engine
