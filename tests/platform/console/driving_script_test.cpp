// Getting in and out, the boot and the speed label, driven as a script would.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "city_fixture.h"
#include "platform/console/script_driver.h"
#include "content/shared_state.h"

// Each test starts from a loaded scene with the player standing at a fixed spot. Commands go
// through execute(), which answers with text; "ok" means the command was carried out, not that the
// game acted on it.
class DrivingScriptTest : public CityTest {
protected:
    engine::ScriptDriver driver{content::shared_static_fields()};
    std::string run(const std::string& line) { return driver.execute(line); }
    void SetUp() override {
        CityTest::SetUp();
        // The language is set before the scene loads, so that texts chosen during loading are
        // already Russian.
        engine::system().language = engine::SystemLanguage::russian;  // --lang ru
        ASSERT_EQ(run("load 2"), "ok");
        ASSERT_EQ(run("put Player_man 770.5 20.1 1028"), "ok");
    }
};

TEST_F(DrivingScriptTest, GetInAtTheHandleWithTheThreeSecondGuard) {
    run("step 1");
    EXPECT_EQ(run("shown getInVehicle"), "false");
    EXPECT_EQ(run("touch Police_car_handle"), "ok");
    EXPECT_EQ(run("shown getInVehicle"), "true");
    EXPECT_EQ(run("click getInVehicle"), "ok");
    run("frames 2");
    EXPECT_EQ(run("leave Police_car_handle"), "ok");
    EXPECT_EQ(run("shown button_outcar"), "true");
    // At 2.5 s the click itself is accepted, but the game ignores it and the player is still
    // driving. The next 0.6 s bring the time since getting in past 3 s, and the same click now
    // works.
    run("step 2.5");
    EXPECT_EQ(run("click button_outcar"), "ok");
    run("frames 2");
    EXPECT_EQ(run("static GameControl.driving"), "true");
    run("step 0.6");
    EXPECT_EQ(run("click button_outcar"), "ok");
    run("frames 2");
    EXPECT_EQ(run("static GameControl.driving"), "false");
    EXPECT_EQ(run("shown on_foot_controls"), "true");
    EXPECT_FALSE(driver.failed());
}

TEST_F(DrivingScriptTest, BootInRussianWithTheDoorSound) {
    run("step 2.6");
    EXPECT_EQ(run("touch open_baggage_trigger"), "ok");
    run("frames 1");
    EXPECT_EQ(run("text openbut_text"), "Открыть багажник");
    EXPECT_EQ(run("click button_open_carElements"), "ok");
    EXPECT_EQ(run("sound openDoor"), "door_open playing");
    // The button comes back, with its text changed, about 2 s after the click: still hidden at 1.9
    // s, shown at 2.05 s.
    run("step 1.9");
    EXPECT_EQ(run("shown button_open_carElements"), "false");
    run("step 0.15");
    EXPECT_EQ(run("shown button_open_carElements"), "true");
    EXPECT_EQ(run("text openbut_text"), "Закрыть багажник");
    EXPECT_FALSE(driver.failed());
}

TEST_F(DrivingScriptTest, SpeedLabelAndGetOutWhileDriving) {
    run("touch Police_car_handle");
    run("click getInVehicle");
    run("frames 2");
    run("leave Police_car_handle");
    run("step 3.1");
    EXPECT_EQ(run("text speed_text"), "0 км/ч");
    EXPECT_EQ(run("shown button_outcar"), "true");
    EXPECT_EQ(run("press button_VehicleAccelForward"), "ok");
    run("step 3");
    const std::string label = run("text speed_text");
    EXPECT_TRUE(std::regex_match(label, std::regex("[0-9]+ км/ч"))) << label;
    // stoi reads the digits and stops at the space, so the unit after the number does no harm.
    EXPECT_GE(std::stoi(label), 20);
    EXPECT_EQ(run("shown button_outcar"), "false");
    EXPECT_EQ(run("release button_VehicleAccelForward"), "ok");
    // With the pedal released the car needs time to roll to a stop; the button for getting out
    // returns when it stands.
    run("step 10");
    EXPECT_EQ(run("text speed_text"), "0 км/ч");
    EXPECT_EQ(run("shown button_outcar"), "true");
    // The no-exit volume at the driver's door holds something: no get-out.
    EXPECT_EQ(run("touch door_no_ext_collision car"), "ok");
    run("frames 1");
    EXPECT_EQ(run("shown button_outcar"), "false");
    EXPECT_EQ(run("leave door_no_ext_collision car"), "ok");
    run("frames 1");
    EXPECT_EQ(run("shown button_outcar"), "true");
    EXPECT_FALSE(driver.failed());
}

TEST_F(DrivingScriptTest, TouchAnswersErrorsForMissingPieces) {
    // rfind with start 0 looks at the beginning of the text alone, so it gives 0 just when the
    // answer starts with "error:".
    EXPECT_EQ(run("touch nothing_here").rfind("error:", 0), 0u);
    EXPECT_EQ(run("touch Police_car").rfind("error:", 0), 0u);  // no trigger volume on it
    // The volume's name is followed by a visitor the command does not accept.
    EXPECT_EQ(run("touch sea_zone bus").rfind("error:", 0), 0u);
}
