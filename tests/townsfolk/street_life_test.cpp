/*
 * Exercises the small street components one at a time in a nearly empty scene: despawning, the
 * fountain, talking pairs, car colours, layer draw distances, spinning, reparenting and timed
 * removal. The fixture supplies a player, a camera and a traffic manager whose counters are raised
 * by hand, so a despawn shows up as a lowered count. Timed behaviour is checked by running the
 * scene to just before the expected moment and then just past it. Objects that may vanish
 * meanwhile are held through Ref, which tests false once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "content/settings/street_life_settings.h"
#include "engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/media/rendering.h"
#include "platform/particles/particle_system.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/AICharacterControl.h"
#include "townsfolk/AICharacters_talk.h"
#include "townsfolk/AIcar_randomcolor.h"
#include "townsfolk/DestroyDistantObject.h"
#include "townsfolk/DestroyTimeObject.h"
#include "townsfolk/Layer_Distance.h"
#include "townsfolk/Miss_check_rotate.h"
#include "townsfolk/Parent_to_SceneObject.h"
#include "townsfolk/fountain_distance.h"

using namespace engine;
namespace street_life = content::settings::street_life;

namespace {

// The traffic manager's player at the origin and the main camera on it,
// looking north (+z): what lies south is off screen.
class StreetLifeTest : public EngineTest {
protected:
    // The counters start at 5 with nobody in the scene, so 4 means exactly one despawn was
    // counted. The far plane at 1000 keeps objects 151 m ahead in view unless a layer distance
    // cuts them off. Tests use camera_ and manager_ straight after start_fresh, so these must
    // point into the new scene by then.
    void SetUp() override {
        EngineTest::SetUp();
        player_ = &scene().create("Player");
        camera_ = &scene().create("Main Camera");
        camera_->add<Camera>().far_plane = 1000;
        manager_ = &scene().create("TrafficManager").add<TrafficManager>();
        manager_->player = player_;
        manager_->raise_live_pedestrians(5);
        manager_->raise_live_traffic_cars(5);
    }
    // A pedestrian or car with its despawner, its body a 1 m box.
    DestroyDistantObject& despawnable(Vec3 at, bool human, bool vehicle, int layer = 0) {
        // myRoot is the object that carries the despawner itself, so a Ref to the component's
        // object shows whether the removal took place.
        SceneObject& root = scene().create("walker");
        root.transform.set_position(at);
        root.layer = layer;
        auto& body = root.add<MeshRenderer>();
        auto& d = root.add<DestroyDistantObject>();
        d.check_seconds = street_life::despawn_check_seconds;
        d.clearDistance = street_life::pedestrian_clear_distance;
        d.myRoot = root;
        d.myBody = body;
        d.human = human;
        d.vehicle = vehicle;
        return d;
    }
    // The fountain's check as the city sets it up.
    static fountain_distance& fountain(SceneObject& o) {
        // main_camera is left unset here; each test assigns it, or leaves it out to see the
        // fountain stay off.
        auto& f = o.add<fountain_distance>();
        f.spray_distance = street_life::fountain_spray_distance;
        f.check_seconds = street_life::fountain_check_seconds;
        return f;
    }
    SceneObject* player_ = nullptr;
    SceneObject* camera_ = nullptr;
    TrafficManager* manager_ = nullptr;
};

}  // namespace

TEST_F(StreetLifeTest, DespawnsOnlyBeyondTheDistanceAndOutOfEveryCamerasView) {
    struct Case {
        const char* what;
        Vec3 at;
        float layer_cull;  // the camera's draw distance for the body's layer, 0 none
        bool removed;
    };
    // The cases differ in one condition at a time. At exactly 150 m the object stays, so the
    // distance must be exceeded; at 151 m it goes only when no camera shows it, either because it
    // is behind or because its layer ends at 100 m.
    const Case cases[] = {
        {"151 behind the camera", {0, 0, -151}, 0, true},
        {"150 behind the camera", {0, 0, -150}, 0, false},
        {"151 in front, on screen", {0, 0, 151}, 0, false},
        {"151 in front, beyond its layer's draw distance", {0, 0, 151}, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_fresh();
        // Layer 9 is the one the object below is put on; 0 leaves the camera's far plane in force.
        camera_->get<Camera>()->layer_cull_distances[9] = c.layer_cull;
        DestroyDistantObject& d = despawnable(c.at, true, false, 9);
        // Taken before time runs, since d dangles once its object is destroyed.
        Ref<SceneObject> root = d.object();
        // 1.4 s and then 1.6 s in total lie on either side of the first check at 1.5 s.
        seconds(1.4f);
        EXPECT_TRUE(root) << "checked before 1.5 s";
        seconds(0.2f);
        EXPECT_EQ(!root, c.removed);
        EXPECT_EQ(manager_->live_pedestrians(), c.removed ? 4 : 5);
        EXPECT_EQ(manager_->live_traffic_cars(), 5);
    }
}

// One object with both flags set must take one off each counter, 5 to 4.
TEST_F(StreetLifeTest, ADespawnerThatIsBothLowersBothCounters) {
    despawnable({0, 0, -200}, true, true);
    seconds(1.6f);
    EXPECT_EQ(manager_->live_pedestrians(), 4);
    EXPECT_EQ(manager_->live_traffic_cars(), 4);
}

TEST_F(StreetLifeTest, ADespawnerWithoutRootBodyOrManagerLeavesItsObject) {
    DestroyDistantObject& no_root = despawnable({0, 0, -200}, true, false);
    // Only the link is cleared; the object lives on, which is what the Ref below checks.
    no_root.myRoot.reset();
    DestroyDistantObject& no_body = despawnable({0, 0, -200}, true, false);
    no_body.myBody.reset();
    Ref<SceneObject> a = no_root.object(), b = no_body.object();
    seconds(2.0f);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(manager_->live_pedestrians(), 5);
    // From here on manager_ dangles and must not be read, so the last part checks only that the
    // object remains.
    scene().destroy(manager_->object());
    DestroyDistantObject& no_manager = despawnable({0, 0, -200}, true, false);
    Ref<SceneObject> c = no_manager.object();
    seconds(2.0f);
    EXPECT_TRUE(c);
}

TEST_F(StreetLifeTest, TheFountainSpraysNearerThan52CheckedEveryTwoSeconds) {
    struct Case {
        float distance;
        bool sprays;
    };
    for (const Case& c : {Case{51.9f, true}, Case{52.0f, false}}) {
        SCOPED_TRACE(c.distance);
        start_fresh();
        SceneObject& f = scene().create("fountain");
        auto& water = f.add<ParticleSystem>();
        fountain(f).main_camera = camera_;
        camera_->transform.set_position({0, 0, c.distance});
        // 1.9 s and then 2.1 s lie on either side of the first check at 2 s. The fountain is at
        // the origin, so the camera's z is the distance, and 52.0 itself is already too far.
        seconds(1.9f);
        EXPECT_FALSE(water.is_playing());
        seconds(0.2f);
        EXPECT_EQ(water.is_playing(), c.sprays);
        EXPECT_EQ(!water.particles().empty(), c.sprays);
    }
    // Walking away: the spray goes on until the next check.
    camera_->transform.set_position({0, 0, 10});
    // Continues in the scene of the last case, silent at 2.1 s. This run reaches 4.1 s, so the
    // check at 4 s starts the spray. With the camera then at 80 m it still plays at 5.8 s and has
    // stopped by 6.2 s, after the check at 6 s.
    seconds(2.0f);
    ASSERT_TRUE(scene().find("fountain")->get<ParticleSystem>()->is_playing());
    camera_->transform.set_position({0, 0, 80});
    seconds(1.7f);
    EXPECT_TRUE(scene().find("fountain")->get<ParticleSystem>()->is_playing());
    seconds(0.4f);
    EXPECT_FALSE(scene().find("fountain")->get<ParticleSystem>()->is_playing());
}

TEST_F(StreetLifeTest, AFountainWithoutParticlesOrCameraDoesNothing) {
    fountain(scene().create("bare")).main_camera = camera_;
    SceneObject& f = scene().create("blind");
    auto& water = f.add<ParticleSystem>();
    fountain(f);
    // Long enough for the checks at 2 s and 4 s. The fountain without particles has nothing to
    // assert; it only has to get through them.
    seconds(4.5f);
    EXPECT_FALSE(water.is_playing());
}

TEST_F(StreetLifeTest, ATalkingPairSharesOneConversationLength) {
    std::set<float> lengths;
    for (int seed = 0; seed < 40; ++seed) {
        start_fresh();
        engine::random().seed(static_cast<std::uint32_t>(seed));
        SceneObject& spawner = scene().create("talk_spawner");
        auto& talk = spawner.add<AICharacters_talk>();
        talk.shortest_talk = street_life::shortest_talk_seconds;
        talk.longest_talk = street_life::longest_talk_seconds;
        for (const char* name : {"man", "woman"})
            talk.humansTemplates.push_back([name](Scene& s) -> SceneObject& {
                SceneObject& p = s.create(name);
                p.add<AICharacterControl>();
                return p;
            });
        SceneObject& a = scene().create("AI_1_point");
        a.transform.set_position({1, 0, 2});
        SceneObject& b = scene().create("AI_2_point");
        b.transform.set_position({2, 0, 2});
        b.transform.set_euler_angles({0, -90, 0});
        talk.AI_1_point = a;
        talk.AI_2_point = b;
        Ref<SceneObject> spawner_ref = spawner;
        // One frame is enough for the spawner to place the pair and destroy itself, so neither
        // spawner nor talk may be used after it.
        frames(1);
        // The spawner is gone with its component: read the pair from the scene.
        EXPECT_FALSE(spawner_ref);
        // The pair, told apart by where they stand (either template may be drawn twice).
        const std::vector<AICharacterControl*> pair = scene().find_components<AICharacterControl>();
        ASSERT_EQ(pair.size(), 2u);
        // The points stand at x 1 and x 2, so 1.5 separates the two people whatever order the
        // search returns them in.
        const bool first_at_one = pair[0]->object().transform.position().x < 1.5f;
        AICharacterControl* one = pair[first_at_one ? 0 : 1];
        AICharacterControl* two = pair[first_at_one ? 1 : 0];
        SceneObject* human_2 = &two->object();
        EXPECT_TRUE(one->talk_mode && two->talk_mode);
        // Both count down from the same whole number of seconds, 12 to 44.
        EXPECT_EQ(one->talk_timer, two->talk_timer);
        // The timer may already have lost a frame, about 0.017 s, so rounding recovers the number
        // drawn: 29.983 gives 30. The 0.05 tolerance below shows that it was a whole number.
        const float length = std::round(one->talk_timer);
        EXPECT_GE(length, 12.0f);
        EXPECT_LE(length, 44.0f);
        EXPECT_NEAR(one->talk_timer, length, 0.05f);
        // The second person takes both place and heading from AI_2_point.
        EXPECT_NEAR(human_2->transform.position().x, 2.0f, 1e-4f);
        EXPECT_NEAR(human_2->transform.euler_angles().y, -90.0f, 1e-3f);
        lengths.insert(length);
    }
    // 12 to 44 allows 33 different lengths; 40 seeds must yield at least 11 of them.
    EXPECT_GT(lengths.size(), 10u);  // drawn, not fixed
}

TEST_F(StreetLifeTest, ATalkingPairWithoutTemplatesOnlyRemovesItself) {
    SceneObject& spawner = scene().create("talk_spawner");
    spawner.add<AICharacters_talk>();
    Ref<SceneObject> ref = spawner;
    // This count includes the spawner, so one less afterwards means that it went and nobody was
    // created.
    const std::size_t before = scene().objects().size();
    frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene().objects().size(), before - 1);
}

TEST_F(StreetLifeTest, EachCarGetsAColourFromItsListOnItsOwnMaterial) {
    // All cars start on this one material; colouring it directly would repaint every car at once.
    const MaterialRef shared = make_material("paint", {1, 1, 1, 1});
    const std::vector<Color> colours{{1, 0, 0, 1}, {0, 0, 1, 1}};
    std::vector<MeshRenderer*> bodies;
    for (int i = 0; i < 6; ++i) {
        SceneObject& car = scene().create("car");
        auto& r = car.add<MeshRenderer>();
        r.material = shared;
        car.add<AIcar_randomcolor>().car_colors = colours;
        bodies.push_back(&r);
    }
    // A car without a renderer has nothing to colour and only has to get through the frame. The
    // one with an empty colour list must keep the shared material.
    scene().create("no_renderer").add<AIcar_randomcolor>().car_colors = colours;
    SceneObject& no_colours = scene().create("no_colours");
    no_colours.add<MeshRenderer>().material = shared;
    no_colours.add<AIcar_randomcolor>();
    frames(1);
    for (MeshRenderer* r : bodies) {
        // Compares which material is used, not its colour: each painted body must have left the
        // shared one, which stays white.
        EXPECT_NE(r->material, shared);
        EXPECT_TRUE(r->material->color == colours[0] || r->material->color == colours[1]);
    }
    EXPECT_EQ(shared->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(no_colours.get<MeshRenderer>()->material, shared);
}

TEST_F(StreetLifeTest, LayerDistancesReachTheCameraAndZeroLeavesItsFarDistance) {
    auto& layers = camera_->add<Layer_Distance>();
    frames(1);
    for (float d : camera_->get<Camera>()->layer_cull_distances) EXPECT_EQ(d, 0.0f);
    // 990 lies just inside the far plane of 1000, so a layer distance of 0 must not shorten the
    // view.
    for (int layer : {0, 5, 31}) EXPECT_TRUE(seen_by_any_camera(scene(), {0, 0, 990}, 1.0f, layer)) << layer;
    // Changed after the component has already run for a frame, so it has to pass on later changes
    // too and not just its starting values.
    layers.distances[5] = 60;
    frames(1);
    EXPECT_EQ(camera_->get<Camera>()->layer_cull_distances[5], 60.0f);
    // 80 m is beyond the 60 set for layer 5, while layer 4 still reaches to the far plane.
    EXPECT_FALSE(seen_by_any_camera(scene(), {0, 0, 80}, 1.0f, 5));
    EXPECT_TRUE(seen_by_any_camera(scene(), {0, 0, 80}, 1.0f, 4));
}

TEST_F(StreetLifeTest, TheSpinnerTurnsAboutTheVerticalAtItsSpeed) {
    SceneObject& miss = scene().create("miss");
    miss.add<Miss_check_rotate>().spin_speed = 90;
    seconds(1.0f);
    // 90 degrees a second is 1.5 degrees a frame, so the tolerance of 1 does not allow even one
    // frame too many or too few.
    EXPECT_NEAR(miss.transform.euler_angles().y, 90.0f, 1.0f);
    EXPECT_NEAR(miss.transform.up().y, 1.0f, 1e-4f);
}

TEST_F(StreetLifeTest, ReparentingKeepsThePlaceAndAMissingParentIsLoggedOnce) {
    SceneObject& parent = scene().create("lamp_row");
    parent.transform.set_position({10, 0, 0});
    SceneObject& lamp = scene().create("lamp");
    lamp.transform.set_position({12, 1, 3});
    lamp.add<Parent_to_SceneObject>().Parent_name = "lamp_row";
    SceneObject& stray = scene().create("stray");
    stray.transform.set_position({5, 0, 5});
    stray.add<Parent_to_SceneObject>().Parent_name = "nowhere";
    // Empties the log first, so that only lines written during the three frames below are counted.
    engine_context().debug_log.take_new();
    frames(3);
    EXPECT_EQ(lamp.transform.parent(), &parent.transform);
    // The world position is kept, so under a parent at x 10 the lamp's local position becomes (2,
    // 1, 3).
    EXPECT_NEAR(glm::length(lamp.transform.position() - Vec3(12, 1, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(stray.transform.parent(), nullptr);
    EXPECT_NEAR(glm::length(stray.transform.position() - Vec3(5, 0, 5)), 0.0f, 1e-4f);
    int said = 0;
    // Each line naming the missing parent adds 1; a component that tried and logged again each
    // frame would bring the count above 1.
    for (const std::string& line : engine_context().debug_log.take_new()) said += line.find("nowhere") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(StreetLifeTest, ATimedObjectGoesAfterItsTime) {
    SceneObject& jet = scene().create("water_jet");
    jet.add<DestroyTimeObject>().destroy_time = 3;
    Ref<SceneObject> ref = jet;
    // 2.9 s and then 3.1 s lie on either side of the 3 s lifetime; jet itself must not be used
    // after that.
    seconds(2.9f);
    EXPECT_TRUE(ref);
    seconds(0.2f);
    EXPECT_FALSE(ref);
}
