// The screens of the city as one stack: back (Esc, the pad's B or Back)
// closes the top screen alone, a key of a screen beneath does nothing, and
// while an ad is up the keys go to it alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ads/ad_content.h"
#include "frontend/menu_fixture.h"
#include "platform/console/ad_commands.h"
#include "platform/window/input/key_map.h"

namespace {

// One row of the keyboard table. `setup` runs once the city has loaded, `before` must then match
// the stack, the key is pressed, `settle` runs, and `after` is compared with what the stack has
// become.
struct Case {
    const char* what;
    std::vector<std::string> setup;  // script lines from the city's first frame
    const char* before;
    SDL_Scancode key;
    const char* after;
    // The default serves rows whose change is done in two frames. Rows around the garage ask for a
    // second or two of game time instead. The G row waits 2 s although nothing should happen, so a
    // change that came late would still be caught.
    const char* settle = "frames 2";  // what the screen change takes
};

class ScreenStackTest : public FrontTest {
protected:
    // The tests feed keys straight to this mapper. It also answers whether the controls screen is
    // up, so it carries state from one press to the next.
    engine::KeyMapper keys;

    void SetUp() override {
        FrontTest::SetUp();
        for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    }
    // Names run from the bottom screen to the top one, so in "game > pause > help" the help is
    // what the next key acts on.
    std::string stack() { return keys.stack(&scene()).describe(); }
    // Down and up are sent together, so no key is still held when the next one is pressed.
    void press(SDL_Scancode key) {
        keys.key_down(&scene(), key);
        keys.key_up(key);
    }
    // A fresh city with the case's screens opened, checked before the key.
    void open_case(const std::vector<std::string>& lines, const std::string& before) {
        start_fresh();
        // The fixture's mapper would otherwise outlive the city it was used on. The row "M does
        // nothing under the controls" ends with the help still open; carried over, the next row's
        // F1 would close it instead of opening it.
        keys = engine::KeyMapper{};
        ok("load 2");
        ok("frames 2");
        setup(lines);
        // A failed ASSERT here leaves this helper alone, not the test. That is why callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(stack(), before);
    }
    void setup(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // F1 in a row's setup is a key press and not a script line, as the controls are opened
            // through the mapper. Every other line goes to the console, and an answer that begins
            // with "error:" fails the case.
            if (line == "F1") {
                press(SDL_SCANCODE_F1);
                continue;
            }
            ASSERT_EQ(run(line).rfind("error:", 0), std::string::npos) << line;
        }
    }
};

// Each row starts from its own fresh city, so rows can be added or moved freely. Where `before`
// and `after` are equal, the key must do nothing.
const Case cases[] = {
    {"Esc in the game opens the pause menu", {}, "game", SDL_SCANCODE_ESCAPE, "game > pause"},
    {"Esc in the pause menu resumes", {"click button_pause_open"}, "game > pause", SDL_SCANCODE_ESCAPE, "game"},
    {"M does nothing under the pause menu", {"click button_pause_open"}, "game > pause", SDL_SCANCODE_M,
     "game > pause"},
    {"Esc closes the controls over the pause menu, and only them",
     {"click button_pause_open", "F1"}, "game > pause > help", SDL_SCANCODE_ESCAPE, "game > pause"},
    {"M opens the map", {}, "game", SDL_SCANCODE_M, "game > map"},
    {"M closes the map", {"click button_map_open"}, "game > map", SDL_SCANCODE_M, "game"},
    {"Esc closes the map", {"click button_map_open"}, "game > map", SDL_SCANCODE_ESCAPE, "game"},
    {"M does nothing under the controls", {"click button_map_open", "F1"}, "game > map > help", SDL_SCANCODE_M,
     "game > map > help"},
    {"Esc closes the controls over the map", {"click button_map_open", "F1"}, "game > map > help",
     SDL_SCANCODE_ESCAPE, "game > map"},
    {"F1 closes the controls", {"F1"}, "game > help", SDL_SCANCODE_F1, "game"},
    {"G does nothing under the controls", {"F1"}, "game > help", SDL_SCANCODE_G, "game > help", "step 2"},
    {"Esc leaves the garage", {"click button_garage_enter", "step 2"}, "garage", SDL_SCANCODE_ESCAPE, "game",
     "step 2"},
    {"Esc leaves the upgrades for the garage", {"click button_garage_enter", "step 2", "click garage_button_upgrade",
                                               "step 1"},
     "garage_upgrades", SDL_SCANCODE_ESCAPE, "garage", "step 1"},
    {"Esc closes the garage's settings alone", {"click button_garage_enter", "step 2", "click button_setting_enter",
                                               "step 1"},
     "garage > garage_settings", SDL_SCANCODE_ESCAPE, "garage", "step 1"},
};

