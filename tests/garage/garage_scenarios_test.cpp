// The garage played through the script driver, in English and in Russian.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city_fixture.h"
#include "platform/console/script_driver.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "content/shared_state.h"

namespace {

// Plays the garage as a script: each test sends text commands to the driver and compares the
// answers, once in English and once in Russian. Start writes the language and the saved game as
// preferences, loads the city and runs a frame, so everything a test wants loaded has to be passed
// to it. Clicks, waits and queries then go through run, which reports any error answer. The car's
// engine power and top speed are read directly from its kit component. Purchases are rows of a
// table that share one test body.
struct Language {
    const char* name;
    const char* stored;  // the "language" key
    bool russian;
};
// GoogleTest finds this by the type's namespace and uses it to print the parameter in messages.
// Without it, the struct would be shown as raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class GarageScenario : public ScriptedCityTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string run(const std::string& line) {
        const std::string answer = driver.execute(line);
        // With position 0, rfind matches only at the start, so an answer that has "error:" further
        // in is accepted. The check does not stop the test, and the answer is still returned for
        // the caller to compare.
        EXPECT_NE(answer.rfind("error:", 0), 0u) << line << " -> " << answer;
        return answer;
    }
    // Stores the language, then loads the city and runs its first frame.
    void start(const std::string& more_prefs = "") {
        run(std::string("setpref language float ") + GetParam().stored);
        std::size_t from = 0;
        while (from < more_prefs.size()) {
            // Entries are separated by semicolons. For "moneys_save int 600;goldparts_save int 1"
            // the first pass finds the separator at 19, sends the text before it and goes on from
            // 20. The second finds none and sends the rest. An empty string sends nothing.
            const std::size_t to = more_prefs.find(';', from);
            run("setpref " + more_prefs.substr(from, to - from));
            // Has to come before the step below: npos + 1 wraps round to 0, and the loop would
            // start over from the first entry without end.
            if (to == std::string::npos) break;
            from = to + 1;
        }
        run("load 2");
        run("frames 1");
        // Reading the log here also takes those lines out of it, so a later "log" answers with new
        // lines alone. The garage door test relies on this when it compares the whole answer.
        run("log");  // the screen shape, logged on the first frame
    }
    // A new run on the same saved game, in the city after its first frame.
    void restart_in_city() {
        // Nothing is stored here, not even the language: what the city shows after this comes from
        // the preferences the earlier run left.
        restart();
        run("load 2");
        run("frames 1");
    }
    // At the handle, get in and let the kit seat the player: the nitro
    // button belongs to the driving controls.
    void get_in() {
        run("touch Police_car_handle");
        run("click getInVehicle");
        run("frames 2");
        run("leave Police_car_handle");
    }
    // The player may have settled a little onto the floor since arriving.
    void expect_standing_at(const std::string& who, const std::string& place) {
        const engine::Vec3 p = object(who).transform.position(), q = object(place).transform.position();
        EXPECT_NEAR(p.x, q.x, 0.05f);
        EXPECT_NEAR(p.z, q.z, 0.05f);
        EXPECT_NEAR(p.y, q.y, 0.3f);
    }
    const char* in(const char* english, const char* russian) { return GetParam().russian ? russian : english; }
    // The driven car's kit settings; the car is given a kit component when
    // the scene has none yet.
    engine::VehicleCar& car() {
        engine::SceneObject& o = object("Police_car");
        if (auto* c = o.get<engine::VehicleCar>()) return *c;
        return o.add<engine::VehicleCar>();
    }
};

