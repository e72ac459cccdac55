#pragma once
// The chance of a hit: many shots drawn at random, each a whole flight through the engine with its
// own muzzle velocity, wind and range error, plus the rifle's own dispersion, counted against a
// target centred on the point of aim at each row. The draws are counter-based (each shot its own
// stream of the seed), so a seed gives the same chances on any number of threads.
#include "engine/flight/trajectory.h"
#include "engine/read/inputs.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The mean extreme spread of 5 shots from a circular normal dispersion is 3.07 times its standard
// deviation on either axis (the tables of range statistics after Grubbs; a test draws groups to
// check it). A typed 5-shot group is read as that mean.
inline constexpr double FiveShotSpreadPerSigma = 3.07;

// The boxes of a hit-chance run, as typed: in the user's number format in the window, the C format
// on the command line; in the window's units (MOA either way).
struct HitTexts {
    std::string Group = "0.75";      // extreme spread of a 5-shot group, MOA
    std::string MVSD = "10";         // muzzle velocity's standard deviation, ft/s or m/s
    std::string RangeSD = "5";       // the range estimate's standard deviation, yd or m
    std::string WindSD = "2";        // the crosswind's standard deviation, mph or m/s
    std::string TargetWidth = "10";  // in or cm
    std::string TargetHeight = "10"; // in or cm
    std::string TargetDia = "";      // in or cm; a number here makes the target a circle
    std::string Shots = "10000";
    std::string Seed = "1";
    bool operator==(const HitTexts&) const = default;
};

enum class HitBoxId { Group, MVSD, RangeSD, WindSD, TargetWidth, TargetHeight, TargetDia, Shots, Seed };

// One box, described once for the tab, korvane-cli's options and the refusal.
struct HitBoxRow {
    HitBoxId id;
    const char* key; // korvane-cli's option
    std::string HitTexts::*field;
    const char* label; // imperial and metric
    const char* metricLabel;
    const char* metricDefault; // the imperial default is HitTexts'
    bool whole;
    double least;
    double max; // in either units
    double metricMax;
    double (*fromMetric)(double); // to the engine's units
    const char* unit;
    const char* metricUnit;
};

namespace hitspecs {
inline double same(double x)
{
    return x;
}
inline double fpsFromMs(double ms)
{
    return units::feetFromMetres(ms);
}
inline double yardsFromM(double m)
{
    return units::yardsFromMetres(m);
}
inline double mphFromMs(double ms)
{
    return units::mphFromMetresPerSecond(ms);
}
inline double inchesFromCm(double cm)
{
    return units::inchesFromCentimetres(cm);
}
} // namespace hitspecs

inline constexpr std::uint64_t MaxHitShots = 1000000;

inline constexpr std::array<HitBoxRow, 9> HitBoxes = {{
    {HitBoxId::Group, "Group", &HitTexts::Group, "5-shot group, MOA", "5-shot group, MOA", "0.75", false, 0,
     20, 20, hitspecs::same, "MOA", "MOA"},
    {HitBoxId::MVSD, "MVSD", &HitTexts::MVSD, "Velocity SD, ft/s", "Velocity SD, m/s", "3", false, 0, 500,
     150, hitspecs::fpsFromMs, "ft/s", "m/s"},
    {HitBoxId::RangeSD, "RangeSD", &HitTexts::RangeSD, "Range SD, yds", "Range SD, m", "5", false, 0, 200,
     180, hitspecs::yardsFromM, "yards", "m"},
    {HitBoxId::WindSD, "WindSD", &HitTexts::WindSD, "Wind SD, mph", "Wind SD, m/s", "1", false, 0, 50, 22,
     hitspecs::mphFromMs, "mph", "m/s"},
    {HitBoxId::TargetWidth, "TargetWidth", &HitTexts::TargetWidth, "Target width, in", "Target width, cm",
     "25", false, 0, 1000, 2500, hitspecs::inchesFromCm, "inches", "cm"},
    {HitBoxId::TargetHeight, "TargetHeight", &HitTexts::TargetHeight, "Target height, in",
     "Target height, cm", "25", false, 0, 1000, 2500, hitspecs::inchesFromCm, "inches", "cm"},
    {HitBoxId::TargetDia, "TargetDia", &HitTexts::TargetDia, "Target diameter, in", "Target diameter, cm", "",
     false, 0, 1000, 2500, hitspecs::inchesFromCm, "inches", "cm"},
    {HitBoxId::Shots, "Shots", &HitTexts::Shots, "Shots drawn", "Shots drawn", "10000", true, 1,
     static_cast<double>(MaxHitShots), static_cast<double>(MaxHitShots), hitspecs::same, "shots", "shots"},
    {HitBoxId::Seed, "Seed", &HitTexts::Seed, "Seed", "Seed", "1", true, 0, 4294967295.0, 4294967295.0,
     hitspecs::same, "", ""},
}};

