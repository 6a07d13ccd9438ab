// The driver's view of scene objects: clones by NAME#K, colours, scales,
// the seam's own component fields and the bound on pushes.

#include <gtest/gtest.h>

#include <cmath>

#include "driver_fixture.h"

using engine::Vec3;

// Sends lines to the driver and compares the exact answers, then checks the components themselves,
// so that an answer and the state behind it cannot drift apart. A place in NAME#K is worked out
// anew at each lookup and belongs to no object for good: destroying a clone moves the later ones
// down. Component fields are addressed as Component.field, and some of them can be read but not
// set. The expected positions, colours and scales come from the scene in DriverTest.
TEST_F(DriverTest, AShareNameIsAddressedByItsPlaceAmongTheLiveObjectsOfThatName) {
    // K counts from 1 and must be written plainly, so 0, 01, -1 and an empty K find nothing. The
    // whole text is tried as a name before it is split at the #, which is why odd#2 is found at z
    // = 9 although there is only one such object. Spawn refuses a # in a new name, which would
    // otherwise hide the clone that NAME#K stands for.
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"pos walker", "1.000 0.000 0.000"},  // the first, as ever
        {"pos walker#1", "1.000 0.000 0.000"},
        {"pos walker#2", "2.000 0.000 0.000"},  // hidden ones count
        {"pos walker#3", "3.000 0.000 0.000"},
        {"shown walker#2", "false"},
        {"exists walker#3", "true"},
        {"exists walker#4", "false"},
        {"pos walker#4", "error: no object walker#4"},
        {"pos walker#0", "error: no object walker#0"},
        {"pos walker#01", "error: no object walker#01"},
        {"pos walker#-1", "error: no object walker#-1"},
        {"pos walker#", "error: no object walker#"},
        {"pos loner#1", "0.000 0.000 0.000"},
        {"pos odd#2", "0.000 0.000 9.000"},  // a name with '#' is itself first
        {"pos odd#1", "error: no object odd#1"},
        {"spawn plain_box walker#9 0 0 0", "error: a clone's name may not hold '#' (NAME#K finds the K-th of a name)"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.answer) << c.line;
}

TEST_F(DriverTest, TaggedAnswersEachCloneAsItCanBeAddressedAndADestroyedOneNoLongerCounts) {
    // Hidden walker#2 is left out but keeps its place, so the third clone is still #3. The loner
    // has its name to itself and gets no number.
    EXPECT_EQ(run("tagged Human"), "walker#1 walker#3 loner");
    for (const char* name : {"walker#1", "walker#3"}) EXPECT_EQ(run(std::string("exists ") + name), "true");
    // The plain name finds the first clone. With it gone, the hidden one becomes #1 and the one at
    // x = 3 becomes #2.
    engine::scenes().current()->destroy(object("walker"));
    EXPECT_EQ(run("tagged Human"), "walker#2 loner") << "the hidden one is not listed but still counted";
    EXPECT_EQ(run("pos walker#2"), "3.000 0.000 0.000");
    // The plain name now means the clone that was hidden, as it has become the first.
    object("walker").set_active(true);
    EXPECT_EQ(run("tagged Human"), "walker#1 walker#2 loner");
}

TEST_F(DriverTest, AReferenceToACloneIsSetAndReadByItsPlace) {
    EXPECT_EQ(run("setfield TrafficManager TrafficManager.player walker#3"), "ok");
    EXPECT_EQ(run("field TrafficManager TrafficManager.player"), "walker#3");
    // An x of 3 proves that the field holds the third clone and not just the first of that name.
    EXPECT_EQ(object("TrafficManager").get<engine::TrafficManager>()->player->transform.position().x, 3.0f);
    EXPECT_EQ(run("setfield TrafficManager TrafficManager.player loner"), "ok");
    EXPECT_EQ(run("field TrafficManager TrafficManager.player"), "loner");
}

// Covers each kind of object that has a colour, and three separate refusals: a renderer without a
// material, an object with nothing coloured, and no object at all. The button's colour is the
// widget's default, as the scene sets none.
TEST_F(DriverTest, ColorAnswersAWidgetsOrARenderersColourWithItsAlpha) {
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"color label", "0.250 0.500 0.750 0.500"},
        {"color picture", "1.000 0.000 0.000 0.250"},
        {"color button", "0.200 0.250 0.350 0.850"},
        {"color box", "0.100 0.200 0.300 1.000"},
        {"color bare_shape", "error: bare_shape's renderer has no material"},
        {"color jet", "error: jet has no widget or renderer with a colour"},
        {"color nobody", "error: no object nobody"},
        {"scale box", "2.000 3.000 4.000"},
        {"scale label", "1.000 1.000 1.000"},
        {"scale walker#3", "1.000 1.000 1.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.answer) << c.line;
    // Changed behind the driver's back, to show that the answer is read from the widget each time.
    object("label").get<engine::Text>()->color.a = 0.0f;
    EXPECT_EQ(run("color label"), "0.250 0.500 0.750 0.000");
}

