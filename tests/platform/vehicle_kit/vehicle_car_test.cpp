/*
 * Drives cars through the physics in fixed steps and checks how VehicleCar answers its controls:
 * speed, steering, braking, suspension and contacts. A test puts a car on level ground, lets it
 * settle, writes to kit.controls, runs steps() and reads the result back from the kit or the
 * transform. Controls stay as they were last set, so a pedal remains down until the test clears
 * it. One step is 0.02 s, so 50 steps make a second, and speed() is about 2.7 times the velocity
 * in units per second.
 */
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "platform/media/input.h"

using namespace engine;

namespace {
// One tuning of the car. The limit and at_8s_above are in the units of speed(), and at_8s_above is
// a floor the car must have passed after 400 steps of full throttle (400 x 0.02 s = 8 s).
struct TopSpeedCase {
    float power, limit;
    float at_8s_above;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TopSpeedCase; otherwise a failure shows the case as raw bytes.
void PrintTo(const TopSpeedCase& c, std::ostream* out) { *out << "power " << c.power << ", limit " << c.limit; }
}  // namespace

// CarTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class CarTopSpeed : public CarTest, public ::testing::WithParamInterface<TopSpeedCase> {};

TEST_P(CarTopSpeed, TopsOutJustUnderItsLimit) {
    const TopSpeedCase c = GetParam();
    flat_ground();
    auto& car = make_car("Car", {0, 0.7f, -1400});
    auto& kit = *car.get<VehicleCar>();
    kit.engine_power = c.power;
    kit.max_speed = c.limit;
    // Half a second for the car to come to rest on its wheels before the throttle opens.
    steps(25);
    kit.controls.accel_forward = 1.0f;
    float fastest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // Stepping singly samples the speed after every step, so a short overshoot can't slip by
        // between two readings.
        steps(1);
        fastest = std::max(fastest, kit.speed());
    }
    EXPECT_GT(kit.speed(), c.at_8s_above);
    // Seven more seconds, 15 in all, for the speed to level out. With a limit of 80 it must end
    // between 78 and 80, while the peak of the first 8 s may touch 80.5.
    steps(350);
    EXPECT_LT(fastest, c.limit + 0.5f);
    EXPECT_GT(kit.speed(), c.limit - 2.0f);
    EXPECT_LT(kit.speed(), c.limit);
    // The y of the up vector is the cosine of the tilt: 0.99 allows about 8 degrees.
    EXPECT_GT(car.transform.up().y, 0.99f);
}

// The name generator gives Limit80 and Limit180. The cast drops the decimals because a test name
// can't hold a dot, so two limits with the same whole part would clash.
INSTANTIATE_TEST_SUITE_P(Levels, CarTopSpeed,
                         ::testing::Values(TopSpeedCase{60, 80, 76}, TopSpeedCase{150, 180, 170}),
                         [](const auto& info) { return "Limit" + std::to_string(static_cast<int>(info.param.limit)); });

TEST_F(CarTest, MorePowerGoesFaster) {
    flat_ground();
    auto& slow = make_car("Slow", {-10, 0.7f, -1400});
    auto& fast = make_car("Fast", {10, 0.7f, -1400});
    // Only the fast car is retuned; the slow one keeps the default power and limit as the
    // yardstick.
    fast.get<VehicleCar>()->engine_power = 150;
    fast.get<VehicleCar>()->max_speed = 180;
    steps(25);
    slow.get<VehicleCar>()->controls.accel_forward = 1;
    fast.get<VehicleCar>()->controls.accel_forward = 1;
    steps(150);
    EXPECT_GT(fast.get<VehicleCar>()->speed(), slow.get<VehicleCar>()->speed() * 1.8f);
    steps(600);
    EXPECT_GT(fast.transform.position().z - slow.transform.position().z, 300.0f);
}

