// A body whose state has become no number (as a velocity too large to hold
// leaves it) is put back by moving its transform, as any
// teleport, and moves as a sound body again from there.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"

using namespace engine;

namespace {

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const Quat& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

struct Blow_up {
    const char* name;
    Vec3 velocity;
    Vec3 angular;
};

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

const Blow_up blow_ups[] = {
    {"endless velocity", {inf, 0, inf}, {0, 0, 0}},
    {"velocity no number", {nan, 0, 0}, {0, 0, 0}},
    {"spin no number", {0, 0, 0}, {0, nan, 0}},
};

TEST_F(PhysicsTest, ABodyAtNoPlaceIsPutBackByMovingItAndRecovers) {
    for (const Blow_up& b : blow_ups) {
        SCOPED_TRACE(b.name);
        start_fresh();
        ground(0.0f);
        auto& cube = box_body("Cube", {0, 2, 0});
        auto& rb = *cube.get<Rigidbody>();
        steps(2);
        rb.set_velocity(b.velocity);
        rb.set_angular_velocity(b.angular);
        for (int i = 0; i < 50 && finite(cube.transform.position()) && finite(cube.transform.rotation()); ++i) steps(1);
        ASSERT_FALSE(finite(cube.transform.position()) && finite(cube.transform.rotation()));

        cube.transform.set_position({10, 1, 10});
        cube.transform.set_rotation(Quat(1, 0, 0, 0));
        steps(1);
        EXPECT_TRUE(finite(rb.velocity()));
        EXPECT_TRUE(finite(rb.angular_velocity()));
        EXPECT_NEAR(cube.transform.position().x, 10.0f, 1e-3f);
        steps(100);
        // Fallen onto the ground and at rest there.
        EXPECT_TRUE(finite(cube.transform.rotation()));
        EXPECT_NEAR(cube.transform.position().x, 10.0f, 0.05f);
        EXPECT_NEAR(cube.transform.position().y, 0.5f, 0.05f);
    }
}

}  // namespace
