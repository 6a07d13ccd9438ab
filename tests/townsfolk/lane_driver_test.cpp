#include <gtest/gtest.h>

#include <memory>

#include "content/settings/traffic_settings.h"
#include "platform/media/rendering.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/car_fixture.h"
#include "townsfolk/junction_book.h"
#include "townsfolk/lane_driver.h"
#include "townsfolk/lane_traffic_spawner.h"

using namespace engine;

namespace {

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
    // Two roads crossing at the origin, north-south and west-east.
    std::shared_ptr<LaneGraph> crossing() {
        auto g = std::make_shared<LaneGraph>();
        const int c = g->add_junction({0, 0, 0});
        for (const Vec3 end : {Vec3(0, 0, -150), Vec3(0, 0, 150), Vec3(-150, 0, 0), Vec3(150, 0, 0)})
            g->add_road(g->add_junction(end), c, lane_offset);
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
        d.driving = content::settings::traffic::driving;
        graph_ = g;
        return d;
    }
    LanePlace place(const LaneDriver& d) { return graph_->place_on(d.lane, d.transform().position()); }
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
    ASSERT_GE(d.lane, 0);
    EXPECT_EQ(graph_->lane(d.lane).direction.z, 1.0f);
    for (int i = 0; i < 10; ++i) {
        steps(50);
        EXPECT_LT(std::abs(place(d).offset), 0.6f) << "at second " << 5 + i;
    }
    const float speed = d.object().get<VehicleCar>()->forward_speed();
    EXPECT_NEAR(speed, d.driving.cruise_speed, 1.5f);
}

TEST_F(LaneDriverTest, TurnsAtTheJunctionAndKeepsTheNewLane) {
    LaneDriver& d = traffic_car(bend(), {lane_offset, 0.7f, -120});
    const int first = [&] { steps(1); return d.lane; }();
    steps(50 * 25);
    ASSERT_NE(d.lane, first);
    EXPECT_EQ(graph_->lane(d.lane).direction.x, 1.0f);
    EXPECT_LT(std::abs(place(d).offset), 1.0f);
    EXPECT_GT(d.transform().forward().x, 0.95f);
    EXPECT_GT(d.transform().position().x, 60.0f);
}

// Whoever stands in the lane, the car stops short of it without touching it
// and drives on once the way is clear.
TEST_F(LaneDriverTest, StopsForWhoeverStandsInTheWayAndDrivesOnWhenClear) {
    for (const char* tag : {"Vehicle", "Human", "Player"}) {
        SCOPED_TRACE(tag);
        start_fresh();
        LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -60});
        d.driving.person_patience = 60.0f;  // waits for the person all the while, not driving round
        d.driving.nudge_after = 60.0f;
        SceneObject& in_the_way = standing(tag, {lane_offset, 1.0f, 20});
        steps(50 * 20);
        const float z = d.transform().position().z;
        EXPECT_TRUE(d.blocked());
        EXPECT_LT(std::abs(d.object().get<VehicleCar>()->forward_speed()), 0.3f);
        EXPECT_LT(z, 20.0f - 0.5f - 2.4f - 1.0f);  // short of it, a gap between
        EXPECT_GT(z, 20.0f - 12.0f);                // not stopped miles away
        scene().destroy(in_the_way);
        steps(50 * 6);
        EXPECT_FALSE(d.blocked());
        EXPECT_GT(d.transform().position().z, 30.0f);
    }
}

TEST_F(LaneDriverTest, OneAheadInTheOtherLaneOrBehindDoesNotStopIt) {
    LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -60});
    standing("Vehicle", {-lane_offset, 1.0f, 0});
    standing("Human", {lane_offset, 1.0f, -75});
    steps(50 * 10);
    EXPECT_GT(d.transform().position().z, 10.0f);
}

