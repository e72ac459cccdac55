#include "engine/output/hit.h"

#include "engine/flight/distancerows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <thread>

namespace engine {

HitTexts hitDefaults(Units units)
{
    HitTexts texts;
    if (units == Units::Metric)
        for (const HitBoxRow& box : HitBoxes)
            texts.*box.field = box.metricDefault;
    return texts;
}

std::string hitBoxRefusal(const HitBoxRow& box, Units units, const NumberFormat& format)
{
    const bool metric = units == Units::Metric;
    std::string text = std::string("\"") + (metric ? box.metricLabel : box.label) + "\" must hold " +
                       (box.whole ? "a whole number" : "a number") + " from " +
                       generalText(box.least, format) + " to " +
                       generalText(metric ? box.metricMax : box.max, format);
    const std::string unit = metric ? box.metricUnit : box.unit;
    return text + (unit.empty() ? "" : " " + unit) + ".";
}

HitReadingOutcome readHitInputs(const HitTexts& texts, bool circle, Units units, const NumberFormat& format)
{
    HitReadingOutcome outcome;
    const bool metric = units == Units::Metric;
    std::array<double, HitBoxes.size()> numbers{};
    for (const HitBoxRow& box : HitBoxes) {
        const std::string& text = texts.*box.field;
        const bool shapeReads = circle ? box.id != HitBoxId::TargetWidth && box.id != HitBoxId::TargetHeight
                                       : box.id != HitBoxId::TargetDia;
        if (!shapeReads)
            continue;
        const std::optional<double> x = strictNumber(text, format);
        const double max = metric ? box.metricMax : box.max;
        if (!x || !(*x >= box.least && *x <= max) || (box.whole && *x != std::floor(*x))) {
            outcome.refused = box.id;
            outcome.messages.push_back({hitBoxRefusal(box, units, format), Icon::Warning});
            return outcome;
        }
        numbers[static_cast<std::size_t>(box.id)] = metric ? box.fromMetric(*x) : *x;
    }
    auto at = [&](HitBoxId id) { return numbers[static_cast<std::size_t>(id)]; };
    HitSpread spread;
    spread.groupMoa = at(HitBoxId::Group);
    spread.mvSdFps = at(HitBoxId::MVSD);
    spread.rangeSdYd = at(HitBoxId::RangeSD);
    spread.windSdMph = at(HitBoxId::WindSD);
    spread.targetWidthIn = at(HitBoxId::TargetWidth);
    spread.targetHeightIn = at(HitBoxId::TargetHeight);
    if (circle)
        spread.targetDiameterIn = at(HitBoxId::TargetDia);
    spread.shots = static_cast<std::uint64_t>(at(HitBoxId::Shots));
    spread.seed = static_cast<std::uint64_t>(at(HitBoxId::Seed));
    outcome.spread = spread;
    return outcome;
}

namespace {

// SplitMix64's output at position `counter` of the sequence that starts at `seed`: any draw of any
// shot is reached directly, so no generator is shared between threads.
std::uint64_t splitMix(std::uint64_t seed, std::uint64_t counter)
{
    std::uint64_t z = seed + (counter + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Uniform in (0, 1): never 0, so its logarithm is finite.
double uniform(std::uint64_t bits)
{
    return (static_cast<double>(bits >> 11) + 0.5) * 0x1.0p-53;
}

// Each shot draws six uniforms: three Box-Muller pairs of standard normals.
constexpr std::uint64_t DrawsPerShot = 6;

struct ShotDraw {
    double velocity, wind, range, across, up;
};

ShotDraw drawShot(std::uint64_t seed, std::uint64_t shot)
{
    std::array<double, 6> z{};
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const double u1 = uniform(splitMix(seed, shot * DrawsPerShot + 2 * pair));
        const double u2 = uniform(splitMix(seed, shot * DrawsPerShot + 2 * pair + 1));
        const double r = std::sqrt(-2 * std::log(u1));
        z[2 * pair] = r * std::cos(2 * std::numbers::pi * u2);
        z[2 * pair + 1] = r * std::sin(2 * std::numbers::pi * u2);
    }
    return {z[0], z[1], z[2], z[3], z[4]};
}

// A range error of `yards` whole yards, at most this far either way: further is past any estimate.
constexpr int MaxRangeErrorYd = 1000;

struct Nominal {
    // For row k, the path and drift (inches) the shooter dials for an estimate `e` whole yards off:
    // index e + reach. NaN where the flight does not reach the estimate.
    std::vector<std::vector<double>> pathAt, driftAt;
    std::vector<double> bore; // path minus drop at each row: the nominal bore line
    int reach = 0;
};

// 1 minute of angle at 1 yard, in inches.
const double InchesPerMoaYard = 36 * std::tan(std::numbers::pi / (180 * 60));

// The shot's own flight: its velocity and its crosswind drawn, the head or tail wind as given.
Shot drawnFlight(const Shot& shot, const HitSpread& spread, const ShotDraw& d)
{
    Shot s = shot;
    s.muzzleVelocityFps = shot.muzzleVelocityFps + d.velocity * spread.mvSdFps;
    if (spread.windSdMph > 0) {
        const double a = shot.windAngleDeg * std::numbers::pi / 180;
        const double along = shot.windMph * std::cos(a);
        const double across = shot.windMph * std::sin(a) + d.wind * spread.windSdMph;
        s.windMph = std::hypot(along, across);
        double angle = std::atan2(across, along) * 180 / std::numbers::pi;
        s.windAngleDeg = angle < 0 ? angle + 360 : angle;
    }
    return s;
}

struct Counts {
    std::vector<std::uint64_t> hits;
    std::vector<double> sumV, sumV2, sumH, sumH2;
    explicit Counts(std::size_t rows) : hits(rows), sumV(rows), sumV2(rows), sumH(rows), sumH2(rows) {}
};

// Shots are counted in blocks whose sums are added in block order, whichever thread drew them.
constexpr std::uint64_t BlockShots = 128;

} // namespace

HitOutcome HitChances(const Shot& shot, const std::vector<double>& rowFeet, const HitSpread& spread,
                      unsigned threads, HitProgress* progress)
{
    HitOutcome outcome;
    const std::size_t rows = rowFeet.size();
    Nominal nominal;
    nominal.reach = spread.rangeSdYd > 0
                        ? std::min(MaxRangeErrorYd, static_cast<int>(std::ceil(6 * spread.rangeSdYd)))
                        : 0;
    std::vector<double> points;
    for (const double x : rowFeet)
        for (int e = -nominal.reach; e <= nominal.reach; ++e)
            if (const double p = x + 3.0 * e; p > 0 && p <= MaxRowFeet)
                points.push_back(p);
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    DistanceRowsOutcome flown = CalcTrajectoryAt(shot, rowFeet);
    if (!flown.rows) {
        outcome.messages = flown.messages;
        return outcome;
    }
    const TrajectoryResult& own = flown.rows->table;
    std::optional<TrajectoryResult> estimates;
    if (nominal.reach > 0) {
        DistanceRowsOutcome at = CalcTrajectoryAt(shot, points);
        if (!at.rows) {
            outcome.messages = at.messages;
            return outcome;
        }
        estimates = std::move(at.rows->table);
    }
    const std::size_t width = static_cast<std::size_t>(2 * nominal.reach + 1);
    nominal.pathAt.assign(rows, std::vector<double>(width, std::nan("")));
    nominal.driftAt = nominal.pathAt;
    nominal.bore.assign(rows, std::nan(""));
    for (std::size_t k = 0; k < rows && k + 1 < own.TrajDist.size(); ++k) {
        nominal.bore[k] = own.TrajPath[k + 1] - own.TrajDrop[k + 1];
        if (!estimates) {
            nominal.pathAt[k][0] = own.TrajPath[k + 1];
            nominal.driftAt[k][0] = own.TrajDrift[k + 1];
            continue;
        }
        for (int e = -nominal.reach; e <= nominal.reach; ++e) {
            const double p = rowFeet[k] + 3.0 * e;
            const auto it = std::lower_bound(estimates->TrajDist.begin() + 1, estimates->TrajDist.end(), p);
            if (it == estimates->TrajDist.end() || *it != p)
                continue;
            const auto i = static_cast<std::size_t>(it - estimates->TrajDist.begin());
            nominal.pathAt[k][static_cast<std::size_t>(e + nominal.reach)] = estimates->TrajPath[i];
            nominal.driftAt[k][static_cast<std::size_t>(e + nominal.reach)] = estimates->TrajDrift[i];
        }
    }

    // Without a spread of velocity or wind every shot flies the nominal flight: it is flown once.
    const bool sameFlight = spread.mvSdFps == 0 && spread.windSdMph == 0;
    const double sigmaMoa = spread.sigmaMoa();
    const std::uint64_t blocks = (spread.shots + BlockShots - 1) / BlockShots;
    std::vector<Counts> blockCounts(blocks, Counts(rows));
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<bool> stopped{false};

    auto work = [&] {
        std::vector<double> drop(rows), drift(rows);
        std::vector<bool> reached(rows);
        for (;;) {
            if (progress && progress->cancel.load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const std::uint64_t b = nextBlock.fetch_add(1);
            if (b >= blocks)
                return;
            Counts& counts = blockCounts[b];
            const std::uint64_t end = std::min(spread.shots, (b + 1) * BlockShots);
            for (std::uint64_t i = b * BlockShots; i < end; ++i) {
                const ShotDraw d = drawShot(spread.seed, i);
                std::optional<DistanceRowsOutcome> drawn;
                const TrajectoryResult* t = &own;
                if (!sameFlight) {
                    const Shot drawnShot = drawnFlight(shot, spread, d);
                    // A drag table flies at the nominal bore and solves no zero of its own.
                    drawn = flown.rows->boreAngle ? TableRowsAt(drawnShot, rowFeet, flown.rows->boreAngle)
                                                  : CalcTrajectoryAt(drawnShot, rowFeet);
                    t = drawn->rows ? &drawn->rows->table : nullptr;
                }
                for (std::size_t k = 0; k < rows; ++k) {
                    if (!t || k + 1 >= t->TrajDist.size() || std::isnan(nominal.bore[k]))
                        continue;
                    const double yards = rowFeet[k] / 3;
                    int e = static_cast<int>(std::lround(d.range * spread.rangeSdYd));
                    e = std::clamp(e, -nominal.reach, nominal.reach);
                    // An estimate the flight does not reach is dialled as the nearest one it does.
                    while (e != 0 &&
                           std::isnan(nominal.pathAt[k][static_cast<std::size_t>(e + nominal.reach)]))
                        e += e > 0 ? -1 : 1;
                    const auto idx = static_cast<std::size_t>(e + nominal.reach);
                    // The bore stays where the rifle was zeroed; the dial and the hold are angles,
                    // taken at the estimate and carried out to the true range.
                    const double scale = yards / (yards + e);
                    const double sigmaIn = sigmaMoa * InchesPerMoaYard * yards;
                    const double up = t->TrajDrop[k + 1] + nominal.bore[k] - nominal.pathAt[k][idx] * scale +
                                      d.up * sigmaIn;
                    const double across =
                        t->TrajDrift[k + 1] - nominal.driftAt[k][idx] * scale + d.across * sigmaIn;
                    bool hit = false;
                    if (spread.targetDiameterIn) {
                        const double radius = *spread.targetDiameterIn / 2;
                        hit = up * up + across * across <= radius * radius;
                    } else {
                        hit = std::abs(up) <= spread.targetHeightIn / 2 &&
                              std::abs(across) <= spread.targetWidthIn / 2;
                    }
                    counts.hits[k] += hit ? 1 : 0;
                    counts.sumV[k] += up;
                    counts.sumV2[k] += up * up;
                    counts.sumH[k] += across;
                    counts.sumH2[k] += across * across;
                }
            }
            if (progress)
                progress->shotsDone.fetch_add(end - b * BlockShots, std::memory_order_relaxed);
        }
    };
    unsigned n = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    n = static_cast<unsigned>(std::clamp<std::uint64_t>(blocks, 1, n));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < n; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    if (stopped) {
        outcome.cancelled = true;
        return outcome;
    }

    HitResult result;
    result.rowFeet = rowFeet;
    result.shots = spread.shots;
    result.seed = spread.seed;
    result.sigmaMoa = sigmaMoa;
    const double count = static_cast<double>(std::max<std::uint64_t>(spread.shots, 1));
    for (std::size_t k = 0; k < rows; ++k) {
        std::uint64_t hits = 0;
        double v = 0, v2 = 0, h = 0, h2 = 0;
        for (const Counts& c : blockCounts) {
            hits += c.hits[k];
            v += c.sumV[k];
            v2 += c.sumV2[k];
            h += c.sumH[k];
            h2 += c.sumH2[k];
        }
        result.chance.push_back(static_cast<double>(hits) / count);
        result.verticalSdIn.push_back(std::sqrt(std::max(0.0, v2 / count - (v / count) * (v / count))));
        result.horizontalSdIn.push_back(std::sqrt(std::max(0.0, h2 / count - (h / count) * (h / count))));
    }
    outcome.result = std::move(result);
    return outcome;
}

std::vector<double> hitRowFeet(const TrajectoryResult& table)
{
    std::vector<double> feet;
    for (const double x : table.TrajDist)
        if (x > 0)
            feet.push_back(x);
    return feet;
}

std::string hitChanceText(double chance, const NumberFormat& format)
{
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, chance * 100, std::chars_format::fixed, 1);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string();
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, format.decimal);
    return text;
}

std::vector<std::string> hitAssumptions(const HitSpread& spread, Units units, const NumberFormat& format)
{
    const bool metric = units == Units::Metric;
    auto shown = [&](double imperial, double (*toMetric)(double), int decimals) {
        return generalText(
            strictNumber(units::roundedText(metric ? toMetric(imperial) : imperial, decimals)).value_or(0),
            format);
    };
    auto same = [](double x) { return x; };
    const std::string unit = metric ? " cm" : " in";
    const std::string target =
        spread.targetDiameterIn
            ? "a circle " + shown(*spread.targetDiameterIn, units::centimetresFromInches, 1) + unit +
                  " across"
            : "a target " + shown(spread.targetWidthIn, units::centimetresFromInches, 1) + unit +
                  " wide and " + shown(spread.targetHeightIn, units::centimetresFromInches, 1) + unit +
                  " high";
    return {
        "Hit chance: " + std::to_string(spread.shots) + " shots drawn (seed " + std::to_string(spread.seed) +
            ") at " + target + ", centred on the point of aim.",
        "Spreads: a " + shown(spread.groupMoa, same, 2) + " MOA 5-shot group (sigma " +
            shown(spread.sigmaMoa(), same, 3) + " MOA), velocity SD " +
            shown(spread.mvSdFps, units::metresFromFeet, 1) + (metric ? " m/s" : " ft/s") + ", range SD " +
            shown(spread.rangeSdYd, units::metresFromYards, 1) + (metric ? " m" : " yd") + ", crosswind SD " +
            shown(spread.windSdMph, units::metresPerSecondFromMph, 1) + (metric ? " m/s." : " mph."),
    };
}

} // namespace engine
