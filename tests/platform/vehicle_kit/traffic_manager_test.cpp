/*
 * Checks how TrafficManager fills the surroundings of the player with pedestrians, keeps count of
 * them and lowers the update rates of those far off or out of view. SetUp() prepares a walkable
 * square, a player, a camera and a manager with one bare template, and running frames lets the
 * manager work. Most tests compare its own counter with walkers(), which counts tagged objects in
 * the scene, so the two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation_controller.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/media/rendering.h"
#include "platform/navigation/nav_fixture.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/traffic_manager.h"

using namespace engine;

namespace {

// A wide square to walk on, the player in its middle and a camera behind the
// player looking north (+z).
class TrafficManagerTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        // The slab is 0.3 thick and centred on y 0, so its top is at 0.15, the height used for the
        // player and the others placed on it. It reaches 150 each way, so the 30 to 60 spawn ring
        // round the player fits on it.
        walkable("square", {0, 0, 0}, {300, 0.3f, 300});
        player_ = &scene().create("Player");
        player_->transform.set_position({0, 0.15f, 0});
        SceneObject& cam = scene().create("Main Camera");
        cam.transform.set_position({0, 2, -6});
        cam.add<Camera>().far_plane = 500;
        SceneObject& o = scene().create("TrafficManager");
        manager_ = &o.add<TrafficManager>();
        manager_->player = player_;
        manager_->max_pedestrians = 12;
        manager_->spawn_min_distance = 30;
        manager_->spawn_max_distance = 60;
        // The template sets no position, leaving that to the manager. The tag is what lets
        // walkers() find the result.
        manager_->pedestrian_templates = {{"walker", [](Scene& s) -> SceneObject& {
                                               SceneObject& p = s.create("walker");
                                               p.tag = "Human";
                                               return p;
                                           }}};
    }
    std::vector<SceneObject*> walkers() { return scene().find_all_with_tag("Human"); }

    SceneObject* player_ = nullptr;
    TrafficManager* manager_ = nullptr;
};

}  // namespace

TEST_F(TrafficManagerTest, FillsTheStreetsOutOfViewBetweenTheTwoDistances) {
    frames(60);
    ASSERT_TRUE(nav().ready());
    // Proves that the camera sees ahead and not behind. Without this, the out-of-view check below
    // could pass merely because nothing is ever in view.
    ASSERT_TRUE(seen_by_any_camera(scene(), {0, 1, 40}, 0.5f));
    ASSERT_FALSE(seen_by_any_camera(scene(), {0, 1, -40}, 0.5f));
    EXPECT_EQ(manager_->live_pedestrians(), 12);
    ASSERT_EQ(walkers().size(), 12u);
    for (SceneObject* w : walkers()) {
        const Vec3 p = w->transform.position();
        // Measured flat and from the origin, which is where the player stands.
        const float d = glm::length(Vec3(p.x, 0, p.z));
        EXPECT_GE(d, 30.0f);
        EXPECT_LE(d, 60.0f);
        // Tested 1 above the feet, about the middle of a body.
        EXPECT_FALSE(seen_by_any_camera(scene(), p + Vec3(0, 1, 0), 0.5f)) << p.x << " " << p.z;
    }
    frames(60);
    EXPECT_EQ(walkers().size(), 12u);  // no more than the maximum
}

TEST_F(TrafficManagerTest, SpawnsNothingWithoutAPlayerOrTemplates) {
    manager_->player.reset();
    frames(30);
    EXPECT_EQ(manager_->live_pedestrians(), 0);
    // Gives the player back and takes the templates away, so each missing piece is tried by
    // itself.
    manager_->player = player_;
    manager_->pedestrian_templates.clear();
    frames(30);
    EXPECT_EQ(manager_->live_pedestrians(), 0);
    EXPECT_TRUE(walkers().empty());
}

TEST_F(TrafficManagerTest, CountersNeverDropBelowZero) {
    struct Case {
        int raise, lower, expected;
    } cases[] = {{0, 1, 0}, {2, 1, 1}, {2, 5, 0}, {3, 3, 0}};
    // Raises, then lowers: 2 less 5 would be -3 and has to stop at 0. Pedestrians are never raised
    // here, so lowering them must leave 0.
    for (const Case& c : cases) {
        TrafficManager m;
        m.raise_live_traffic_cars(c.raise);
        m.lower_live_traffic_cars(c.lower);
        EXPECT_EQ(m.live_traffic_cars(), c.expected);
        m.lower_live_pedestrians(c.lower);
        EXPECT_EQ(m.live_pedestrians(), 0);
    }
}

TEST_F(TrafficManagerTest, ARemovedPedestrianIsCountedOnceAndReplaced) {
    frames(60);
    ASSERT_EQ(manager_->live_pedestrians(), 12);
    manager_->max_pedestrians = 12;
    // One despawned the way the street-life despawner does it, one killed.
    auto all = walkers();
    scene().destroy(*all[0]);
    // The first removal is reported by hand and the second is not. Counting the first twice would
    // give 9 and missing the second 11; the right answer is 10.
    manager_->lower_live_pedestrians();
    scene().destroy(*all[1]);
    // With no spawn tries the gaps stay open long enough to be counted.
    manager_->spawn_tries_per_frame = 0;
    frames(2);
    EXPECT_EQ(manager_->live_pedestrians(), 10);
    manager_->spawn_tries_per_frame = 4;
    frames(30);
    EXPECT_EQ(manager_->live_pedestrians(), 12);
    EXPECT_EQ(walkers().size(), 12u);
}

TEST_F(TrafficManagerTest, FollowsThePlayerSourceWhenSet) {
    SceneObject& car = scene().create("car");
    car.transform.set_position({100, 0.15f, 100});
    // Set alongside the plain player from SetUp(), and expected to replace it.
    manager_->player_source = [&car] { return &car; };
    frames(30);
    EXPECT_EQ(manager_->player.get(), &car);
    for (SceneObject* w : walkers()) {
        const Vec3 p = w->transform.position() - car.transform.position();
        EXPECT_GE(glm::length(Vec3(p.x, 0, p.z)), 30.0f);
    }
}

// Its pedestrians spawn out of view; walked into view near the player they
// are posed and probe the ground every time, and less often again once far.
TEST_F(TrafficManagerTest, NearSeenPedestriansArePosedAndProbeEveryTimeTheOthersLessOften) {
    manager_->max_pedestrians = 3;
    // Adds the three components whose update rates the manager changes, which the bare template
    // lacks.
    manager_->pedestrian_templates = {{"walker", [](Scene& s) -> SceneObject& {
                                           SceneObject& p = s.create("walker");
                                           p.tag = "Human";
                                           p.add<AnimationController>();
                                           p.add<OnFootCharacter>();
                                           p.add<NavMeshAgent>();
                                           return p;
                                       }}};
    frames(30);
    ASSERT_EQ(walkers().size(), 3u);
    for (SceneObject* w : walkers()) {
        // Newly spawned walkers are out of view, so they should already be on the reduced rates.
        EXPECT_EQ(w->get<AnimationController>()->pose_every, manager_->far_pose_every);
        EXPECT_EQ(w->get<OnFootCharacter>()->probe_every, manager_->far_probe_every);
        EXPECT_TRUE(w->get<NavMeshAgent>()->cheap_steering);
    }
    struct Case {
        Vec3 at;
        bool every_time;
    };
    // The first case raises the rates, so the second also shows that they drop again. Being near
    // or being seen is not enough alone; it takes both.
    const Case cases[] = {{{0, 0.15f, 20}, true},    // near, ahead of the camera
                          {{0, 0.15f, -20}, false},  // near, behind it
                          {{0, 0.15f, 120}, false}};  // seen, far
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.z);
        SceneObject* w = walkers().front();
        w->transform.set_position(c.at);
        // Gives the manager time to notice the new place before the rates are read.
        frames(20);
        EXPECT_EQ(w->get<AnimationController>()->pose_every, c.every_time ? 1 : manager_->far_pose_every);
        EXPECT_EQ(w->get<OnFootCharacter>()->probe_every, c.every_time ? 1 : manager_->far_probe_every);
        EXPECT_EQ(w->get<NavMeshAgent>()->cheap_steering, !c.every_time);
    }
}