TEST_F(CarTest, SpeedIsVelocityTimes2_7) {
    auto& kit = settled_car();
    SceneObject& car = kit.object();
    kit.controls.accel_forward = 1;
    steps(100);
    EXPECT_NEAR(kit.speed(), glm::length(car.get<Rigidbody>()->velocity()) * 2.7f, 0.7f);
    const float z = car.transform.position().z;
    // A single step moves the car by its velocity times 0.02 s, which checks speed() against real
    // travel: 0.2 units in a step is 10 per second, a speed of 27.
    steps(1);
    EXPECT_NEAR(kit.speed(), (car.transform.position().z - z) / 0.02f * 2.7f, 0.7f);
    EXPECT_GT(kit.forward_speed(), 0.0f);
    EXPECT_EQ(kit.wheels_on_ground(), 4);
}

TEST_F(CarTest, SteersAtSpeedWithoutRollingOver) {
    auto& kit = settled_car({0, 0.7f, -1000});
    SceneObject& car = kit.object();
    kit.controls.accel_forward = 1;
    steps(500);
    const float yaw0 = car.transform.euler_angles().y;
    kit.controls.steer = 1.0f;
    float lowest_up = 1.0f;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        lowest_up = std::min(lowest_up, car.transform.up().y);
    }
    // Turned right (positive yaw), a good way round, all four wheels down.
    EXPECT_GT(wrap_degrees(car.transform.euler_angles().y - yaw0), 60.0f);
    // The worst moment of the turn counts, not the end of it: 0.95 allows a lean of about 18
    // degrees.
    EXPECT_GT(lowest_up, 0.95f);
    EXPECT_EQ(kit.wheels_on_ground(), 4);
    EXPECT_GT(kit.speed(), 50.0f);
}

TEST_F(CarTest, StopsWhenTheThrottleIsReleased) {
    auto& kit = settled_car();
    SceneObject& car = kit.object();
    kit.controls.accel_forward = 1;
    steps(500);
    kit.controls.accel_forward = 0;
    steps(400);
    EXPECT_LT(kit.speed(), 1.0f);
    const float z = car.transform.position().z;
    // A speed just under 1 could still be a creep of 0.37 units per second, or 0.74 over these two
    // seconds. The position check rules that out.
    steps(100);
    EXPECT_NEAR(car.transform.position().z, z, 0.1f);
}

TEST_F(CarTest, BackPedalBrakesThenReverses) {
    auto& kit = settled_car();
    kit.controls.accel_forward = 1;
    steps(200);
    kit.controls.accel_forward = 0;
    kit.controls.accel_back = 1;
    steps(100);
    EXPECT_LT(kit.forward_speed(), 12.0f);  // braking hard
    steps(400);
    EXPECT_LT(kit.forward_speed(), -5.0f);  // then backwards
    // speed() carries no direction, so the reverse limit is compared as a positive number although
    // forward_speed() is negative here.
    EXPECT_LT(kit.speed(), kit.reverse_speed_limit + 0.5f);
}

TEST_F(CarTest, WithoutADriverTheControlsDoNothing) {
    flat_ground();
    auto& car = make_car();
    auto& kit = *car.get<VehicleCar>();
    kit.has_driver = false;
    kit.controls.accel_forward = 1;
    steps(200);
    EXPECT_LT(kit.speed(), 0.1f);
}

TEST_F(CarTest, SimpleModeDrivesFromTheKeyboard) {
    flat_ground();
    auto& car = make_car();
    auto& kit = *car.get<VehicleCar>();
    kit.input_mode = DriveInput::simple;
    // The throttle is held at zero so that only the keyboard axis can move the car.
    kit.controls.accel_forward = 0;
    input().keys.vertical = 1.0f;
    steps(150);
    input().keys = KeyboardAxes{};
    EXPECT_GT(kit.forward_speed(), 5.0f);
}