// The last argument names the two runs English and Russian in the test list, where they would
// otherwise be numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(Languages, GarageScenario,
                         ::testing::Values(Language{"English", "0", false}, Language{"Russian", "1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GarageScenario, GarageOpensAndClosesBehindTheFade) {
    start();
    // Lets the fade of the arrival finish, so the blackout seen after leaving the garage further
    // down is a new one.
    run("step 1");
    EXPECT_EQ(run("shown blackout_game"), "false");
    EXPECT_EQ(run("text text_garage_button"), in("Garage", "Гараж"));

    run("click button_garage_enter");
    EXPECT_EQ(run("shown ui_garage"), "true");
    EXPECT_EQ(run("shown ui_mainpanel"), "true");
    EXPECT_EQ(run("shown garage_camera"), "true");
    EXPECT_EQ(run("shown \"Main Camera\""), "false");
    run("frames 1");
    EXPECT_EQ(run("shown blackout_garage"), "true");
    EXPECT_EQ(run("text text_button_back_to_game"), in("To game", "В игру"));
    // The fade is checked in two halves: still up after half a second, gone after a whole one.
    run("step 0.5");
    EXPECT_EQ(run("shown blackout_garage"), "true");
    run("step 0.5");
    EXPECT_EQ(run("shown blackout_garage"), "false");

    run("click garage_button_to_game");
    // Read before any frame runs, so this is the value the click itself set. One frame later the
    // flag is false again.
    EXPECT_EQ(run("static rotator_reclam.reclam_on_hard"), "true");
    EXPECT_EQ(run("shown ui_garage"), "false");
    EXPECT_EQ(run("shown \"Main Camera\""), "true");
    EXPECT_EQ(run("shown garage_camera"), "false");
    // The prompt window takes the close request on its next frame.
    EXPECT_EQ(run("static UIGame_promt.close_window_promt"), "true");
    run("frames 1");
    EXPECT_EQ(run("shown blackout_game"), "true");
    // The rotator took the occasion on that frame.
    EXPECT_EQ(run("static rotator_reclam.reclam_on_hard"), "false");
    run("step 1");
    EXPECT_EQ(run("shown blackout_game"), "false");
    // The garage lights stay on after leaving.
    EXPECT_EQ(run("shown garage_light"), "true");
}

// A line and its answer in English and in Russian (null: the same).
struct Answer {
    const char* line;
    const char* english;
    // Left out where the answer is a number or a state. The purchase test then expects the English
    // answer in both languages.
    const char* russian = nullptr;
};

// One press of a buy button in the garage: the saved game it starts from,
// the screens opened on the way, and what the lines answer before and after.
struct Purchase {
    const char* name;
    const char* prefs;
    // Buttons in the order they are clicked, each opening the screen that holds the next.
    std::vector<const char*> screens;
    std::vector<Answer> before;
    const char* button;
    std::vector<Answer> after;
    float engine_power = 0;  // of the car's kit after the press; 0: not checked
};

// The first row pays exactly 600 and 1, so both balances must reach zero, the labels move on to
// the next price of 1500 and 2, and the button shows that it cannot be afforded. The second pays
// exactly 800. The third holds only 300, less than that price, so putting on an owned set has to
// work without paying. It plays the install sound instead of the purchase one.
const Purchase purchases[] = {
    {"first power level with exactly its price",
     "moneys_save int 600;goldparts_save int 1",
     {"button_garage_enter", "garage_button_upgrade"},
     {{"text text_button_upgrade_power_money_cost", "600"}, {"text text_button_upgrade_power_goldpart_cost", "1"}},
     "button_upgrade_powerengine",
     {{"static Garage_controller.moneys", "0"},
      {"static Garage_controller.gold_parts", "0"},
      {"pref power_engine_lvl_save", "int 1"},
      {"pref moneys_save", "int 0"},
      {"pref goldparts_save", "int 0"},
      {"text text_button_upgrade_power_money_cost", "1500"},
      {"text text_button_upgrade_power_goldpart_cost", "2"},
      {"text text_upgrade_powerengine_name", "Power (1)", "Мощность (1)"},
      {"shown green_powerengine_lvl_1", "true"},
      {"shown green_powerengine_lvl_2", "false"},
      {"sound Garage_controller", "purchase playing"},
      {"static rotator_reclam.reclam_on_easy", "true"},
      // Nothing left for the next level.
      {"shown upgrade_engine_button_image_plus_off", "true"}},
     70.0f},
    {"wheel set two with exactly its price",
     "moneys_save int 800",
     {"button_garage_enter", "garage_button_upgrade", "garage_button_tuning"},
     {{"shown Panel_wheelpanels", "true"}, {"text text_cost_moneys_wheel2", "800"}, {"text text_wheel2_select", ""}},
     "Button_select_wheel2",
     {{"static Garage_controller.moneys", "0"},
      {"pref moneys_save", "int 0"},
      {"pref wheel2_purchased_save", "int 1"},
      {"pref my_wheels_save", "int 2"},
      {"sound Garage_controller", "purchase playing"},
      {"shown panel_cost_in_wheel2", "false"},
      {"text text_wheel2_select", "Select", "Выбрать"},
      {"shown garage_group_wheels2", "true"},
      {"shown garage_group_wheels1", "false"}}},
    {"wheel set two bought before is put on again for nothing",
     "moneys_save int 300;wheel2_purchased_save int 1;my_wheels_save int 1",
     {"button_garage_enter", "garage_button_upgrade", "garage_button_tuning"},
     {{"shown panel_cost_in_wheel2", "false"}, {"text text_wheel2_select", "Select", "Выбрать"}},
     "Button_select_wheel2",
     {{"static Garage_controller.moneys", "300"},
      {"pref moneys_save", "int 300"},
      {"pref my_wheels_save", "int 2"},
      {"sound Garage_controller", "install playing"},
      {"shown garage_group_wheels2", "true"},
      {"shown garage_group_wheels1", "false"}}},
};

TEST_P(GarageScenario, EachPurchaseTakesItsPriceAndShowsWhatWasBought) {
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.name);
        // Each row begins with an empty store. Otherwise the wheel set bought in the second row
        // would still be owned, and balances would carry over.
        start_fresh();
        start(p.prefs);
        // Fetched before the screens open, so the kit exists when the purchase applies the new
        // power. Rows with no expected power leave the pointer null and skip the check at the end.
        engine::VehicleCar* kit = p.engine_power > 0 ? &car() : nullptr;
        for (const char* screen : p.screens) run(std::string("click ") + screen);
        for (const Answer& a : p.before) EXPECT_EQ(run(a.line), in(a.english, a.russian ? a.russian : a.english)) << a.line;
        run(std::string("click ") + p.button);
        for (const Answer& a : p.after) EXPECT_EQ(run(a.line), in(a.english, a.russian ? a.russian : a.english)) << a.line;
        if (kit) {
            EXPECT_FLOAT_EQ(kit->engine_power, p.engine_power);
        }
    }
}
// A bought engine level is heard as a purchase, then the part going in.
TEST_P(GarageScenario, ABoughtLevelSoundsLikeAPurchaseThenAnInstall) {
    start("moneys_save int 600;goldparts_save int 1");
    run("click button_garage_enter");
    run("click garage_button_upgrade");
    run("click button_upgrade_powerengine");
    EXPECT_EQ(run("sound Garage_controller"), "purchase playing");
    // The same source has moved on to the second clip by now, so a check for the purchase sound
    // has to come directly after the click, as it does above.
    run("step 0.6");
    EXPECT_EQ(run("sound Garage_controller"), "install playing");
}

