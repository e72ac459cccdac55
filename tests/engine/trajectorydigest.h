#pragma once
// One 64-bit digest of everything a computation gives: every column's bits, every grid and card
// text, the point-blank text, the rewritten boxes, or the refusal's messages. The kept corpus
// stores one per input, so a change that moves a single bit or character shows.
#include "engine/flight/trajectory.h"
#include "engine/output/columns.h"
#include "engine/output/rangecard.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace digest {

class Fnv1a {
public:
    void bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            m_hash = (m_hash ^ p[i]) * 0x100000001b3ULL;
    }
    void integer(std::int64_t value)
    {
        unsigned char b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<unsigned char>(std::uint64_t(value) >> (8 * i));
        bytes(b, 8);
    }
    void real(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        integer(std::int64_t(bits));
    }
    void text(std::string_view s)
    {
        integer(std::int64_t(s.size()));
        bytes(s.data(), s.size());
    }
    void column(const std::vector<double>& values)
    {
        integer(std::int64_t(values.size()));
        for (double v : values)
            real(v);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

// The card is taken at `click`.
inline std::uint64_t outcomeDigest(const engine::TrajectoryOutcome& outcome, const engine::ClickValue& click)
{
    Fnv1a h;
    h.integer(std::int64_t(outcome.messages.size()));
    for (const engine::Message& m : outcome.messages) {
        h.text(m.text);
        h.integer(std::int64_t(m.icon));
    }
    h.integer(outcome.table ? 1 : 0);
    if (!outcome.table)
        return h.value();
    const engine::TrajectoryResult& t = *outcome.table;
    h.integer(t.NumRows);
    for (const std::vector<double>* c : {&t.VelTable, &t.TrajDist, &t.TrajTime, &t.TrajVel, &t.TrajEnergy,
                                         &t.TrajDrop, &t.TrajPath, &t.TrajDrift})
        h.column(*c);
    for (std::int32_t r = 0; r <= t.NumRows; ++r)
        for (int c = 0; c < 7; ++c)
            h.text(engine::gridText(t, std::size_t(r), std::size_t(c)));
    h.integer(t.pointBlankText ? 1 : 0);
    if (t.pointBlankText)
        h.text(*t.pointBlankText);
    h.text(t.AtmPress);
    h.text(t.Temp);
    for (const engine::RangeCardRow& row : engine::RangeCard(t, click))
        for (const std::string& text : engine::rangeCardCells(row))
            h.text(text);
    return h.value();
}

// The corpus alternates the two usual turrets.
inline engine::ClickValue corpusClick(std::size_t index)
{
    return index % 2 ? engine::ClickValue{0.1, engine::AngleUnit::MIL}
                     : engine::ClickValue{0.25, engine::AngleUnit::MOA};
}

} // namespace digest
