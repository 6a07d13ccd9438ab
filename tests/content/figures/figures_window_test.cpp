// Figures in the window, on a virtual display (VORLANTA_WINDOW_TESTS=1 under
// Xvfb): every look in a row, each in another pose, and a ragdoll; pictures go
// to VORLANTA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "content/figures/figure_bodies.h"
#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/ragdoll.h"
#include "platform/core/engine.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/window/game_window.h"
#include "platform/window/screenshot.h"
#include "content/shared_state.h"

using namespace engine;
namespace figures = content::figures;

namespace {

// Both tests register their own builder under this one number; SetUp resets the engine before
// each.
constexpr int gallery_scene = 43;

// What each figure of the row does, by look.
const char* const poses[] = {"hello_anim01", "phone_look", "drink", "padenie",
                             "podbor",       "angry2_anim", "talk_anim02", "dance_1"};

// Places and angles are local to the right hand's bone, so the prop follows the hand through the
// pose. The figure must have that bone, as it is used unchecked.
void hold_props(Scene& s, SceneObject& figure, bool bottle) {
    SceneObject* hand = figure.find_child(figures::bone::hand_r);
    SceneObject& prop = s.create(bottle ? "bottle" : "phone", hand);
    if (bottle) {
        prop.transform.set_local_position({0.2f, 0.164f, -0.033f});
        prop.transform.set_local_euler_angles({11.46f, -68.127f, -1.529f});
        content::add_shape(prop, Shape::cylinder, {0, 0, 0}, {0.07f, 0.26f, 0.07f},
                           content::make_shared_material("bottle_glass", {0.15f, 0.55f, 0.2f, 1}));
    } else {
        prop.transform.set_local_position({-0.013f, 0.178f, 0.052f});
        prop.transform.set_local_euler_angles({4.54f, -10.03f, 19.125f});
        content::add_shape(prop, Shape::box, {0, 0, 0}, {0.07f, 0.14f, 0.015f},
                           content::make_shared_material("phone_case", {0.05f, 0.05f, 0.06f, 1}));
    }
}

void build_gallery(Scene& s) {
    SceneObject& ground = s.create("ground");
    // The box is 1 high and centred at -0.5, which puts its top at y 0, where the figures' feet
    // are placed.
    ground.transform.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {60, 1, 60};
    content::add_shape(ground, Shape::box, {0, 0, 0}, {60, 1, 60}, content::make_shared_material("gallery_ground", {0.55f, 0.6f, 0.55f, 1}));
    SceneObject& sun = s.create("sun");
    sun.transform.set_local_euler_angles({50, 30, 0});
    sun.add<Light>();
    SceneObject& cam = s.create("Main Camera");
    cam.transform.set_position({0, 1.6f, -6.4f});
    // From (0, 1.6, -6.4) this direction leads to (0, 0.85, 0), the middle of the row at about
    // waist height.
    cam.transform.set_rotation(glm::quatLookAtLH(glm::normalize(Vec3(0, -0.75f, 6.4f)), Vec3(0, 1, 0)));
    cam.add<Camera>().field_of_view = 50;

    const auto& looks = figures::pedestrian_looks();
    // poses is read by the index of the look, so it needs at least one entry per look. With eight
    // looks the row runs from x -4.2 to -4.2 + 7 * 1.2 = 4.2, centred before the camera.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SceneObject& f = figures::build_pedestrian_body(s, looks[i]);
        f.transform.set_position({-4.2f + 1.2f * static_cast<float>(i), 0, 0});
        // Half a turn about y brings the figure's front round to the camera, which stands at
        // negative z.
        f.transform.set_euler_angles({0, 180, 0});
        if (std::string(poses[i]) == "drink") hold_props(s, f, true);
        if (std::string(poses[i]) == "phone_look") hold_props(s, f, false);
    }
    SceneObject& limp = figures::build_pedestrian_body(s, figures::player_man_look());
    // The test finds this figure by its new name; it lies behind the row, at z 2.8.
    limp.name = "ragdoll";
    limp.transform.set_position({0.5f, 0, 2.8f});
    limp.transform.set_euler_angles({0, 140, 0});
}

