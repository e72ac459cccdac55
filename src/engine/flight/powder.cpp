#include "engine/flight/powder.h"

#include "engine/read/numbers.h"
#include "engine/read/units.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<PowderSensitivity> parsePowderSensitivity(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(" \t");
    if (last == std::string_view::npos)
        return PowderSensitivity{};
    PowderSensitivity s;
    if (text[last] == '%') {
        s.percent = true;
        text = text.substr(0, last);
    }
    const std::optional<double> amount = listNumber(text);
    if (!amount)
        return std::nullopt;
    s.amount = *amount;
    return s;
}

std::optional<std::vector<PowderPoint>> parsePowderTable(std::string_view text)
{
    std::vector<PowderPoint> table;
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return table;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const std::optional<double> t = listNumber(item.substr(0, colon)),
                                    v = listNumber(item.substr(colon + 1));
        if (!t || !v || !(*v > 0) || table.size() == PowderTableMaxPoints)
            return std::nullopt;
        table.push_back({*t, *v});
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    std::sort(table.begin(), table.end(),
              [](const PowderPoint& a, const PowderPoint& b) { return a.temperatureF < b.temperatureF; });
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].temperatureF == table[i - 1].temperatureF)
            return std::nullopt;
    return table;
}

std::string powderTableText(const std::vector<PowderPoint>& table)
{
    std::string text;
    for (const PowderPoint& p : table)
        text += (text.empty() ? "" : ",") + units::exactText(p.temperatureF) + ":" +
                units::exactText(p.velocityFps);
    return text;
}

double powderVelocity(double muzzleVelocityFps, double referenceF, const PowderSensitivity& sensitivity,
                      const std::vector<PowderPoint>& table, double powderF)
{
    if (!table.empty()) {
        if (!(powderF > table.front().temperatureF))
            return table.front().velocityFps;
        for (std::size_t i = 1; i < table.size(); ++i)
            if (powderF <= table[i].temperatureF) {
                const PowderPoint &a = table[i - 1], &b = table[i];
                const double t = (powderF - a.temperatureF) / (b.temperatureF - a.temperatureF);
                return a.velocityFps + t * (b.velocityFps - a.velocityFps);
            }
        return table.back().velocityFps;
    }
    if (sensitivity.amount == 0 || powderF == referenceF)
        return muzzleVelocityFps;
    const double perF =
        sensitivity.percent ? muzzleVelocityFps * sensitivity.amount / 100 / 27 : sensitivity.amount;
    return muzzleVelocityFps + perF * (powderF - referenceF);
}

} // namespace engine
