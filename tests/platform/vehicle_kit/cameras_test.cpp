#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/media/input.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_sphere_cast.h"
#include "platform/physics/physics_world.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/driving_interface.h"

using namespace engine;

class CameraTest : public EngineTest {
protected:
    SceneObject* car = nullptr;
    SceneObject* player = nullptr;
    SceneObject* cam = nullptr;
    void SetUp() override {
        // The base set-up has to come first, as the lines below create objects in its scene.
        EngineTest::SetUp();
        car = &scene().create("Car");
        car->transform.set_position({10, 0, 10});
        car->transform.set_local_euler_angles({0, 90, 0});  // nose along +x
        player = &scene().create("Player");
        cam = &scene().create("Main Camera");
    }
};

TEST_F(CameraTest, VehicleCameraChasesAndTakesFixedViews) {
    auto& v = cam->add<VehicleCamera>();
    v.target = car;
    // The first point of a view is the camera's place in the car's own space. With the car turned
    // 90 degrees its local z runs along world x, so this seat is at about (10.2, 1.3, 10).
    v.fixed_views = {{{0, 1.3f, 0.2f}, {0, 1.3f, 10}}};
    frames(1);
    // Chase: behind the nose (so at smaller x), above, looking at the car.
    EXPECT_NEAR(cam->transform.position().x, 10 - v.distance, 0.01f);
    EXPECT_NEAR(cam->transform.position().y, v.height, 0.01f);
    EXPECT_GT(cam->transform.forward().x, 0.9f);
    // Index 0 is the chase view, so the fixed views count from 1.
    v.view_index = 1;
    frames(1);
    const Vec3 seat = car->transform.transform_point({0, 1.3f, 0.2f});
    EXPECT_NEAR(distance(cam->transform.position(), seat), 0.0f, 1e-3f);
    EXPECT_GT(cam->transform.forward().x, 0.99f);
    v.view_index = 7;  // out of range: the chase view
    frames(1);
    EXPECT_NEAR(cam->transform.position().x, 10 - v.distance, 0.01f);
}

TEST_F(CameraTest, OnFootCameraOrbitsAsThePlayerTurnsIt) {
    auto& f = cam->add<OnFootCamera>();
    f.target = player;
    frames(1);
    const float d0 = glm::length(Vec2(cam->transform.position().x, cam->transform.position().z));
    EXPECT_NEAR(d0, f.distance, 0.01f);
    input().look = {90, 0};
    frames(1);
    // Cleared after one frame; left in place, the look input would go on turning the yaw past 90.
    input().look = {0, 0};
    EXPECT_FLOAT_EQ(f.yaw, 90.0f);
    seconds(2.0f);
    // Turned a quarter round: now on the -x side, still looking at the player.
    EXPECT_NEAR(cam->transform.position().x, -f.distance, 0.05f);
    EXPECT_GT(cam->transform.forward().x, 0.8f);
}

TEST_F(CameraTest, NoTargetOrZeroFrameTimeMovesNothing) {
    auto& f = cam->add<OnFootCamera>();
    // Never gets a target, so it must leave the shared transform alone even though it is enabled.
    auto& v = cam->add<VehicleCamera>();
    cam->transform.set_position({1, 2, 3});
    frames(3);
    EXPECT_FLOAT_EQ(cam->transform.position().x, 1.0f);
    f.target = player;
    frames(1);
    const Vec3 placed = cam->transform.position();
    player->transform.set_position({50, 0, 0});
    // The player has moved, but with no time passing the camera must not follow, not even by a
    // snap.
    frames(5, 0.0f);
    EXPECT_FLOAT_EQ(cam->transform.position().x, placed.x);
    (void)v;
}

TEST_F(CameraTest, DrivingInterfaceSwitchesPanelsAndTheFocus) {
    auto& v = cam->add<VehicleCamera>();
    v.target = car;
    v.enabled = false;
    auto& ui = scene().create("driving_interface").add<DrivingInterface>();
    auto& driving = scene().create("driving_controls");
    auto& on_foot = scene().create("on_foot_controls");
    ui.driving_panel = driving;
    ui.on_foot_panel = on_foot;
    ui.player = player;
    frames(1);
    EXPECT_FALSE(driving.active_self());
    EXPECT_TRUE(on_foot.active_self());
    EXPECT_EQ(ui.focus(), player);
    v.enabled = true;
    frames(1);
    EXPECT_TRUE(driving.active_self());
    EXPECT_FALSE(on_foot.active_self());
    EXPECT_EQ(ui.focus(), car);
}

// Walking away from the camera's side, the orbit swings round behind the
// walker; turning the view holds the swing off for a while.
TEST_F(CameraTest, OnFootCameraSwingsBehindAWalkingPlayer) {
    auto& f = cam->add<OnFootCamera>();
    f.target = player;
    frames(1);
    EXPECT_NEAR(f.yaw, 0.0f, 1e-3f);
    player->transform.set_local_euler_angles({0, 90, 0});  // walks along +x
    for (int i = 0; i < 180; ++i) {
        // 0.05 m a frame is 3 m/s at 60 frames a second; 180 frames make 9 m, enough for the orbit
        // to come round.
        player->transform.set_position(player->transform.position() + Vec3(3.0f / 60.0f, 0, 0));
        frames(1);
    }
    // The difference is wrapped, so a yaw that is a whole turn away from 90 passes as well.
    EXPECT_NEAR(wrap_degrees(f.yaw - 90.0f), 0.0f, 10.0f);
    EXPECT_LT(cam->transform.position().x, player->transform.position().x - f.distance * 0.8f) << "behind";

    // Standing still it stays put.
    const float yaw = f.yaw;
    // Turning on the spot must not swing the orbit; it takes walking to do that.
    player->transform.set_local_euler_angles({0, -90, 0});
    seconds(2.0f);
    EXPECT_FLOAT_EQ(f.yaw, yaw);
}

