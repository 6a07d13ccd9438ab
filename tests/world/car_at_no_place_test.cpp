// The police car blown to no place by the physics, with the player at the
// wheel, is put back at the rescue place and drives on from there.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driving_city_fixture.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::Vec3;

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(DrivingCityTest, ACarAtNoPlaceIsRescuedWithThePlayerInside) {
    get_in();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    object("Police_car").get<engine::Rigidbody>()->set_velocity({nan, nan, nan});
    frames(3);
    ASSERT_FALSE(finite(object("Police_car").transform.position()));

    seconds(3.0f);
    const Vec3 car_at = object("Police_car").transform.position();
    ASSERT_TRUE(finite(car_at));
    EXPECT_NEAR(car_at.x, 762.9f, 1.0f);
    EXPECT_NEAR(car_at.z, 1030.9f, 1.0f);
    EXPECT_TRUE(finite(object("Police_car").get<engine::Rigidbody>()->velocity()));
    EXPECT_TRUE(GameControl::driving);
    EXPECT_TRUE(finite(object("Player_man").transform.position()));
    EXPECT_LT(engine::distance(object("Player_man").transform.position(), car_at), 3.0f);

    // Still a car: it settles on its wheels rather than sinking or flying.
    seconds(2.0f);
    EXPECT_NEAR(object("Police_car").transform.position().y, car_at.y, 1.0f);
}

}  // namespace
