// Nitro on a small car: the boost, its restore, the reload and the button.

#include <gtest/gtest.h>

#include "content/settings/garage_settings.h"
#include "game_fixture.h"
#include "garage/Nitro.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace {

// The car starts with power 70 and limit 90, and the boost and reload times are 4 and 10 seconds;
// the expected numbers in the tests are worked out from these.
class NitroTest : public GameTest {
protected:
    void build(bool unlocked) {
        // The preference has to be stored before the component is added and the first frame runs,
        // as that is when the unlocked state has to be picked up.
        if (unlocked) engine::prefs().set_int("nitro_unlocked", 1);
        engine::SceneObject& c = scene().create("Police_car");
        car = &c.add<engine::VehicleCar>();
        car->engine_power = 70;
        car->max_speed = 90;
        // A boost needs a driver, so the car has one by default and the test of the parked car
        // takes it away.
        car->has_driver = true;
        nitro = &c.add<Nitro>();
        nitro->nitro_maxtimer = 4.0f;
        nitro->nitro_reload_maxtimer = 10.0f;
        nitro->power_factor = content::settings::garage::nitro_power_factor;
        nitro->speed_factor = content::settings::garage::nitro_speed_factor;
        // Each slot gets its own plain child object. They can share a name because the tests reach
        // them through the slots and never look them up by name.
        for (auto* slot : {&nitro->nitro_button, &nitro->nitro_panel, &nitro->nitro_panel_line,
                           &nitro->nitro_effect_1, &nitro->nitro_effect_2})
            *slot = scene().create("nitro_part", &c);
        engine::SceneObject& s = scene().create("nitro_sound", &c);
        nitro->nitro_sound = s.add<engine::AudioSource>();
        nitro->nitro_sound->clip = std::make_shared<engine::AudioClip>(
            engine::AudioClip{"nitro", 100, std::vector<float>(100, 0.0f)});
        // Looping keeps the silent clip playing for as long as the boost lasts, so when is_playing
        // turns false it is because the source was stopped and not because the clip ran out.
        nitro->nitro_sound->loop = true;
        scene().build([](engine::Scene&) {});
        frames(1);
    }
    bool shown(const engine::Ref<engine::SceneObject>& o) const { return o->active_self(); }

    engine::VehicleCar* car = nullptr;
    Nitro* nitro = nullptr;
};

TEST_F(NitroTest, LockedNitroShowsNothing) {
    build(false);
    EXPECT_FALSE(Nitro::nitro_unlocked);
    EXPECT_FALSE(shown(nitro->nitro_button));
    EXPECT_FALSE(shown(nitro->nitro_panel));
}

TEST_F(NitroTest, UnlockedNitroIsReadyFromTheFirstFrame) {
    build(true);
    EXPECT_TRUE(shown(nitro->nitro_button));
    EXPECT_FALSE(shown(nitro->nitro_panel));
    EXPECT_FALSE(shown(nitro->nitro_effect_1));
}

TEST_F(NitroTest, UnlockingDuringPlayShowsTheButtonNextFrame) {
    build(false);
    // The flag is static and is set here directly, without the preference, as happens when nitro
    // is won in the middle of a game. The component has to look at it again each frame to show the
    // button.
    Nitro::nitro_unlocked = true;
    frames(1);
    EXPECT_TRUE(shown(nitro->nitro_button));
}

TEST_F(NitroTest, ABoostTriplesPowerAndRaisesTheLimitThenRestoresThem) {
    build(true);
    nitro->Nitro_begin();
    // Power goes from 70 to 210, three times as much, and the limit from 90 to 117, which is 1.3
    // times. Both change within the call, before a frame runs.
    EXPECT_FLOAT_EQ(car->engine_power, 210.0f);
    EXPECT_FLOAT_EQ(car->max_speed, 117.0f);
    EXPECT_TRUE(shown(nitro->nitro_effect_1));
    EXPECT_TRUE(shown(nitro->nitro_effect_2));
    EXPECT_TRUE(nitro->nitro_sound->is_playing());

    seconds(1.0f);
    EXPECT_FALSE(shown(nitro->nitro_button));
    EXPECT_TRUE(shown(nitro->nitro_panel));
    // The line shrinks with the time left: after 1 of 4 seconds, 3/4 of its width remains.
    EXPECT_NEAR(nitro->nitro_panel_line->transform.local_scale().x, 0.75f, 0.01f);

    // With the second above this makes 3.4 s, just short of the 3.5 s at which the boost ends; the
    // 0.2 s that follow pass that point.
    seconds(2.4f);  // boosted for the duration less half a second
    EXPECT_FLOAT_EQ(car->engine_power, 210.0f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(car->engine_power, 70.0f);
    EXPECT_FLOAT_EQ(car->max_speed, 90.0f);
    EXPECT_FALSE(shown(nitro->nitro_effect_1));
    EXPECT_FALSE(nitro->nitro_sound->is_playing());

    // The button returns about duration + reload - 0.5 s after the press.
    seconds(9.6f);
    // 13.2 s have passed since the press and the button is due at about 13.5 s; another half
    // second brings the time to 13.7 s.
    EXPECT_FALSE(shown(nitro->nitro_button));
    seconds(0.5f);
    EXPECT_TRUE(shown(nitro->nitro_button));
    EXPECT_FLOAT_EQ(car->engine_power, 70.0f);
}

TEST_F(NitroTest, TheEndOfABoostPutsBackWhatItSaved) {
    build(true);
    nitro->Nitro_begin();
    seconds(1.0f);
    car->engine_power = 82;  // a garage refresh during the boost
    // The total is now 4 s, past the end of the boost at 3.5 s. The power goes back to the 70 read
    // at the press, so the 82 written in between is lost.
    seconds(3.0f);
    EXPECT_FLOAT_EQ(car->engine_power, 70.0f);
}

// The key and the button reach Nitro_begin only while driving; a press on a
// parked car or during a boost changes nothing.
TEST_F(NitroTest, APressWithoutADriverOrDuringABoostChangesNothing) {
    build(true);
    car->has_driver = false;
    nitro->Nitro_begin();
    EXPECT_FALSE(nitro->nitro);
    EXPECT_FLOAT_EQ(car->engine_power, 70.0f);

    car->has_driver = true;
    nitro->Nitro_begin();
    // If this press counted, the power would rise to 630, and the boosted 210 would be saved as
    // the value to put back.
    nitro->Nitro_begin();
    EXPECT_FLOAT_EQ(car->engine_power, 210.0f);
    seconds(4.0f);
    // Ending at 70 shows that the second press did not replace the saved power either.
    EXPECT_FLOAT_EQ(car->engine_power, 70.0f);
}

}  // namespace
