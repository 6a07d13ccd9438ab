// The car's and the player's sounds in the real city.

#include <gtest/gtest.h>

#include "../driving_city_fixture.h"
#include "content/settings/audio_settings.h"
#include "platform/media/audio.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "world/sounds/City_ambience.h"
#include "world/sounds/Footsteps.h"

class CitySoundsTest : public DrivingCityTest {
protected:
    // Dereferences the component pointer unchecked, so the named object must exist and carry an
    // AudioSource.
    engine::AudioSource& source(const std::string& name) { return *object(name).get<engine::AudioSource>(); }
};

TEST_F(CitySoundsTest, FootstepsSoundWhileWalkingOnly) {
    auto& steps = *object("Player_man").get<Footsteps>();
    auto& walker = *object("Player_man").get<engine::OnFootCharacter>();
    seconds(1.0f);
    EXPECT_EQ(steps.steps_taken(), 0) << "standing still";
    // The move is given again before each frame, so the walk lasts for all 60 frames.
    for (int i = 0; i < 60; ++i) {
        walker.move({0, 0, 4.0f}, false, false);
        frames(1);
    }
    EXPECT_GE(steps.steps_taken(), 2);
    // An ASSERT, because the next line dereferences last_played() and must not run when nothing
    // has played.
    ASSERT_TRUE(source("footstep_sound").last_played());
    EXPECT_EQ(source("footstep_sound").last_played()->name, "footstep");
}

TEST_F(CitySoundsTest, TheCarSquealsSlidingAndIsQuietDrivingStraight) {
    get_in();
    auto& body = *object("Police_car").get<engine::Rigidbody>();
    auto& squeal = source("tyre_squeal_sound");
    // Velocity wholly along the car's forward axis has no sideways part, so this is the no-slide
    // case.
    body.set_velocity(object("Police_car").transform.forward() * 12.0f);
    frames(1);
    EXPECT_FALSE(squeal.is_playing());
    body.set_velocity(object("Police_car").transform.right() * 15.0f);
    frames(1);
    EXPECT_TRUE(squeal.is_playing());
    // Setting the sideways velocity again before each frame keeps the physics from slowing the
    // slide while the squeal builds up.
    for (int i = 0; i < 30; ++i) {
        body.set_velocity(object("Police_car").transform.right() * 15.0f);
        frames(1);
    }
    // The bound scales with the setting: a squeal_level of 0.5 would need a volume above 0.45.
    EXPECT_GT(squeal.volume, 0.9f * content::settings::audio::squeal_level);
    EXPECT_EQ(squeal.clip->name, "tyre_squeal");
    // The slide ends: the squeal dies away over a few frames, then stops.
    body.set_velocity(object("Police_car").transform.forward() * 12.0f);
    // Three frames must land inside the fade: still playing, yet already below the 90% mark passed
    // above.
    frames(3);
    EXPECT_TRUE(squeal.is_playing());
    EXPECT_LT(squeal.volume, 0.9f * content::settings::audio::squeal_level);
    seconds(1.0f);
    EXPECT_FALSE(squeal.is_playing());
}

TEST_F(CitySoundsTest, EngineAndAmbienceAreWired) {
    // Checks only that the component is present; the engine need not be sounding.
    EXPECT_NE(object("engine_sound").get<engine::EngineSound>(), nullptr);
    auto& ambience = *object("city_ambience").get<City_ambience>();
    EXPECT_FALSE(ambience.parks.empty());
    seconds(1.0f);
    EXPECT_TRUE(source("city_ambience_streets").is_playing()) << "the start square is inland";
}
