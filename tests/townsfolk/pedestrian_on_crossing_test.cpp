// A pedestrian crossing the road as a traffic car comes up its lane, and one
// whose way runs into a car that stands: neither waits on the other for good.

#include <memory>

#include "content/vehicles/traffic_cars.h"
#include "pedestrian_fixture.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "townsfolk/lane_driver.h"
#include "townsfolk/lane_graph.h"
#include "platform/vehicle_kit/vehicle_car.h"

using namespace engine;

// The car starts at z -40 in the lane at x 3.2 and the pedestrian walks from x 12 to x -12 along z
// 0, so their ways meet at that lane.
TEST_F(PedestrianTest, APedestrianCrossingAndACarReachingTheCrossingBothGetThrough) {
    constexpr float lane_x = 3.2f;
    auto road = std::make_shared<LaneGraph>();
    road->add_road(road->add_junction({0, 0.15f, -95}), road->add_junction({0, 0.15f, 95}), lane_x);
    SceneObject& car =
        scene().clone(content::vehicles::traffic_car_templates()[0].build, {lane_x, 0.85f, -40}, Quat(1, 0, 0, 0));
    car.get<LaneDriver>()->lanes = road;
    car.add<NavMeshObstacle>();
    Ref<AICharacterControl> p = pedestrian("pedestrian", {12, 0.15f, 0});
    NavMeshAgent& agent = *p->object().get<NavMeshAgent>();
    frames(2);
    agent.set_destination({-12, 0.15f, 0});
    bool across = false;
    float slowest = 100.0f;  // as the car comes up to the crossing
    // At most 3600 frames, a minute at 60 a second, ending early once both are through.
    for (int i = 0; i < 60 * 60 && !(across && car.transform.position().z > 20); ++i) {
        frames(1);
        across = across || (p && p->transform().position().x < -6);
        const float z = car.transform.position().z;
        // Samples the speed from 25 m before the pedestrian's line to 5 m past it; a car that
        // stopped there would bring the minimum to about 0.
        if (z > -25 && z < 5) slowest = std::min(slowest, car.get<VehicleCar>()->forward_speed());
        // A destination with x above 0 means the crossing goal was replaced, so it is set again
        // until the pedestrian is over.
        if (p && !across && agent.destination().x > 0) agent.set_destination({-12, 0.15f, 0});
    }
    ASSERT_TRUE(p);
    EXPECT_TRUE(across) << "the pedestrian got across";
    EXPECT_FALSE(p->fear) << "and was not knocked down";
    EXPECT_GT(car.transform.position().z, 20.0f) << "the car drove on";
    EXPECT_GT(slowest, 5.0f) << "the pedestrian waited at the kerb for the car to go by";
}

// A car stands right across the pedestrian's straight way: it walks round.
TEST_F(PedestrianTest, APedestrianWalksRoundACarStandingInItsWay) {
    SceneObject& standing = car("standing_car", {0, 0.85f, 0});
    standing.add<NavMeshObstacle>().size = {1.8f, 1.4f, 4.2f};
    // At z 0.3 the straight line to x -12 runs through the car, which reaches 2.1 m either way
    // along z.
    Ref<AICharacterControl> p = pedestrian("pedestrian", {12, 0.15f, 0.3f});
    NavMeshAgent& agent = *p->object().get<NavMeshAgent>();
    frames(2);
    bool across = false;
    float closest = 100.0f;
    for (int i = 0; i < 60 * 40 && !across; ++i) {
        if (p && agent.destination().x > -11) agent.set_destination({-12, 0.15f, 0.3f});
        frames(1);
        ASSERT_TRUE(p);
        const Vec3 at = p->transform().position();
        across = at.x < -6;
        // Only places level with the car's length count. There x must stay beyond 0.9, half the
        // car's width; walking straight through would bring the minimum close to 0.
        if (std::abs(at.z) < 2.1f) closest = std::min(closest, std::abs(at.x));
    }
    EXPECT_TRUE(across);
    EXPECT_GT(closest, 0.9f) << "walked round the car, not into it";
}
