#include "engine/flight/finish.h"

#include <algorithm>
#include <cmath>

namespace engine {

RowsAsked rowsAsked(const Shot& shot)
{
    const std::int16_t interval = *roundToInt16(shot.intervalYd);
    const double F = shot.finalDistanceYd;
    // F <= 2000 keeps the row count and every 16-bit product of a row's yards in range.
    return RowsAsked{F, interval, *roundToInt32(((F * 3) / interval) / 3)};
}

void RowWatch::velocities(const std::vector<double>& table)
{
    for (const double v : table)
        m_flight &= finite(v);
}

const char* RowWatch::columnsRefusal() const
{
    if (!m_flight)
        return refusal::DragRange;
    if (!m_energy)
        return refusal::WeightRange;
    if (!m_drift)
        return refusal::WindRange;
    if (!m_path)
        return refusal::PathRange;
    return nullptr;
}

PointBlank RowWatch::pointBlank(const TrajectoryResult& r) const
{
    PointBlank found;
    if (m_lastInside == none)
        return found;
    const std::size_t k = m_lastInside;
    if (k + 1 == r.TrajPath.size()) {
        found.beyond = true;
        found.feet = r.TrajDist[k];
        return found;
    }
    const double span = r.TrajDist[k + 1] - r.TrajDist[k];
    const double rise = r.TrajPath[k + 1] - r.TrajPath[k];
    // The path leaves the band through the edge it actually crosses.
    const double toEdge = r.TrajPath[k + 1] > m_half ? m_half - r.TrajPath[k] : m_half + r.TrajPath[k];
    found.feet = std::abs(span * toEdge / rise) + r.TrajDist[k];
    return found;
}

const char* RowWatch::finish(TrajectoryResult& r, const std::string& FinDist) const
{
    if (const char* refusal = columnsRefusal())
        return refusal;
    const PointBlank pbr = pointBlank(r);
    if (pbr.beyond)
        r.pointBlankText = "> " + FinDist;
    else if (pbr.feet)
        if (const std::optional<std::int32_t> yards = roundToInt32(*pbr.feet / 3))
            r.pointBlankText = std::to_string(*yards);
    return m_large ? cellWidthRefusal(r) : nullptr;
}

namespace {

RowWatch watchAll(const TrajectoryResult& r, double PBD)
{
    RowWatch watch(PBD);
    watch.velocities(r.VelTable);
    watch.rows(r, 0, r.TrajPath.size());
    return watch;
}

} // namespace

const char* columnsRefusal(const TrajectoryResult& r)
{
    return watchAll(r, 0).columnsRefusal();
}

const char* finishTable(TrajectoryResult& r, double PBD, const std::string& FinDist)
{
    return watchAll(r, PBD).finish(r, FinDist);
}

const char* cellWidthRefusal(const TrajectoryResult& r)
{
    for (std::size_t k = 0; k < gridRowCount(r); ++k) {
        for (std::size_t c = 1; c < ColumnCount; ++c) {
            if (std::abs((r.*Columns[c].values)[k]) < SurelyFits[c])
                continue;
            const std::string text = gridText(r, k, c);
            if (text.size() > MaxCellChars)
                return Columns[c].tooWide;
            // The range card shows the path and the drift with their signs turned: a full cell
            // without a minus gains one there.
            if (c >= std::size_t(ColumnId::Path) && text.size() == MaxCellChars && text.front() != '-')
                return Columns[c].tooWide;
        }
    }
    return nullptr;
}

} // namespace engine
