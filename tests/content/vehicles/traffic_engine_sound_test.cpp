// Traffic engines heard around the main camera: the nearest few within reach
// hum, the rest stay silent and out of the mixer's sight.

#include <gtest/gtest.h>

#include <vector>

#include "content/vehicles/traffic_cars.h"
#include "content/vehicles/traffic_engine_voices.h"
#include "platform/media/audio.h"
#include "platform/physics/physics_fixture.h"

using namespace engine;

namespace {

// Physics scene with one ground slab, in which a test places the listener camera and a row of
// traffic cars and then reads back the state of their engine sources.
class TrafficEngineSoundTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground(0.0f, {900, 1, 900});
    }
    SceneObject& camera(Vec3 at) {
        SceneObject& c = scene().create("Main Camera");
        c.transform.set_position(at);
        return c;
    }
    // Traffic cars standing along +x at these distances from the origin.
    std::vector<AudioSource*> cars_at(std::initializer_list<float> xs) {
        const auto templates = content::vehicles::traffic_car_templates();
        std::vector<AudioSource*> out;
        std::size_t kind = 0;
        for (float x : xs) {
            // The index wraps around the template list, so a row may hold more cars than there are
            // templates and still mix the models.
            SceneObject& car = scene().clone(templates[kind++ % templates.size()].build, {x, 0.7f, 0}, Quat(1, 0, 0, 0));
            // The child and its AudioSource are dereferenced unchecked: a traffic template built
            // without a "traffic_engine_sound" child would crash here instead of failing an
            // expectation.
            out.push_back(car.find_child("traffic_engine_sound")->get<AudioSource>());
        }
        return out;
    }
    // Sources the window's mixer would be handed this frame.
    int live_engines() {
        int n = 0;
        // The comparison adds 1 or 0, so live sources on objects of other names do not disturb the
        // count.
        scene().for_each_live_of<AudioSource>([&](AudioSource& a) { n += a.object().name == "traffic_engine_sound"; });
        return n;
    }
};

}  // namespace

TEST_F(TrafficEngineSoundTest, OnlyTheNearestFewWithinReachAreHeard) {
    camera({0, 1.5f, 0});
    // The distances are out of order on purpose to the check: a choice by creation order would
    // pick index 1, 200 away, before index 2 at 20.
    const std::vector<AudioSource*> engines = cars_at({8, 200, 20, 60, 30, 38});
    const bool heard[] = {true, false, true, false, true, true};
    steps(60);
    for (std::size_t i = 0; i < engines.size(); ++i) {
        SCOPED_TRACE(engines[i]->transform().position().x);
        EXPECT_EQ(engines[i]->is_playing(), heard[i]);
        EXPECT_EQ(engines[i]->enabled, heard[i]);
    }
    EXPECT_EQ(live_engines(), 4);
    // Index 0 stands 8 from the camera and index 5 stands 38 away, the two ends of the audible
    // group.
    EXPECT_GT(engines[0]->volume, engines[5]->volume) << "louder the nearer";

    // The listener drives off to the far car: it is heard, the others fade out.
    scene().find("Main Camera")->transform.set_position({195, 1.5f, 0});
    // From x = 195 the car at 200 is 5 away and the next nearest, at 60, is 135 away. Only one
    // engine may sound although the cap leaves three voices free, so this half tests reach apart
    // from the cap.
    steps(60);
    EXPECT_TRUE(engines[1]->is_playing());
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_FALSE(engines[i]->is_playing()) << i;
    EXPECT_EQ(live_engines(), 1);
}

TEST_F(TrafficEngineSoundTest, ACrowdNearTheListenerGetsOnlyTheVoiceCap) {
    camera({0, 1.5f, 0});
    // Even the outermost cars, 30 away, are within the reach shown by the previous test, so it is
    // the cap of four that silences the other six.
    const std::vector<AudioSource*> engines = cars_at({-30, -24, -18, -12, -6, 6, 12, 18, 24, 30});
    steps(60);
    int playing = 0;
    for (AudioSource* e : engines) playing += e->is_playing();
    EXPECT_EQ(playing, 4);
    EXPECT_EQ(live_engines(), 4);
    for (std::size_t i : {4u, 5u}) EXPECT_TRUE(engines[i]->is_playing()) << "the nearest";
    // The test adds no such component itself; it comes with the cloned cars, and ten of them must
    // end up sharing one.
    const auto& voices = scene().find_components<content::vehicles::Traffic_engine_voices>();
    EXPECT_EQ(voices.size(), 1u) << "one per scene, however many cars";
}

TEST_F(TrafficEngineSoundTest, WithoutAMainCameraNoTrafficIsHeard) {
    const std::vector<AudioSource*> engines = cars_at({5, 10});
    steps(60);
    for (AudioSource* e : engines) EXPECT_FALSE(e->is_playing());
    // The camera appears only after the cars have run for 60 steps without one, so the search for
    // a listener has to be repeated, not given up after a first miss.
    camera({0, 1.5f, 0});
    steps(80);
    for (AudioSource* e : engines) EXPECT_TRUE(e->is_playing());
}
