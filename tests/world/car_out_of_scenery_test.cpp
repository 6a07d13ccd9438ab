// A car saved inside scenery comes back at the nearest free find-car place.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "platform/physics/physics_fixture.h"
#include "platform/core/prefs.h"
#include "world/Game_controller.h"
#include "world/scenery_overlap.h"

namespace {

using engine::Vec3;

// The block sits round x 0, z 0 and fills -10 to 10 on both axes, from the ground up to 20. The
// deck's underside is at 5.5, well above a car at 0.65. The cases below depend on these faces, so
// moving or resizing a block changes what they expect.
class FootprintTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground();
        block("building", {0, 10, 0}, {20, 20, 20});
        block("bridge_deck", {40, 6, 0}, {10, 1, 30});
    }
    engine::SceneObject& block(const std::string& name, Vec3 at, Vec3 size) {
        auto& o = scene().create(name);
        o.transform.set_position(at);
        o.add<engine::BoxCollider>().size = size;
        return o;
    }
};

struct PlaceCase {
    const char* where;
    Vec3 origin;
    float yaw;
    bool in_scenery;
};

// The two cases at x -11.5 differ only in yaw. The wall's face is at -10, so 1.5 is left: too
// little for half the car's length at yaw 90, enough for half its width at yaw 0.
TEST_F(FootprintTest, WallsCountARoofOverheadAndMovingBodiesDoNot) {
    box_body("walker", {-30, 3.0f, 0}, {0.5f, 1.8f, 0.5f});  // standing on the car's roof, say
    const PlaceCase cases[] = {
        {"inside the building", {0, 0.65f, 0}, 0, true},
        {"nose in its wall", {-11.5f, 0.65f, 0}, 90, true},
        {"beside it, turned along it", {-11.5f, 0.65f, 0}, 0, false},
        {"under the bridge", {40, 0.65f, 0}, 0, false},
        {"open street", {-30, 0.65f, 20}, 0, false},
        {"under someone", {-30, 0.65f, 0}, 0, false},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(footprint_in_scenery(world(), c.origin, c.yaw, {}, nullptr), c.in_scenery) << c.where;
}

class CarOutOfSceneryTest : public CityTest {
protected:
    // Call this before load_city(), since the test relies on the saved place being read during the
    // load. Only the position is written, no rotation.
    void saved_car_at(const Vec3& p) {
        engine::prefs().set_float("maincar_posX", p.x);
        engine::prefs().set_float("maincar_posY", p.y);
        engine::prefs().set_float("maincar_posZ", p.z);
    }
};

TEST_F(CarOutOfSceneryTest, ACarSavedInABuildingComesBackAtTheNearestFreePlace) {
    // A first load is needed just to learn where the building stands. The scene is unloaded again
    // so that the load after the prefs are written starts from them.
    const Vec3 building = [&] {
        load_city();
        const Vec3 b = object("building_3").transform.position();
        engine::scenes().unload();
        return b;
    }();
    saved_car_at({building.x, 20.15f, building.z});
    engine::prefs().set_int("player_incar", 1);
    load_city();
    frames(1);
    const Vec3 car = object("Police_car").transform.position();
    Game_controller& gc = *object("Game_controller").get<Game_controller>();
    // With no find-car places this stays at 1e9 and the distance check would pass, but at_a_place
    // would still be false and fail the test.
    float nearest = 1e9f;
    for (const auto& p : gc.teleport_points)
        nearest = std::min(nearest, engine::distance(p->transform.position(), Vec3(building.x, 20.65f, building.z)));
    bool at_a_place = false;
    for (const auto& p : gc.teleport_points)
        at_a_place = at_a_place || engine::distance(p->transform.position(), car) < 1.0f;
    EXPECT_TRUE(at_a_place);
    // A car within 1 of the nearest place can be at most nearest + 1 from the building, so this
    // bound catches a place that is free but clearly farther off.
    EXPECT_LT(engine::distance(car, Vec3(building.x, 20.65f, building.z)), nearest + 1.0f);
    EXPECT_LT(engine::distance(object("Player_man").transform.position(), car), 6.0f) << "the player came along";
}

TEST_F(CarOutOfSceneryTest, ACarSavedOnTheStreetStaysThere) {
    saved_car_at({850, 20.15f, 990});
    load_city();
    frames(1);
    const Vec3 car = object("Police_car").transform.position();
    EXPECT_NEAR(car.x, 850, 0.3f);
    EXPECT_NEAR(car.z, 990, 0.3f);
}

}  // namespace
