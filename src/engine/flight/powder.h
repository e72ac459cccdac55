#pragma once
// The muzzle velocity belongs to a powder temperature: a rifle's sensitivity or its table of
// velocities against temperature gives the velocity the powder of the day fires.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How much the velocity changes with the powder's temperature.
struct PowderSensitivity {
    double amount = 0;    // ft/s per °F, or with `percent` % of the muzzle velocity per 15 °C
    bool percent = false; // 15 °C is 27 °F
    bool operator==(const PowderSensitivity&) const = default;
};

// One chronographed point: the velocity at a powder temperature.
struct PowderPoint {
    double temperatureF = 0;
    double velocityFps = 0; // above 0
    bool operator==(const PowderPoint&) const = default;
};

inline constexpr std::size_t PowderTableMaxPoints = 10;

// "1.2" (ft/s per °F), "0.9%" (% per 15 °C), blanks allowed, "." the decimal mark; empty: none (0).
// nullopt for any other text or a figure that is not finite.
std::optional<PowderSensitivity> parsePowderSensitivity(std::string_view text);
// "T:V,T:V,..." with temperatures in °F and velocities in ft/s, "." the decimal mark, blanks
// allowed; sorted by temperature on the way in. Empty: no table. nullopt for any other text, more
// than PowderTableMaxPoints points, a velocity not above 0 or two points at one temperature.
std::optional<std::vector<PowderPoint>> parsePowderTable(std::string_view text);
std::string powderTableText(const std::vector<PowderPoint>& table);

// The velocity fired at `powderF` (°F): from the table when it has points (linear between them,
// held at the ends), else `muzzleVelocityFps`, the velocity at `referenceF`, moved by the
// sensitivity. A powder at the reference, or no sensitivity, gives muzzleVelocityFps itself.
double powderVelocity(double muzzleVelocityFps, double referenceF, const PowderSensitivity& sensitivity,
                      const std::vector<PowderPoint>& table, double powderF);

} // namespace engine
