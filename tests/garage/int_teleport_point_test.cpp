// The interior doorways: on foot they move the player behind the fade and
// switch the lights; a car, or the player seated in it, does nothing.

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "content/settings/garage_settings.h"
#include "game_fixture.h"
#include "world/driving_city_fixture.h"
#include "garage/Garage_controller.h"
#include "garage/Int_teleport_point.h"
#include "platform/physics/collider.h"
#include "world/Game_controller.h"

namespace {

// A small scene built by hand, in which the tests call on_trigger_enter directly and need no
// physics step to bring about the contact. The raw pointers refer to objects that the scene
// created, so they are good only for as long as that scene is.
class DoorwayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        controller = &scene().create("Garage_controller").add<Garage_controller>();
        engine::SceneObject& p = scene().create("Player_man");
        // The player and the car differ both in tag and in collider shape, and the tests pass one
        // collider or the other to the same doorway.
        p.tag = "Player";
        p.transform.set_position({0, 0, 0});
        player_collider = &p.add<engine::CapsuleCollider>();
        player = &p;
        engine::SceneObject& c = scene().create("Police_car");
        c.tag = "Vehicle";
        car_collider = &c.add<engine::BoxCollider>();
        lights = &scene().create("interior_lights");
        // The player at the origin is 100 away from the lights, while the arrival point is about
        // 3.6 away from them: the offsets are 2, 0.2 and 3. So the lights start dark and are lit
        // once the player has arrived.
        lights->transform.set_position({100, 0, 0});
        arrival = &scene().create("arrival");
        arrival->transform.set_position({98, 0.2f, 3});
        doorway = &scene().create("doorway").add<Int_teleport_point>();
        doorway->teleport_to_int = true;
        doorway->lit_distance = content::settings::garage::room_lit_distance;
        doorway->teleport_point = arrival;
        doorway->int_lights = lights;
        doorway->garage_controller_object = controller->object();
        doorway->main_player = player;
        // The objects already exist, so the build callback has nothing to add. The frame after it
        // lets the components do their first update, which leaves the far lights switched off.
        scene().build([](engine::Scene&) {});
        frames(1);
    }

    Garage_controller* controller = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* lights = nullptr;
    engine::SceneObject* arrival = nullptr;
    engine::Collider* player_collider = nullptr;
    engine::Collider* car_collider = nullptr;
    Int_teleport_point* doorway = nullptr;
};

TEST_F(DoorwayTest, OnFootThePlayerArrivesInsideBehindTheFade) {
    EXPECT_FALSE(lights->active_self());  // the player starts far away
    // Cleared first, so that finding it true afterwards can be put down to the doorway.
    controller->BlackOutDisplay_action = false;
    doorway->on_trigger_enter(*player_collider);
    // No frame runs between the trigger and these checks: the move, the start of the fade, the
    // dimmer ambient light and the interior lights all have to happen within the call.
    EXPECT_EQ(player->transform.position(), arrival->transform.position());
    EXPECT_TRUE(controller->BlackOutDisplay_action);
    EXPECT_EQ(engine::system().ambient_light, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_TRUE(lights->active_self());
}

TEST_F(DoorwayTest, TheWayOutRestoresTheCityLight) {
    // The same doorway is turned round by swapping its two direction flags, which saves building a
    // second one.
    doorway->teleport_to_int = false;
    doorway->teleport_to_city = true;
    // The first frame has put the lights out because the player is far away, so they are switched
    // on by hand; otherwise the check that they go dark would pass without the doorway doing
    // anything.
    lights->set_active(true);
    doorway->on_trigger_enter(*player_collider);
    EXPECT_EQ(engine::system().ambient_light, (engine::Color{0.65f, 0.65f, 0.65f, 1}));
    EXPECT_FALSE(lights->active_self());
}

TEST_F(DoorwayTest, ACarDoesNothing) {
    // The ambient colour is remembered rather than written out, since the test is about it not
    // changing, whatever it is.
    const engine::Color ambient = engine::system().ambient_light;
    doorway->on_trigger_enter(*car_collider);
    EXPECT_EQ(player->transform.position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(engine::system().ambient_light, ambient);
}

// Seated in the car, the player's body rides along hidden: a doorway it
// passes does not take the player out of the car.
TEST_F(DrivingCityTest, DrivingThroughADoorwayDoesNothing) {
    get_in();
    auto* doorway = object("doorway_garage_office").get<Int_teleport_point>();
    const engine::Vec3 before = object("Player_man").transform.position();
    const engine::Color ambient = engine::system().ambient_light;
    // The collider handed over is the player's own and not the car's, so the doorway has to notice
    // that the player is seated and cannot rely on what touched it.
    doorway->on_trigger_enter(*object("Player_man").get<engine::Collider>());
    EXPECT_EQ(object("Player_man").transform.position(), before);
    EXPECT_EQ(engine::system().ambient_light, ambient);
}

using DoorwayCityTest = CityTest;

TEST_F(DoorwayCityTest, AGameContinuedInsideStartsWithTheInteriorLit) {
    // A first load serves just to read where the arrival point lies, so the test follows the scene
    // if that point is moved. The position is returned by value and stays valid after start_fresh.
    const engine::Vec3 arrival_place = [&] {
        load_city();
        return object("teleport_point_garage_office").transform.position();
    }();
    start_fresh();
    // The saved position is three separate floats, and they must be in the store before load_city
    // for the game to continue from there.
    prefs().set_float("player_posX", arrival_place.x);
    prefs().set_float("player_posY", arrival_place.y);
    prefs().set_float("player_posZ", arrival_place.z);
    load_city();
    // Taken after loading and before the first frame. That frame may switch the interior lights on
    // but must leave the ambient light alone, unlike a walk through the doorway, which sets it.
    const engine::Color ambient = engine::system().ambient_light;
    frames(1);
    auto* doorway = object("doorway_garage_office").get<Int_teleport_point>();
    // The doorway measures from the player that Game_controller holds, so both have to refer to
    // the same object once the first frame is over.
    EXPECT_EQ(doorway->main_player.get(), object("Game_controller").get<Game_controller>()->main_game_player.get());
    EXPECT_TRUE(object("garage_office_lights").active_self());
    EXPECT_EQ(engine::system().ambient_light, ambient);
}

// The counterpart of the test above: with no stored position the player does not begin near the
// interior, and the first frame leaves its lights off.
TEST_F(DoorwayCityTest, ANewGameStartsWithTheInteriorDark) {
    load_city();
    frames(1);
    EXPECT_FALSE(object("garage_office_lights").active_self());
}

}  // namespace