// A rescue teleport: both cameras are at their target the very next frame.
TEST_F(CameraTest, EveryCameraSnapsToItsTargetAfterATeleport) {
    auto& f = cam->add<OnFootCamera>();
    f.target = player;
    seconds(1.0f);
    player->transform.set_position({400, 0, -300});
    frames(1);
    // The camera sits the set distance back and the set height up, so the straight line to the
    // player is the hypotenuse of the two.
    EXPECT_NEAR(distance(cam->transform.position(), player->transform.position()),
                glm::length(Vec2(f.distance, f.height)), 0.5f);

    // A separate object, so that the two camera components do not both write to one transform.
    auto& other = scene().create("Chase Camera");
    auto& v = other.add<VehicleCamera>();
    v.target = car;
    seconds(1.0f);
    car->transform.set_position({-500, 0, 700});
    frames(1);
    // The car moved but did not turn, so the chase place is still on the smaller x side and level
    // with it in z.
    EXPECT_NEAR(other.transform.position().x, -500 - v.distance, 0.01f);
    EXPECT_NEAR(other.transform.position().z, 700, 0.01f);
}

// A car driven round a circle at speed, and then held still.
TEST_F(CameraTest, ChaseViewLeadsIntoTurnsAndWidensWithSpeed) {
    auto& camera = cam->add<Camera>();
    auto& v = cam->add<VehicleCamera>();
    v.target = car;
    frames(1);
    EXPECT_FLOAT_EQ(camera.field_of_view, v.field_of_view);
    // A right-hand circle of 30 m at 20 m/s.
    const float radius = 30, speed = 20, dt = 1.0f / 60.0f;
    float angle = 0;
    for (int i = 0; i < 240; ++i) {
        angle += speed / radius * dt;
        car->transform.set_position({10 + radius * (1 - std::cos(angle)), 0, 10 + radius * std::sin(angle)});
        car->transform.set_local_euler_angles({0, glm::degrees(angle), 0});
        frames(1, dt);
    }
    // Looking to the right of the car's nose, and wider than at rest.
    EXPECT_GT(v.side_look(), 0.5f);
    EXPECT_LE(v.side_look(), v.look_ahead_max);
    EXPECT_GT(camera.field_of_view, v.field_of_view + 0.5f * v.widen_fov * speed / v.widen_speed);
    EXPECT_LE(camera.field_of_view, v.field_of_view + v.widen_fov);
    // Trailing smoothly: behind the car, not at the spot behind its nose.
    const Vec3 behind_nose = car->transform.position() - car->transform.forward() * v.distance;
    EXPECT_GT(distance(cam->transform.position(), behind_nose), 0.5f);
    EXPECT_LT(distance(cam->transform.position(), car->transform.position()), v.distance + v.height + 1.0f);
    // Held still, it settles back behind the car at the resting width.
    seconds(4.0f);
    EXPECT_NEAR(v.side_look(), 0.0f, 0.05f);
    EXPECT_NEAR(camera.field_of_view, v.field_of_view, 0.1f);
    EXPECT_NEAR(distance(cam->transform.position(), car->transform.position() - car->transform.forward() * v.distance +
                                                        Vec3(0, v.height, 0)),
                0.0f, 0.05f);
}

// A wall close behind the car: the chase view does not press against it but
// swings up over the car, clear of the wall and seeing the car past it.
TEST_F(CameraTest, ChaseViewSwingsUpOverAWallBehindTheCar) {
    SceneObject& wall = scene().create("wall");
    wall.transform.set_position({7, 1.25f, 10});
    wall.add<BoxCollider>().size = {0.4f, 2.5f, 20};
    auto& v = cam->add<VehicleCamera>();
    v.target = car;
    frames(3);
    const Vec3 at = cam->transform.position();
    EXPECT_GT(at.y, v.height + 0.5f);
    EXPECT_GT(distance(at, car->transform.position()), 3.5f);
    PhysicsWorld& world = scene().system<PhysicsWorld>();
    SphereQuery q;
    q.radius = 0.3f;
    EXPECT_FALSE(sphere_overlaps(world, at, q));
    const Vec3 focus = car->transform.position() + Vec3(0, 1.2f, 0);
    RaycastHit hit;
    EXPECT_FALSE(world.raycast(at, focus - at, glm::length(focus - at), hit, car));
}

// A tree's crown has no collider; the cameras keep out of it all the same.
TEST_F(CameraTest, ViewBlockersKeepTheCameraOutOfTheirBalls) {
    SceneObject& tree = scene().create("tree");
    tree.transform.set_position({6, 0, 10});
    auto& crown = tree.add<MeshRenderer>();
    crown.shape = Shape::sphere;
    crown.offset = {0, 2.4f, 0};
    crown.size = Vec3(3.0f);
    tree.add<ViewBlocker>();
    auto& v = cam->add<VehicleCamera>();
    v.target = car;
    frames(2);
    const Vec3 at = cam->transform.position();
    EXPECT_GE(distance(at, Vec3(6, 2.4f, 10)), 1.5f + v.boom.radius);
    EXPECT_GT(at.x, 6.0f);  // on the car's side of the crown
}

TEST(KeepViewWidth, OpensTheViewOnANarrowWindowOnly) {
    KeepViewWidth keep;
    struct Case {
        float aspect, fov;
    } cases[] = {{16.0f / 9.0f, 60.0f}, {2.17f, 60.0f}, {4.0f / 3.0f, 75.18f}, {9.0f / 16.0f, 110.0f}};
    for (const Case& c : cases) EXPECT_NEAR(keep.fov_for(c.aspect), c.fov, 0.05f) << c.aspect;
}
