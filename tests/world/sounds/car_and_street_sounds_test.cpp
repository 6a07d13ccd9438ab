// Which sound plays when: the tyres' squeal and the impacts of a car, the
// footsteps on foot, and the city's background by the place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <limits>

#include "content/settings/audio_settings.h"
#include "content/settings/vehicle_settings.h"
#include "game_fixture.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"
#include "world/sounds/Car_sounds.h"
#include "world/sounds/City_ambience.h"
#include "world/sounds/Footsteps.h"

using namespace engine;

namespace {
// Comparisons with NaN are false, so a plain threshold check can let it through. The tests feed it
// in to require silence or a zero interval instead of a NaN volume.
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

// The curves as the city sets them.
void set_city_curves(Car_sounds& sounds) {
    // The tests use the game's own settings but expect literal results, such as half volume at a
    // 5.75 slide, so retuning these settings can mean changing the expected numbers too.
    sounds.slide_from = content::settings::audio::squeal_from;
    sounds.full_slide = content::settings::audio::squeal_full;
    sounds.hit_from = content::settings::audio::knock_from;
    sounds.full_hit = content::settings::audio::knock_full;
    sounds.impact_level = content::settings::audio::impact_level;
    sounds.impact_quiet_db = content::settings::audio::impact_quiet_db;
}
// The stride test's bounds of 0.2 and 0.9 seconds are literals, so they must still hold when these
// settings change.
void set_city_strides(Footsteps& steps) {
    steps.walk_from = content::settings::vehicle::step_walk_from;
    steps.stride = content::settings::vehicle::step_stride;
    steps.quickest_step = content::settings::vehicle::quickest_step;
    steps.slowest_step = content::settings::vehicle::slowest_step;
}
}

TEST(CarSoundsTest, SquealFollowsTheSlide) {
    struct Case {
        float sideways, forward;
        bool handbrake;
        float volume;
        // Last and defaulted, so the rows that do not brake can leave it out.
        float brake = 0.0f;
    };
    // Slides count by size, whichever the sign, whereas braking depends on the direction of
    // travel: full pedal at 20 forward squeals fully, but at -20 it is silent. Half pedal at 20
    // and full pedal at 5 are silent too, so hard braking needs both pedal and speed.
    const Case cases[] = {
        {0, 20, false, 0},     // straight at speed: silent
        {2.0f, 0, false, 0},   // a little drift is silent
        {5.75f, 0, false, 0.5f},
        {9, 0, false, 1},      {-12, 0, false, 1},  // either way, at most full
        {0, 12, true, 1},      // locked wheels at speed
        {0, 1, true, 0},       // the handbrake at a crawl
        {0, 20, false, 1, 1.0f},   // braking hard at speed
        {0, 20, false, 0, 0.5f},   // braking gently
        {0, 5, false, 0, 1.0f},    // braking hard, nearly stopped
        {0, -20, false, 0, 1.0f},  // the reverse pedal while reversing drives, not brakes
        {not_a_number, 0, false, 0},
    };
    Car_sounds sounds;
    set_city_curves(sounds);
    // The brake thresholds are set here and not in set_city_curves because the impact tests, which
    // share that helper, never use the pedal.
    sounds.brake_from = content::settings::audio::brake_squeal_from;
    sounds.brake_pedal = content::settings::audio::brake_squeal_pedal;
    for (const Case& c : cases)
        EXPECT_NEAR(sounds.squeal_volume(c.sideways, c.forward, c.handbrake, c.brake), c.volume, 1e-4f)
            << c.sideways << " " << c.forward << " " << c.handbrake << " " << c.brake;
}

// Builds a bare car with one impact source and calls the collision handler directly, so no physics
// step decides when or how hard it is hit.
class CarImpactTest : public GameTest {
protected:
    Car_sounds* sounds = nullptr;
    AudioSource* impact = nullptr;
    // Held by the fixture so that the test can check that the source played this very clip.
    ClipRef clip = std::make_shared<AudioClip>(AudioClip{"impact", 22050, {0.5f, -0.5f, 0.2f}});

    void SetUp() override {
        GameTest::SetUp();
        scene().build([&](Scene& s) {
            SceneObject& car = s.create("car");
            sounds = &car.add<Car_sounds>();
            set_city_curves(*sounds);
            impact = &s.create("impact_sound", &car).add<AudioSource>();
            sounds->impact = *impact;
            sounds->impact_clip = clip;
        });
    }
    // Only the relative velocity is filled in, all of it along z. A negative speed reverses the
    // direction of the hit, which must not change its loudness.
    void hit(float closing_speed) {
        Collision c;
        c.relative_velocity = {0, 0, closing_speed};
        sounds->on_collision_enter(c);
    }
};