TEST_F(CarTest, WheelCollidersAreMadeAtSetupAndCarryTheSuspension) {
    flat_ground();
    auto& car = make_car();
    auto& kit = *car.get<VehicleCar>();
    // The order matters: index i here must match index i in wheel_colliders().
    const char* names[] = {"wheel_FR_collider", "wheel_FL_collider", "wheel_BR_collider", "wheel_BL_collider"};
    for (int i = 0; i < 4; ++i) {
        SceneObject* wc = car.find_child(names[i]);
        ASSERT_NE(wc, nullptr) << names[i];
        EXPECT_EQ(wc->transform.parent(), &car.transform);
        EXPECT_EQ(kit.wheel_colliders()[static_cast<std::size_t>(i)].get(), wc);
        ASSERT_NE(wc->get<WheelCollider>(), nullptr);
        EXPECT_FLOAT_EQ(wc->get<WheelCollider>()->suspension_distance, 0.28f);
    }
    steps(60);
    const float neutral = car.transform.position().y;
    for (auto& wc : kit.wheel_colliders()) wc->get<WheelCollider>()->suspension_distance = 0.45f;
    steps(100);
    // The body rises by the whole change in suspension distance, 0.45 - 0.28 = 0.17, and below
    // sinks by 0.1 - 0.28 = -0.18. All four wheels change alike, so it stays level.
    EXPECT_NEAR(car.transform.position().y - neutral, 0.17f, 0.03f);
    for (auto& wc : kit.wheel_colliders()) wc->get<WheelCollider>()->suspension_distance = 0.1f;
    steps(100);
    EXPECT_NEAR(car.transform.position().y - neutral, -0.18f, 0.03f);
}

TEST_F(CarTest, ACarWithNoWheelsIsABoxThatReportsItsSpeed) {
    flat_ground();
    // The last argument leaves the wheels out, and the height of 3 gives the body a fall to
    // measure.
    auto& car = make_car("Car", {0, 3, 0}, false);
    auto& kit = *car.get<VehicleCar>();
    kit.controls.accel_forward = 1;
    for (auto& wc : kit.wheel_colliders()) EXPECT_FALSE(wc);
    steps(10);
    EXPECT_GT(kit.speed(), 1.0f);  // falling
    steps(200);
    // The throttle is still fully open, but without wheels nothing turns it into motion.
    EXPECT_LT(kit.speed(), 0.1f);
    EXPECT_EQ(kit.wheels_on_ground(), 0);
}

TEST_F(CarTest, TeleportStopsTheCarWhereItIsPut) {
    auto& kit = settled_car();
    SceneObject& car = kit.object();
    kit.controls.accel_forward = 1;
    steps(200);
    kit.controls.accel_forward = 0;
    car.transform.set_position({50, 0.7f, 50});
    // Yaw 90 points the nose along +x, so any roll left over from the drive would show in the x
    // check below.
    car.transform.set_local_euler_angles({0, 90, 0});
    steps(2);  // the speed is measured over the step before
    EXPECT_LT(kit.speed(), 1.0f);
    steps(50);
    EXPECT_NEAR(car.transform.position().x, 50.0f, 0.1f);
    EXPECT_NEAR(car.transform.euler_angles().y, 90.0f, 0.5f);
}

TEST_F(CarTest, EngineRevsFollowTheDrive) {
    auto& kit = settled_car();
    const float idle = kit.engine_rpm();
    kit.controls.accel_forward = 1;
    // Both start beyond any expected reading, so the first sample replaces them.
    float low = 1e9f, high = 0.0f;
    for (int i = 0; i < 500; ++i) {
        steps(1);
        low = std::min(low, kit.engine_rpm());
        high = std::max(high, kit.engine_rpm());
    }
    EXPECT_GE(idle, 700.0f);
    EXPECT_GE(low, 700.0f);
    EXPECT_LE(high, 6000.0f);
    EXPECT_GT(high, 4000.0f);
}

