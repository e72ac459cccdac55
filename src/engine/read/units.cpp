#include "engine/read/units.h"

#include <charconv>
#include <cmath>

namespace engine {

const char* unitsName(Units units)
{
    return units == Units::Metric ? "metric" : "imperial";
}

bool parseUnits(std::string_view text, Units& units)
{
    if (text == "imperial")
        units = Units::Imperial;
    else if (text == "metric")
        units = Units::Metric;
    else
        return false;
    return true;
}

namespace units {

std::string roundedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return exactText(value);
    // %.*f rounds the binary value, so 0.125 could go either way; a scaled round goes away from
    // zero like every other rounding the user sees.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (!std::isfinite(rounded))
        rounded = value;
    if (rounded == 0)
        rounded = 0; // no "-0"
    // to_chars, not printf: the program runs in the user's C locale, whose decimal mark may be ",".
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return exactText(value);
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string exactText(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace units
} // namespace engine
