// The driver's reach into the real city: the clones of the talking pairs and
// the traffic by NAME#K, the fountain's spray, the traffic manager's counters.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "city_fixture.h"

namespace {

// Splits on any whitespace, so an empty answer gives an empty vector and a name with a space in it
// would come apart into two.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

TEST_F(ScriptedCityTest, EveryPersonTaggedHumanIsAnsweredAsANameThatFindsThatPerson) {
    ok("load 2");
    ok("frames 2");
    const std::vector<std::string> people = words(run("tagged Human"));
    ASSERT_GT(people.size(), 4u);
    std::set<std::string> names, places;
    int clones = 0;
    for (const std::string& who : people) {
        // The name goes back to the driver just as it was answered. Searching backwards from
        // position 0 can match only at the very start, so "error" further along an answer does no
        // harm.
        const std::string at = run("pos " + who);
        ASSERT_EQ(at.rfind("error", 0), std::string::npos) << who << " -> " << at;
        places.insert(at);
        names.insert(who);
        if (who.find('#') != std::string::npos) ++clones;
    }
    EXPECT_GT(clones, 1) << "the talking pairs share their templates' names";
    EXPECT_EQ(names.size(), people.size()) << "each answered once";
    // Places are compared as the printed text of the position.
    EXPECT_EQ(places.size(), people.size()) << "no two names find the same person";
}

TEST_F(ScriptedCityTest, TheFountainSpraysOnlyWhileTheCameraIsNear) {
    ok("load 2");
    ok("put Player_man 836 20.7 1030");
    ok("step 2.5");
    EXPECT_EQ(run("field fountain_jet ParticleSystem.playing"), "true");
    EXPECT_NE(run("field fountain_jet ParticleSystem.particles"), "0");
    // Only z changes, by 100 units; the spray must then have stopped within the same 2.5 seconds
    // that were enough to start it.
    ok("put Player_man 836 20.7 1130");
    ok("step 2.5");
    EXPECT_EQ(run("field fountain_jet ParticleSystem.playing"), "false");
}

TEST_F(ScriptedCityTest, TheTrafficManagersMaximumOfPedestriansIsWhatItSpawns) {
    ok("load 2");
    ok("step 1");
    const int live = std::stoi(run("field TrafficManager TrafficManager.live_pedestrians"));
    EXPECT_GT(live, 0);
    EXPECT_LE(live, std::stoi(run("field TrafficManager TrafficManager.max_pedestrians")));

    ok("load 2");
    // The limit goes in between a fresh load and the first step: a total of exactly 3 leaves no
    // room for anyone spawned under the old limit.
    ok("setfield TrafficManager TrafficManager.max_pedestrians 3");
    ok("step 1");
    EXPECT_EQ(run("field TrafficManager TrafficManager.spawned_total"), "3");
    EXPECT_EQ(run("field TrafficManager TrafficManager.live_pedestrians"), "3");
}
