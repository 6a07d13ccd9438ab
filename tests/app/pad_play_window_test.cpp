// A pad alone plays the game in a window: an SDL virtual joystick, opened as
// a game controller, skips the logo, starts a new game, chooses a figure and
// a name, drives the car, buys an upgrade in the garage, pauses, resumes and
// quits, with no key or mouse event. Only with VORLANTA_WINDOW_TESTS=1
// (scripts/smoke_window, under Xvfb).

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/look/materials.h"
#include "content/shared_state.h"
#include "content/city/city_scene.h"
#include "frontend/Start_game.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/window/game_window.h"

namespace {

class WindowTestPad : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VORLANTA_WINDOW_TESTS")) GTEST_SKIP() << "set VORLANTA_WINDOW_TESTS=1 (under Xvfb)";
        engine::reset_engine_for_tests();
        content::reset_shared_state();
        content::reset_materials();
        content::register_scenes(engine::scenes());
        engine::scenes().load_now(0);
        ASSERT_TRUE(window.open({}));
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        // Triggers at rest.
        for (auto axis : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            SDL_JoystickSetVirtualAxis(pad, axis, -32768);
        frames(2);
    }
    void TearDown() override {
        if (pad) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
            SDL_JoystickClose(pad);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        engine::scenes().unload();
        content::reset_shared_state();
    }

    bool frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!window.frame(1.0f / 60.0f)) return false;
        return true;
    }
    // A press and a release, a frame each, then a frame for the screen.
    bool tap(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, 1);
        const bool open = frames(1);
        SDL_JoystickSetVirtualButton(pad, b, 0);
        return open && frames(2);
    }
    // Frames until the condition holds, at most `seconds` of game time.
    bool wait_for(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    std::string run(const std::string& line) { return driver.execute(line); }
    bool shown(const std::string& name) { return run("shown " + name) == "true"; }
    void picture(const std::string& name) {
        if (const char* dir = std::getenv("VORLANTA_SCREENSHOT_DIR"))
            window.save_screenshot((std::filesystem::path(dir) / name).string());
    }

    engine::GameWindow window;
    SDL_Joystick* pad = nullptr;
    engine::ScriptDriver driver{content::shared_static_fields()};
};

TEST_F(WindowTestPad, APadAlonePlaysFromTheLogoToQuitting) {
    // The logo: A skips it.
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(wait_for([&] { return engine::scenes().current_number() == 1 && shown("UI_main_start"); }, 10));

    // No saved game: Continue is off, the focus starts on New game.
    frames(90);  // the fade in
    picture("pad_menu.png");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(shown("UI_choose_character")) << "New game";

    // The woman is focused first; right is the man.
    const auto still = [&] {
        const Start_game* menu = engine::scenes().current()->find("Start_game")->get<Start_game>();
        return !menu->move_to_human_action && !menu->move_out_human_action;
    };
    ASSERT_TRUE(wait_for(still, 5));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    picture("pad_figure.png");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(shown("UI_choose_character_name"));

    // The name: up from Select to Random name, A draws one; up again to
    // the field, where A brings the keyboard: X rubs out, A types the
    // chosen key, Y switches to Cyrillic, START ends the typing.
    ASSERT_TRUE(wait_for(still, 5));
    const std::string first_name = run("text name_field");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    EXPECT_NE(run("text name_field"), first_name);
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_X));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));  // Q
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));  // W
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_Y));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));  // Й
    picture("pad_keyboard.png");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_START));
    const std::string drawn = run("text name_field");
    EXPECT_EQ(drawn, "QWЙ");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    picture("pad_name.png");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(wait_for([&] { return engine::scenes().current_number() == 2 && shown("UI_game"); }, 10));
    EXPECT_EQ(run("pref playername_save"), "string " + drawn);
    EXPECT_EQ(run("pref sexual_character"), "int 1") << "the man";
    frames(30);

    // The car: at its door Y gets in, the right trigger drives.
    ASSERT_EQ(run("touch Police_car_handle"), "ok");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_Y));
    ASSERT_EQ(run("leave Police_car_handle"), "ok");
    ASSERT_TRUE(wait_for([&] { return run("static GameControl.driving") == "true"; }, 3));
    const std::string parked = run("pos Police_car");
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    ASSERT_TRUE(frames(120));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    EXPECT_NE(run("pos Police_car"), parked) << "the trigger drove the car";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);  // the handbrake
    ASSERT_TRUE(frames(90));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);

    // The garage has its own button; the focus starts on Upgrades, then on
    // the power upgrade, which A buys.
    ASSERT_EQ(run("setstatic Garage_controller.moneys 5000"), "ok");
    ASSERT_EQ(run("setstatic Garage_controller.gold_parts 5"), "ok");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    ASSERT_TRUE(wait_for([&] { return shown("garage_button_to_game"); }, 5));
    frames(60);
    picture("pad_garage.png");
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    ASSERT_TRUE(wait_for([&] { return shown("garage_button_back_1"); }, 3));
    frames(30);
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(run("pref power_engine_lvl_save"), "int 1");
    EXPECT_EQ(run("static Garage_controller.moneys"), "4400");
    picture("pad_upgrades.png");

    // B goes back a screen at a time, to the city.
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_B));
    ASSERT_TRUE(wait_for([&] { return shown("garage_button_to_game"); }, 3));
    frames(30);
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_B));
    ASSERT_TRUE(wait_for([&] { return shown("UI_game") && !shown("ui_garage"); }, 5));
    frames(30);

    // START opens and closes the pause menu, B resumes; Back opens the map.
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(shown("ui_pause_menu"));
    EXPECT_FALSE(shown("garage_button_to_game")) << "START opens no garage";
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_START));
    EXPECT_FALSE(shown("ui_pause_menu"));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_B));
    EXPECT_FALSE(shown("ui_pause_menu"));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_TRUE(shown("full_map_panel"));
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_FALSE(shown("full_map_panel"));

    // Down the pause menu to Quit the game: A closes the window.
    ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(shown("ui_pause_menu"));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    picture("pad_pause.png");
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_FALSE(frames(3)) << "quit";
}

}  // namespace
