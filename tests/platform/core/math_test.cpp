/*
 * Checks the rules that rotations, transform parents and random ranges keep. Euler angles are in
 * degrees and are turned into quaternions, and results are compared as rotated vectors or as
 * quaternions, since several sets of angles can mean the same turn. The transform test builds on
 * the same yaw direction to tell where a child lands under a turned parent. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"

using namespace engine;

TEST(EulerTest, YawZeroFacesPlusZAndPositiveYawTurnsTowardsPlusX) {
    const Vec3 f0 = quat_from_euler({0, 0, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(f0.z, 1.0f, 1e-5);
    const Vec3 f90 = quat_from_euler({0, 90, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(f90.x, 1.0f, 1e-5);
}

TEST(EulerTest, RoundTripsInZXYOrder) {
    // With x at -90 the y and z turns share one axis, so their angles cannot be told apart on the
    // way back. The loop therefore compares the rotations and not the three numbers.
    const Vec3 cases[] = {{0, 180, 0}, {0, -90, 0}, {-90, 0, 0}, {-160, 0, 0}, {-90, -65, 0},
                          {-90, 65, 0}, {30, 45, 60}, {0, 180, 45}, {10, -170, -20}};
    for (const Vec3& e : cases) {
        const Quat q = quat_from_euler(e);
        const Quat back = quat_from_euler(euler_from_quat(q));
        EXPECT_GT(std::abs(glm::dot(q, back)), 0.99999f) << e.x << " " << e.y << " " << e.z;
    }
    const Vec3 yaw = euler_from_quat(quat_from_euler({0, -90, 0}));
    EXPECT_NEAR(yaw.y, -90.0f, 1e-3);
    // A half turn must come back as 180 and not as -180, which is the same rotation.
    EXPECT_NEAR(euler_from_quat(quat_from_euler({0, 180, 0})).y, 180.0f, 1e-3);
}

TEST(EulerTest, ZIsAppliedFirstThenXThenY) {
    // z 90 turns +x to +y; then x 90 turns +y to +z; then y 90 turns +z to +x.
    const Vec3 v = quat_from_euler({90, 90, 90}) * Vec3(1, 0, 0);
    EXPECT_NEAR(v.x, 1.0f, 1e-5);
}

TEST(RotateTowardsTest, MovesAlongShortestArcAndSnapsWhenClose) {
    const Quat a = quat_from_euler({-90, 0, 0});
    const Quat b = quat_from_euler({-160, 0, 0});
    // The two rotations lie 70 degrees apart: a limit of 10 gives a part of the way, a limit of
    // 1000 must stop at the target and not overshoot.
    const Quat step = rotate_towards(a, b, 10.0f);
    const Quat full = rotate_towards(a, b, 1000.0f);
    EXPECT_GT(std::abs(glm::dot(full, b)), 0.99999f);
    // Rounding can push the dot product slightly above 1, where acos gives NaN; min keeps it in
    // range.
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(step, a)))));
    EXPECT_NEAR(angle, 10.0f, 0.05f);
}

TEST(TransformTest, ParentingKeepsOrMovesWorldPlace) {
    Scene scene;
    SceneObject& parent = scene.create("p");
    parent.transform.set_position({10, 0, 0});
    parent.transform.set_local_euler_angles({0, 90, 0});
    SceneObject& child = scene.create("c");
    child.transform.set_position({10, 0, 5});
    child.transform.set_parent(&parent.transform, true);
    EXPECT_NEAR(child.transform.position().z, 5.0f, 1e-4);
    // The child stays 5 along world z from the parent. The parent's yaw of 90 turns local -x to
    // world +z, so the local place is x = -5.
    EXPECT_NEAR(child.transform.local_position().x, -5.0f, 1e-4);
    SceneObject& other = scene.create("o");
    other.transform.set_local_position({0, 0, 1});
    other.transform.set_parent(&parent.transform, false);
    // Here the local place (0, 0, 1) is kept instead; the parent's yaw turns it to world +x,
    // giving 10 + 1 = 11.
    EXPECT_NEAR(other.transform.position().x, 11.0f, 1e-4);
}

TEST(RandomTest, RangeIntIncludesBothEnds) {
    Random r(7);
    bool low = false, high = false;
    // With three possible values, a thousand draws are ample to meet both ends, and the fixed seed
    // gives the same draws on each run.
    for (int i = 0; i < 1000; ++i) {
        const int v = r.range_int(3, 5);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        low |= v == 3;
        high |= v == 5;
    }
    EXPECT_TRUE(low && high);
    Random a(42), b(42);
    EXPECT_EQ(a.range_int(0, 1000000), b.range_int(0, 1000000));
}
