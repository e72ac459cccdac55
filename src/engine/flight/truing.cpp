#include "engine/flight/truing.h"

#include "engine/flight/air.h"
#include "engine/flight/atmosphere.h"
#include "engine/flight/distancerows.h"
#include "engine/output/rangecard.h"
#include "engine/read/shot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double MinutesPerMil = 10800 / std::numbers::pi / 1000;

std::string yards(double yd)
{
    return generalText(std::round(yd * 10) / 10) + " yards";
}

bool lowerEquals(std::string_view a, std::string_view lower)
{
    if (a.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i]) != lower[i])
            return false;
    return true;
}

double observedMoa(const Observation& o)
{
    switch (o.unit) {
    case ComeUpUnit::MOA:
        return o.comeUp;
    case ComeUpUnit::MIL:
        return o.comeUp * MinutesPerMil;
    case ComeUpUnit::Inches:
        break;
    }
    return inchesToMOA(o.comeUp, o.distanceYd);
}

TruingOutcome refused(std::string text)
{
    TruingOutcome out;
    out.messages.push_back({std::move(text), Icon::Warning});
    return out;
}

// The shot with every velocity it may fly moved by `shift` (ft/s): the box's and the table's.
Shot shifted(const Shot& shot, double shift)
{
    Shot s = shot;
    s.muzzleVelocityFps += shift;
    for (PowderPoint& p : *s.powderTable)
        p.velocityFps += shift;
    return s;
}

// One flight of the shot at the observations' distances.
struct Predicted {
    std::vector<double> comeUpMoa, velocityFps;
    double firedFps = 0;
};

// The flights of one fit: the distances flown, sorted, and the first refusal met.
class Flights {
public:
    Flights(const std::vector<Observation>& obs) : m_obs(obs)
    {
        for (const Observation& o : obs)
            m_feet.push_back(o.distanceYd * 3);
        std::sort(m_feet.begin(), m_feet.end());
        m_feet.erase(std::unique(m_feet.begin(), m_feet.end()), m_feet.end());
    }

    std::optional<Predicted> fly(const Shot& shot)
    {
        DistanceRowsOutcome flown = CalcTrajectoryAt(shot, m_feet);
        if (!flown.rows) {
            if (!refusal)
                refusal = std::move(flown.messages);
            return std::nullopt;
        }
        const TrajectoryResult& t = flown.rows->table;
        Predicted p;
        p.firedFps = t.TrajVel[0];
        for (const Observation& o : m_obs) {
            const std::size_t k =
                std::size_t(std::lower_bound(m_feet.begin(), m_feet.end(), o.distanceYd * 3) -
                            m_feet.begin()) +
                1;
            if (k > std::size_t(t.NumRows)) {
                if (!refusal)
                    refusal = Messages{{"The observation at " + yards(o.distanceYd) +
                                            " is beyond where the bullet goes: its flight ends at " +
                                            yards((t.stop ? t.stop->range : t.TrajDist.back()) / 3) + ".",
                                        Icon::Warning}};
                return std::nullopt;
            }
            p.comeUpMoa.push_back(inchesToMOA(-t.TrajPath[k], o.distanceYd));
            p.velocityFps.push_back(t.TrajVel[k]);
        }
        return p;
    }

    std::optional<Messages> refusal;

private:
    const std::vector<Observation>& m_obs;
    std::vector<double> m_feet;
};

} // namespace

std::optional<std::vector<DropScalePoint>> parseDropScale(std::string_view text)
{
    std::vector<DropScalePoint> points;
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return points;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos || points.size() == MaxDropScalePoints)
            return std::nullopt;
        const std::optional<double> mach = listNumber(item.substr(0, colon)),
                                    factor = listNumber(item.substr(colon + 1));
        if (!mach || !factor || !(*mach > 0 && *mach < DropScaleTopMach) ||
            !(*factor >= DropScaleMin && *factor <= DropScaleMax))
            return std::nullopt;
        points.push_back({*mach, *factor});
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    std::sort(points.begin(), points.end(),
              [](const DropScalePoint& a, const DropScalePoint& b) { return a.mach > b.mach; });
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].mach == points[i - 1].mach)
            return std::nullopt;
    return points;
}

