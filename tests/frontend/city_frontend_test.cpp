// What the front end adds to the city, through the real scene: the first
// prompts met on foot, the screen shapes, the opening fade, the rating kiosk;
// and the splash before the menu.

#include <gtest/gtest.h>

#include "frontend/Rating_terminal_spawn.h"
#include "frontend/UI_ratio_size.h"
#include "frontend/UI_ratio_size_startmenu.h"
#include "frontend/screen_shape.h"
#include "menu_fixture.h"

namespace {

TEST_F(FrontTest, WalkingOffTheSpawnShowsTheStartPromptASecondLaterOncePerSavedGame) {
    ok("load 2");
    ok("step 3");
    EXPECT_EQ(run("shown prompt_window"), "false") << "standing still raises nothing";
    ok("touch prompt_trigger_startgame_2");
    // The prompt is marked as used at the touch, a second before its window opens, so leaving in
    // between does not bring it back.
    EXPECT_EQ(run("pref startPrompt_save"), "int 1");
    ok("step 0.9");
    EXPECT_EQ(run("shown prompt_window"), "false");
    ok("step 0.2");
    EXPECT_EQ(run("shown prompt_window"), "true");
    EXPECT_EQ(run("text prompt_name_text"), "Welcome to Vorlanta");
    // The other sides of the ring go as the player meets them.
    ok("touch prompt_trigger_startgame_3");
    EXPECT_EQ(run("exists prompt_trigger_startgame_3"), "false");
    // Long enough for the first window to close by itself and for a second prompt to show, had the
    // other side of the ring raised one.
    ok("step 10");
    EXPECT_EQ(run("shown prompt_window"), "false");

    ok("load 2");
    ok("frames 1");
    // Sides 1 and 4 were never touched, yet they are gone as well: the one saved key removes the
    // whole ring.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(run("exists prompt_trigger_startgame_" + std::to_string(n)), "false") << n;
}

TEST_F(FrontTest, TheCarPromptIsLostWhenThePlayerGetsInWithinASecond) {
    engine::prefs().set_float("language", 1.0f);
    ok("load 2");
    ok("frames 1");
    ok("touch prompt_trigger_nearcar");
    ok("step 1.1");
    EXPECT_EQ(run("shown prompt_window"), "true");
    EXPECT_EQ(run("text prompt_name_text"), "Твоя машина");

    // Clearing the store makes the prompt available again after the first half of the test used it
    // up.
    ok("delprefs");
    ok("load 2");
    ok("frames 1");
    ok("touch prompt_trigger_nearcar");
    // Half a second falls inside the delay of one second, so the prompt is still waiting when the
    // flag changes.
    ok("step 0.5");
    ok("setstatic UIGame_promt.prompt_stopactive true");  // as getting in does
    ok("step 2");
    EXPECT_EQ(run("shown prompt_window"), "false");
    EXPECT_EQ(run("pref nearcarPrompt_save"), "int 1") << "never offered again";
}

TEST_F(FrontTest, EveryPromptHasATitleAndABodyInBothLanguages) {
    for (float language : {0.0f, 1.0f}) {
        engine::prefs().set_float("language", language);
        ok("load 2");
        ok("frames 1");
        // The prompts are raised through the static fields and not by touching triggers, so each
        // number can be checked in one load.
        for (int n = 0; n <= 9; ++n) {
            ok("setstatic UIGame_promt.prompt_nomber " + std::to_string(n));
            ok("setstatic UIGame_promt.prompt_active true");
            ok("setstatic UIGame_promt.prompt_stopactive true");
            ok("step 1.1");
            // size() counts bytes, and a Cyrillic letter takes two in UTF-8, so the same limit
            // asks for fewer letters in Russian than in English.
            EXPECT_GT(run("text prompt_name_text").size(), 3u) << n;
            EXPECT_GT(run("text prompt_content_text").size(), 40u) << n;
            // The Russian capitals start with byte 0xD0 in UTF-8, while Latin letters stay below
            // 0x80. The cast matters because a signed char would hold 0xD0 as -48 and fail the
            // comparison.
            const bool cyrillic = static_cast<unsigned char>(run("text prompt_name_text")[0]) >= 0xD0;
            EXPECT_EQ(cyrillic, language == 1.0f) << n;
        }
    }
}

TEST_F(FrontTest, TheRatingKioskStandsAtOneSpotUntilThePlayerRates) {
    ok("load 2");
    ok("frames 1");
    auto& spawn = *object("Rating_terminal_spawn").get<Rating_terminal_spawn>();
    ASSERT_TRUE(spawn.chosen_point());
    EXPECT_EQ(object("Rating_terminal").transform.position(), spawn.chosen_point()->transform.position());
    EXPECT_EQ(run("shown button_rate_game"), "false");
    ok("touch Rating_terminal");
    EXPECT_EQ(run("shown button_rate_game"), "true");
    EXPECT_EQ(run("text button_rate_game"), "Rate the game");
    ok("click button_rate_game");
    // rfind with position 0 can match only at the very start, so this tests the prefix of the
    // address opened last.
    EXPECT_EQ(engine::engine_context().opened_urls.back().rfind("https://", 0), 0u);
    EXPECT_EQ(run("pref no_rating_save"), "int 1");
    EXPECT_EQ(run("shown button_rate_game"), "false");

    ok("load 2");
    ok("frames 1");
    EXPECT_EQ(run("exists Rating_terminal"), "false");
}

TEST_F(FrontTest, TheKioskSpotIsDrawnFromTheListAndAnEmptyListPlacesNone) {
    std::set<std::string> spots;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // The seed has to be set before the load, since the spot is drawn once the scene starts.
        engine::random().seed(seed);
        ok("load 2");
        ok("frames 1");
        spots.insert(run("pos Rating_terminal"));
    }
    EXPECT_GE(spots.size(), 2u);
    ok("load 2");
    // The list is emptied between the load and the first frame, because the spot is drawn in that
    // frame; clearing it later would come too late.
    object("Rating_terminal_spawn").get<Rating_terminal_spawn>()->spawn_terminal_points.clear();
    ok("frames 1");
    EXPECT_EQ(run("exists Rating_terminal"), "false");
}

