// The wheel pivots as they are drawn: the front ones turn the way the car
// turns, every one rolls the way the car goes; and what the pedals are
// doing, as the lamps read it.

#include <gtest/gtest.h>

#include <cmath>

#include "car_fixture.h"

using namespace engine;

namespace {

// A pivot's rotation in the car's own space.
Quat in_car_space(const SceneObject& car, const SceneObject& pivot) {
    return glm::inverse(car.transform.rotation()) * pivot.transform.rotation();
}

// Where the wheel rolls, in car space: across its axle (the wheel shape's x),
// on the ground, nose-wards.
Vec3 rolling_direction(const SceneObject& car, const SceneObject& pivot) {
    const Vec3 axle = in_car_space(car, pivot) * Vec3(1, 0, 0);
    Vec3 d = glm::normalize(glm::cross(axle, Vec3(0, 1, 0)));
    return d.z < 0 ? -d : d;
}

struct SteerCase {
    const char* name;
    float steer;
    int side;  // -1 left (the car's -x), 1 right, 0 straight
};
void PrintTo(const SteerCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class WheelSteer : public CarTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(WheelSteer, FrontWheelsPointWhereTheCarTurns) {
    const SteerCase c = GetParam();
    auto& kit = settled_car({0, 0.7f, -1000});
    SceneObject& car = kit.object();
    kit.controls.accel_forward = 0.4f;
    steps(60);
    const Vec3 heading0 = car.transform.forward();
    kit.controls.steer = c.steer;
    steps(40);
    for (int i = 0; i < 2; ++i) {
        const float x = rolling_direction(car, *kit.wheels[i]).x;
        if (c.side == 0) EXPECT_NEAR(x, 0.0f, 0.01f) << kit.wheel_names[i];
        else EXPECT_GT(x * static_cast<float>(c.side), std::sin(glm::radians(5.0f))) << kit.wheel_names[i];
    }
    for (int i = 2; i < 4; ++i) EXPECT_NEAR(rolling_direction(car, *kit.wheels[i]).x, 0.0f, 0.01f) << kit.wheel_names[i];
    // The body turns the same way: its new heading lies on that side of the old one.
    if (c.side != 0) {
        const Vec3 heading = car.transform.forward();
        const float towards_right = glm::dot(heading - heading0, glm::cross(Vec3(0, 1, 0), heading0));
        EXPECT_GT(towards_right * static_cast<float>(c.side), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Steering, WheelSteer,
                         ::testing::Values(SteerCase{"Left", -1.0f, -1}, SteerCase{"Right", 1.0f, 1},
                                           SteerCase{"Straight", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct SpinCase {
    const char* name;
    float forward, back;
    int way;  // 1 the car rolls forward, -1 backwards
};
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class WheelSpin : public CarTest, public ::testing::WithParamInterface<SpinCase> {};

// The point at the top of each wheel moves the way the car goes.
TEST_P(WheelSpin, EveryWheelRollsTheWayTheCarGoes) {
    const SpinCase c = GetParam();
    auto& kit = settled_car({0, 0.7f, 0});
    SceneObject& car = kit.object();
    kit.controls.accel_forward = c.forward;
    kit.controls.accel_back = c.back;
    steps(120);
    ASSERT_GT(kit.forward_speed() * static_cast<float>(c.way), 3.0f);
    for (int frame = 0; frame < 5; ++frame) {
        std::array<Vec3, 4> top{};
        for (int i = 0; i < 4; ++i) top[i] = glm::inverse(in_car_space(car, *kit.wheels[i])) * Vec3(0, 1, 0);
        steps(1);
        for (int i = 0; i < 4; ++i) {
            const Vec3 moved = in_car_space(car, *kit.wheels[i]) * top[i];
            EXPECT_GT(moved.z * static_cast<float>(c.way), 0.02f) << kit.wheel_names[i] << " frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, WheelSpin,
                         ::testing::Values(SpinCase{"Forward", 1.0f, 0.0f, 1}, SpinCase{"Backward", 0.0f, 1.0f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarTest, BrakingAndReversingFollowThePedalsAndTheMotion) {
    auto& kit = settled_car({0, 0.7f, -1000});
    struct Stage {
        const char* doing;
        DriveControls controls;
        bool driver;
        int steps;
        bool braking, reversing;
    };
    const Stage stages[] = {
        {"throttle", {.accel_forward = 1}, true, 150, false, false},
        {"coasting", {}, true, 10, false, false},
        {"back pedal while rolling forward", {.accel_back = 1}, true, 10, true, false},
        {"back pedal once stopped", {.accel_back = 1}, true, 400, false, true},
        {"throttle while rolling backwards", {.accel_forward = 1}, true, 5, true, false},
        {"handbrake", {.handbrake = true}, true, 10, true, false},
        {"handbrake without a driver", {.handbrake = true}, false, 10, false, false},
    };
    for (const Stage& s : stages) {
        kit.has_driver = s.driver;
        kit.controls = s.controls;
        steps(s.steps);
        EXPECT_EQ(kit.braking(), s.braking) << s.doing;
        EXPECT_EQ(kit.reversing(), s.reversing) << s.doing;
    }
}
