#pragma once
// The real scenes (0 splash, 1 start menu, 2 city) driven through the script
// driver on a fresh engine and store.

#include <string>

#include "city_fixture.h"
#include "frontend/Start_game.h"

class FrontTest : public ScriptedCityTest {
protected:
    // Loads the menu and runs its first frame.
    void open_menu(engine::SystemLanguage language = engine::SystemLanguage::english) {
        engine::system().language = language;
        ok("load 1");
        ok("frames 1");
    }
    Start_game& menu() { return *object("Start_game").get<Start_game>(); }
    int scene_number() { return engine::scenes().current_number(); }
    engine::Vec3 camera() { return object("Main Camera").transform.position(); }
    engine::Vec3 point(const std::string& name) { return object(name).transform.position(); }
    // Clicks and runs the frame that shows the new screen.
    void press(const std::string& button) {
        ok("click " + button);
        ok("frames 1");
    }
    std::string sound() { return run("sound Start_game"); }
};