// One screen size and what must follow from it. The type is 1 for long, 2 for normal, 3 for pad
// and 0 for a ratio that fits none; group_a, group_b and advice are the scales of three panels,
// and holder is the prompt's position as the console prints it.
struct ShapeCase {
    const char* name;
    int width, height;
    int type;
    float group_a, group_b;
    const char* holder;
    const char* log;  // empty: nothing logged
    float advice;
};
// GoogleTest finds this function by its name and argument type and then prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ScreenShapeTest : public FrontTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenShapeTest, TheCityAndTheMenuFitTheirPanelsToTheScreen) {
    const ShapeCase& c = GetParam();
    // The size has to be in place before the scene runs its first frame, in which the panels are
    // fitted.
    engine::system().screen_width = c.width;
    engine::system().screen_height = c.height;
    ok("load 2");
    // Read and dropped, so that the log read below begins with what the first frame writes.
    run("log");
    ok("frames 1");
    EXPECT_EQ(object("UI_ratio_size").get<UI_ratio_size>()->ratio_type, c.type);
    EXPECT_EQ(object("garage_panel_settings").transform.local_scale().x, c.group_a);
    EXPECT_EQ(object("garage_tuning_panel_5").transform.local_scale().z, c.group_b);
    EXPECT_EQ(run("pos UI_game_prompt"), c.holder);
    const std::string log = run("log");
    // Cuts the first line after its five leading characters: in a line whose break is at position
    // 17, 17 - 5 = 12 characters remain, the length of "Long_display". Without such an entry the
    // result is empty, as the unclassified cases expect.
    EXPECT_EQ(log.find("_display") != std::string::npos ? log.substr(5, log.find('\n') - 5) : "", c.log);

    open_menu();
    EXPECT_EQ(object("UI_ratio_size_startmenu").get<UI_ratio_size_startmenu>()->ratio_type, c.type);
    const engine::Vec3 s = object("right_panel_advice").transform.local_scale();
    EXPECT_FLOAT_EQ(s.x, c.advice);
    EXPECT_FLOAT_EQ(s.z, 1.0f);
}