TEST_F(DriverTest, TheTrafficManagersMaximaAreSetAndItsCountersOnlyRead) {
    auto& traffic = *object("TrafficManager").get<engine::TrafficManager>();
    EXPECT_EQ(run("setfield TrafficManager TrafficManager.max_pedestrians 7"), "ok");
    EXPECT_EQ(traffic.max_pedestrians, 7);
    EXPECT_EQ(run("setfield TrafficManager TrafficManager.max_traffic_cars 0"), "ok");
    EXPECT_EQ(run("field TrafficManager TrafficManager.max_traffic_cars"), "0");
    // Raises the live counters directly, since the driver may not set them. The totals of spawned
    // ones are separate and stay at 0.
    traffic.raise_live_pedestrians(3);
    traffic.raise_live_traffic_cars(2);
    EXPECT_EQ(run("field TrafficManager TrafficManager.live_pedestrians"), "3");
    EXPECT_EQ(run("field TrafficManager TrafficManager.live_traffic_cars"), "2");
    EXPECT_EQ(run("field TrafficManager TrafficManager.spawned_total"), "0");
    EXPECT_EQ(run("field TrafficManager TrafficManager.traffic_cars_spawned_total"), "0");
    EXPECT_EQ(run("setfield TrafficManager TrafficManager.live_pedestrians 9"),
              "error: TrafficManager.live_pedestrians is read-only");
    // The refused 9 left the counter at 3.
    EXPECT_EQ(traffic.live_pedestrians(), 3);
    EXPECT_EQ(run("field box TrafficManager.live_pedestrians"), "error: box has no TrafficManager");
}

TEST_F(DriverTest, AParticleSystemIsPlayedAndStoppedThroughItsPlayingField) {
    auto& jet = *object("jet").get<engine::ParticleSystem>();
    EXPECT_EQ(run("field jet ParticleSystem.playing"), "false");
    EXPECT_EQ(run("setfield jet ParticleSystem.playing true"), "ok");
    EXPECT_TRUE(jet.is_playing());
    // Gives the system time to emit, so that the particle count below is no longer 0.
    EXPECT_EQ(run("frames 30"), "ok");
    EXPECT_EQ(run("field jet ParticleSystem.playing"), "true");
    EXPECT_NE(run("field jet ParticleSystem.particles"), "0");
    EXPECT_EQ(run("setfield jet ParticleSystem.emission_rate 10"), "ok");
    EXPECT_EQ(jet.emission_rate, 10.0f);
    // A word that is no truth value is refused and leaves the system playing, while 0 is taken as
    // false further down.
    EXPECT_EQ(run("setfield jet ParticleSystem.playing maybe"), "error: bad value for ParticleSystem.playing: maybe");
    EXPECT_TRUE(jet.is_playing());
    EXPECT_EQ(run("setfield jet ParticleSystem.playing 0"), "ok");
    EXPECT_FALSE(jet.is_playing());
    EXPECT_EQ(run("setfield jet ParticleSystem.particles 0"), "error: ParticleSystem.particles is read-only");
}

// The bound is on the length of the push and not on each axis, and 300 itself is still allowed. So
// 200 200 200 is refused although each part is below 300.
TEST_F(DriverTest, APushBeyondWhatTheGameCanHoldIsRefusedAndTheBodyKeepsItsVelocity) {
    auto& ball = *object("ball").get<engine::Rigidbody>();
    struct Case {
        const char* line;
        bool taken;
    } cases[] = {
        {"push ball 0 0 4", true},     {"push ball 300 0 0", true},
        {"push ball 0 -299 0", true},  {"push ball 200 200 200", false},     // 346 m/s in all
        {"push ball 1e38 0 0", false}, {"push ball 1e38 1e38 1e38", false},  // the length is no longer finite
        {"push ball 0 0 -301", false},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that an accepted push does not carry over into the next one.
        ball.set_velocity({1, 2, 3});
        const std::string answer = run(c.line);
        if (c.taken) {
            EXPECT_EQ(answer, "ok") << c.line;
            continue;
        }
        EXPECT_EQ(answer, "error: a push is at most 300 m/s") << c.line;
        const Vec3 v = ball.velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.line;
        // The difference from the starting velocity has to be nearly zero, so no part of a refused
        // push was applied.
        EXPECT_NEAR(glm::length(v - Vec3(1, 2, 3)), 0.0f, 1e-4f) << c.line;
    }
}
