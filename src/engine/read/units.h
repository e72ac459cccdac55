#pragma once
// Imperial and metric units: the conversions between them and the number of decimals a converted
// box shows. The engine computes in imperial units only; metric boxes are converted on the way in
// and the table's columns on the way out.
#include <string>
#include <string_view>

namespace engine {

enum class Units { Imperial, Metric };

// "imperial" or "metric", as settings, rifle files and korvane-cli write them.
const char* unitsName(Units units);
// True, with `units` set, for "imperial" or "metric"; false for any other text.
bool parseUnits(std::string_view text, Units& units);

namespace units {

// Exact by definition: the international yard and pound (1959), the mile per hour.
inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double MetresPerYard = 0.9144;
inline constexpr double CentimetresPerInch = 2.54;
inline constexpr double GramsPerGrain = 0.06479891;
inline constexpr double MetresPerSecondPerMph = 0.44704;
// The conventional inch of mercury (13.5951 g/cm³ under standard gravity): 3386.389 Pa.
inline constexpr double HectopascalsPerInHg = 33.86389;
// One foot-pound force: 0.3048 m times 4.4482216152605 N.
inline constexpr double JoulesPerFootPound = 1.3558179483314004;

// Each takes any finite value and gives the same quantity in the other unit.
inline double metresFromFeet(double ft)
{
    return ft * MetresPerFoot;
}
inline double feetFromMetres(double m)
{
    return m / MetresPerFoot;
}
inline double metresFromYards(double yd)
{
    return yd * MetresPerYard;
}
inline double yardsFromMetres(double m)
{
    return m / MetresPerYard;
}
inline double centimetresFromInches(double in)
{
    return in * CentimetresPerInch;
}
inline double inchesFromCentimetres(double cm)
{
    return cm / CentimetresPerInch;
}
inline double gramsFromGrains(double gr)
{
    return gr * GramsPerGrain;
}
inline double grainsFromGrams(double g)
{
    return g / GramsPerGrain;
}
inline double metresPerSecondFromMph(double mph)
{
    return mph * MetresPerSecondPerMph;
}
inline double mphFromMetresPerSecond(double ms)
{
    return ms / MetresPerSecondPerMph;
}
inline double hectopascalsFromInHg(double inHg)
{
    return inHg * HectopascalsPerInHg;
}
inline double inHgFromHectopascals(double hPa)
{
    return hPa / HectopascalsPerInHg;
}
inline double celsiusFromFahrenheit(double f)
{
    return (f - 32) * 5 / 9;
}
inline double fahrenheitFromCelsius(double c)
{
    return c * 9 / 5 + 32;
}
inline double joulesFromFootPounds(double ftlb)
{
    return ftlb * JoulesPerFootPound;
}
inline double footPoundsFromJoules(double j)
{
    return j / JoulesPerFootPound;
}

// `value` rounded to `decimals` places (halves away from zero) in the general decimal form:
// trailing zeros dropped, "-0" written as "0". For a converted value shown in a box.
std::string roundedText(double value, int decimals);

// The shortest text that reads back as exactly `value`, for a converted value that goes on to
// the engine rather than to the user.
std::string exactText(double value);

} // namespace units
} // namespace engine
