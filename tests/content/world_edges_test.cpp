// The world's edges: nothing to pick up near them, and nobody gets past them.

#include <gtest/gtest.h>

#include "../world/driving_city_fixture.h"
#include "content/plan/city_layout.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/GameControl.h"

namespace {

using engine::Vec3;

class WorldEdgesTest : public DrivingCityTest {};

TEST_F(WorldEdgesTest, EveryPickupDropAndPackStandsWellInside) {
    std::vector<std::string> names = {"Drop_wheel03",   "Drop_wheel04",   "Drop_wheel05",
                                      "Drop_spoiler02", "Drop_spoiler03", "Drop_wheel06"};
    for (int n = 1; n <= 20; ++n) names.push_back("secretpack_" + std::to_string(n));
    // Stops at the first missing number, so the places must be numbered from 1 without gaps to be
    // checked in full.
    for (int n = 1; scene().find("money_place_" + std::to_string(n)); ++n)
        names.push_back("money_place_" + std::to_string(n));
    // 6 drops and 20 packs make 26 names, so at least 35 money places must have been found. This
    // keeps an empty search from passing unnoticed.
    EXPECT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        const Vec3 p = object(name).transform.position();
        EXPECT_TRUE(content::city::well_inside(p.x, p.z)) << name << " at " << p.x << " " << p.z;
    }
}

struct RunCase {
    const char* edge;
    Vec3 start;
    // In degrees: 0 drives towards larger z, 90 towards larger x.
    float yaw;
};

// Flat out at each edge, the car stops inside the playable area.
TEST_F(WorldEdgesTest, TheCarCannotBeDrivenOutOfTheArea) {
    const RunCase cases[] = {
        {"west fence", {640, 20.7f, 900}, -90},
        {"east fence", {1440, 20.7f, 760}, 90},
        {"north fence", {960, 20.7f, 1160}, 0},
        {"into the sea", {760, 20.7f, 600}, 180},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.edge);
        // Each case gets a fresh city, with its own TearDown at the end of the loop. GoogleTest
        // also calls both around the whole test, so the fixture must bear each of them twice in a
        // row.
        SetUp();
        get_in();
        engine::SceneObject& car = object("Police_car");
        car.transform.set_position(c.start);
        car.transform.set_local_euler_angles({0, c.yaw, 0});
        // Lets the moved car come to rest on the ground before the throttle is pressed.
        frames(30);
        ASSERT_TRUE(press("button_VehicleAccelForward"));
        frames(60 * 14);
        // Leaves room for a slight backward roll after meeting the edge.
        EXPECT_GT(car.get<engine::VehicleCar>()->speed(), -1.0f);
        const Vec3 p = car.transform.position();
        EXPECT_GE(p.x, content::city::area_min_x);
        EXPECT_LE(p.x, content::city::area_max_x);
        EXPECT_GE(p.z, content::city::area_min_z);
        EXPECT_LE(p.z, content::city::area_max_z);
        // A car that had dropped through the ground could still be within the x and z limits; it
        // started at 20.7.
        EXPECT_GT(p.y, 18.0f) << "still on the ground";
        TearDown();
    }
}

}  // namespace
