#pragma once
// What every model does with a table once its rows are flown: the rows it is asked for, the one
// check that every column is numbers and every cell fits, and the point-blank range. A model
// watches its rows as it writes them, so a long table is not walked again for each rule.
#include "engine/flight/modelparts.h"
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/read/messages.h"
#include "engine/read/numbers.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The table's own two boxes once checkShot (shot.h) has passed them: rows 1..NumRows at
// Interval * row yards.
struct RowsAsked {
    double FinalDistance = 0;  // yards, above 0, at most FinalDistanceMax
    std::int16_t Interval = 0; // yards, 1..32767
    std::int32_t NumRows = 0;  // the final distance over the interval, rounded: 0..2000
};
RowsAsked rowsAsked(const Shot& shot);

// The columns row k's velocity (ft/s) and the bullet's weight (grains) make, written alike by
// every flight once it has the velocity.
inline void writeVelocityColumns(TrajectoryResult& table, std::size_t k, double velocityFps, double weightGr)
{
    table.TrajEnergy[k] = parts::square(velocityFps) * weightGr / 450436;
}

// Where the path leaves the band of a point-blank diameter for good: between the farthest row
// inside the band and the next, interpolated; `beyond` when the last row is still inside (feet is
// then its distance). No feet when no row lies inside.
struct PointBlank {
    std::optional<double> feet;
    bool beyond = false;
};

// By ColumnId: below these magnitudes a column's text cannot pass MaxCellChars, so only a rare
// larger value need be written out to be measured. The distance, a 32-bit count of yards, always
// fits.
static_assert(MaxCellChars == 15, "SurelyFits is worked out for 15 characters");
inline constexpr std::array<double, ColumnCount> SurelyFits = {
    std::numeric_limits<double>::infinity(), 1e8, 1e13, 1e13, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10};

// Gathers, row by row as a model writes them, what the finished table must be checked for.
class RowWatch {
public:
    // PBD: the point-blank diameter (inches).
    explicit RowWatch(double PBD) : m_half(PBD / 2) {}

    // Rows first to last - 1 of every column have just been written.
    void rows(const TrajectoryResult& table, std::size_t first, std::size_t last)
    {
        const double *t = table.TrajTime.data(), *v = table.TrajVel.data(), *e = table.TrajEnergy.data();
        const double *d = table.TrajDrop.data(), *p = table.TrajPath.data(), *w = table.TrajDrift.data();
        using C = ColumnId;
        // A cell within its SurelyFits is a number: only rows with a cell beyond need looking at
        // column by column, and a long table has none.
        const std::uint64_t beyond =
            anyOutside(t, first, last, fits(C::Time)) | anyOutside(v, first, last, fits(C::Velocity)) |
            anyOutside(e, first, last, fits(C::Energy)) | anyOutside(d, first, last, fits(C::Drop)) |
            anyOutside(p, first, last, fits(C::Path)) | anyOutside(w, first, last, fits(C::Drift));
        if (beyond) {
            // In locals, not the members: a store to a column could be to this watch as far as
            // the compiler knows, and each row would reload and store every flag.
            unsigned flight = m_flight, energy = m_energy, drift = m_drift, path = m_path;
            for (std::size_t k = first; k < last; ++k) {
                flight &= finite(t[k]) & finite(v[k]) & finite(d[k]);
                energy &= finite(e[k]);
                drift &= finite(w[k]);
                path &= finite(p[k]);
            }
            m_flight = flight;
            m_energy = energy;
            m_drift = drift;
            m_path = path;
            m_large = 1;
        }
        // The last row inside the point-blank band.
        std::size_t inside = m_lastInside;
        for (std::size_t k = first; k < last; ++k)
            if (m_half >= std::abs(p[k]))
                inside = k;
        m_lastInside = inside;
    }
    void row(const TrajectoryResult& table, std::size_t k) { rows(table, k, k + 1); }
    // The closed form's velocity table must be numbers too.
    void velocities(const std::vector<double>& table);

    // The refusal of the first column, in the closed form's order, that is not all finite numbers
    // (naming the boxes behind it); nullptr when every column is.
    const char* columnsRefusal() const;
    // The rows seen are the table's, 0 to the last.
    PointBlank pointBlank(const TrajectoryResult& table) const;
    // columnsRefusal, then cellWidthRefusal when a cell is large enough to need measuring; and
    // when the table stands, its point-blank text (finishTable).
    const char* finish(TrajectoryResult& table, const std::string& FinDist) const;

private:
    // 0 or 1, so that a row's checks combine without a branch.
    static unsigned finite(double x) { return std::isfinite(x) ? 1U : 0U; }
    // 1 when a row's |x| is not below `limit` (positive, finite), a NaN's included. For doubles
    // of one sign the bits compare as the numbers do, a NaN's above infinity's, and the sign bit
    // of their difference says which is below: a pass of integer operations that vectorizes.
    static std::uint64_t anyOutside(const double* x, std::size_t first, std::size_t last, double limit)
    {
        const std::uint64_t magnitude = ~(std::uint64_t{1} << 63);
        const std::uint64_t below = std::bit_cast<std::uint64_t>(limit) - 1;
        std::uint64_t any = 0;
        for (std::size_t k = first; k < last; ++k)
            any |= below - (std::bit_cast<std::uint64_t>(x[k]) & magnitude);
        return any >> 63;
    }
    static constexpr double fits(ColumnId c) { return SurelyFits[static_cast<std::size_t>(c)]; }

    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    double m_half;
    unsigned m_flight = 1;
    unsigned m_energy = 1;
    unsigned m_drift = 1;
    unsigned m_path = 1;
    unsigned m_large = 0;
    std::size_t m_lastInside = none; // none: no row inside the band
};

// A cell wider than its column is no more use than a non-number: the refusal that names the box
// of the first cell, row by row, whose text would pass MaxCellChars; nullptr when every cell fits.
const char* cellWidthRefusal(const TrajectoryResult& table);

// The refusal of the first column, in the closed form's order, that is not all finite numbers
// (naming the boxes behind it); nullptr when every column is.
const char* columnsRefusal(const TrajectoryResult& table);

// The last stage every model shares once its columns are filled: the refusal of a column that is
// not all numbers or a cell too wide (nullptr when the table stands), and otherwise the
// point-blank text for a band of PBD inches (the final distance's own text after "> ").
const char* finishTable(TrajectoryResult& table, double PBD, const std::string& FinDist);

} // namespace engine
