// The coefficient from a muzzle velocity and the velocity left at a distance, from three arbitrary
// texts as the coefficient window passes them. Input: lines muzzle velocity, final velocity,
// distance; a fourth line starting with "," selects a comma-decimal user format.
#include "promises.h"

#include "engine/flight/ballcoef.h"
#include "engine/read/numbers.h"

#include <regex>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 20000)
        return 0;
    auto lines = fuzz::splitLines(data, size);
    lines.resize(std::max<std::size_t>(lines.size(), 3));
    engine::NumberFormat format;
    if (lines.size() > 3 && lines[3].starts_with(','))
        format = engine::NumberFormat{",", "."};
    const std::string typed = lines[0] + "\n" + lines[1] + "\n" + lines[2];

    const auto outcome = engine::CalcBallCoef(lines[0], lines[1], lines[2], format);
    fuzz::requireMessages(outcome.messages, typed);
    if (!outcome.ran) {
        require(!outcome.messages.empty(), "a refused input yields a message", typed);
        return 0;
    }
    fuzz::requireFinite(outcome.coefficient, "coefficient");
    fuzz::requireCellText(outcome.txtBallCoef, "txtBallCoef");
    static const std::regex shape(R"(-?([1-9][0-9]*)?\.([0-9]{0,2}[1-9])?)");
    require(std::regex_match(outcome.txtBallCoef, shape), "the coefficient is written as #.###",
            outcome.txtBallCoef + "\n" + typed);
    require(outcome.txtBallCoef == engine::formatNumber(outcome.coefficient, "#.###"),
            "the box shows the coefficient computed", typed);

    const auto again = engine::CalcBallCoef(lines[0], lines[1], lines[2], format);
    require(again.ran && again.coefficient == outcome.coefficient && again.messages == outcome.messages,
            "the computation is deterministic", typed);
    return 0;
}