TEST_P(GarageScenario, APressAtTheTopLevelChangesNothing) {
    // Power starts at its top level of 6 and speed one above it. The wallet is well filled, so a
    // charge made by either press would show in the balances.
    start("power_engine_lvl_save int 6;maxspeed_lvl_save int 7;moneys_save int 5000;goldparts_save int 9");
    engine::VehicleCar& kit = car();
    run("click button_garage_enter");
    run("click garage_button_upgrade");
    // Cleared after the screens are open, so if it is true at the end, one of the two presses set
    // it.
    run("setstatic rotator_reclam.reclam_on_easy false");
    // Taken after the garage has opened, so anything stored on the way in is already in the
    // snapshot and only the presses can make a difference.
    const std::string prefs_before = run("prefs");

    run("click button_upgrade_powerengine");
    run("click button_upgrade_maxspeed");
    EXPECT_EQ(run("sound Garage_controller"), "error playing");
    EXPECT_EQ(run("prefs"), prefs_before);
    EXPECT_EQ(run("static Garage_controller.moneys"), "5000");
    EXPECT_EQ(run("static Garage_controller.gold_parts"), "9");
    EXPECT_EQ(run("static rotator_reclam.reclam_on_easy"), "false");
    // A stored 7 reads as 6.
    EXPECT_EQ(run("text text_upgrade_maxspeed_name"), in("Speed (6)", "Скорость (6)"));
    EXPECT_EQ(run("text text_button_upgrade_speed_maxlvl"), in("Max lvl", "Макс. уровень"));
    EXPECT_EQ(run("shown textobj_button_upgrade_speed_maxlvl"), "true");
    EXPECT_EQ(run("shown buttonpanel_cost_speedupgrade"), "false");
    // The stored 7 must reach the car as level 6 too, not just the label.
    EXPECT_FLOAT_EQ(kit.max_speed, 180.0f);
}

