#include "engine/flight/powder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> number(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<PowderSensitivity> parsePowderSensitivity(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return PowderSensitivity{};
    PowderSensitivity s;
    if (text.back() == '%') {
        s.percent = true;
        text.remove_suffix(1);
    }
    const std::optional<double> amount = number(text);
    if (!amount)
        return std::nullopt;
    s.amount = *amount;
    return s;
}

std::optional<std::vector<PowderPoint>> parsePowderTable(std::string_view text)
{
    std::vector<PowderPoint> table;
    if (trimmed(text).empty())
        return table;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const std::optional<double> t = number(item.substr(0, colon)), v = number(item.substr(colon + 1));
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
    auto figure = [](double v) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    };
    for (const PowderPoint& p : table)
        text += (text.empty() ? "" : ",") + figure(p.temperatureF) + ":" + figure(p.velocityFps);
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
