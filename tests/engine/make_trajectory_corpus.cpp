// Writes the kept trajectory corpus: a few thousand varied inputs, each with the digest of what
// the engine gives for it today. Run it only when a change of output is meant:
//   make_trajectory_corpus > tests/engine/data/trajectory_corpus.tsv
#include "trajectorydigest.h"

#include "engine/read/boxes.h"
#include "engine/read/numbers.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

class Random {
public:
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Whole number in lo..hi.
    long long whole(long long lo, long long hi)
    {
        return lo + static_cast<long long>(next() % std::uint64_t(hi - lo + 1));
    }
    // lo..hi with `decimals` decimals, written as typed.
    std::string decimal(double lo, double hi, int decimals)
    {
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        const long long n = whole(static_cast<long long>(lo * scale), static_cast<long long>(hi * scale));
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(n) / scale);
        return buffer;
    }
    bool chance(int percent) { return whole(1, 100) <= percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[next() % N]; }

private:
    std::uint64_t m_state = 0x4b6f7276616e65ULL;
};

std::string whole(long long n)
{
    return std::to_string(n);
}

engine::TrajectoryInputs realistic(Random& r)
{
    static const int intervals[] = {1,  1,  2,  3,  4,  5,  5,  7,  10,  10,  12,
                                    20, 25, 25, 25, 33, 50, 50, 75, 100, 100, 150};
    static const int distances[] = {100, 200,  300,  300,  400,  500,  600,
                                    800, 1000, 1000, 1200, 1500, 2000, 2000};
    engine::TrajectoryInputs in;
    in.MuzzleVel = r.chance(70) ? whole(r.whole(1000, 4400)) : r.decimal(700, 4400, 1);
    in.BallCoef = r.decimal(0.1, 1, r.chance(50) ? 3 : 2);
    in.BulWt = r.chance(80) ? whole(r.whole(20, 700)) : r.decimal(10, 800, 1);
    const int F = r.chance(70) ? r.pick(distances) : int(r.whole(5, 2000));
    in.FinDist = whole(F);
    const int I = r.chance(85) ? r.pick(intervals) : int(r.whole(1, 200));
    in.DistInt = whole(I);
    const int reach = r.chance(90) ? F : 2000; // a zero past the last row is marched to unseen
    if (r.chance(10))
        in.SiteIn = "0";
    else if (r.chance(75))
        in.SiteIn = whole(I * r.whole(1, std::max(1, reach / I)));
    else
        in.SiteIn = r.chance(50) ? whole(r.whole(0, reach)) : r.decimal(0, reach, 1);
    in.SiteHt = r.chance(70) ? r.decimal(0, 3, 1) : r.decimal(-1, 5, 3);
    in.ShootAngle = r.chance(60) ? "0" : (r.chance(50) ? whole(r.whole(-60, 60)) : r.decimal(-89, 89, 2));
    in.CrossWindVel = r.chance(30) ? "0" : (r.chance(70) ? whole(r.whole(1, 30)) : r.decimal(0, 60, 1));
    in.CrossWindAng = r.chance(60) ? whole(r.whole(0, 12) * 30) : r.decimal(-360, 720, 1);
    in.Elev = r.chance(40) ? "0" : whole(r.whole(-1000, 14000));
    in.AtmPress = r.chance(30) ? "0" : (r.chance(30) ? "29.555" : r.decimal(20, 31, 2));
    in.Temp = r.chance(30) ? "0" : (r.chance(30) ? "59" : r.decimal(-40, 120, 1));
    in.PBD = r.chance(80) ? whole(r.whole(1, 20)) : r.decimal(-5, 60, 1);
    return in;
}

// Slow bullets, huge drops, tiny and coarse tables, thin air: the edges of what computes.
engine::TrajectoryInputs edge(Random& r)
{
    engine::TrajectoryInputs in = realistic(r);
    switch (r.whole(0, 9)) {
    case 0:
        in.MuzzleVel = r.chance(50) ? whole(r.whole(1, 400)) : r.decimal(0.01, 50, 2);
        break;
    case 1:
        in.BallCoef = r.decimal(0.001, 0.1, 3);
        break;
    case 2:
        in.BallCoef = r.decimal(1, 20, 2);
        break;
    case 3:
        in.FinDist = whole(r.whole(1, 12));
        in.DistInt = whole(r.whole(1, 6));
        in.SiteIn = whole(r.whole(0, 6));
        break;
    case 4:
        in.DistInt = whole(r.whole(200, 5000));
        in.SiteIn = "0";
        break;
    case 5:
        in.Elev = whole(r.whole(20000, 88000));
        break;
    case 6:
        in.CrossWindVel = whole(r.whole(100, 5000));
        in.CrossWindAng = whole(r.whole(0, 360));
        break;
    case 7:
        in.BulWt = r.chance(50) ? "0" : whole(r.whole(10000, 100000000));
        break;
    case 8:
        in.MuzzleVel = whole(r.whole(4300, 4500));
        break;
    default:
        in.MuzzleVel = whole(r.whole(690, 1800)); // a march across many band edges
        in.BallCoef = r.decimal(0.1, 0.3, 3);
        break;
    }
    return in;
}

} // namespace

int main()
{
    Random random;
    const std::size_t wanted = 3000;
    std::printf("# ");
    for (const engine::BoxId id : engine::RecordOrder)
        std::printf("%s\t", engine::box(id).key);
    std::printf("digest\n");
    for (std::size_t n = 0; n < wanted; ++n) {
        const engine::TrajectoryInputs in = random.chance(80) ? realistic(random) : edge(random);
        const engine::TrajectoryOutcome outcome = engine::CalcTrajectory(in);
        const std::uint64_t d = digest::outcomeDigest(outcome, digest::corpusClick(n));
        for (const engine::BoxId id : engine::RecordOrder)
            std::printf("%s\t", (in.*engine::box(id).field).c_str());
        std::printf("%016" PRIx64 "\n", d);
    }
    return 0;
}