TEST_F(ScreenStackTest, EachKeyActsOnTheTopScreenOnly) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row that can't be set up ends the whole test, while a wrong stack after the key is
        // only recorded and the later rows still run.
        ASSERT_NO_FATAL_FAILURE(open_case(c.setup, c.before));
        press(c.key);
        ok(c.settle);
        EXPECT_EQ(stack(), c.after);
    }
}

// While an ad is up it takes every key: back closes it only once its close
// button shows, and nothing reaches the game or the pause menu under it.
TEST_F(ScreenStackTest, AnAdTakesTheKeysAlone) {
    // Ads are set up before the city loads, because the ad is expected on the stack two frames
    // after that.
    content::set_up_ads(engine::ads::FillMode::instant);
    engine::system().fixed = {2026, 3, 1, 12, 0, 0};
    ok("load 2");
    ok("frames 2");
    ASSERT_EQ(stack(), "game > ad");
    // One frame runs after each key, so anything a key set off beneath the ad has a chance to show
    // in the stack.
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_M, SDL_SCANCODE_F1, SDL_SCANCODE_G}) {
        press(key);
        ok("frames 1");
        EXPECT_EQ(stack(), "game > ad") << "key " << static_cast<int>(key);
    }
    // Asks the mapper itself, so an F1 it took note of under the ad is caught too.
    EXPECT_FALSE(keys.help_shown());
    ok("step 5.2");
    ASSERT_EQ(run("shown ad_close"), "true");
    // One press must close the ad and go no further: had it also reached the game, the stack would
    // read "game > pause".
    press(SDL_SCANCODE_ESCAPE);
    ok("frames 1");
    EXPECT_EQ(stack(), "game");
}

// The same row as Case with a pad button in place of the key.
struct PadCase {
    const char* what;
    std::vector<std::string> setup;
    const char* before;
    SDL_GameControllerButton button;
    const char* after;
    const char* settle = "frames 2";
};

// START and Back differ over the map: START puts the pause menu on top of it, Back closes it. In
// the garage START opens and closes the settings.
const PadCase pad_cases[] = {
    {"START opens the pause menu, not the garage", {}, "game", SDL_CONTROLLER_BUTTON_START, "game > pause"},
    {"START closes the pause menu", {"click button_pause_open"}, "game > pause", SDL_CONTROLLER_BUTTON_START, "game"},
    {"B resumes", {"click button_pause_open"}, "game > pause", SDL_CONTROLLER_BUTTON_B, "game"},
    {"B in the game pauses it", {}, "game", SDL_CONTROLLER_BUTTON_B, "game > pause"},
    {"START over the map pauses", {"click button_map_open"}, "game > map", SDL_CONTROLLER_BUTTON_START,
     "game > map > pause"},
    {"Back opens the map", {}, "game", SDL_CONTROLLER_BUTTON_BACK, "game > map"},
    {"Back closes the map", {"click button_map_open"}, "game > map", SDL_CONTROLLER_BUTTON_BACK, "game"},
    {"Back over the pause menu resumes", {"click button_pause_open"}, "game > pause", SDL_CONTROLLER_BUTTON_BACK,
     "game"},
    {"the D-pad's right opens the garage", {}, "game", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "garage", "step 2"},
    {"and leaves it", {"click button_garage_enter", "step 2"}, "garage", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "game",
     "step 2"},
    {"START in the garage opens its settings", {"click button_garage_enter", "step 2"}, "garage",
     SDL_CONTROLLER_BUTTON_START, "garage > garage_settings", "step 1"},
    {"and closes them", {"click button_garage_enter", "step 2", "click button_setting_enter", "step 1"},
     "garage > garage_settings", SDL_CONTROLLER_BUTTON_START, "garage", "step 1"},
    {"the D-pad's right does nothing under the pause menu", {"click button_pause_open"}, "game > pause",
     SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "game > pause", "step 2"},
};

TEST_F(ScreenStackTest, ThePadsButtonsActOnTheTopScreen) {
    for (const PadCase& c : pad_cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(open_case(c.setup, c.before));
        keys.pad_down(&scene(), c.button);
        keys.pad_up(c.button);
        ok(c.settle);
        EXPECT_EQ(stack(), c.after);
    }
}

// The pad's Back and B are back too.
TEST_F(ScreenStackTest, ThePadsBackButtonsCloseTheTopScreen) {
    ok("load 2");
    ok("frames 2");
    // Both buttons are tried in one city with one mapper, so the second round also needs the first
    // to have left just "game". B over the map is tried only here, not in the table.
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_B}) {
        ok("click button_map_open");
        ok("frames 1");
        ASSERT_EQ(stack(), "game > map");
        keys.pad_down(&scene(), b);
        keys.pad_up(b);
        ok("frames 1");
        EXPECT_EQ(stack(), "game");
    }
}

}  // namespace