TEST_F(CarImpactTest, HarderHitsAreLouderAndBumpsAreSilent) {
    hit(1.0f);
    EXPECT_EQ(impact->play_count(), 0u) << "a touch makes no knock";
    // The count must stay at zero: a NaN speed may not start the clip at all, not even at zero
    // volume.
    hit(not_a_number);
    EXPECT_EQ(impact->play_count(), 0u);

    hit(5.0f);
    ASSERT_EQ(impact->play_count(), 1u);
    EXPECT_EQ(impact->last_played(), clip);
    // Copied now because the next hit sets a new volume on the same source.
    const float soft = impact->volume;
    hit(-30.0f);  // the other way round, far past full
    ASSERT_EQ(impact->play_count(), 2u);
    EXPECT_GT(impact->volume, soft);
    EXPECT_FLOAT_EQ(impact->volume, 1.0f);
    // Ties the volume the handler put on the source to the curve function, so the two cannot drift
    // apart.
    EXPECT_NEAR(soft, sounds->impact_volume(5.0f), 1e-6f);
}

// An interval of zero means no steps at all, not steps without pause: 0.5 still counts as
// standing. Since walk must exceed run and run must exceed 0.2, both speeds are shown to give real
// steps.
TEST(FootstepsTest, StridesQuickenWithSpeedAndStopStanding) {
    Footsteps steps;
    set_city_strides(steps);
    EXPECT_EQ(steps.step_interval(0.0f), 0.0f);
    EXPECT_EQ(steps.step_interval(0.5f), 0.0f);
    EXPECT_EQ(steps.step_interval(not_a_number), 0.0f);
    const float walk = steps.step_interval(2.0f), run = steps.step_interval(6.0f);
    EXPECT_GT(walk, run);
    EXPECT_GT(run, 0.2f) << "no machine-gun steps";
    EXPECT_LE(steps.step_interval(1.0f), 0.9f);
}

class AmbienceTest : public GameTest {
protected:
    // These point to objects that the scene made in SetUp; the fixture does not own them.
    City_ambience* ambience = nullptr;
    AudioSource* city = nullptr;
    AudioSource* park = nullptr;
    AudioSource* sea = nullptr;
    AudioSource* distant = nullptr;
    SceneObject* listener = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        scene().build([&](Scene& s) {
            // The fixture never hands this object to City_ambience, yet the tests steer the sound
            // by moving it alone.
            listener = &s.create("Main Camera");
            SceneObject& o = s.create("city_ambience");
            ambience = &o.add<City_ambience>();
            ambience->sea_reach = content::settings::audio::ambience_sea_reach;
            ambience->park_reach = content::settings::audio::ambience_park_reach;
            ambience->city_volume = content::settings::audio::ambience_city_level;
            ambience->park_volume = content::settings::audio::ambience_park_level;
            ambience->ease_per_second = content::settings::audio::ambience_ease_per_second;
            namespace mix = content::settings::audio;
            ambience->sea_volume = mix::sea_level;
            ambience->sea_fade = mix::sea_fade_metres;
            ambience->distant_every_min = mix::distant_sound_every_min;
            ambience->distant_every_max = mix::distant_sound_every_max;
            ambience->distant_metres_min = mix::distant_sound_metres_min;
            ambience->distant_metres_max = mix::distant_sound_metres_max;
            ambience->distant_volume = mix::distant_sound_level;
            city = &s.create("streets", &o).add<AudioSource>();
            park = &s.create("park", &o).add<AudioSource>();
            sea = &s.create("surf", &o).add<AudioSource>();
            distant = &s.create("distant", &o).add<AudioSource>();
            // The three loops get their clip on the source itself; the distant source gets none
            // here, as its clips are listed in distant_clips.
            for (AudioSource* loop : {city, park, sea})
                loop->clip = std::make_shared<AudioClip>(AudioClip{"loop", 22050, {0.3f, -0.3f, 0.1f, -0.1f}});
            ambience->city = *city;
            ambience->park = *park;
            ambience->sea = *sea;
            ambience->distant = *distant;
            ambience->distant_clips = {std::make_shared<AudioClip>(AudioClip{"far", 22050, {0.2f, -0.2f}})};
            // With the shore at 0, the tests treat larger z as inland and z = -10 as out on the
            // water.
            ambience->shore_z = 0;
            ambience->parks = {{100, 200, 300, 400}};
        });
    }
    // Volumes ease towards their targets, so two seconds are run to let them settle and let faded
    // loops stop. A shorter wait could leave the tests reading a volume in mid-fade.
    void stand_at(float x, float z) {
        listener->transform.set_position({x, 20, z});
        seconds(2.0f);
    }
};