std::string dropScaleText(const std::vector<DropScalePoint>& points)
{
    std::string text;
    for (const DropScalePoint& p : points)
        text += (text.empty() ? "" : ",") + units::exactText(p.mach) + ":" + units::exactText(p.factor);
    return text;
}

std::optional<Observation> parseObservation(std::string_view text)
{
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    Observation o;
    const std::optional<double> distance = listNumber(text.substr(0, first));
    if (!distance)
        return std::nullopt;
    o.distanceYd = *distance;
    std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(':');
    std::string_view comeUp = rest.substr(0, second);
    comeUp = comeUp.substr(0, comeUp.find_last_not_of(" \t") + 1);
    std::size_t digits = comeUp.size();
    while (digits > 0 && ((comeUp[digits - 1] >= 'a' && comeUp[digits - 1] <= 'z') ||
                          (comeUp[digits - 1] >= 'A' && comeUp[digits - 1] <= 'Z')))
        --digits;
    const std::string_view unit = comeUp.substr(digits);
    if (unit.empty() || lowerEquals(unit, "moa"))
        o.unit = ComeUpUnit::MOA;
    else if (lowerEquals(unit, "mil") || lowerEquals(unit, "mrad"))
        o.unit = ComeUpUnit::MIL;
    else if (lowerEquals(unit, "in"))
        o.unit = ComeUpUnit::Inches;
    else
        return std::nullopt;
    const std::optional<double> angle = listNumber(comeUp.substr(0, digits));
    if (!angle)
        return std::nullopt;
    o.comeUp = *angle;
    if (second != std::string_view::npos) {
        const std::optional<double> velocity = listNumber(rest.substr(second + 1));
        if (!velocity)
            return std::nullopt;
        o.velocityFps = *velocity;
    }
    return o;
}

