// The garage's settings panel in the real city: volume, quality, language and
// the privacy policy; and the refusal buttons.

#include <gtest/gtest.h>

#include "ads/rotator_reclam.h"
#include "city_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace {

// Objects are looked up by name in the loaded city on each call and nothing is cached, so the
// helpers stay usable in tests that load the city again in a loop.
class GarageSettingsTest : public CityTest {
protected:
    // Stored preferences that a test wants the game to see have to be set before this runs,
    // because it loads the city at once. A test that needs a step between loading and opening
    // calls load_city and open_settings_in_city itself.
    void open_settings() {
        load_city();
        open_settings_in_city();
    }
    // The 60 frames between the two clicks give the entry into the garage time to finish. The
    // first test expects BlackOutDisplay_action to be false right after this, so a fade left over
    // from the entry would fail it.
    void open_settings_in_city() {
        frames(1);
        click("button_garage_enter");
        frames(60);
        click("button_setting_enter");
    }
    // A gtest ASSERT leaves just this helper, not the test that called it, so a failed click is
    // reported with the button's name and the test runs on.
    void click(const std::string& name) { ASSERT_TRUE(object(name).get<engine::Button>()->click()) << name; }
    Garage_controller& controller() { return *object("Garage_controller").get<Garage_controller>(); }
    engine::AudioSource& source() { return *object("Garage_controller").get<engine::AudioSource>(); }
    unsigned plays() { return source().play_count(); }
    engine::Color colour(const std::string& name) { return object(name).get<engine::Text>()->color; }
};

// The dark grey marks the label of the choice in use, the light grey the label that can still be
// chosen.
const engine::Color dark{0.45f, 0.45f, 0.45f, 1}, light{0.85f, 0.85f, 0.85f, 1};

TEST_F(GarageSettingsTest, TheSettingsPanelOpensAndClosesWithoutAFade) {
    open_settings();
    EXPECT_TRUE(object("ui_settingpanel").active_in_hierarchy());
    EXPECT_FALSE(controller().BlackOutDisplay_action);
    click("button_setting_exit");
    EXPECT_FALSE(object("ui_settingpanel").active_self());
    EXPECT_FALSE(controller().BlackOutDisplay_action);
    EXPECT_TRUE(object("ui_mainpanel").active_self());
}

TEST_F(GarageSettingsTest, ChoosingTheQualityInUseDoesNothing) {
    open_settings();
    // The flag is static and is cleared after the panel is open, so what it holds at the end can
    // come from the click on the quality button alone.
    rotator_reclam::reclam_on_easy = false;
    const unsigned before = plays();
    click("button_quality_1");
    EXPECT_EQ(plays(), before);
    EXPECT_FALSE(rotator_reclam::reclam_on_easy);
    // Nothing was stored beforehand and the refused click must not store the default either, so
    // the key is still absent. The engine stays at level 3, which goes with button 1.
    EXPECT_FALSE(prefs().has("GameQuality"));
    EXPECT_EQ(colour("text_button_quality_high"), dark);
    EXPECT_EQ(engine::system().quality_level, 3);
}

TEST_F(GarageSettingsTest, ChoosingLowQualityIsStoredAndApplied) {
    open_settings();
    rotator_reclam::reclam_on_easy = false;
    click("button_quality_2");
    EXPECT_EQ(source().last_played()->name, "click");
    // The game's number and the engine's level are different scales: choice 2 is kept and stored
    // as 2 but sets engine level 1, while choice 1 goes with level 3.
    EXPECT_EQ(Garage_controller::game_quality, 2);
    EXPECT_EQ(prefs().get_int("GameQuality"), 2);
    EXPECT_EQ(engine::system().quality_level, 1);
    EXPECT_EQ(colour("text_button_quality_low"), dark);
    EXPECT_EQ(colour("text_button_quality_high"), light);
    EXPECT_TRUE(rotator_reclam::reclam_on_easy);
}

TEST_F(GarageSettingsTest, ChoosingTheLanguageInUseDoesNothing) {
    open_settings();
    rotator_reclam::reclam_on_easy = false;
    // An unchanged play count shows that the click made no sound at all, which the name of the
    // last clip could not prove.
    const unsigned before = plays();
    click("button_language_0");
    EXPECT_EQ(plays(), before);
    EXPECT_FALSE(rotator_reclam::reclam_on_easy);
    EXPECT_EQ(colour("text_button_language_en"), dark);
    EXPECT_EQ(colour("text_button_language_ru"), light);
}

