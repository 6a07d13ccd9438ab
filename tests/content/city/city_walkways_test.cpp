/*
 * Asks the city's navigation mesh whether people can stand at given points: first at chosen spots
 * on each kind of ground, then at the place of each talking pair. Both tests load the city, build
 * the mesh at once and make sure it is ready before they sample it. Sampling earlier would test
 * the state of the build and not the city.
 */
#include <gtest/gtest.h>

#include "city_fixture.h"
#include "content/plan/city_layout.h"
#include "platform/navigation/navigation_system.h"

using namespace engine;

TEST_F(CityTest, PeopleMayWalkOnSidewalksSquaresTheBeachAndCrossingsButNotTheRoadway) {
    Scene& s = load_city();
    NavigationSystem& nav = navigation(s);
    nav.build_now();
    ASSERT_TRUE(nav.ready());
    const float y = content::city::ground_height + 0.2f;
    // The sidewalk point is 9 units west of the line x 900; the crossing points lie on a street's
    // line, 9.5 units from the line of the street it meets.
    struct Case {
        const char* where;
        Vec3 point;
        bool walkable;
    } cases[] = {
        {"sidewalk west of the street at x 900", {900 - 7 - 2, y, 760}, true},
        {"park block", {700, y, 650}, true},
        {"start square", {835, y, 1040}, true},
        {"beach", {1000, y, 550}, true},
        {"crossing over x 900", {900, y, 700 + 9.5f}, true},
        {"crossing over z 820", {1040 + 9.5f, y, 820}, true},
        {"roadway of x 900 between crossings", {900, y, 760}, false},
        {"roadway of z 940 between crossings", {1110, y, 940}, false},
        {"inside a junction", {900, y, 820}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nav.sample_position(c.point, 1.0f, 1).has_value(), c.walkable) << c.where;
}

// Every talking pair stands where people can walk: a pair placed inside a
// house would fall through its floor and stand off the mesh for good.
TEST_F(CityTest, EveryTalkingPairStandsOnWalkableGround) {
    Scene& s = load_city();
    NavigationSystem& nav = navigation(s);
    nav.build_now();
    ASSERT_TRUE(nav.ready());
    int pairs = 0;
    for (const auto& o : s.objects()) {
        if (o->name.rfind("AI_", 0) != 0 || o->name.find("_point_talk_spawner_") == std::string::npos) continue;
        ++pairs;
        EXPECT_TRUE(nav.sample_position(o->transform.position(), 1.0f, -1).has_value()) << o->name;
    }
    // Pairs are picked by name, so without this a renamed spawner would let the test pass with
    // nothing checked.
    EXPECT_GT(pairs, 0);
}