// Cars reach the crossing together from every side: two of them are in the
// junction at once only with ways that do not cross, each waits its turn
// otherwise, and all get through.
TEST_F(LaneDriverTest, CarsShareAJunctionOnlyWithWaysThatDoNotCross) {
    const auto g = crossing();
    LaneDriver* cars[4] = {&traffic_car(g, {lane_offset, 0.7f, -90}), &traffic_car(g, {-90, 0.7f, -lane_offset}, 90),
                           &traffic_car(g, {-lane_offset, 0.7f, 90}, 180), &traffic_car(g, {90, 0.7f, lane_offset}, -90)};
    auto inside = [](const LaneDriver& d) {
        const Vec3 p = d.transform().position();
        return std::abs(p.x) < 2 * lane_offset && std::abs(p.z) < 2 * lane_offset;
    };
    bool was_inside[4] = {}, waited = false;
    for (int i = 0; i < 50 * 30; ++i) {
        steps(1);
        for (int a = 0; a < 4; ++a) {
            was_inside[a] = was_inside[a] || inside(*cars[a]);
            waited = waited || cars[a]->waiting_at_junction();
            for (int b = a + 1; b < 4; ++b)
                if (inside(*cars[a]) && inside(*cars[b])) {
                    ASSERT_EQ(cars[a]->held_junction(), 0);
                    ASSERT_EQ(cars[b]->held_junction(), 0);
                    ASSERT_FALSE(ways_cross(cars[a]->held_way(), cars[b]->held_way()))
                        << a << " and " << b << " inside on crossing ways at step " << i;
                }
        }
    }
    EXPECT_TRUE(waited);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(was_inside[c]);
        const Vec3 p = cars[c]->transform().position();
        EXPECT_GT(glm::length(Vec3(p.x, 0, p.z)), 15.0f) << "still at the junction";
        EXPECT_NE(cars[c]->held_junction(), 0);  // the crossing is given up
    }
    EXPECT_EQ(scene().system<JunctionBook>().holder(0), nullptr);
}

// A car standing just past the junction on the only way out: the car stops
// short of the junction, leaving it free for others, and goes once the way
// out is clear.
TEST_F(LaneDriverTest, NoCarDrivesIntoAJunctionWithoutRoomToLeaveIt) {
    LaneDriver& d = traffic_car(bend(), {lane_offset, 0.7f, -80});
    SceneObject& in_the_way = standing("Vehicle", {d.driving.junction_reach + 6.0f, 1.0f, -lane_offset});
    steps(50 * 15);
    EXPECT_TRUE(d.waiting_at_junction());
    EXPECT_EQ(d.held_junction(), -1);
    EXPECT_EQ(scene().system<JunctionBook>().holder(1), nullptr);
    EXPECT_LT(d.transform().position().z, -d.driving.junction_reach - 1.0f);
    EXPECT_GT(d.transform().position().z, -d.driving.junction_reach - 12.0f);
    scene().destroy(in_the_way);
    steps(50 * 8);
    EXPECT_GT(d.transform().position().x, 25.0f);
}

// Someone on foot on the crossing of its way out: the car waits short of the
// junction without holding it, a car whose way does not cross goes through
// meanwhile, and the first goes once the crossing is clear.
TEST_F(LaneDriverTest, NoCarDrivesIntoAJunctionWhileItsWayOutCrossingIsOccupied) {
    const auto g = bend();
    LaneDriver& north = traffic_car(g, {lane_offset, 0.7f, -80});
    LaneDriver& west = traffic_car(g, {80, 0.7f, lane_offset}, -90);  // turns south, away from the person
    north.driving.person_patience = 60.0f;
    SceneObject& on_crossing = standing("Human", {8.0f, 1.0f, -lane_offset});
    steps(50 * 15);
    EXPECT_TRUE(north.waiting_at_junction());
    EXPECT_EQ(north.held_junction(), -1);
    EXPECT_LT(north.transform().position().z, -north.driving.junction_reach - 1.0f);
    EXPECT_LT(west.transform().position().z, -20.0f) << "the other car did not get through";
    EXPECT_EQ(scene().system<JunctionBook>().holder(1), nullptr);
    scene().destroy(on_crossing);
    steps(50 * 8);
    EXPECT_GT(north.transform().position().x, 25.0f);
}