// The language button of the stored number is marked; a number neither
// button stores leaves both labels as they were built.
TEST_F(GarageSettingsTest, TheStoredLanguageNumberMarksItsButton) {
    enum class Marked { english, russian, none };
    const struct {
        float stored;
        Marked marked;
    } cases[] = {{0.0f, Marked::english}, {1.0f, Marked::russian}, {2.0f, Marked::none}, {0.5f, Marked::none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored language " << c.stored);
        start_fresh();
        prefs().set_float("language", c.stored);
        load_city();
        // The colours are read straight after loading, before a frame runs or the panel opens, so
        // they are the ones to compare with when no button is marked.
        const engine::Color built_en = colour("text_button_language_en"), built_ru = colour("text_button_language_ru");
        open_settings_in_city();
        const engine::Color en = colour("text_button_language_en"), ru = colour("text_button_language_ru");
        const bool marked = c.marked != Marked::none, russian = c.marked == Marked::russian;
        // For a stored 1 the English label is light and the Russian one dark, for 0 it is the
        // other way round, and for 2 or 0.5 both must equal the colours read before the panel
        // opened.
        EXPECT_EQ(en, !marked ? built_en : russian ? light : dark);
        EXPECT_EQ(ru, !marked ? built_ru : russian ? dark : light);
    }
}

TEST_F(GarageSettingsTest, TheVolumeFollowsTheSliderAndIsKeptWhenLetGo) {
    open_settings();
    auto& slider = *object("ui_settings_sound_slider").get<engine::Slider>();
    // With no volume stored, the slider and the listener both start at 0.7.
    EXPECT_FLOAT_EQ(slider.value, 0.7f);
    EXPECT_FLOAT_EQ(engine::system().listener_volume, 0.7f);

    // The second argument tells whether the slider was let go. While it is still dragged,
    // sound_volume changes at once and the listener follows a frame later, but nothing is written
    // to the preferences.
    slider.slide_to(0.3f, false);
    EXPECT_FLOAT_EQ(controller().sound_volume, 0.3f);
    frames(1);
    EXPECT_FLOAT_EQ(engine::system().listener_volume, 0.3f);
    EXPECT_FALSE(prefs().has("GameSoundVolume"));

    // Letting go is what stores the value, so a long drag ends in one stored volume, here 0.25.
    slider.slide_to(0.25f, true);
    EXPECT_FLOAT_EQ(prefs().get_float("GameSoundVolume"), 0.25f);
}

TEST_F(GarageSettingsTest, AStoredVolumeIsUsedNextRunAndClampedWhenOutOfRange) {
    const struct {
        float stored, used;
    } cases[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-2.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored volume " << c.stored);
        start_fresh();
        prefs().set_float("GameSoundVolume", c.stored);
        load_city();
        frames(1);
        EXPECT_FLOAT_EQ(engine::system().listener_volume, c.used) << c.stored;
        EXPECT_FLOAT_EQ(object("ui_settings_sound_slider").get<engine::Slider>()->value, c.used);
        // The clamped value is not written back: after a stored 1.7 the listener runs at 1 and the
        // preference still reads 1.7.
        EXPECT_FLOAT_EQ(prefs().get_float("GameSoundVolume"), c.stored);
        TearDown();
    }
}

TEST_F(GarageSettingsTest, ThePrivacyPolicyOpensOnlyAWebAddress) {
    open_settings();
    auto& opened = engine::engine_context().opened_urls;
    click("button_privacy_policy");
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the address begins with the prefix.
    EXPECT_EQ(opened.back().rfind("https://", 0), 0u);
    EXPECT_EQ(source().last_played()->name, "click");

    // The refused values cover other schemes, an empty address, an https address with a space in
    // it and a text that starts with a dash like a command-line option.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://x.org/a b", "-h"}) {
        controller().privacy_policy_url = bad;
        click("button_privacy_policy");
    }
    // The count is still 1 from the good address above, so none of the five values reached the
    // list.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GarageSettingsTest, TheShopButtonPlaysTheErrorSoundAndNothingElse) {
    open_settings();
    click("button_setting_exit");
    // The whole store is compared rather than single keys, so a write to any preference would
    // show.
    const auto store = prefs().all();
    click("button_shop_enter");
    EXPECT_EQ(source().last_played()->name, "error");
    EXPECT_TRUE(object("ui_mainpanel").active_self());
    EXPECT_EQ(prefs().all(), store);
}

}  // namespace
