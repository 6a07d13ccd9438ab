/*
 * Scripted console commands load the city, seat the player in the car and press the throttle,
 * while the test checks that the engine sound starts and its pitch rises.
 */
#include <gtest/gtest.h>

#include "city_fixture.h"
#include "platform/media/audio.h"

class EngineSoundTest : public ScriptedCityTest {};

TEST_F(EngineSoundTest, HumsWhileDrivenAndRisesWithTheRevolutions) {
    run("load 2");
    run("step 3");
    EXPECT_EQ(run("sound engine_sound"), "engine stopped");
    run("put Player_man 769.5 20.5 1031");
    run("step 1.5");
    ASSERT_EQ(run("click getInVehicle"), "ok");
    run("step 1.5");
    EXPECT_EQ(run("sound engine_sound"), "engine playing");
    auto* source = object("engine_sound").get<engine::AudioSource>();
    // Copied by value, since the source's pitch changes later.
    const float idle = source->pitch;
    run("press button_VehicleAccelForward");
    run("step 3");
    EXPECT_GT(source->pitch, idle);
    EXPECT_FALSE(driver.failed());
}