TEST_F(CarTest, HittingAPedestrianRaisesACollisionWithTheCarsSpeed) {
    flat_ground();
    auto& car = make_car("Police_car", {0, 0.7f, 0});
    auto& kit = *car.get<VehicleCar>();
    auto& man = scene().create("Pedestrian");
    man.tag = "Human";
    // Half the capsule's height of 1.8, so its foot is at y = 0.
    man.transform.set_position({0, 0.9f, 40});
    auto& capsule = man.add<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    auto& rb = man.add<Rigidbody>();
    rb.mass = 70.0f;
    rb.freeze_rotation = true;
    auto& log = man.add<ContactLog>();
    steps(25);
    kit.controls.accel_forward = 1;
    float speed_at_hit = -1.0f;
    for (int i = 0; i < 400 && speed_at_hit < 0; ++i) {
        // Read before the step, because the impact itself slows the car during it. The loop ends
        // at the first hit; -1 left over means the car never reached the man, and the assert then
        // stops the test before the search result is used.
        const float before = kit.speed();
        steps(1);
        if (log.count("hit:Police_car") > 0) speed_at_hit = before;
    }
    ASSERT_GT(speed_at_hit, 0.0f);
    // The man touches the ground as well, so the search picks out the contact with the car.
    const Collision& hit = *std::find_if(log.hits.begin(), log.hits.end(),
                                         [&](const Collision& c) { return c.object == &car; });
    EXPECT_EQ(hit.object->tag, "Vehicle");
    EXPECT_EQ(hit.rigidbody, car.get<Rigidbody>());
    EXPECT_NEAR(glm::length(hit.velocity) * 2.7f, speed_at_hit, 2.0f);
    EXPECT_GT(glm::length(hit.velocity), 10.0f);
}

// A second of full lock at town speed turns the car, but not into the wall:
// the steering eases in, and its lock falls away with speed.
TEST_F(CarTest, SteeringEasesInAndItsLockFallsWithSpeed) {
    flat_ground();
    auto& car = make_car();
    auto& kit = *car.get<VehicleCar>();
    steps(25);
    kit.controls.steer = 1.0f;
    steps(10);
    EXPECT_GT(kit.steer_position(), 0.2f);
    EXPECT_LT(kit.steer_position(), 0.5f) << "a fifth of a second is not yet full lock";
    steps(40);
    EXPECT_FLOAT_EQ(kit.steer_position(), 1.0f);
    kit.controls.steer = 0.0f;
    // Centring from 1 to 0 takes at most 0.3 s, while turning in had not reached 0.5 after 0.2 s.
    steps(15);
    EXPECT_FLOAT_EQ(kit.steer_position(), 0.0f) << "letting go centres quicker than turning in";

    EXPECT_FLOAT_EQ(kit.steer_limit(0.0f), kit.max_steer_angle);
    // The negative speed shows that reversing narrows the lock just as driving forward does; at
    // steer_fade_speed it is half the maximum.
    EXPECT_FLOAT_EQ(kit.steer_limit(-kit.steer_fade_speed), kit.max_steer_angle / 2);
    EXPECT_LT(kit.steer_limit(25.0f), kit.max_steer_angle / 8);
}

// Someone on foot walking into a parked car does not shove it.
TEST_F(CarTest, AParkedCarStandsItsGroundAgainstAPerson) {
    flat_ground();
    auto& car = make_car();
    auto& kit = *car.get<VehicleCar>();
    kit.has_driver = false;
    steps(50);
    const Vec3 before = car.transform.position();
    const float yaw_before = car.transform.euler_angles().y;
    auto& person = box_body("walker", {1.6f, 1.0f, 0.8f}, {0.5f, 1.8f, 0.5f}, 80.0f);
    person.get<Rigidbody>()->freeze_rotation = true;
    for (int i = 0; i < 100; ++i) {
        // Contact would bring the walker to a halt, so the velocity is set again before each step
        // to keep up the push for two seconds.
        person.get<Rigidbody>()->set_velocity({-4.0f, 0, 0});
        steps(1);
    }
    // Without a driver's handbrake and weight it slid more than a metre and
    // turned 13 degrees under this push.
    EXPECT_LT(glm::length(car.transform.position() - before), 0.1f);
    // Wrapping keeps a small turn across the 0/360 seam small: from 359.8 to 0.2 is 0.4 degrees,
    // not -359.6.
    EXPECT_LT(std::abs(wrap_degrees(car.transform.euler_angles().y - yaw_before)), 1.0f);
}
