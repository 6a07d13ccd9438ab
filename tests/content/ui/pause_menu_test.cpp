// The pause menu over the city: it opens and closes from the pause button
// and from the keys' buttons, holds the game still together with an ad, and
// works the settings it shows.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "common/raises.h"
#include "content/settings/audio_settings.h"
#include "content/settings/frontend_settings.h"
#include "content/ui/pause_menu.h"
#include "garage/Garage_controller.h"
#include "platform/core/frame_service.h"
#include "platform/media/game_requests.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"
#include "world/sounds/Music.h"

class PauseMenuTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        load_city();
        frames(2);
    }
    bool click(const std::string& name) { return object(name).get<engine::Button>()->click(); }
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
    double game_time() { return engine::time().now(); }
    Garage_controller& garage() { return *object("Garage_controller").get<Garage_controller>(); }
};

TEST_F(PauseMenuTest, PausesTheGameUntilResumed) {
    EXPECT_FALSE(shown("ui_pause_menu"));
    ASSERT_TRUE(click("button_pause_open"));
    EXPECT_TRUE(shown("ui_pause_menu"));
    EXPECT_FALSE(shown("button_pause_open"));
    const double t = game_time();
    frames(30);
    EXPECT_EQ(game_time(), t) << "the game ran under the pause menu";
    ASSERT_TRUE(click("button_pause_resume"));
    EXPECT_FALSE(shown("ui_pause_menu"));
    EXPECT_TRUE(shown("button_pause_open"));
    frames(30);
    EXPECT_GT(game_time(), t);
}

TEST_F(PauseMenuTest, AnAdClosingUnderTheMenuLeavesTheGamePaused) {
    ASSERT_TRUE(click("button_pause_open"));
    // An ad pauses too and lets go when it closes.
    engine::scenes().set_paused(true);
    engine::scenes().set_paused(false);
    const double t = game_time();
    frames(10);
    EXPECT_EQ(game_time(), t);
    EXPECT_TRUE(engine::scenes().paused());
    // Resumed while an ad is still up, the ad keeps the game paused.
    scene().create("ad_interstitial");
    ASSERT_TRUE(click("button_pause_resume"));
    EXPECT_TRUE(engine::scenes().paused());
}

TEST_F(PauseMenuTest, SettingsControlsAndQuit) {
    ASSERT_TRUE(click("button_pause_open"));
    ASSERT_TRUE(click("button_pause_language_1"));
    EXPECT_EQ(garage().language_nomber, 1.0f);
    EXPECT_EQ(object("text_button_pause_resume").get<engine::Text>()->text, "Продолжить");
    EXPECT_EQ(prefs().get_float("language"), 1.0f);
    ASSERT_TRUE(click("button_pause_quality_2"));
    EXPECT_EQ(Garage_controller::game_quality, 2);
    object("pause_sound_slider").get<engine::Slider>()->slide_to(0.25f);
    EXPECT_FLOAT_EQ(garage().sound_volume, 0.25f);
    EXPECT_FLOAT_EQ(prefs().get_float("GameSoundVolume"), 0.25f);
    engine::game_requests() = {};
    ASSERT_TRUE(click("button_pause_controls"));
    EXPECT_TRUE(engine::game_requests().toggle_help);
    ASSERT_TRUE(click("button_pause_quit"));
    EXPECT_TRUE(engine::game_requests().quit);
    engine::game_requests() = {};
}

// The city's music plays at its level times the player's music volume, which
// the menu's own slider sets and the saved game keeps; a prompt on screen
// ducks it.
TEST_F(PauseMenuTest, TheMusicSliderSetsTheMusicsOwnVolume) {
    namespace mix = content::settings::audio;
    auto& music = *object("music").get<Music>();
    auto& source = *object("music").get<engine::AudioSource>();
    EXPECT_TRUE(source.is_playing());
    EXPECT_EQ(source.clip->name, "music_city");
    const float sounds_before = garage().sound_volume;
    ASSERT_TRUE(click("button_pause_open"));
    object("pause_music_slider").get<engine::Slider>()->slide_to(0.5f);
    EXPECT_FLOAT_EQ(prefs().get_float("GameMusicVolume"), 0.5f);
    EXPECT_FLOAT_EQ(garage().sound_volume, sounds_before) << "the sounds' volume stays";
    ASSERT_TRUE(click("button_pause_resume"));
    // The welcome prompt closes by itself; then the music is in full.
    seconds(content::settings::frontend::prompt_close_seconds + 3.0f);
    ASSERT_FALSE(shown("prompt_window"));
    EXPECT_NEAR(source.volume, mix::city_music_level * 0.5f, 1e-4f);
    common::raise_prompt(1);
    seconds(content::settings::frontend::prompt_show_seconds + 2.0f);
    ASSERT_TRUE(shown("prompt_window"));
    EXPECT_NEAR(source.volume, mix::city_music_level * 0.5f * mix::music_duck_level, 1e-4f);
    EXPECT_NEAR(music.target(), source.volume, 1e-4f);
}
