// The get-in hint and the door mark near the car, in the real city.

#include <gtest/gtest.h>

#include "driving_city_fixture.h"
#include "platform/media/input.h"
#include "world/Get_in_hint.h"

namespace {

class GetInHintTest : public DrivingCityTest {
protected:
    void TearDown() override {
        engine::input().keyboard = false;
        DrivingCityTest::TearDown();
    }
    std::string hint() { return shown("get_in_hint_text") ? text("get_in_hint_label") : "(hidden)"; }
    void stand(float x, float z) {
        object("Player_man").transform.set_position({x, 20.1f, z});
        frames(2);
    }
};

TEST_F(GetInHintTest, NearTheCarTheHintSaysHowAndTheDoorIsMarked) {
    engine::input().keyboard = true;
    stand(771.0f, 1028.0f);
    EXPECT_EQ(hint(), "E: get in, at the driver's door (marked)");
    EXPECT_TRUE(shown("door_mark"));
    touch("Police_car_handle");
    frames(1);
    EXPECT_EQ(hint(), "E: get in");
    set_language(1);
    frames(1);
    EXPECT_EQ(hint(), "E: сесть в машину");

    // A touch screen: at the door the get-in button is the hint.
    engine::input().keyboard = false;
    frames(1);
    EXPECT_EQ(hint(), "(hidden)");
    EXPECT_TRUE(shown("getInVehicle"));
    leave("Police_car_handle");
    frames(1);
    EXPECT_EQ(hint(), "Подойдите к двери водителя (отмечена), чтобы сесть");

    stand(790.0f, 1028.0f);
    EXPECT_EQ(hint(), "(hidden)");
    EXPECT_FALSE(shown("door_mark"));
}

TEST_F(GetInHintTest, NoHintWhileDriving) {
    engine::input().keyboard = true;
    get_in();
    frames(1);
    EXPECT_FALSE(shown("get_in_hint_text"));
    EXPECT_FALSE(shown("door_mark"));
}

// The door mark sits over the handle's volume, beside the car, where a
// person walking up to the driver's side stands.
TEST_F(GetInHintTest, TheDoorMarkCoversTheDoorZone) {
    const engine::Vec3 mark = object("door_mark").transform.position();
    const engine::Vec3 zone = object("Police_car_handle").transform.position();
    EXPECT_NEAR(mark.x, zone.x, 0.01f);
    EXPECT_NEAR(mark.z, zone.z, 0.01f);
    EXPECT_GT(engine::distance(zone, object("Police_car").transform.position()), 1.8f);
}

}  // namespace