// Asks mix_at for the target levels directly, so neither the listener nor the easing over time
// plays a part.
TEST_F(AmbienceTest, TheMixFollowsThePlace) {
    struct Case {
        const char* where;
        float x, z;
        bool city_heard, park_heard, sea_heard;
    };
    const Case cases[] = {
        {"a street inland", 500, 500, true, false, false},
        {"in the park", 150, 350, true, true, false},
        {"at the water's edge", 500, 0, false, false, true},
        {"on the sand", 500, 17, true, false, true},
        {"on the beach by the park", 150, 280, true, true, false},
    };
    for (const Case& c : cases) {
        const City_ambience::Mix m = ambience->mix_at({c.x, 20, c.z});
        // Comparing the two booleans checks both ways: a sound that should be silent fails when
        // heard, just as a missing one does. Levels up to 0.01 count as unheard.
        EXPECT_EQ(m.city > 0.01f, c.city_heard) << c.where;
        EXPECT_EQ(m.park > 0.01f, c.park_heard) << c.where;
        EXPECT_EQ(m.sea > 0.01f, c.sea_heard) << c.where;
    }
    // The surf fades with the distance from the shore, not at a line.
    const float at_shore = ambience->mix_at({500, 20, 0}).sea, on_sand = ambience->mix_at({500, 20, 17}).sea,
                up_street = ambience->mix_at({500, 20, 45}).sea;
    // The samples at 0, 17 and 45 metres from the shore must fall strictly and still be above zero
    // at the last, which rules out a hard cut-off between them.
    EXPECT_GT(at_shore, on_sand);
    EXPECT_GT(on_sand, up_street);
    EXPECT_GT(up_street, 0.0f);
    EXPECT_GT(ambience->mix_at({150, 20, 350}).park, ambience->mix_at({150, 20, 350}).city)
        << "birds over the traffic in a park";
    EXPECT_LT(ambience->mix_at({500, 20, 20}).city, ambience->mix_at({500, 20, 200}).city) << "quieter by the sea";
    EXPECT_EQ(ambience->mix_at({not_a_number, 20, 0}).city, 0.0f);
}

// The stops are visited in order in one scene, so each move checks that loops left over from the
// last place end as well as that new ones begin.
TEST_F(AmbienceTest, LoopsStartAndStopAsTheListenerMoves) {
    stand_at(500, 500);
    EXPECT_TRUE(city->is_playing());
    EXPECT_TRUE(city->loop);
    EXPECT_FALSE(park->is_playing());
    stand_at(150, 350);
    EXPECT_TRUE(park->is_playing());
    // Well inside the park the source must have reached its full set level, within the tolerance
    // left for easing.
    EXPECT_NEAR(park->volume, ambience->park_volume, 1e-3f);
    EXPECT_FALSE(sea->is_playing());
    stand_at(500, -10);
    EXPECT_FALSE(city->is_playing()) << "only the surf at the sea";
    EXPECT_FALSE(park->is_playing());
    EXPECT_TRUE(sea->is_playing());
    EXPECT_NEAR(sea->volume, ambience->sea_volume, 1e-3f);
}

// Distant sounds come now and then, never on a beat, from places around the
// listener within the set distances, and not where the streets are unheard.
TEST_F(AmbienceTest, DistantSoundsComeAtRandomFromAround) {
    namespace mix = content::settings::audio;
    stand_at(500, 500);
    std::vector<float> gaps;
    float since = 0;
    // Taken after settling, since sounds may already have played during stand_at.
    int played = ambience->distant_sounds_played();
    // 7200 frames at 60 a second make two minutes. The loop goes frame by frame so that each gap
    // is timed to within a frame and the source's position is read before a later sound can move
    // it.
    for (int i = 0; i < 60 * 120; ++i) {
        frames(1);
        since += 1.0f / 60.0f;
        if (ambience->distant_sounds_played() == played) continue;
        played = ambience->distant_sounds_played();
        gaps.push_back(since);
        since = 0;
        const Vec3 p = distant->transform().position();
        // Measured in the ground plane from where the listener stands, at 500, 500; height is left
        // out.
        const float metres = std::hypot(p.x - 500.0f, p.z - 500.0f);
        EXPECT_GE(metres, mix::distant_sound_metres_min - 0.01f);
        EXPECT_LE(metres, mix::distant_sound_metres_max + 0.01f);
    }
    // Stops here if there are too few gaps, as the spread would mean little and the search below
    // skips the first element.
    ASSERT_GE(gaps.size(), 8u);
    // The first gap runs from the start of counting, not from a sound. If a sound came 2 seconds
    // before counting and the next 3 seconds after, 3 would be recorded for a true gap of 5, so it
    // is left out.
    const auto [shortest, longest] = std::minmax_element(gaps.begin() + 1, gaps.end());
    // The 0.05 seconds allow for three frames of rounding in the timing.
    EXPECT_GE(*shortest, mix::distant_sound_every_min - 0.05f);
    EXPECT_LE(*longest, mix::distant_sound_every_max + 0.05f);
    EXPECT_GT(*longest - *shortest, 1.0f) << "not on a beat";

    stand_at(500, -10);
    // Counted afresh once the listener has settled at the water, because a sound may still come
    // while the streets fade out.
    played = ambience->distant_sounds_played();
    seconds(30.0f);
    EXPECT_EQ(ambience->distant_sounds_played(), played) << "the surf alone at the water";
}