// Someone who stays standing on the crossing of its way out: the car waits a
// while, then goes in and edges round them, and is on its way.
TEST_F(LaneDriverTest, APersonStandingOnTheCrossingOutIsEdgedRound) {
    LaneDriver& d = traffic_car(bend(), {lane_offset, 0.7f, -80});
    SceneObject& on_crossing = standing("Human", {9.0f, 1.0f, -lane_offset});
    const Vec3 stood_at = on_crossing.transform.position();
    float standing_for = 0, longest = 0;
    const VehicleCar& kit = *d.object().get<VehicleCar>();
    for (int i = 0; i < 50 * 40; ++i) {
        steps(1);
        standing_for = std::abs(kit.forward_speed()) < 0.5f ? standing_for + 0.02f : 0.0f;
        longest = std::max(longest, standing_for);
    }
    EXPECT_GT(d.transform().position().x, 40.0f) << "through the junction";
    EXPECT_LT(longest, d.driving.nudge_after + 3.0f);
    EXPECT_LT(glm::length(on_crossing.transform.position() - stood_at), 0.01f);
}

// Something that stays standing in its lane: a car parked a little off the
// lane line (as the police car stands at the start of a game) or a person.
// The car drives round it over the empty oncoming lane, takes its lane back,
// and never stands long.
TEST_F(LaneDriverTest, DrivesRoundACarParkedOrAPersonStandingInItsLane) {
    struct Case {
        const char* what;
        bool parked_car;
    };
    for (const Case& c : {Case{"parked car", true}, Case{"person", false}}) {
        SCOPED_TRACE(c.what);
        start_fresh();
        LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -60});
        SceneObject& still = c.parked_car ? make_car("parked", {lane_offset + 0.6f, 0.7f, 20})
                                          : standing("Human", {lane_offset, 1.0f, 20});
        if (c.parked_car) still.get<VehicleCar>()->has_driver = false;
        const Vec3 parked_at = still.transform.position();
        const VehicleCar& kit = *d.object().get<VehicleCar>();
        float standing_for = 0, longest = 0;
        for (int i = 0; i < 50 * 30; ++i) {
            steps(1);
            standing_for = std::abs(kit.forward_speed()) < 0.5f ? standing_for + 0.02f : 0.0f;
            longest = std::max(longest, standing_for);
        }
        EXPECT_GT(d.transform().position().z, 60.0f) << "past it";
        EXPECT_LT(std::abs(place(d).offset), 0.6f) << "back in its lane";
        EXPECT_EQ(d.passing(), nullptr);
        EXPECT_LT(longest, (c.parked_car ? d.driving.parked_seconds : d.driving.person_patience) + 3.0f);
        EXPECT_LT(glm::length(still.transform.position() - parked_at), 0.3f) << "not pushed aside";
    }
}

// An oncoming car is on its way when the car reaches the parked one: it
// waits for it, then passes; neither stops the other for good.
TEST_F(LaneDriverTest, WaitsForTheOncomingCarBeforeDrivingRoundAParkedOne) {
    const auto road = straight_road();
    LaneDriver& d = traffic_car(road, {lane_offset, 0.7f, -60});
    LaneDriver& oncoming = traffic_car(road, {-lane_offset, 0.7f, 120}, 180);
    make_car("parked", {lane_offset + 0.6f, 0.7f, 20}).get<VehicleCar>()->has_driver = false;
    bool passed_beside_oncoming = false;
    for (int i = 0; i < 50 * 40; ++i) {
        steps(1);
        const float apart = std::abs(d.transform().position().z - oncoming.transform().position().z);
        if (apart < 5.0f && d.passing()) passed_beside_oncoming = passed_beside_oncoming || place(d).offset < -3.0f;
    }
    EXPECT_GT(d.transform().position().z, 60.0f);
    EXPECT_LT(oncoming.transform().position().z, -40.0f);
    EXPECT_FALSE(passed_beside_oncoming) << "drove into the oncoming lane beside the oncoming car";
    EXPECT_GT(d.transform().up().y, 0.9f);
    EXPECT_GT(oncoming.transform().up().y, 0.9f);
}

