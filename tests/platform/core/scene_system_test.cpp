// Scene systems created while the scene runs a frame: from a trigger event
// (inside the physics system's own step) and from an update.

#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"
#include "platform/core/scene_system.h"

using namespace engine;

namespace {

template <int N>
struct Probe : SceneSystem {
    explicit Probe(Scene&) {}
    int fixed_steps = 0;
    int late_steps = 0;
    void fixed_step(float) override { ++fixed_steps; }
    void late_step() override { ++late_steps; }
};

// Creates three systems the first time something enters its volume.
struct SystemsOnEnter : Component {
    void on_trigger_enter(Collider&) override {
        scene().system<Probe<1>>();
        scene().system<Probe<2>>();
        scene().system<Probe<3>>();
    }
};

struct SystemOnUpdate : Component {
    void update() override { scene().system<Probe<4>>(); }
};

}  // namespace

class SceneSystemTest : public PhysicsTest {};

TEST_F(SceneSystemTest, SystemsCreatedInsideATriggerEventJoinTheFrame) {
    auto& zone = trigger("Zone", {0, 0, 0}, {4, 4, 4});
    zone.add<SystemsOnEnter>();
    auto& ball = box_body("Ball", {0, 0, 0});
    ball.get<Rigidbody>()->use_gravity = false;
    steps(1);  // the enter event runs inside the physics step
    ASSERT_NE(scene().find_system<Probe<1>>(), nullptr);
    ASSERT_NE(scene().find_system<Probe<3>>(), nullptr);
    // They join the step they were made in, after the physics.
    EXPECT_EQ(scene().find_system<Probe<1>>()->fixed_steps, 1);
    EXPECT_EQ(scene().find_system<Probe<1>>()->late_steps, 1);
    steps(2);
    EXPECT_EQ(scene().find_system<Probe<2>>()->fixed_steps, 3);
    EXPECT_EQ(scene().find_system<Probe<3>>()->late_steps, 3);
    EXPECT_EQ(&scene().system<Probe<1>>(), scene().find_system<Probe<1>>());  // made once
}

TEST_F(SceneSystemTest, SystemCreatedInAnUpdateStepsFromThen) {
    scene().create("maker").add<SystemOnUpdate>();
    steps(1);
    ASSERT_NE(scene().find_system<Probe<4>>(), nullptr);
    EXPECT_EQ(scene().find_system<Probe<4>>()->fixed_steps, 0);  // the step had run
    EXPECT_EQ(scene().find_system<Probe<4>>()->late_steps, 1);
    steps(3);
    EXPECT_EQ(scene().find_system<Probe<4>>()->fixed_steps, 3);
}
