#include <gtest/gtest.h>

#include <sstream>

#include "city_fixture.h"

namespace {

engine::Vec3 read_vec(const std::string& answer) {
    std::istringstream in(answer);
    engine::Vec3 v;
    in >> v.x >> v.y >> v.z;
    return v;
}

}  // namespace

// A traffic car driven at 6 m/s into the harbour's first barrier arm: the
// arm turns up about its hinge, across the road, and about nothing else.
TEST_F(ScriptedCityTest, ABarrierArmHitByACarTurnsOnlyAboutItsHinge) {
    ok("load 2");
    const engine::Vec3 post = read_vec(run("pos barrier_arm_1"));
    ok("put Player_man 1345 20.15 699");
    ok("spawn traffic_saloon carA 1339 21 695 180");
    ok("push carA 0 0 -6");
    ok("step 2");
    const engine::Vec3 turn = read_vec(run("rot barrier_arm_1"));
    EXPECT_NEAR(turn.x, 0.0f, 0.5f);
    EXPECT_NEAR(turn.y, 0.0f, 0.5f);
    EXPECT_GT(turn.z, 3.0f) << "lifted by the car";
    EXPECT_LT(turn.z, 80.5f);
    EXPECT_LT(glm::length(read_vec(run("pos barrier_arm_1")) - post), 0.01f) << "still on its post";
}
