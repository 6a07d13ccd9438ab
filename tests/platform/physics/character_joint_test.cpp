// A limb joint holds its body to the anchor and within its three ranges.

#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/character_joint.h"

using namespace engine;

namespace {

// A 1 m rod hanging from a fixed point, spun about one axis (slowly enough
// that one step does not carry it past a limit, which Bullet stops dead).
struct Case {
    Vec3 spin;       // rad/s, world
    Vec3 axis_seen;  // the rod's turn is measured about this axis
    float limit;     // degrees it must stay within
};

TEST_F(PhysicsTest, ALimbJointKeepsItsBodyWithinEachRange) {
    const Case cases[] = {
        {{8, 0, 0}, {1, 0, 0}, 35.0f},   // x: -10..30
        {{0, 8, 0}, {0, 1, 0}, 20.0f},   // y: -15..15 (twist)
        {{0, 0, -8}, {0, 0, 1}, 45.0f},  // z: -40..5
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        auto& rod = box_body("rod", {x, 5, 0}, {0.1f, 1.0f, 0.1f});
        rod.get<Rigidbody>()->use_gravity = false;
        auto& joint = rod.add<CharacterJoint>();
        joint.anchor = {0, 0.5f, 0};
        joint.limits = {-10, 30};
        joint.swing_y = {-15, 15};
        joint.swing_z = {-40, 5};
        steps(1);
        rod.get<Rigidbody>()->set_angular_velocity(c.spin);
        float widest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            steps(1);
            const Quat q = rod.transform.rotation();
            widest = std::max(widest, glm::degrees(glm::angle(q)));
            const Vec3 top = rod.transform.transform_point({0, 0.5f, 0});
            ASSERT_LT(glm::length(top - Vec3(x, 5.5f, 0)), 0.05f);
        }
        EXPECT_GT(widest, 10.0f) << c.axis_seen.x << c.axis_seen.y << c.axis_seen.z;
        EXPECT_LT(widest, c.limit) << c.axis_seen.x << c.axis_seen.y << c.axis_seen.z;
        x += 3.0f;
    }
}

TEST_F(PhysicsTest, ALimbJointTakesTheHingesLimitsAboutItsAxisAndItsOwnAcross) {
    HingeJoint hinge;
    hinge.use_limits = true;
    hinge.limits = {-30, 60};
    Vec3 lo, hi;
    joint_angular_limits(hinge, lo, hi);
    EXPECT_NEAR(glm::degrees(lo.x), -30, 1e-3);
    EXPECT_NEAR(glm::degrees(hi.x), 60, 1e-3);
    EXPECT_EQ(lo.y, 0.0f);
    EXPECT_EQ(hi.z, 0.0f);
    CharacterJoint limb;
    Rigidbody parent;
    limb.connected_body = &parent;
    limb.swing_y = {-120, 120};  // past what the solver takes
    limb.swing_z = {10, -10};    // given the wrong way round
    joint_angular_limits(limb, lo, hi);
    EXPECT_NEAR(glm::degrees(lo.y), -85, 1e-3);
    EXPECT_NEAR(glm::degrees(hi.y), 85, 1e-3);
    EXPECT_NEAR(glm::degrees(lo.z), -10, 1e-3);
    EXPECT_NEAR(glm::degrees(hi.z), 10, 1e-3);
}

}  // namespace
