// The start menu: language, continue or new game, the choice, the name
// screen, the camera's drift and glides, the dances, the other-games page.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/animation/animation_controller.h"

using engine::SystemLanguage;

namespace {

// An empty stored value means a first start, where the system's language decides. stored_after is
// written as the script prints a preference, type first and then value.
struct LanguageCase {
    const char* name;
    SystemLanguage system;
    std::optional<float> stored;
    bool russian;
    const char* stored_after;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class MenuLanguageTest : public FrontTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MenuLanguageTest, SystemLanguageOnFirstStartAndTheStoredChoiceAfter) {
    const LanguageCase& c = GetParam();
    // Has to come before the menu is opened, since the menu settles its language while it starts.
    if (c.stored) engine::prefs().set_float("language", *c.stored);
    open_menu(c.system);
    EXPECT_EQ(run("text text_button_newgame"), c.russian ? "Новая игра" : "New game");
    EXPECT_EQ(run("text text_button_continue"), c.russian ? "Продолжить" : "Continue");
    EXPECT_EQ(run("text text_error_name"), c.russian ? "Введите имя" : "Enter your name");
    EXPECT_EQ(run("text text_game_name"), "Vorlanta");
    // The advice is drawn at random, so the test can only ask that it belongs to the list of the
    // right language.
    const auto& advices = c.russian ? menu().ru_advices : menu().en_advices;
    EXPECT_NE(std::find(advices.begin(), advices.end(), run("text text_advice")), advices.end());
    // The names are the same in both languages.
    const auto& men = menu().male_names;
    EXPECT_NE(std::find(men.begin(), men.end(), run("text text_button_male")), men.end());
    // The language is written back even on a first start, so from then on it counts as the stored
    // choice.
    EXPECT_EQ(run("pref language"), c.stored_after);
}

// Ukrainian and Belarusian systems start in Russian and a German one in English. The last two rows
// show the stored value winning over the system in both directions.
INSTANTIATE_TEST_SUITE_P(Menu, MenuLanguageTest,
                         ::testing::Values(
                             LanguageCase{"ukrainian_system", SystemLanguage::ukrainian, {}, true, "float 1"},
                             LanguageCase{"belarusian_system", SystemLanguage::belarusian, {}, true, "float 1"},
                             LanguageCase{"german_system", SystemLanguage::german, {}, false, "float 0"},
                             LanguageCase{"german_system_russian_stored", SystemLanguage::german, 1.0f, true, "float 1"},
                             LanguageCase{"russian_system_english_stored", SystemLanguage::russian, 0.0f, false,
                                          "float 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontTest, NextAdviceShowsAnotherLineInTheMenusLanguageOnEveryPress) {
    open_menu(SystemLanguage::russian);
    const auto& advices = menu().ru_advices;
    std::string shown = run("text text_advice");
    // Comparing neighbours alone would pass for a menu that swaps between two lines, so all the
    // lines seen are collected: the first and eight more must include at least four different
    // ones.
    std::set<std::string> seen{shown};
    for (int i = 0; i < 8; ++i) {
        press("ButtonNextAdvice");
        const std::string next = run("text text_advice");
        EXPECT_NE(next, shown) << "press " << i;
        EXPECT_TRUE(std::find(advices.begin(), advices.end(), next) != advices.end()) << next;
        EXPECT_EQ(sound(), "click playing");
        seen.insert(next);
        shown = next;
    }
    EXPECT_GE(seen.size(), 4u) << "drawn from the whole list, not between two lines";
}

// Without a saved game Continue cannot be pressed (the pad's focus passes
// it by); with one it is bright again and usable.
TEST_F(FrontTest, ContinueIsDimAndSilentWithoutASavedGame) {
    // Looks the text up on each call, because the second open_menu loads the scene again and the
    // first text object is no longer the one on show. The sum runs from 0 for black to 3 for
    // white.
    auto continue_brightness = [this] {
        const engine::Color c = object("text_button_continue").get<engine::Text>()->color;
        return c.r + c.g + c.b;
    };
    open_menu();
    const float without_save = continue_brightness();
    EXPECT_EQ(run("click ButtonContinueGame"), "error: ButtonContinueGame is not interactable");
    ok("frames 1");
    EXPECT_EQ(scene_number(), 1);
    // No click sound means the button's handler was not reached, beyond the scene staying the
    // same.
    EXPECT_EQ(sound(), "none stopped");

    // The save flag is set before the menu is loaded again, because the button's state is settled
    // as the menu starts.
    engine::prefs().set_int("continue_save", 1);
    open_menu();
    EXPECT_GT(continue_brightness(), without_save + 0.5f);
    EXPECT_TRUE(object("ButtonContinueGame").get<engine::Button>()->interactable);
}

// An old game: money, a name, a bought house, the woman, and the two kept markers.
void store_old_game() {
    // Character 2 is the woman. Only no_rating_save and PremiumAccount are meant to outlive a new
    // game; the rest has to stay untouched until one really starts.
    engine::Prefs& p = engine::prefs();
    p.set_int("continue_save", 1);
    p.set_int("sexual_character", 2);
    p.set_int("moneys_save", 777);
    p.set_string("playername_save", "Vera");
    p.set_int("purchased_house1_save", 1);
    p.set_int("no_rating_save", 1);
    p.set_float("PremiumAccount", 1.0f);
}

// The steps have to end on the choice screen with the camera's glide over, because the test
// presses ButtonBack01 straight after them.
struct BackOutCase {
    const char* name;
    std::vector<std::string> steps;  // script lines after New game
};
void PrintTo(const BackOutCase& c, std::ostream* os) { *os << c.name; }

class NewGameBackOutTest : public FrontTest, public ::testing::WithParamInterface<BackOutCase> {};

// Backing out of New game at any step leaves the old game exactly as it was.
TEST_P(NewGameBackOutTest, LeavesTheOldGameToContinue) {
    store_old_game();
    open_menu();
    // Taken after the menu has opened, so the language that opening stores is part of the baseline
    // and does not show up as a difference.
    const std::string before = run("prefs");
    press("ButtonNewGame");
    EXPECT_EQ(run("shown UI_choose_character"), "true");
    for (const std::string& step : GetParam().steps) ok(step);
    press("ButtonBack01");
    EXPECT_EQ(run("shown UI_main_start"), "true");
    EXPECT_EQ(run("prefs"), before);
    // Equal preferences are not enough by themselves: the old game must also load with its money,
    // name, figure and house.
    press("ButtonContinueGame");
    ASSERT_EQ(scene_number(), 2);
    ok("frames 2");
    EXPECT_EQ(run("static Garage_controller.moneys"), "777");
    EXPECT_EQ(run("text text_player_name"), "Vera");
    EXPECT_EQ(run("shown Player_woman"), "true");
    EXPECT_EQ(run("pref purchased_house1_save"), "int 1");
}

// Each "step 3" gives the camera time to finish its glide, since a choice made during the glide
// back is ignored. "Al" is one letter short of an accepted name, which covers backing out after an
// error.
INSTANTIATE_TEST_SUITE_P(
    Menu, NewGameBackOutTest,
    ::testing::Values(BackOutCase{"AtTheChoice", {}},
                      BackOutCase{"AfterChoosingTheMan", {"click ButtonChoose_1", "step 3", "click ButtonBack02",
                                                          "step 3"}},
                      BackOutCase{"AfterTypingAName",
                                  {"click ButtonChoose_2", "step 3", "type name_field Nadia", "click ButtonRandomName",
                                   "click ButtonBack02", "step 3", "click ButtonChoose_1", "step 3",
                                   "click ButtonBack02", "step 3"}},
                      BackOutCase{"AfterARefusedName",
                                  {"click ButtonChoose_1", "step 3", "type name_field Al", "click ButtonStartGame",
                                   "step 1", "click ButtonBack02", "step 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes to the man, back, and then to the woman, so the stored character must be the last choice
// and not the first.
TEST_F(FrontTest, NewGameIsStoredAsItStartsKeepingOnlyTheTwoMarkers) {
    store_old_game();
    open_menu();
    const std::string before = run("prefs");
    press("ButtonNewGame");
    press("ButtonChoose_1");
    ok("step 3");
    press("ButtonBack02");
    ok("step 3");
    press("ButtonChoose_2");
    EXPECT_EQ(run("prefs"), before) << "nothing is stored at the choice";
    ok("step 3");
    ok("type name_field Anna");
    // Clicked without running a frame, so the preferences are read just as the menu left them. The
    // city comes in with the next frame.
    ok("click ButtonStartGame");
    // This is the whole store, so what is absent matters too: the money, the house and even the
    // stored language are gone. The two markers keep their old values, and continue_save, the name
    // and the character are written anew.
    EXPECT_EQ(run("prefs"),
              "PremiumAccount=float:1;continue_save=int:1;no_rating_save=int:1;playername_save=string:Anna;"
              "sexual_character=int:2");
    ok("frames 1");
    EXPECT_EQ(scene_number(), 2);
}

// With no markers in the old store none may appear, not even as zeros. The old money is still
// wiped, although there was no continue_save beside it.
TEST_F(FrontTest, NewGameWithoutMarkersLeavesNeither) {
    engine::prefs().set_int("moneys_save", 900);
    open_menu();
    press("ButtonNewGame");
    press("ButtonChoose_1");
    ok("step 3");
    ok("type name_field Oleg");
    ok("click ButtonStartGame");
    EXPECT_EQ(run("prefs"), "continue_save=int:1;playername_save=string:Oleg;sexual_character=int:1");
}

struct NameCase {
    const char* name;
    const char* typed;
    bool accepted;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class NameTest : public FrontTest, public ::testing::WithParamInterface<NameCase> {};

// The length is counted in UTF-16 units, not in bytes or visible signs. "Ян" takes four bytes in
// UTF-8 but two units, so it is refused; one emoji is two units and refused, while two make four
// and pass.
TEST_P(NameTest, NamesOfThreeTextUnitsOrMoreAreStoredExactly) {
    open_menu();
    press("ButtonNewGame");
    press("ButtonChoose_1");
    ok("step 3");
    // Set on the field directly, so the empty name and the three spaces do not depend on how a
    // script line is split.
    menu().name_field->text = GetParam().typed;  // as the field holds it after typing
    press("ButtonStartGame");
    if (GetParam().accepted) {
        EXPECT_EQ(scene_number(), 2);
        // Compared with the typed text itself: spaces, quotes and letters of any script are kept
        // without trimming or replacement.
        EXPECT_EQ(engine::prefs().get_string("playername_save"), GetParam().typed);
        return;
    }
    EXPECT_EQ(scene_number(), 1);
    // A refused name leaves nothing behind in the store.
    EXPECT_EQ(run("pref playername_save"), "none");
    EXPECT_EQ(run("shown input_error_text"), "true");
    const engine::Color c = object("text_error_name").get<engine::Text>()->color;
    EXPECT_FLOAT_EQ(c.g, 0.43f);
    // With the frame that press ran, this is just under two seconds after the refusal, by which
    // time the line has to be hidden again.
    ok("step 1.95");
    EXPECT_EQ(run("shown input_error_text"), "false") << "faded out";
}

INSTANTIATE_TEST_SUITE_P(Menu, NameTest,
                         ::testing::Values(NameCase{"empty", "", false}, NameCase{"two_letters", "Al", false},
                                           NameCase{"two_cyrillic_letters", "Ян", false},
                                           NameCase{"one_emoji_two_units", "😀", false},
                                           NameCase{"three_letters", "Ann", true},
                                           NameCase{"three_spaces", "   ", true},
                                           NameCase{"letter_with_diaeresis", "Zoë", true},
                                           NameCase{"cyrillic_name", "Ярослава", true},
                                           NameCase{"two_emoji_four_units", "😀😀", true},
                                           NameCase{"hebrew", "שלום", true},
                                           NameCase{"quotes_and_sql", "O'Neil \"Ace\"; DROP", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontTest, TypingInTheFieldCapsTheNameAndEveryRefusalShowsTheLine) {
    open_menu();
    press("ButtonNewGame");
    press("ButtonChoose_2");
    ok("step 3");
    ok("type name_field Аннааннааннааннааннааннааннаанна");
    // The limit counts characters and not bytes. Each of these Cyrillic letters takes two bytes,
    // so a cap in bytes would cut the name to half the length.
    EXPECT_EQ(engine::utf8_length(run("text name_field")), static_cast<std::size_t>(Start_game::name_character_limit));
    // The second refusal comes half a second after the first, while that line is still fading, and
    // has to show it again.
    for (int i = 0; i < 2; ++i) {
        ok("type name_field Я");
        press("ButtonStartGame");
        EXPECT_EQ(run("shown input_error_text"), "true") << i;
        ok("step 0.5");
    }
}

TEST_F(FrontTest, RandomNameDrawsAnotherNameAndASingleEntryListNeverChanges) {
    // The steps of open_menu are written out here because the list must be replaced between the
    // load and the first frame, in which the menu draws its first names.
    ok("load 1");
    menu().female_names = {"Solo"};
    ok("frames 1");
    EXPECT_EQ(run("text text_button_female"), "Solo");
    press("ButtonNewGame");
    press("ButtonChoose_2");
    // A list of one has no other name to offer, so the draw must settle for the same one and not
    // go on looking for a different one.
    for (int i = 0; i < 5; ++i) {
        press("ButtonRandomName");
        EXPECT_EQ(run("text name_field"), "Solo");
    }
    // With the full list the man's name changes on every press.
    ok("step 3");
    press("ButtonBack02");
    ok("step 3");
    press("ButtonChoose_1");
    for (int i = 0; i < 5; ++i) {
        const std::string before = run("text name_field");
        press("ButtonRandomName");
        EXPECT_NE(run("text name_field"), before);
    }
}

// Speeds are checked over one frame of 1/60 s: 3.2 units a second give about 0.053 on the way
// back, and 1.9 give about 0.032 on the way to the man. The exact comparisons at the ends need
// each glide to land on its point and not merely close to it.
TEST_F(FrontTest, GlideBackAtThreePointTwoThenToTheManAtOnePointNine) {
    open_menu();
    press("ButtonNewGame");
    press("ButtonChoose_2");
    ok("step 4");
    EXPECT_EQ(camera(), point("camera_woman_point"));
    press("ButtonBack02");
    const float step = 1.0f / 60.0f;
    engine::Vec3 before = camera();
    ok("frames 1");
    EXPECT_NEAR(engine::distance(before, camera()), 3.2f * step, 1e-4f);
    // A choice during the glide back only clicks.
    ok("click ButtonChoose_1");
    EXPECT_EQ(sound(), "click playing");
    // The man was clicked, yet the woman is still the chosen figure, so the click was heard but
    // not acted on.
    EXPECT_TRUE(menu().choose_woman);
    ok("step 3");
    EXPECT_EQ(camera(), point("camera_choosemenu_point"));
    // The flag drops once the glide back is over, and the same button works again from then on.
    EXPECT_FALSE(menu().move_out_human_action);
    press("ButtonChoose_1");
    before = camera();
    ok("frames 1");
    EXPECT_NEAR(engine::distance(before, camera()), 1.9f * step, 1e-4f);
    ok("step 4");
    EXPECT_EQ(camera(), point("camera_man_point"));
}

TEST_F(FrontTest, MainMenuCameraDriftsToViewpointOneThenBackAndRestarts) {
    open_menu();
    EXPECT_LT(engine::distance(camera(), point("camera_default_point0")), 0.01f);
    // Tells the direction by comparing the distance before and after one frame. It runs that frame
    // itself, so each call also moves the drift's clock on by 1/60 s.
    auto towards = [&](const char* p) {
        const float d = engine::distance(camera(), point(p));
        run("frames 1");
        return engine::distance(camera(), point(p)) < d;
    };
    ok("step 10");
    EXPECT_TRUE(towards("camera_default_point1"));
    // The drift takes 25 s each way. These two steps bring the clock from 10 s to just past 25 s,
    // where the camera has turned; 25 s more take it past 50 s, where the timer starts again from
    // zero.
    ok("step 14.9");  // about 25 s in
    ok("step 0.2");
    EXPECT_TRUE(towards("camera_default_point0"));
    ok("step 25");
    EXPECT_LT(menu().cam_move_timer, 1.0f) << "restarted after 50 s";
    EXPECT_TRUE(towards("camera_default_point1"));
    // Leaving the main screen and coming back restarts the drift, so the timer holds no more than
    // the last few frames.
    press("ButtonNewGame");
    press("ButtonBack01");
    EXPECT_LT(menu().cam_move_timer, 0.05f);
}

TEST_F(FrontTest, ChoosingAFigureMakesItDanceOnce) {
    open_menu();
    press("ButtonNewGame");
    // Clicked without a frame, so the flag can be read before the animation has had a chance to
    // run.
    ok("click ButtonChoose_2");
    auto* woman = object("MainCharacter_woman").get<engine::AnimationController>();
    auto* man = object("MainCharacter_man").get<engine::AnimationController>();
    int set = 0;
    std::string dance;
    for (const char* p : {"dance_1", "dance_2", "dance_3"}) {
        EXPECT_EQ(man->get_bool(p), false);
        if (woman->get_bool(p) == true) {
            ++set;
            dance = p;
        }
    }
    // The dance is picked at random, so the test counts the flags: exactly one of the woman's
    // three is set, and none of the man's.
    ASSERT_EQ(set, 1);
    ok("frames 2");
    EXPECT_EQ(woman->current_state(), dance);
    ok("step 0.2");
    // The flag is dropped shortly after the dance has begun. Left set, it could start the same
    // dance again.
    EXPECT_EQ(woman->get_bool(dance), false);
}

// A page that cannot be opened is said on screen with its address, in the
// menu's language; one that opens says nothing.
TEST_F(FrontTest, OtherGamesOpensTheSettingsAddressAndSaysWhenItCannot) {
    struct Case {
        SystemLanguage language;
        const char* url;  // "" for the settings' address
        const char* said;  // "" when nothing is said
    };
    const Case cases[] = {
        {SystemLanguage::english, "", ""},
        {SystemLanguage::english, "file:///etc/passwd", "The page could not be opened. Its address:\nfile:///etc/passwd"},
        {SystemLanguage::russian, "mailto:someone", "Не удалось открыть страницу. Её адрес:\nmailto:someone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The pass before stored its language, and a stored language wins over the system's, so
        // without this the Russian case would open in English.
        engine::prefs().delete_all();
        // The list of opened pages outlives the scene, so it is emptied to count this pass alone.
        engine::engine_context().opened_urls.clear();
        open_menu(c.language);
        EXPECT_EQ(run("shown text_othergames_failed"), "false");
        // Replaced only after the menu is open, because every pass loads a new menu object with
        // the address from the settings.
        if (*c.url) menu().other_games_url = c.url;
        press("ButtonOtherGames");
        EXPECT_EQ(sound(), "click playing");
        ok("step 0.6");
        if (!*c.said) {
            ASSERT_EQ(engine::engine_context().opened_urls.size(), 1u);
            // Compared with the menu's own address, as the case holds only "" for it.
            EXPECT_EQ(engine::engine_context().opened_urls.back(), menu().other_games_url);
            EXPECT_EQ(run("shown text_othergames_failed"), "false");
        } else {
            EXPECT_TRUE(engine::engine_context().opened_urls.empty());
            EXPECT_EQ(run("shown text_othergames_failed"), "true");
            EXPECT_EQ(object("text_othergames_failed").get<engine::Text>()->text, c.said);
        }
        EXPECT_EQ(scene_number(), 1);
    }
}

// A menu alone in a scene, with no camera, texts, buttons or figures. Its handlers are called
// directly in the order of a real visit, and every use of a missing piece has to be skipped.
TEST_F(FrontTest, AMenuWithoutItsPiecesDoesNothingAndNeverFails) {
    engine::Scene bare;
    auto& m = bare.create("Start_game").add<Start_game>();
    bare.run_frame(1.0f / 60.0f);
    // 1 and 2 are the man and the woman; 0 and 7 are no figure at all and have to be just as
    // harmless.
    for (int sexual : {0, 1, 2, 7}) {
        m.ButtonNewGame();
        m.ButtonChoose(sexual);
        m.ButtonRandomName();
        m.ButtonNextAdvice();
        m.ButtonStartGame();
        m.ButtonBack02();
        m.ButtonBack01();
        m.InputError();
        for (int i = 0; i < 30; ++i) bare.run_frame(1.0f / 60.0f);
    }
    // No camera to glide: the back buttons still lead out.
    m.ButtonBack02();
    bare.run_frame(1.0f / 60.0f);
    m.ButtonBack01();
    bare.run_frame(1.0f / 60.0f);
    EXPECT_TRUE(m.main_menu);
}

}  // namespace
