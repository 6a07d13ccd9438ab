// A lap of the city in each camera view: no view ends inside a building, a
// pole, a tree's crown or the ground, nor with a wall or a crown between it
// and what it looks at.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "content/plan/city_layout.h"
#include "platform/physics/physics_sphere_cast.h"
#include "platform/physics/physics_world.h"
#include "platform/media/rendering.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/cameras.h"

using namespace engine;

namespace {

// Round the blocks by the start, close to the kerb on the right (in from the
// street's middle by kerb), where the facades and lamp posts stand nearest.
struct Lap {
    float west, east, south, north;
};
constexpr Lap two_blocks{770, 1040, 940, 1060};
constexpr Lap east_of_start{900, 1040, 940, 1060};

// Round the first park, whose trees stand a few metres in from the sidewalk.
Lap round_the_park() {
    const float inset = content::city::street_width / 2 + content::city::sidewalk_width;
    for (const content::city::Block& b : content::city::blocks())
        if (b.district == content::city::District::park)
            return {b.min_x - inset, b.max_x + inset, b.min_z - inset, b.max_z + inset};
    return two_blocks;
}

// A crown's ball, from the trees' sphere renderers as the scene draws them.
struct Ball {
    Vec3 centre;
    float radius;
};

std::vector<Ball> crowns(const Scene& scene) {
    std::vector<Ball> out;
    for (const MeshRenderer* r : scene.find_components<MeshRenderer>()) {
        if (r->shape != Shape::sphere || r->object().name.rfind("tree_", 0) != 0) continue;
        out.push_back({r->transform().transform_point(r->offset), std::max({r->size.x, r->size.y, r->size.z}) / 2});
    }
    return out;
}

// Whether the line from a to b passes through the ball.
bool crosses(const Ball& ball, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float t = std::clamp(glm::dot(ball.centre - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(a + ab * t - ball.centre) < ball.radius;
}

std::vector<Vec2> lap_corners(const Lap& l, float kerb) {
    return {{l.west + kerb, l.south + kerb}, {l.east - kerb, l.south + kerb}, {l.east - kerb, l.north - kerb},
            {l.west + kerb, l.north - kerb}, {l.west + kerb, l.south + kerb}};
}

bool under_a_body(const SceneObject* o) {
    for (const Transform* t = o ? &o->transform : nullptr; t; t = t->parent())
        if (t->object().get<Rigidbody>()) return true;
    return false;
}

}  // namespace

class CameraLapTest : public CityTest {
protected:
    SceneObject* mover = nullptr;
    SceneObject* cam = nullptr;
    std::vector<std::string> faults;
    std::vector<Ball> leaves;

    void SetUp() override {
        CityTest::SetUp();
        load_city();
        leaves = crowns(scene());
        mover = &scene().create("lap_mover");
        cam = &scene().create("lap_camera");
        frames(1);
    }

    // Moves the mover round the lap at speed, checking the camera each frame.
    // Each frame before the check, face(clock, heading along the lap) turns
    // the mover (the block is on its left) and may change the view.
    template <typename Face>
    void lap(const Lap& where, float kerb, float speed, float focus_height, Face face) {
        const auto corners = lap_corners(where, kerb);
        PhysicsWorld& world = scene().system<PhysicsWorld>();
        const float dt = 1.0f / 20.0f;
        float clock = 0;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[i + 1];
            const Vec2 along = b - a;
            const float length = glm::length(along);
            const float heading = glm::degrees(std::atan2(along.x, along.y));
            for (float d = 0; d < length; d += speed * dt) {
                const Vec2 p = a + along * (d / length);
                mover->transform.set_position({p.x, content::city::ground_height, p.y});
                mover->transform.set_rotation(quat_from_euler({0, face(clock += dt, heading), 0}));
                frames(1, dt);
                check(world, focus_height);
            }
        }
    }

    void check(PhysicsWorld& world, float focus_height) {
        const Vec3 at = cam->transform.position();
        SphereQuery q;
        q.radius = 0.2f;
        q.standing_only = true;
        char where[64];
        std::snprintf(where, sizeof where, "(%.1f, %.1f, %.1f)", at.x, at.y, at.z);
        if (sphere_overlaps(world, at, q)) faults.push_back(std::string("inside a collider at ") + where);
        const Vec3 focus = mover->transform.position() + Vec3(0, focus_height, 0);
        RaycastHit hit;
        const Vec3 to_focus = focus - at;
        if (glm::length(to_focus) > 0.1f &&
            world.raycast(at, to_focus, glm::length(to_focus), hit, mover) && !under_a_body(hit.object))
            faults.push_back("behind " + (hit.object ? hit.object->name : std::string("?")) + " at " + where);
        for (const Ball& crown : leaves) {
            if (glm::length(at - crown.centre) < crown.radius) faults.push_back(std::string("inside a crown at ") + where);
            // A crown the player stands under is the player's own shade.
            else if (glm::length(focus - crown.centre) >= crown.radius && crosses(crown, at, focus))
                faults.push_back(std::string("behind a crown at ") + where);
        }
    }

    void expect_clear(const std::string& view) {
        EXPECT_TRUE(faults.empty()) << view << ": " << faults.size() << " faults, first " << faults.front();
        faults.clear();
    }
};

TEST_F(CameraLapTest, ChaseAndFixedViewsStayClearRoundTheCity) {
    auto& v = cam->add<VehicleCamera>();
    v.target = mover;
    v.fixed_views = {{{0, 3.0f, 6.5f}, {0, 0.8f, 0}}, {{3.5f, 1.2f, -1.5f}, {0, 0.8f, 1.5f}}};
    // The views in turn, two seconds each, round and round, each turned to
    // look into the buildings by the kerb: the chase view with the car's
    // back to them, the front view nose first, the wheel view side on.
    lap(two_blocks, 9.5f, 16.0f, 1.2f, [&](float clock, float heading) {
        v.view_index = static_cast<int>(clock / 2.0f) % 3;
        const float turns[] = {90, -90, 180};
        return heading + turns[v.view_index];
    });
    expect_clear("chase and fixed views");
}

TEST_F(CameraLapTest, OnFootViewStaysClearAlongTheFacades) {
    auto& f = cam->add<OnFootCamera>();
    f.target = mover;
    // Facing the street, the orbit behind the player is in the buildings.
    lap(east_of_start, 10.0f, 7.0f, f.look_height, [&](float, float heading) {
        f.yaw = heading + 90;
        return heading + 90;
    });
    expect_clear("on foot");
}

TEST_F(CameraLapTest, ChaseViewKeepsOutOfTheParksTrees) {
    ASSERT_FALSE(leaves.empty());
    auto& v = cam->add<VehicleCamera>();
    v.target = mover;
    // Along the park's sidewalk with the car's back to the trees.
    lap(round_the_park(), 9.5f, 14.0f, 1.2f, [&](float, float heading) { return heading + 90; });
    expect_clear("chase view by the park");
}

TEST_F(CameraLapTest, OnFootViewKeepsOutOfTheParksTrees) {
    auto& f = cam->add<OnFootCamera>();
    f.target = mover;
    // Walking the sidewalk facing the street: the orbit behind is in the park.
    lap(round_the_park(), 10.0f, 6.0f, f.look_height, [&](float, float heading) {
        f.yaw = heading + 90;
        return heading + 90;
    });
    expect_clear("on foot by the park");
}

// Continue: the game comes back with the view behind the player, looking
// where the player looks, whatever the heading and wherever the car stands.
class RestoredViewTest : public CityTest {};

TEST_F(RestoredViewTest, TheViewStartsBehindThePlayerFacingTheSameWay) {
    for (float heading : {0.0f, 90.0f, -135.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        start_fresh();
        prefs().set_int("sexual_character", 1);
        prefs().set_int("continue_save", 1);
        prefs().set_int("player_incar", 0);
        prefs().set_float("player_posX", 900);
        prefs().set_float("player_posY", 20.2f);
        prefs().set_float("player_posZ", 1001);
        prefs().set_float("player_rotY", heading);
        // The car just behind the player's back.
        const Vec3 back = quat_from_euler({0, heading, 0}) * Vec3(0, 0, -4);
        prefs().set_float("maincar_posX", 900 + back.x);
        prefs().set_float("maincar_posY", 20.65f);
        prefs().set_float("maincar_posZ", 1001 + back.z);
        load_city();
        frames(1);
        const Transform& player = object("Player_man").transform;
        const Transform& cam = object("Main Camera").transform;
        const Vec3 ahead = player.forward();
        const Vec3 to_player = player.position() - cam.position();
        EXPECT_GT(glm::dot(glm::normalize(Vec3(to_player.x, 0, to_player.z)), ahead), 0.95f);
        const Vec3 look = cam.forward();
        EXPECT_GT(glm::dot(glm::normalize(Vec3(look.x, 0, look.z)), ahead), 0.95f);
    }
}