// Stuck a while, moving again, stuck again: each time counts from naught,
// and a car never stuck for stuck_seconds at a stretch stays.
TEST_F(LaneDriverTest, TheStuckTimeStartsAgainOnceTheCarMoves) {
    LaneDriver& d = traffic_car(straight_road(), {lane_offset, 0.7f, -500});
    VehicleCar& kit = *d.object().get<VehicleCar>();
    const float power = kit.engine_power;
    const float a_while = d.driving.stuck_seconds * 0.7f;
    Ref<SceneObject> car = d.object();
    kit.engine_power = 0;  // it cannot move
    steps(static_cast<int>(a_while * 50));
    EXPECT_NEAR(d.stuck_time(), a_while, 0.5f);
    kit.engine_power = power;
    steps(50 * 4);
    ASSERT_GT(kit.forward_speed(), 2.0f);
    EXPECT_EQ(d.stuck_time(), 0.0f);
    kit.engine_power = 0;
    d.object().get<Rigidbody>()->set_velocity({0, 0, 0});  // stopped dead, as by a wall
    steps(static_cast<int>(a_while * 50));
    ASSERT_TRUE(car) << "removed for the two times together";
    EXPECT_LT(d.stuck_time(), d.driving.stuck_seconds);
}

TEST_F(LaneDriverTest, AStuckCarIsRemovedAndCountedDown) {
    SceneObject& m = scene().create("TrafficManager");
    auto& manager = m.add<TrafficManager>();
    manager.raise_live_traffic_cars(2);
    LaneDriver& d = traffic_car(straight_road(), {lane_offset, 1.5f, 0});
    d.driving.stuck_seconds = 2.0f;
    d.transform().set_euler_angles({0, 0, 180});  // on its roof
    Ref<SceneObject> car = d.object();
    steps(50);
    EXPECT_TRUE(car);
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
        cam.add<Camera>().far_plane = 500;
        manager_ = &scene().create("TrafficManager").add<TrafficManager>();
        manager_->player = player_;
        manager_->max_traffic_cars = 6;
        spawner_ = std::make_shared<LaneTrafficSpawner>(
            g,
            std::vector<TrafficCarTemplate>{
                {"plain",
                 [this](Scene&) -> SceneObject& {
                     SceneObject& car = make_car("plain", {0, 0, 0});
                     car.add<LaneDriver>().driving = content::settings::traffic::driving;
                     return car;
                 }}},
            TrafficPlacement{100, 220, 15, 0.7f, 12, 3.5f});
        manager_->car_spawner = spawner_;
    }
    std::vector<SceneObject*> cars() { return scene().find_all_with_tag("Vehicle"); }
    SceneObject* player_ = nullptr;
    TrafficManager* manager_ = nullptr;
    std::shared_ptr<LaneTrafficSpawner> spawner_;
};

}  // namespace

TEST_F(TrafficSpawnTest, FillsTheLanesOutOfViewUpToTheMaximumAndCountsThem) {
    steps(30);
    EXPECT_EQ(manager_->live_traffic_cars(), 6);
    ASSERT_EQ(cars().size(), 6u);
    for (SceneObject* car : cars()) {
        const Vec3 p = car->transform.position();
        const float d = glm::length(Vec3(p.x, 0, p.z));
        EXPECT_GE(d, 100.0f);
        EXPECT_LE(d, 220.0f);
        EXPECT_FALSE(seen_by_any_camera(scene(), p, 0.5f)) << p.x << " " << p.z;
        auto* driver = car->get<LaneDriver>();
        ASSERT_NE(driver, nullptr);
        EXPECT_LT(std::abs(spawner_->lane_graph->place_on(driver->lane, p).offset), 0.5f);
    }
    // One gone without the counter lowered: the count follows the cars.
    scene().destroy(*cars().front());
    steps(1);
    EXPECT_LE(manager_->live_traffic_cars(), 6);
    steps(30);
    EXPECT_EQ(manager_->live_traffic_cars(), 6);
    EXPECT_EQ(cars().size(), 6u);
}
