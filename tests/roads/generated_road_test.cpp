// Generated roads: seeded plans of files and activities played through the screens as a person
// would, and the files they wrote checked against what each activity typed.
//
// GENERATED_ROAD_SEED=n runs that one seed (in every chunk that owns it) to replay a failure.
#include <cstdlib>

#include "roads/RoadPlayer.h"

namespace test {
namespace {

constexpr unsigned kSeedsPerChunk = 25;

// The parameter is "engine:chunk"; chunk c plays seeds c*25 ... c*25+24.
class GeneratedRoad : public RoadPlayer {
protected:
    unsigned chunk() const { return std::stoul(GetParam().substr(GetParam().find(':') + 1)); }
};

TEST_P(GeneratedRoad, EveryActivityKeepsToItsOwnLines)
{
    std::vector<unsigned> seeds;
    if (const char* one = std::getenv("GENERATED_ROAD_SEED")) {
        const unsigned seed = std::stoul(one);
        if (seed / kSeedsPerChunk == chunk())
            seeds.push_back(seed);
    } else {
        for (unsigned s = chunk() * kSeedsPerChunk; s < (chunk() + 1) * kSeedsPerChunk; ++s)
            seeds.push_back(s);
    }
    for (unsigned seed : seeds) {
        const std::string report = runSeed(seed);
        if (!report.empty())
            ADD_FAILURE() << report << "replay with GENERATED_ROAD_SEED=" << seed;
    }
}

std::vector<std::string> chunks(const std::string& engine, int count)
{
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c)
        out.push_back(engine + ":" + std::to_string(c));
    return out;
}

// 300 seeds on the demo file, 50 on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Sqlite, GeneratedRoad, ::testing::ValuesIn(chunks("sqlite", 12)),
                         [](const auto& info) {
                             return "seeds" + std::to_string(info.index * kSeedsPerChunk);
                         });
INSTANTIATE_TEST_SUITE_P(Postgres, GeneratedRoad, ::testing::ValuesIn(chunks("postgres", 2)),
                         [](const auto& info) {
                             return "seeds" + std::to_string(info.index * kSeedsPerChunk);
                         });

}  // namespace
}  // namespace test