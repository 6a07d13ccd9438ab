#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/physics_sphere_cast.h"

using namespace engine;

class SphereCastTest : public PhysicsTest {
protected:
    SceneObject* wall = nullptr;
    SceneObject* cube = nullptr;
    void SetUp() override {
        PhysicsTest::SetUp();
        ground();
        // A wall across +x at x 10..11, a loose cube at x 5, a trigger at x 3.
        wall = &scene().create("Wall");
        wall->transform.set_position({10.5f, 2, 0});
        wall->add<BoxCollider>().size = {1, 4, 10};
        cube = &box_body("Cube", {5, 0.5f, 0});
        trigger("Zone", {3, 1, 0}, {1, 2, 1});
        steps(1);
    }
};

TEST_F(SphereCastTest, StopsWhereTheSphereFirstTouches) {
    SphereCastHit hit;
    SphereQuery q;
    q.radius = 0.5f;
    // Above the cube, under the wall's top: the wall, its face minus the radius.
    ASSERT_TRUE(sphere_cast(world(), {0, 2.5f, 0}, {1, 0, 0}, 20, q, hit));
    EXPECT_EQ(hit.object, wall);
    EXPECT_NEAR(hit.distance, 9.5f, 0.05f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
    // Low down the cube comes first, unless only standing colliders count.
    ASSERT_TRUE(sphere_cast(world(), {0, 0.7f, 0}, {1, 0, 0}, 20, q, hit));
    EXPECT_EQ(hit.object, cube);
    q.standing_only = true;
    ASSERT_TRUE(sphere_cast(world(), {0, 0.7f, 0}, {1, 0, 0}, 20, q, hit));
    EXPECT_EQ(hit.object, wall);
    // Ignoring the wall, or too short a cast: nothing.
    q.ignore = wall;
    EXPECT_FALSE(sphere_cast(world(), {0, 2.5f, 0}, {1, 0, 0}, 20, q, hit));
    q.ignore = nullptr;
    EXPECT_FALSE(sphere_cast(world(), {0, 2.5f, 0}, {1, 0, 0}, 8, q, hit));
    // Away from everything, and degenerate casts.
    EXPECT_FALSE(sphere_cast(world(), {0, 2.5f, 0}, {-1, 0, 0}, 20, q, hit));
    EXPECT_FALSE(sphere_cast(world(), {0, 2.5f, 0}, {0, 0, 0}, 20, q, hit));
    EXPECT_FALSE(sphere_cast(world(), {0, 2.5f, 0}, {1, 0, 0}, 0, q, hit));
}

TEST_F(SphereCastTest, OverlapSeesSolidsOnly) {
    SphereQuery q;
    q.radius = 0.3f;
    EXPECT_TRUE(sphere_overlaps(world(), {10.2f, 2, 0}, q));   // in the wall
    EXPECT_TRUE(sphere_overlaps(world(), {9.8f, 2, 0}, q));    // touching its face
    EXPECT_FALSE(sphere_overlaps(world(), {9.0f, 2, 0}, q));   // clear of it
    EXPECT_FALSE(sphere_overlaps(world(), {3.0f, 1, 0}, q));   // in the trigger
    EXPECT_TRUE(sphere_overlaps(world(), {5.0f, 0.5f, 0}, q)); // in the cube
    q.standing_only = true;
    EXPECT_FALSE(sphere_overlaps(world(), {5.0f, 1.3f, 0}, q));
}
