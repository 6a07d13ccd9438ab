// Which sound plays when: the tyres' squeal and the impacts of a car, the
// footsteps on foot, and the city's background by the place.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/settings/vehicle_settings.h"
#include "game_fixture.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"
#include "world/sounds/Car_sounds.h"
#include "world/sounds/City_ambience.h"
#include "world/sounds/Footsteps.h"

using namespace engine;

namespace {
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

// The curves as the city sets them.
void set_city_curves(Car_sounds& sounds) {
    sounds.slide_from = content::settings::vehicle::squeal_from;
    sounds.full_slide = content::settings::vehicle::squeal_full;
    sounds.hit_from = content::settings::vehicle::knock_from;
    sounds.full_hit = content::settings::vehicle::knock_full;
}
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
    };
    const Case cases[] = {
        {0, 20, false, 0},     // straight at speed: silent
        {2.0f, 0, false, 0},   // a little drift is silent
        {5.75f, 0, false, 0.5f},
        {9, 0, false, 1},      {-12, 0, false, 1},  // either way, at most full
        {0, 12, true, 1},      // locked wheels at speed
        {0, 1, true, 0},       // the handbrake at a crawl
        {not_a_number, 0, false, 0},
    };
    Car_sounds sounds;
    set_city_curves(sounds);
    for (const Case& c : cases)
        EXPECT_NEAR(sounds.squeal_volume(c.sideways, c.forward, c.handbrake), c.volume, 1e-4f)
            << c.sideways << " " << c.forward << " " << c.handbrake;
}

class CarImpactTest : public GameTest {
protected:
    Car_sounds* sounds = nullptr;
    AudioSource* impact = nullptr;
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
    void hit(float closing_speed) {
        Collision c;
        c.relative_velocity = {0, 0, closing_speed};
        sounds->on_collision_enter(c);
    }
};

TEST_F(CarImpactTest, HarderHitsAreLouderAndBumpsAreSilent) {
    hit(1.0f);
    EXPECT_EQ(impact->play_count(), 0u) << "a touch makes no knock";
    hit(not_a_number);
    EXPECT_EQ(impact->play_count(), 0u);

    hit(5.0f);
    ASSERT_EQ(impact->play_count(), 1u);
    EXPECT_EQ(impact->last_played(), clip);
    const float soft = impact->volume;
    hit(-30.0f);  // the other way round, far past full
    ASSERT_EQ(impact->play_count(), 2u);
    EXPECT_GT(impact->volume, soft);
    EXPECT_FLOAT_EQ(impact->volume, 1.0f);
    EXPECT_NEAR(soft, sounds->impact_volume(5.0f), 1e-6f);
}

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
    City_ambience* ambience = nullptr;
    AudioSource* city = nullptr;
    AudioSource* park = nullptr;
    SceneObject* listener = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        scene().build([&](Scene& s) {
            listener = &s.create("Main Camera");
            SceneObject& o = s.create("city_ambience");
            ambience = &o.add<City_ambience>();
            ambience->sea_reach = content::settings::vehicle::ambience_sea_reach;
            ambience->park_reach = content::settings::vehicle::ambience_park_reach;
            ambience->city_volume = content::settings::vehicle::ambience_city_volume;
            ambience->park_volume = content::settings::vehicle::ambience_park_volume;
            ambience->ease_per_second = content::settings::vehicle::ambience_ease_per_second;
            city = &s.create("streets", &o).add<AudioSource>();
            park = &s.create("park", &o).add<AudioSource>();
            for (AudioSource* loop : {city, park})
                loop->clip = std::make_shared<AudioClip>(AudioClip{"loop", 22050, {0.3f, -0.3f, 0.1f, -0.1f}});
            ambience->city = *city;
            ambience->park = *park;
            ambience->shore_z = 0;
            ambience->parks = {{100, 200, 300, 400}};
        });
    }
    void stand_at(float x, float z) {
        listener->transform.set_position({x, 20, z});
        seconds(2.0f);
    }
};

TEST_F(AmbienceTest, TheMixFollowsThePlace) {
    struct Case {
        const char* where;
        float x, z;
        bool city_heard, park_heard;
    };
    const Case cases[] = {
        {"a street inland", 500, 500, true, false},
        {"in the park", 150, 350, true, true},
        {"at the water's edge", 500, 0, false, false},
        {"on the beach by the park", 150, 280, true, true},
    };
    for (const Case& c : cases) {
        const City_ambience::Mix m = ambience->mix_at({c.x, 20, c.z});
        EXPECT_EQ(m.city > 0.01f, c.city_heard) << c.where;
        EXPECT_EQ(m.park > 0.01f, c.park_heard) << c.where;
    }
    EXPECT_GT(ambience->mix_at({150, 20, 350}).park, ambience->mix_at({150, 20, 350}).city)
        << "birds over the traffic in a park";
    EXPECT_LT(ambience->mix_at({500, 20, 20}).city, ambience->mix_at({500, 20, 200}).city) << "quieter by the sea";
    EXPECT_EQ(ambience->mix_at({not_a_number, 20, 0}).city, 0.0f);
}

TEST_F(AmbienceTest, LoopsStartAndStopAsTheListenerMoves) {
    stand_at(500, 500);
    EXPECT_TRUE(city->is_playing());
    EXPECT_TRUE(city->loop);
    EXPECT_FALSE(park->is_playing());
    stand_at(150, 350);
    EXPECT_TRUE(park->is_playing());
    EXPECT_NEAR(park->volume, ambience->park_volume, 1e-3f);
    stand_at(500, -10);
    EXPECT_FALSE(city->is_playing()) << "only the surf at the sea";
    EXPECT_FALSE(park->is_playing());
}