constexpr bool hitBoxesInOrder()
{
    for (std::size_t i = 0; i < HitBoxes.size(); ++i)
        if (static_cast<std::size_t>(HitBoxes[i].id) != i)
            return false;
    return true;
}
static_assert(hitBoxesInOrder(), "HitBoxes must follow HitBoxId");

inline const HitBoxRow& hitBox(HitBoxId id)
{
    return HitBoxes[static_cast<std::size_t>(id)];
}

// The boxes before anything is typed, in the C format and `units`.
HitTexts hitDefaults(Units units);

// What a run draws from, in the engine's units.
struct HitSpread {
    double groupMoa = 0;  // extreme spread of a 5-shot group (MOA), 0 or more
    double mvSdFps = 0;   // 0 or more
    double rangeSdYd = 0; // 0 or more: the shooter dials for his estimate, read to the yard
    double windSdMph = 0; // 0 or more, on the crosswind
    double targetWidthIn = 0;
    double targetHeightIn = 0;
    std::optional<double> targetDiameterIn; // a circle instead of the rectangle
    std::uint64_t shots = 10000;            // 1 to MaxHitShots
    std::uint64_t seed = 1;

    double sigmaMoa() const { return groupMoa / FiveShotSpreadPerSigma; }
    bool operator==(const HitSpread&) const = default;
};

struct HitReadingOutcome {
    std::optional<HitSpread> spread; // nullopt: refused
    std::optional<HitBoxId> refused;
    Messages messages; // the refusal's one warning, naming the box
};

// Reads every box in `format` and `units` (each a whole number in the format, within its bounds;
// the diameter may be empty); a circle when `circle` is set, otherwise the rectangle.
HitReadingOutcome readHitInputs(const HitTexts& texts, bool circle, Units units,
                                const NumberFormat& format = {});

// The message of a box that does not read: "\"Wind SD, mph\" must hold a number from 0 to 50 mph."
std::string hitBoxRefusal(const HitBoxRow& box, Units units, const NumberFormat& format = {});

// Where a run stands, for a progress bar and Cancel from another thread.
struct HitProgress {
    std::atomic<std::uint64_t> shotsDone{0};
    std::atomic<bool> cancel{false};
};

struct HitResult {
    std::vector<double> rowFeet; // the rows asked for
    std::vector<double> chance;  // at each row, the fraction of the shots that hit, 0 to 1
    // The spread of the points of impact about their mean at each row (inches, up and across).
    std::vector<double> verticalSdIn;
    std::vector<double> horizontalSdIn;
    std::uint64_t shots = 0;
    std::uint64_t seed = 0;
    double sigmaMoa = 0;
    bool operator==(const HitResult&) const = default;
};

struct HitOutcome {
    std::optional<HitResult> result; // nullopt: refused (messages) or cancelled
    bool cancelled = false;
    Messages messages;
};

// The chance of a hit at each of `rowFeet` (ascending, above 0, at most 6000 ft) for the shot the
// boxes describe, drawn on `threads` threads (0: one per core). A drawn shot the engine refuses
// (a velocity drawn at 0 or below) or that falls short of a row misses there.
HitOutcome HitChances(const Shot& shot, const std::vector<double>& rowFeet, const HitSpread& spread,
                      unsigned threads = 0, HitProgress* progress = nullptr);

// The distances of a table's rows beyond the muzzle (feet), as HitChances takes them; a card's
// listed rows have no muzzle row.
std::vector<double> hitRowFeet(const TrajectoryResult& table);

// A chance as the percentage shown, one decimal: "87.3".
std::string hitChanceText(double chance, const NumberFormat& format = {});

// The assumptions under a card's hit column or a run's output, a line each, in `units` and `format`.
std::vector<std::string> hitAssumptions(const HitSpread& spread, Units units,
                                        const NumberFormat& format = {});

} // namespace engine
