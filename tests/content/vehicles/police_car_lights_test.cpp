#include <gtest/gtest.h>

#include "city_fixture.h"
#include "content/shared_state.h"
#include "content/vehicles/car_lights.h"
#include "platform/console/script_driver.h"

using content::vehicles::Car_lights;
using content::vehicles::Lamp;
using content::vehicles::lamp_look;

class PoliceCarLightsTest : public CityTest {
protected:
    // How many lamps of that kind are at their bright look.
    int bright(Lamp kind) {
        int n = 0;
        for (const auto& lamp : object("Police_car").get<Car_lights>()->lamps)
            n += lamp.kind == kind && lamp.renderer && lamp.renderer->visible &&
                 lamp.renderer->material == lamp_look(kind).bright;
        return n;
    }
};

// The light bar on the city's police car: dark while it stands parked,
// taking turns once the player has got in, dark again after getting out.
TEST_F(PoliceCarLightsTest, TheLightBarFlashesOnlyWhileThePlayerDrives) {
    engine::ScriptDriver driver(content::shared_static_fields());
    auto run = [&](const char* line) { return driver.execute(line); };
    run("load 2");
    ASSERT_NE(object("Police_car").get<Car_lights>(), nullptr);
    run("step 2");
    EXPECT_EQ(bright(Lamp::bar_red) + bright(Lamp::bar_blue), 0);

    run("put Player_man 769.5 20.5 1031");
    run("step 1.5");
    ASSERT_EQ(run("click getInVehicle"), "ok");
    run("step 1");
    int red = 0, blue = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_EQ(bright(Lamp::bar_red) + bright(Lamp::bar_blue), 1) << "frame " << i;
        red += bright(Lamp::bar_red);
        blue += bright(Lamp::bar_blue);
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);

    run("step 2.5");  // past the guard against getting straight out again
    ASSERT_EQ(run("click button_outcar"), "ok");
    run("step 1");
    EXPECT_EQ(bright(Lamp::bar_red) + bright(Lamp::bar_blue), 0);
    EXPECT_FALSE(driver.failed());
}