TruingOutcome TrueToRange(const Shot& shot, const std::vector<Observation>& observations)
{
    if (observations.empty())
        return refused("Truing needs at least one observation: a distance and the come-up that hit there.");
    if (observations.size() > MaxObservations)
        return refused("Truing takes at most eight observations.");
    std::vector<double> observed;
    for (std::size_t i = 0; i < observations.size(); ++i) {
        const Observation& o = observations[i];
        const std::string which = "Observation " + std::to_string(i + 1);
        if (!(o.distanceYd > 0) || !std::isfinite(o.distanceYd))
            return refused(which + " must be at a distance above 0 yards.");
        if (o.distanceYd > FinalDistanceMax)
            return refused("The observation at " + yards(o.distanceYd) +
                           " is beyond the 2000 yards a table reaches.");
        if (!std::isfinite(o.comeUp) || !std::isfinite(observedMoa(o)))
            return refused("The observation at " + yards(o.distanceYd) +
                           " must hold its come-up as a number.");
        if (o.velocityFps && !(*o.velocityFps > 0 && std::isfinite(*o.velocityFps)))
            return refused("The observation at " + yards(o.distanceYd) +
                           " must hold a velocity above 0 ft/s, or none.");
        observed.push_back(observedMoa(o));
        for (std::size_t j = 0; j < i; ++j)
            if (observations[j].distanceYd == o.distanceYd && observed[j] != observed[i])
                return refused("The observations " + std::to_string(j + 1) + " and " + std::to_string(i + 1) +
                               " contradict each other: two come-ups at " + yards(o.distanceYd) + ".");
    }
    if (!shot.powderTable || !shot.model)
        return refused(refusalText(!shot.model ? RefusalCode::DragModelName : RefusalCode::PowderTable));

    Flights flights(observations);
    const std::optional<Predicted> before = flights.fly(shot);
    if (!before)
        return TruingOutcome{std::nullopt, std::move(*flights.refusal)};

    // The Mach number where each observation was made, in the shot's air.
    const double E = shot.elevationFt;
    const double T = shot.temperatureF == 0 ? StdTemp(E) : shot.temperatureF;
    const double P = shot.pressureInHg == 0 ? StdPress(E) : shot.pressureInHg;
    const double sound = SiteAir(T, P, shot.humidityPct).speedOfSound;
    auto machs = [&](const Predicted& p) {
        std::vector<double> m;
        for (double v : p.velocityFps)
            m.push_back(v / sound);
        return m;
    };

    Shot untrued = shot;
    untrued.dropScale = std::vector<DropScalePoint>{};
    const std::size_t n = observations.size();
    std::vector<bool> supersonic(n, false);
    double shift = 0;
    std::optional<Predicted> flown = flights.fly(untrued);
    if (!flown)
        return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
    // The velocity fit decides which observations are supersonic, and they decide the fit.
    for (int round = 0; round < 4; ++round) {
        const std::vector<double> m = machs(*flown);
        std::vector<bool> now(n);
        for (std::size_t i = 0; i < n; ++i)
            now[i] = m[i] >= DropScaleTopMach;
        if (round > 0 && now == supersonic)
            break;
        supersonic = now;
        if (std::find(supersonic.begin(), supersonic.end(), true) == supersonic.end())
            return refused(
                "Truing needs at least one observation where the bullet still flies at Mach 1.2 or "
                "faster, to fit the muzzle velocity: add one nearer in.");
        // Gauss-Newton on the supersonic come-ups, one unknown.
        for (int step = 0; step < 30; ++step) {
            const std::optional<Predicted> here = flights.fly(shifted(untrued, shift));
            const std::optional<Predicted> near = flights.fly(shifted(untrued, shift + 1));
            if (!here || !near)
                return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
            double jr = 0, jj = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (supersonic[i]) {
                    const double r = here->comeUpMoa[i] - observed[i];
                    const double j = near->comeUpMoa[i] - here->comeUpMoa[i];
                    jr += j * r;
                    jj += j * j;
                }
            if (!(jj > 0))
                break;
            const double move = -jr / jj;
            shift += move;
            if (!std::isfinite(shift) || std::abs(shift) > 0.5 * before->firedFps)
                return refused(
                    "No muzzle velocity within half of the one flown gives these come-ups: check the "
                    "observations and the rifle's boxes.");
            if (std::abs(move) < 1e-4)
                break;
        }
        flown = flights.fly(shifted(untrued, shift));
        if (!flown)
            return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (supersonic[i] && supersonic[j] && i != j &&
                std::abs((flown->comeUpMoa[i] - observed[i]) - (flown->comeUpMoa[j] - observed[j])) >
                    2 * TruingContradictionMoa)
                return refused("The observations at " + yards(observations[i].distanceYd) + " and " +
                               yards(observations[j].distanceYd) +
                               " contradict each other: no one muzzle velocity gives both come-ups.");

    // Then the drag past Mach 1.2, one observation at a time from the nearest: each factor flies only
    // beyond the one before it.
    std::vector<std::size_t> slow;
    for (std::size_t i = 0; i < n; ++i)
        if (!supersonic[i])
            slow.push_back(i);
    std::sort(slow.begin(), slow.end(), [&](std::size_t a, std::size_t b) {
        return observations[a].distanceYd < observations[b].distanceYd;
    });
    if (!slow.empty() && *shot.model == DragModel::ClosedForm)
        return refused("The closed form is trued by its muzzle velocity alone: the observation at " +
                       yards(observations[slow.front()].distanceYd) +
                       " is past Mach 1.2 and needs the G1 or G7 drag table.");
    Shot trued = shifted(untrued, shift);
    std::vector<DropScalePoint> points;
    for (int round = 0; round < 4 && !slow.empty(); ++round) {
        for (std::size_t k = 0; k < slow.size(); ++k) {
            const std::size_t i = slow[k];
            // The knot at the observation's Mach in the flight so far, below the knot before it. It
            // stays there in later rounds: a knot that followed its observation's slowing bullet would
            // spread each raise of its factor over more of the flight, and a miss of a minute at 1000
            // yards would find no factor.
            if (points.size() <= k) {
                const double mach = machs(*flown)[i];
                if (!(mach < (k == 0 ? DropScaleTopMach : points[k - 1].mach)))
                    return refused("The observations past Mach 1.2 contradict each other: the one at " +
                                   yards(observations[i].distanceYd) +
                                   " is no slower than the one before it.");
                points.push_back({mach, k == 0 ? 1.0 : points[k - 1].factor});
            }
            auto error = [&](double factor) -> std::optional<double> {
                std::vector<DropScalePoint> trial = points;
                trial[k].factor = factor;
                trued.dropScale = trial;
                const std::optional<Predicted> p = flights.fly(trued);
                if (!p)
                    return std::nullopt;
                return p->comeUpMoa[i] - observed[i];
            };
            double lo = DropScaleMin, hi = DropScaleMax;
            const std::optional<double> atLo = error(lo), atHi = error(hi);
            if (!atLo || !atHi) {
                if (flights.refusal)
                    return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
                return refused("The observation at " + yards(observations[i].distanceYd) +
                               " cannot be flown.");
            }
            if (*atLo > 0 || *atHi < 0)
                return refused("The observation at " + yards(observations[i].distanceYd) +
                               " contradicts the ones nearer in: no drag from a quarter to four times the "
                               "table's gives its come-up.");
            for (int it = 0; it < 48; ++it) {
                const double mid = 0.5 * (lo + hi);
                const std::optional<double> e = error(mid);
                if (!e)
                    return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
                (*e > 0 ? hi : lo) = mid;
            }
            points[k].factor = 0.5 * (lo + hi);
            trued.dropScale = points;
            flown = flights.fly(trued);
            if (!flown)
                return TruingOutcome{std::nullopt, std::move(*flights.refusal)};
        }
    }
    trued.dropScale = points;
    const std::optional<Predicted> after = flights.fly(trued);
    if (!after)
        return TruingOutcome{std::nullopt, std::move(*flights.refusal)};

    TruingOutcome out;
    TruingFit& fit = out.fit.emplace();
    fit.firedBeforeFps = before->firedFps;
    fit.firedAfterFps = after->firedFps;
    fit.muzzleVelocityFps = trued.muzzleVelocityFps;
    fit.powderTable = *trued.powderTable;
    fit.dropScale = points;
    const std::vector<double> m = machs(*after);
    for (std::size_t i = 0; i < n; ++i) {
        ObservationFit& o = fit.observations.emplace_back();
        o.mach = m[i];
        o.supersonic = supersonic[i];
        o.errorBeforeMoa = before->comeUpMoa[i] - observed[i];
        o.errorAfterMoa = after->comeUpMoa[i] - observed[i];
        if (const std::optional<double> v = observations[i].velocityFps) {
            o.velocityErrorBeforeFps = before->velocityFps[i] - *v;
            o.velocityErrorAfterFps = after->velocityFps[i] - *v;
        }
    }
    if (std::abs(fit.firedAfterFps - fit.firedBeforeFps) > TruingWarnShare * fit.firedBeforeFps)
        out.messages.push_back(
            {"The fit moves the muzzle velocity from " + generalText(std::round(fit.firedBeforeFps)) +
                 " to " + generalText(std::round(fit.firedAfterFps)) +
                 " ft/s, more than 10 %: check the observations, the rifle's boxes and the load.",
             Icon::Warning});
    return out;
}

void applyTruing(TrajectoryInputs& boxes, const TruingFit& fit, const NumberFormat& format)
{
    // To a tenth of a ft/s, as a chronograph shows it: a thousandth of a MOA at 1000 yards.
    auto tenth = [](double fps) { return std::round(fps * 10) / 10; };
    boxes.MuzzleVel = generalText(tenth(fit.muzzleVelocityFps), format);
    std::vector<PowderPoint> table = fit.powderTable;
    for (PowderPoint& p : table)
        p.velocityFps = tenth(p.velocityFps);
    if (!boxes.PowderTable.empty() || !table.empty())
        boxes.PowderTable = powderTableText(table);
    // The factors to four decimals at Mach numbers to three: a box the shooter can read, a
    // ten-thousandth of the drag.
    // Down, so a Mach number stays below 1.2; two that would meet keep their own figures.
    std::vector<DropScalePoint> points = fit.dropScale;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double mach = std::floor(points[i].mach * 1000) / 1000;
        if (mach > 0 && (i == 0 || mach < points[i - 1].mach))
            points[i].mach = mach;
        points[i].factor =
            std::clamp(std::round(points[i].factor * 10000) / 10000, DropScaleMin, DropScaleMax);
    }
    boxes.Truing = dropScaleText(points);
}

} // namespace engine