// What a pedestrian's death does to its figure when a car hits it hard.
struct DiesWhenHit : Component {
    // Set by the first hard hit and never cleared, so later contacts change nothing. The test
    // reads it to know that the hit took place.
    bool dead = false;
    void on_collision_enter(const Collision& c) override {
        // Only an object tagged Vehicle counts, and only above 10 units a second: exactly 10 does
        // not kill. The ground, which has no such tag, is ignored.
        if (dead || !c.object || c.object->tag != "Vehicle" || glm::length(c.velocity) <= 10.0f) return;
        dead = true;
        // The figure's own body, collider and animation give way first, so that they neither hold
        // up nor pose the bones that are about to fall.
        object().get<Rigidbody>()->is_kinematic = true;
        object().get<Collider>()->is_trigger = true;
        object().get<AnimationController>()->enabled = false;
        SceneObject* hips = object().find_child(figures::bone::hips);
        // The search starts at the hips and not at the figure itself, so the figure's own body
        // stays kinematic while those of the bones are set free.
        std::vector<Rigidbody*> bodies;
        hips->get_all_in_children(bodies);
        for (Rigidbody* b : bodies) b->is_kinematic = false;
        std::vector<Collider*> colliders;
        hips->get_all_in_children(colliders);
        for (Collider* col : colliders) col->enabled = true;
    }
};

// A car heading along +x for a walker at the origin, filmed from the side. The car's front starts
// about 1.9 units short of the walker: -4 plus half its length of 4.2.
void build_crossing(Scene& s) {
    SceneObject& ground = s.create("ground");
    ground.transform.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {200, 1, 200};
    content::add_shape(ground, Shape::box, {0, 0, 0}, {200, 1, 200}, content::make_shared_material("gallery_road", {0.35f, 0.36f, 0.38f, 1}));
    SceneObject& sun = s.create("sun");
    sun.transform.set_local_euler_angles({55, 20, 0});
    sun.add<Light>();
    SceneObject& cam = s.create("Main Camera");
    const Vec3 eye{7.0f, 3.0f, -11.0f};
    cam.transform.set_position(eye);
    // The camera aims at x 7, down the road from the walker, to have the thrown body in view and
    // not just the place of the hit.
    cam.transform.set_rotation(glm::quatLookAtLH(glm::normalize(Vec3(7.0f, 0.3f, 0) - eye), Vec3(0, 1, 0)));
    cam.add<Camera>().field_of_view = 55;
    SceneObject& walker = figures::build_pedestrian_body(s, figures::pedestrian_looks()[1]);
    walker.name = "walker";
    walker.transform.set_euler_angles({0, 90, 0});
    walker.add<DiesWhenHit>();
    SceneObject& car = s.create("car");
    // DiesWhenHit looks for this very tag; without it the walker would survive the hit.
    car.tag = "Vehicle";
    car.transform.set_position({-4, 0.75f, 0});
    // The turn lays the long side of the box, its z, along x, the way the car moves.
    car.transform.set_euler_angles({0, 90, 0});
    car.add<BoxCollider>().size = {1.9f, 1.2f, 4.2f};
    auto& body = car.add<Rigidbody>();
    body.mass = 1200;
    // The drag must leave the car above 10 when it reaches the walker, or DiesWhenHit ignores the
    // hit. It starts at 14.
    body.drag = 0.6f;  // braking
    body.set_velocity({14, 0, 0});
    content::add_shape(car, Shape::box, {0, 0, 0}, {1.9f, 1.2f, 4.2f}, content::make_shared_material("gallery_car", {0.9f, 0.9f, 0.92f, 1}));
    // The cabin is only drawn: the collider covers the lower box alone. It spans 0.55 to 1.15
    // above the car's centre and so sinks slightly into the body, whose top is at 0.6.
    content::add_shape(car, Shape::box, {0, 0.85f, -0.3f}, {1.7f, 0.6f, 2.2f}, content::make_shared_material("gallery_glass", {0.1f, 0.12f, 0.16f, 1}));
}

class FiguresWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
        reset_engine_for_tests();
        content::reset_shared_state();
    }
    // GoogleTest calls this after a skipped SetUp too, when no scene has been loaded.
    void TearDown() override { scenes().unload(); }
    std::string picture_path(const std::string& name) const {
        // Without the variable, pictures go to the system's temporary directory. The directory
        // named by it must exist already, as it is not created here.
        const char* dir = std::getenv("VORLANTA_SCREENSHOT_DIR");
        return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
    }
};

TEST_F(FiguresWindow, EveryLookInAPoseAndARagdoll) {
    scenes().register_scene(gallery_scene, build_gallery);
    scenes().load_now(gallery_scene);
    GameWindow window;
    ASSERT_TRUE(window.open({}));
    window.frame(1.0f / 60.0f);
    Scene& s = *scenes().current();
    const auto& looks = figures::pedestrian_looks();
    // Relies on build_pedestrian_body naming each figure after its look; the pose is then switched
    // on by its name as a bool of the controller.
    for (std::size_t i = 0; i < looks.size(); ++i)
        s.find(looks[i].name)->get<AnimationController>()->set_bool(poses[i], true);
    SceneObject* limp = s.find("ragdoll");
    // The same handover as in DiesWhenHit: the figure's own body and collider step aside before
    // the bones take over.
    limp->get<Rigidbody>()->is_kinematic = true;
    limp->get<Collider>()->is_trigger = true;
    limp->get<Ragdoll>()->go_limp();
    // Every bone gets the same push, to the side, up and towards the camera, so the body sets off
    // as a whole.
    for (const auto& b : limp->get<Ragdoll>()->bodies()) b->set_velocity({1.5f, 1.0f, -2.5f});
    const char* at = std::getenv("VORLANTA_FIGURE_TIME");
    // The variable holds seconds, at 60 frames each: 0.5 gives 30 frames, and unset means 60. Text
    // that is no number reads as 0 and plays no more frames.
    const int frames = static_cast<int>((at ? std::atof(at) : 1.0f) * 60);
    for (int i = 0; i < frames; ++i) window.frame(1.0f / 60.0f);
    const std::string path = picture_path("figures.png");
    ASSERT_TRUE(window.save_screenshot(path));
}

TEST_F(FiguresWindow, ACarThrowsARagdollThatStaysInOnePiece) {
    scenes().register_scene(gallery_scene, build_crossing);
    scenes().load_now(gallery_scene);
    GameWindow window;
    ASSERT_TRUE(window.open({}));
    // 45 frames are 0.75 seconds. At about 14 units a second the gap of 1.9 is crossed in some
    // 0.14 seconds, so the first picture comes well after the hit.
    for (int i = 0; i < 45; ++i) window.frame(1.0f / 60.0f);
    ASSERT_TRUE(window.save_screenshot(picture_path("ragdoll_hit.png")));
    const char* at = std::getenv("VORLANTA_FIGURE_TIME");
    // The time counts from the start of the scene, so the 45 frames already played come off: 2.5 *
    // 60 - 45 = 105. Below 0.75 seconds the count is negative and the loop does not run.
    const int frames = static_cast<int>((at ? std::atof(at) : 2.5f) * 60) - 45;
    for (int i = 0; i < frames; ++i) window.frame(1.0f / 60.0f);
    Scene& s = *scenes().current();
    EXPECT_TRUE(s.find("walker")->get<DiesWhenHit>()->dead);
    // A close look where it came to rest.
    const Vec3 hips = s.find("walker")->find_child(figures::bone::hips)->transform.position();
    // The camera follows the hips and not the walker's own transform, since the walker's body
    // turned kinematic at the hit while the bones flew on.
    Transform& cam = s.find("Main Camera")->transform;
    const Vec3 eye = hips + Vec3(-1.2f, 1.6f, -2.6f);
    cam.set_position(eye);
    cam.set_rotation(glm::quatLookAtLH(glm::normalize(hips - eye), Vec3(0, 1, 0)));
    // The moved camera shows only in a newly drawn frame, so one is played before the picture is
    // saved.
    window.frame(1.0f / 60.0f);
    ASSERT_TRUE(window.save_screenshot(picture_path("ragdoll.png")));
}

}  // namespace
