// The pause menu over the city: it opens and closes from the pause button
// and from the keys' buttons, holds the game still together with an ad, and
// works the settings it shows.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "content/ui/pause_menu.h"
#include "garage/Garage_controller.h"
#include "platform/core/frame_service.h"
#include "platform/media/game_requests.h"
#include "platform/media/widgets.h"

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
