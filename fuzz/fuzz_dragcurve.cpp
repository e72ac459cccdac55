// Drag curve files from anywhere: whatever the bytes, reading never fails but by refusing with a
// reason; a curve it accepts has what its flight assumes (two to 1000 points, Mach rising from 0,
// no Cd below 0), its spline goes through every point and stays between neighbours, and a table
// flown over it, scaled or with its own reference, keeps a table's physics or refuses.
// Input: the file's bytes.
#include "promises.h"

#include "engine/files/dragcurvefile.h"
#include "engine/files/json.h"
#include "engine/read/checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

using fuzz::require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::DragCurveReading reading = engine::readDragCurve(bytes, "fuzz.csv");
    if (!reading.curve) {
        require(!reading.reason.empty(), "a refusal says why");
        return 0;
    }
    const engine::MeasuredCurve& m = *reading.curve;
    require(size <= engine::MaxDragCurveFileBytes, "nothing larger than a curve file is read");
    require(engine::validUtf8(m.name()), "the curve's name is UTF-8", m.name());
    for (const char c : m.name())
        require(static_cast<unsigned char>(c) >= 0x20 || c == '\t', "the curve's name is one line", m.name());
    const auto p = m.points();
    require(p.size() >= 2 && p.size() <= engine::MaxDragCurveRows, "two to 1000 points");
    for (std::size_t i = 0; i < p.size(); ++i) {
        require(std::isfinite(p[i].Mach) && std::isfinite(p[i].Cd) && p[i].Mach >= 0 && p[i].Cd >= 0,
                "no Mach or Cd below 0 or past any number");
        require(i == 0 || p[i].Mach > p[i - 1].Mach, "Mach rises from point to point");
        require(m.curve().Cd(p[i].Mach) == p[i].Cd, "the curve goes through its points");
        if (i + 1 < p.size()) {
            const double mid = p[i].Mach + (p[i + 1].Mach - p[i].Mach) / 2;
            const double cd = m.curve().Cd(mid);
            const double low = std::min(p[i].Cd, p[i + 1].Cd), high = std::max(p[i].Cd, p[i + 1].Cd);
            const double slack = 1e-9 * std::max(1.0, high);
            require(cd >= low - slack && cd <= high + slack,
                    "between two points the curve stays between them");
        }
    }

    engine::TrajectoryInputs in;
    in.DragModel = "curve";
    in.MuzzleVel = "2700";
    in.BallCoef = "0.25";
    in.BulWt = "168";
    in.FinDist = "600";
    in.DistInt = "100";
    in.SiteIn = "100";
    in.Curve = {reading.curve, false};
    for (const bool own : {false, true}) {
        in.Curve.ownReference = own;
        const engine::CalculateCommandOutcome outcome = engine::CalculateTrajectoryCommand(in);
        fuzz::requireMessages(outcome.messages, bytes);
        if (outcome.table)
            fuzz::requireFlight(*outcome.table, in.FinDist, bytes);
        else
            require(!outcome.messages.empty(), "a refused flight says why");
    }
    return 0;
}
