/*
 * These tests run simulated cars over small hand-built lane graphs and check where they end up.
 * The first group puts a driven car in or near a lane, advances physics at 50 steps a second, and
 * measures its offset from the lane, its speed and its stopping distance. The second group lets a
 * traffic manager fill a square of lanes and compares its counter with the cars really in the
 * scene. A car picks its lane while the simulation steps, so its lane is read only after stepping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "car_fixture.h"
#include "platform/media/rendering.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/lane_driver.h"
#include "platform/vehicle_kit/traffic_manager.h"

using namespace engine;

namespace {

// Distance of a lane from the road's middle: on the north road, northbound cars keep to x 3 and
// the opposite lane lies at x -3.
constexpr float lane_offset = 3.0f;

// Traffic on the long flat ground: a straight road north, or one with a
// right-angled bend east at z 0.
class LaneDriverTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        flat_ground();
    }
    std::shared_ptr<LaneGraph> straight_road() {
        auto g = std::make_shared<LaneGraph>();
        g->add_road(g->add_junction({0, 0, -600}), g->add_junction({0, 0, 600}), lane_offset);
        return g;
    }
    std::shared_ptr<LaneGraph> bend() {
        auto g = std::make_shared<LaneGraph>();
        const int a = g->add_junction({0, 0, -150}), b = g->add_junction({0, 0, 0}), c = g->add_junction({250, 0, 0});
        g->add_road(a, b, lane_offset);
        g->add_road(b, c, lane_offset);
        return g;
    }
    LaneDriver& traffic_car(std::shared_ptr<LaneGraph> g, Vec3 at, float yaw = 0) {
        SceneObject& car = make_car("traffic", at);
        car.transform.set_euler_angles({0, yaw, 0});
        auto& d = car.add<LaneDriver>();
        d.lanes = g;
        // Kept so that place() measures against the graph this car drives on; place() must not be
        // called before a car has been made here.
        graph_ = g;
        return d;
    }
    LanePlace place(const LaneDriver& d) { return graph_->place_on(d.lane, d.transform().position()); }
    // The tag is what varies between obstacles; the 1 m deep box reaches 0.5 m either side of the
    // given z.
    SceneObject& standing(const std::string& tag, Vec3 at) {
        SceneObject& o = scene().create("in_the_way");
        o.tag = tag;
        o.transform.set_position(at);
        o.add<BoxCollider>().size = {1, 2, 1};
        return o;
    }
    std::shared_ptr<LaneGraph> graph_;
};

}  // namespace

TEST_F(LaneDriverTest, SteersOntoItsLaneAndKeepsIt) {
    // Started 2 m left of its lane and turned off it.
    LaneDriver& d = traffic_car(straight_road(), {lane_offset - 2.0f, 0.7f, -500}, 10);
    steps(250);
    // Stops the test here if no lane was taken, since the lane number is used to look into the
    // graph below.
    ASSERT_GE(d.lane, 0);
    EXPECT_EQ(graph_->lane(d.lane).direction.z, 1.0f);
    // Ten samples a second apart, so a car that merely crosses the lane or weaves about it fails.
    for (int i = 0; i < 10; ++i) {
        steps(50);
        EXPECT_LT(std::abs(place(d).offset), 0.6f) << "at second " << 5 + i;
    }
    const float speed = d.object().get<VehicleCar>()->forward_speed();
    EXPECT_NEAR(speed, d.cruise_speed, 1.5f);
}

TEST_F(LaneDriverTest, TurnsAtTheJunctionAndKeepsTheNewLane) {
    LaneDriver& d = traffic_car(bend(), {lane_offset, 0.7f, -120});
    // One step lets the driver choose its starting lane before it is recorded.
    const int first = [&] { steps(1); return d.lane; }();
    steps(50 * 25);
    ASSERT_NE(d.lane, first);
    EXPECT_EQ(graph_->lane(d.lane).direction.x, 1.0f);
    EXPECT_LT(std::abs(place(d).offset), 1.0f);
    EXPECT_GT(d.transform().forward().x, 0.95f);
    // From z -120 round the bend to x 60 is about 180 m in 25 s, so the car has to keep moving
    // through the corner.
    EXPECT_GT(d.transform().position().x, 60.0f);
}

// Whoever stands in the lane, the car stops short of it without touching it
// and drives on once the way is clear.
TEST_F(LaneDriverTest, StopsForWhoeverStandsInTheWayAndDrivesOnWhenClear) {
    for (const char* tag : {"Vehicle", "Human", "Player"}) {
        SCOPED_TRACE(tag);
        // Without a new start, the previous tag's car would still be on the road.
        start_fresh();
        LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -60});
        SceneObject& in_the_way = standing(tag, {lane_offset, 1.0f, 20});
        steps(50 * 20);
        const float z = d.transform().position().z;
        EXPECT_TRUE(d.blocked());
        EXPECT_LT(std::abs(d.object().get<VehicleCar>()->forward_speed()), 0.3f);
        // Half the obstacle, a little over half the 4.6 m body and a 1 m gap: the car's origin
        // must stay below z 16.1.
        EXPECT_LT(z, 20.0f - 0.5f - 2.4f - 1.0f);  // short of it, a gap between
        EXPECT_GT(z, 20.0f - 12.0f);                // not stopped miles away
        scene().destroy(in_the_way);
        steps(50 * 6);
        EXPECT_FALSE(d.blocked());
        // Past z 30 the car has driven through the spot where the obstacle stood.
        EXPECT_GT(d.transform().position().z, 30.0f);
    }
}

TEST_F(LaneDriverTest, OneAheadInTheOtherLaneOrBehindDoesNotStopIt) {
    LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -60});
    standing("Vehicle", {-lane_offset, 1.0f, 0});
    // 15 m behind the starting point, in the car's own lane.
    standing("Human", {lane_offset, 1.0f, -75});
    steps(50 * 10);
    EXPECT_GT(d.transform().position().z, 10.0f);
}

TEST_F(LaneDriverTest, AStuckCarIsRemovedAndCountedDown) {
    SceneObject& m = scene().create("TrafficManager");
    auto& manager = m.add<TrafficManager>();
    // Raised by hand because the manager did not spawn this car; starting from 2 shows that the
    // removal takes off exactly one.
    manager.raise_live_traffic_cars(2);
    LaneDriver& d = traffic_car(straight_road(), {lane_offset, 1.5f, 0});
    d.stuck_seconds = 2.0f;
    d.transform().set_euler_angles({0, 0, 180});  // on its roof
    // Tells whether the car still exists; d belongs to the car and can't be used once it is
    // removed.
    Ref<SceneObject> car = d.object();
    steps(50);
    EXPECT_TRUE(car);
    // The checks at 1 s and 3 s lie either side of the 2 s limit.
    steps(100);
    EXPECT_FALSE(car);
    EXPECT_EQ(manager.live_traffic_cars(), 1);
}

namespace {

// The manager with a square of lanes round the player and one car template.
class TrafficSpawnTest : public LaneDriverTest {
protected:
    void SetUp() override {
        LaneDriverTest::SetUp();
        auto g = std::make_shared<LaneGraph>();
        const int a = g->add_junction({-150, 0, -150}), b = g->add_junction({150, 0, -150}),
                  c = g->add_junction({150, 0, 150}), e = g->add_junction({-150, 0, 150});
        g->add_road(a, b, lane_offset);
        g->add_road(b, c, lane_offset);
        g->add_road(c, e, lane_offset);
        g->add_road(e, a, lane_offset);
        player_ = &scene().create("Player");
        SceneObject& cam = scene().create("Main Camera");
        cam.transform.set_position({0, 2, -6});
        // The far plane reaches beyond the whole square, so distance alone hides no lane from the
        // camera.
        cam.add<Camera>().far_plane = 500;
        manager_ = &scene().create("TrafficManager").add<TrafficManager>();
        manager_->player = player_;
        manager_->max_traffic_cars = 6;
        manager_->car_spawn_min_distance = 100;
        // The lanes run roughly 147 to 216 m from the player, all inside this band, so being in
        // view is what rules places out.
        manager_->car_spawn_max_distance = 220;
        manager_->lane_graph = g;
        // Every car is built at the origin, so the manager has to move it out to a lane.
        manager_->car_templates = {{"plain", [this](Scene&) -> SceneObject& { return make_car("plain", {0, 0, 0}); }}};
    }
    // Finds cars by the tag make_car sets, independently of the manager's own counter.
    std::vector<SceneObject*> cars() { return scene().find_all_with_tag("Vehicle"); }
    SceneObject* player_ = nullptr;
    TrafficManager* manager_ = nullptr;
};

}  // namespace

TEST_F(TrafficSpawnTest, FillsTheLanesOutOfViewUpToTheMaximumAndCountsThem) {
    steps(30);
    EXPECT_EQ(manager_->live_traffic_cars(), 6);
    ASSERT_EQ(cars().size(), 6u);
    for (SceneObject* car : cars()) {
        const Vec3 p = car->transform.position();
        // The player stays at the origin, so this is the level distance from it.
        const float d = glm::length(Vec3(p.x, 0, p.z));
        EXPECT_GE(d, 100.0f);
        EXPECT_LE(d, 220.0f);
        EXPECT_FALSE(seen_by_any_camera(scene(), p, 0.5f)) << p.x << " " << p.z;
        auto* driver = car->get<LaneDriver>();
        ASSERT_NE(driver, nullptr);
        EXPECT_LT(std::abs(manager_->lane_graph->place_on(driver->lane, p).offset), 0.5f);
    }
    // One gone without the counter lowered: the count follows the cars.
    scene().destroy(*cars().front());
    steps(1);
    // Only an upper bound, as the gap may or may not be refilled within one step.
    EXPECT_LE(manager_->live_traffic_cars(), 6);
    steps(30);
    EXPECT_EQ(manager_->live_traffic_cars(), 6);
    // A counter stuck at 6 would pass the check above with five cars left; counting the cars
    // catches that.
    EXPECT_EQ(cars().size(), 6u);
}