// Without levels the numbers are 1.5, 2.3 and 3.6. Three power levels add 4.2 to the first and two
// speed levels add 2.4 to the second. Control has no level stored here, yet it rises as well, from
// 3.6 to 6.3.
TEST_P(GarageScenario, FeatureNumbersFollowTheLevels) {
    start();
    run("click button_garage_enter");
    EXPECT_EQ(run("text text_feature_power_float"), "1.5");
    EXPECT_EQ(run("text text_feature_speed_float"), "2.3");
    EXPECT_EQ(run("text text_feature_control_float"), "3.6");
    EXPECT_EQ(run("text text_feature_control"), in("Control", "Управление"));
    run("quit");

    // The second half needs its own store and a new start, because levels are given as preferences
    // before the city loads.
    start_fresh();
    start("power_engine_lvl_save int 3;maxspeed_lvl_save int 2");
    run("click button_garage_enter");
    EXPECT_EQ(run("text text_feature_power_float"), "5.7");
    EXPECT_EQ(run("text text_feature_speed_float"), "4.7");
    EXPECT_EQ(run("text text_feature_control_float"), "6.3");
}

TEST_P(GarageScenario, TheRandomColourSurvivesARestart) {
    start("moneys_save int 1000");
    run("click button_garage_enter");
    run("click garage_button_upgrade");
    run("click garage_button_tuning");
    run("click button_select_menu_changecolors");
    run("click Button_select_colorrandom");
    // The random choice is stored as 5, and its red, green and blue go into keys of their own. The
    // number alone could not bring the same colour back.
    EXPECT_EQ(run("pref my_color_save"), "int 5");
    EXPECT_EQ(run("sound Garage_controller"), "paint playing");
    const std::string r = run("pref random_color_r_save"), g = run("pref random_color_g_save"),
                      b = run("pref random_color_b_save");
    // A copy, not a reference into the material, so it still holds the old colour after the
    // restart. The colour cannot be known beforehand, so the test compares before with after.
    const engine::Color painted = content::find_material("car_body")->color;
    EXPECT_EQ(painted.a, 1.0f);

    restart_in_city();
    EXPECT_EQ(run("pref random_color_r_save"), r);
    EXPECT_EQ(run("pref random_color_g_save"), g);
    EXPECT_EQ(run("pref random_color_b_save"), b);
    EXPECT_EQ(content::find_material("car_body")->color, painted);
}

TEST_P(GarageScenario, TwentyOfTwentyPacksUnlockNitroOnTheFirstRefresh) {
    start("secretpack_save int 20");
    EXPECT_EQ(run("static Nitro.nitro_unlocked"), "true");
    // Start stored just the pack count, so this key was written by the game during the load or its
    // first frame.
    EXPECT_EQ(run("pref nitro_unlocked"), "int 1");
    run("frames 1");
    // Being unlocked is not enough: the button stays hidden on foot and appears once the player
    // sits in the car.
    EXPECT_EQ(run("shown nitro_button"), "false") << "on foot";
    get_in();
    EXPECT_EQ(run("shown nitro_button"), "true");
    run("click button_outcar");
    run("frames 2");
    run("click button_garage_enter");
    EXPECT_EQ(run("shown secretpack_panel_comlete"), "true");
    EXPECT_EQ(run("shown secretpack_panel"), "false");
    EXPECT_EQ(run("text text_nitro_unlocked"), in("Nitro unlocked", "Нитро доступно"));
    EXPECT_EQ(run("text text_count_secretpack"), "20/20");
}

