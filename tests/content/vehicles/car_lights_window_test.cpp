// Cars in the window, on a virtual display (VORLANTA_WINDOW_TESTS=1 under
// Xvfb): a taxi braking to a stop behind a parked car, seen from the kerb so
// that its spinning wheels and its brake lights show, and a hatchback turning
// left towards the camera with its front wheels steered. Pictures go to
// VORLANTA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/shared_state.h"
#include "content/vehicles/car_lights.h"
#include "content/vehicles/traffic_cars.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "townsfolk/lane_driver.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "platform/window/game_window.h"

using namespace engine;

namespace {

// The number SetUp registers build_street under and then loads, so both calls must use the same
// one.
constexpr int street_scene = 44;
// Given to the road as its lane value and used as the x of both cars, so that the taxi starts in
// line with the parked car and comes up straight behind it.
constexpr float lane = 3.0f;

// Clones the template whose name equals `kind` and renames the copy, because the tests look the
// cars up as "parked" and "taxi". The yaw is in degrees.
SceneObject& traffic_car(Scene& s, const char* kind, const char* name, const Vec3& at, float yaw) {
    for (const TrafficCarTemplate& t : content::vehicles::traffic_car_templates()) {
        if (t.name != kind) continue;
        SceneObject& car = s.clone(t.build, at, quat_from_euler({0, yaw, 0}));
        car.name = name;
        return car;
    }
    // Reached only when no template matched; throwing here stops the scene from being built with a
    // car short.
    throw std::runtime_error(std::string("no traffic car ") + kind);
}

// A straight street north with a car parked in the east lane and a taxi
// coming up behind it.
void build_street(Scene& s) {
    SceneObject& ground = s.create("ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the level of the junctions
    // below.
    ground.transform.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {300, 1, 300};
    content::add_shape(ground, Shape::box, {0, 0, 0}, {300, 1, 300}, content::make_shared_material("grass", {0.36f, 0.56f, 0.28f}));
    // Local to the ground: 0.51 with a thickness of 0.02 spans 0.50 to 0.52, which is 0 to 0.02 in
    // the world. The strip thus shows just above the grass instead of coinciding with it.
    content::add_shape(ground, Shape::box, {0, 0.51f, 0}, {12, 0.02f, 300},
                       content::make_shared_material("road_surface", {0.24f, 0.25f, 0.27f}));
    SceneObject& sun = s.create("sun");
    sun.transform.set_local_euler_angles({50, -40, 0});
    sun.add<Light>();
    s.create("Main Camera").add<Camera>().field_of_view = 45;

    auto lanes = std::make_shared<LaneGraph>();
    lanes->add_road(lanes->add_junction({0, 0, -140}), lanes->add_junction({0, 0, 140}), lane);
    // With its driver off this car stays an obstacle. It stands at z = 10 and the taxi starts at z
    // = -24, which leaves 34 between their centres for the taxi to gain speed and brake.
    traffic_car(s, "traffic_hatchback", "parked", {lane, 0.7f, 10}, 0).get<LaneDriver>()->enabled = false;
    traffic_car(s, "traffic_taxi", "taxi", {lane, 0.7f, -24}, 0).get<LaneDriver>()->lanes = lanes;
}

// `eye` and `at` must differ, since a zero vector cannot be normalised, and the view must not be
// straight up or down, where the up vector gives no sideways direction.
void look(Scene& s, const Vec3& eye, const Vec3& at) {
    Transform& cam = s.find("Main Camera")->transform;
    cam.set_position(eye);
    cam.set_rotation(glm::quatLookAtLH(glm::normalize(at - eye), Vec3(0, 1, 0)));
}

class CarsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so without the variable no scene is built and no
        // window opened, and the test body does not run.
        if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
        reset_engine_for_tests();
        content::reset_shared_state();
        // The engine reset has to come before this, and the scene must be registered before it can
        // be loaded by number. The window opens last, on a scene that is already there.
        scenes().register_scene(street_scene, build_street);
        scenes().load_now(street_scene);
        ASSERT_TRUE(window_.open({}));
    }
    void TearDown() override { scenes().unload(); }
    std::string picture_path(const std::string& name) const {
        // Without the variable the pictures land in the system's temporary directory.
        const char* dir = std::getenv("VORLANTA_SCREENSHOT_DIR");
        return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
    }
    Scene& scene() { return *scenes().current(); }
    GameWindow window_;
};

TEST_F(CarsWindow, ATaxiBrakesBehindAParkedCar) {
    SceneObject& taxi = *scene().find("taxi");
    const VehicleCar& kit = *taxi.get<VehicleCar>();
    // Follows it from the kerb until it brakes, then watches it stop.
    bool braked = false;
    int after_braking = 0;
    // At most 300 frames of 1/30 s, or 10 s. Once `braked` is set, each pass adds 1 to
    // after_braking, so the loop runs 45 more frames, 1.5 s, and ends.
    for (int i = 0; i < 30 * 10 && after_braking < 45; ++i) {
        after_braking += braked;
        const Vec3 p = taxi.transform.position();
        // The eye keeps 5.5 to the east of the taxi and 6.5 behind it. After braking starts the
        // camera is left where it is, and the taxi rolls on through a still picture.
        if (!braked) look(scene(), {p.x + 5.5f, 1.6f, p.z - 6.5f}, p + Vec3(0, -0.2f, 0.5f));
        window_.frame(1.0f / 30.0f);
        // The speed limit keeps the picture to a taxi that is still moving while it brakes, and
        // `!braked` lets it be taken once only.
        if (kit.braking() && kit.forward_speed() > 3.0f && !braked) {
            braked = true;
            ASSERT_TRUE(window_.save_screenshot(picture_path("taxi_braking.png")));
        }
    }
    EXPECT_TRUE(braked);
    ASSERT_TRUE(window_.save_screenshot(picture_path("taxi_stopped.png")));
}

TEST_F(CarsWindow, AHatchbackSteersLeftTowardsTheCamera) {
    SceneObject& car = *scene().find("parked");
    car.get<LaneDriver>()->enabled = false;
    auto& kit = *car.get<VehicleCar>();
    // Half a second with the controls untouched, before the car is told to move.
    for (int i = 0; i < 30; ++i) window_.frame(1.0f / 60.0f);
    kit.controls = {.accel_forward = 0.35f, .steer = -1.0f};
    // 50 frames, about 0.8 s, of gentle throttle at full left steer.
    for (int i = 0; i < 50; ++i) window_.frame(1.0f / 60.0f);
    // Read after the drive, so that the camera is placed by where the car has got to and which way
    // it now faces.
    const Vec3 p = car.transform.position(), f = car.transform.forward(), r = car.transform.right();
    look(scene(), p + f * 6.0f + r * 2.5f + Vec3(0, 0.6f, 0), p + f * 1.3f + Vec3(0, -0.3f, 0));
    // The camera has only just been moved; this frame draws the car from the new place before the
    // picture is saved.
    window_.frame(1.0f / 60.0f);
    ASSERT_TRUE(window_.save_screenshot(picture_path("hatchback_steering.png")));
}

}  // namespace