// The two sizes between the types lie in the gaps, where nothing is scaled or moved. 1495x1000
// divides to 1.495, yet it counts as a gap although 1.499 is a pad ratio in the test below: the
// ratios there, such as 2.1767 for 2340x1080, are 0.01 above the plain quotient, which puts this
// size at 1.505.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenShapeTest,
    ::testing::Values(
        ShapeCase{"long_2340x1080", 2340, 1080, 1, 0.8f, 0.85f, "-65.000 -36.000 0.000", "Long_display", 0.9f},
        ShapeCase{"normal_1920x1080", 1920, 1080, 2, 1, 1, "0.000 0.000 0.000", "Normal_display", 1},
        ShapeCase{"pad_2048x1536", 2048, 1536, 3, 1, 1, "40.000 15.000 0.000", "Pad_display", 1.1f},
        ShapeCase{"between_pad_and_normal_1495x1000", 1495, 1000, 0, 1, 1, "0.000 0.000 0.000", "", 1},
        ShapeCase{"between_normal_and_long_1885x1000", 1885, 1000, 0, 1, 1, "0.000 0.000 0.000", "", 1},
        ShapeCase{"no_height_1280x0", 1280, 0, 0, 1, 1, "0.000 0.000 0.000", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenShape, GapBandsAndAMissingHeightAreNotClassified) {
    // The limits 1.9, 1.89, 1.51 and 1.5 themselves belong to the gaps; a type begins only past
    // them. A ratio of 0 is no pad either, although it is below 1.5.
    const std::pair<float, int> cases[] = {{2.1767f, 1}, {1.91f, 1}, {1.9f, 0}, {1.895f, 0}, {1.89f, 0},
                                           {1.889f, 2}, {1.7878f, 2}, {1.511f, 2}, {1.51f, 0}, {1.505f, 0},
                                           {1.5f, 0},   {1.499f, 3}, {1.3433f, 3}, {0.0f, 0}};
    for (const auto& [ratio, type] : cases) EXPECT_EQ(frontend::classify_display_ratio(ratio), type) << ratio;
    // A height of zero gives the ratio 0 and no division by zero, and that ratio leads to type 0.
    EXPECT_EQ(frontend::display_ratio_of(1280, 0), 0.0f);
}

TEST_F(FrontTest, TheOpeningFadeClearsInAboutOnePointEightSecondsAndGoes) {
    ok("load 2");
    ok("frames 1");
    // Looks the object up at each call, so no pointer is kept to an image that removes itself.
    auto alpha = [&] { return object("blackout_city").get<engine::Image>()->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    ok("step 0.5");
    // The expected 0.76 is a fade of 0.6 a second over 0.4 s. At that rate the remaining 0.76
    // takes about 1.27 s, which ends near 1.77 s, just before the next reading at 1.8 s.
    EXPECT_NEAR(alpha(), 1.0f - 0.6f * 0.4f, 0.02f);
    ok("step 1.3");
    EXPECT_LT(alpha(), 0.02f);
    ok("step 0.25");
    EXPECT_EQ(run("exists blackout_city"), "false");
    ok("load 1");
    ok("frames 1");
    EXPECT_EQ(run("exists blackout_menu"), "true");
}

TEST_F(FrontTest, TheSplashLoadsTheMenuFromItsClipOrAtATap) {
    ok("load 0");
    ok("frames 1");
    EXPECT_EQ(run("shown logo_title"), "true");
    // Together with the 0.3 s below, this places the change to the menu between 2.0 and 2.3 s
    // after the first frame.
    ok("step 2.0");
    EXPECT_EQ(scene_number(), 0);
    ok("step 0.3");
    EXPECT_EQ(scene_number(), 1);

    ok("load 0");
    // Only a few frames in, the clip is far from its end, so the menu that follows can only come
    // from the tap.
    ok("frames 3");
    ok("click button_skip_logo");
    // The tap removes the logo at once, while the scene number changes only with the next frame.
    EXPECT_EQ(run("exists Logotip"), "false");
    ok("frames 1");
    EXPECT_EQ(scene_number(), 1);
}

}  // namespace