TEST_P(GarageScenario, NitroBoostsForItsDurationThenRestores) {
    start("secretpack_save int 20;power_engine_lvl_save int 1;maxspeed_lvl_save int 1");
    engine::VehicleCar& kit = car();
    // Going in and out of the garage puts the level 1 values on the kit, which car() may have only
    // just added. The two asserts stop the test if that fails, since the boost below is worked out
    // from 70 and 90.
    run("click button_garage_enter");
    run("click garage_button_to_game");
    ASSERT_FLOAT_EQ(kit.engine_power, 70.0f);
    ASSERT_FLOAT_EQ(kit.max_speed, 90.0f);
    run("frames 1");
    get_in();

    run("click nitro_button");
    // Power is tripled, 70 x 3 = 210, and top speed grows by three tenths, 90 x 1.3 = 117. Both
    // hold straight after the click, while the button, panel and effect are checked one frame
    // later.
    EXPECT_FLOAT_EQ(kit.engine_power, 210.0f);
    EXPECT_FLOAT_EQ(kit.max_speed, 117.0f);
    EXPECT_EQ(run("sound nitro_sound"), "nitro playing");
    run("frames 1");
    EXPECT_EQ(run("shown nitro_button"), "false");
    EXPECT_EQ(run("shown nitro_panel"), "true");
    EXPECT_EQ(run("shown nitro_effect_1"), "true");
    run("step 5");
    EXPECT_FLOAT_EQ(kit.engine_power, 210.0f);
    // The boost is still on after five seconds and over after six. The old values must come back
    // exactly, so that repeated boosts do not add up.
    run("step 1");
    EXPECT_FLOAT_EQ(kit.engine_power, 70.0f);
    EXPECT_FLOAT_EQ(kit.max_speed, 90.0f);
    EXPECT_EQ(run("shown nitro_effect_1"), "false");
    EXPECT_EQ(run("shown nitro_button"), "false");
    // The button returns once the reload is done.
    run("step 20");
    EXPECT_EQ(run("shown nitro_button"), "true");
}

TEST_P(GarageScenario, TheGarageDoorOpensForThePlayerInFrontOfIt) {
    start();
    EXPECT_EQ(run("shown button_door"), "false");
    // Touch and leave stand for walking into and out of the area in front of the door.
    run("touch garage_doors");
    EXPECT_EQ(run("shown button_door"), "true");
    EXPECT_EQ(run("text button_door_text"), in("Open garage", "Открыть гараж"));
    run("click button_door");
    // Compares the whole answer, so one extra logged line would fail it.
    EXPECT_EQ(run("log"), "log: OpenGarageDoor\nok");
    EXPECT_EQ(run("sound garage_doors"), "motor playing");
    // Longer than the slide, so the door is fully up and hidden. The next touch must then offer to
    // close it.
    run("step 5");
    EXPECT_EQ(run("shown garage_door"), "false");
    run("touch garage_doors");
    EXPECT_EQ(run("text button_door_text"), in("Close garage", "Закрыть гараж"));
    run("leave garage_doors");
    EXPECT_EQ(run("shown button_door"), "false");
}

TEST_P(GarageScenario, TheSideDoorwayLeadsIntoTheOfficeAndBack) {
    start();
    run("step 1");
    run("touch doorway_garage_office");
    run("frames 1");
    expect_standing_at("Player_man", "teleport_point_garage_office");
    EXPECT_EQ(run("shown garage_office_lights"), "true");
    // The step at the start cleared the arrival's fade, so this one belongs to the doorway.
    EXPECT_EQ(run("shown blackout_game"), "true");
    run("step 1");
    run("touch doorway_garage_office_exit");
    run("frames 1");
    // The way out has a point of its own, so the player does not return to the spot used on the
    // way in. The office lights go off with the same move.
    expect_standing_at("Player_man", "teleport_point_garage_office_exit");
    EXPECT_EQ(run("shown garage_office_lights"), "false");
}

}  // namespace
