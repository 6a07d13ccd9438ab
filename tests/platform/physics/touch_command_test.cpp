/*
 * Checks the console's touch command, which makes the player or the car enter or leave a trigger
 * without travelling there. Actors are placed far from the zone, so the logged events come from
 * touch_volume() and not from a real overlap. The error cases build the scene up piece by piece
 * and expect a CommandError at each gap.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/console/command.h"
#include "platform/console/physics_commands.h"

using namespace engine;

class TouchTest : public PhysicsTest {
protected:
    SceneObject& player() {
        auto& p = scene().create("Player_man");
        p.tag = "Player";
        p.transform.set_position({50, 1, 50});
        p.add<CapsuleCollider>();
        p.add<Rigidbody>().use_gravity = false;
        return p;
    }
};

TEST_F(TouchTest, TouchEntersAndLeaveExitsWithinOneStep) {
    auto& zone = trigger("Zone", {0, 0, 0}, {1, 1, 1});
    auto& log = zone.add<ContactLog>();
    auto& p = player();
    auto& p_log = p.add<ContactLog>();
    frames(1, 0.0f);  // first frame: start()

    touch_volume(scene(), zone, TouchActor::player, true);
    // Both events are there as soon as the call returns, before the test runs a step of its own.
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:Player_man", "stay:Player_man"}));
    EXPECT_EQ(p_log.count("enter:Zone"), 1);
    steps(2);
    // One stay from the touch itself and one from each of the two steps.
    EXPECT_EQ(log.count("stay:Player_man"), 3);  // still inside

    touch_volume(scene(), zone, TouchActor::player, false);
    EXPECT_EQ(log.events.back(), "exit:Player_man");
    EXPECT_EQ(p_log.events.back(), "exit:Zone");
}

TEST_F(TouchTest, TheCarIsTheScenesMainCar) {
    auto& zone = trigger("Zone", {0, 0, 0}, {1, 1, 1});
    auto& log = zone.add<ContactLog>();
    auto& car = box_body("Police_car", {30, 0, 0});
    car.get<Rigidbody>()->use_gravity = false;
    // The scene's main car is what the "car" actor stands for; it has to be set before the touch.
    scene().set_main_car(&car);
    touch_volume(scene(), zone, touch_actor_from("car"), true);
    EXPECT_EQ(log.count("enter:Police_car"), 1);
}

TEST_F(TouchTest, MissingPiecesAnswerAnError) {
    auto& zone = trigger("Zone", {0, 0, 0}, {1, 1, 1});
    auto& wall = scene().create("Wall");
    wall.add<BoxCollider>();
    EXPECT_THROW(touch_volume(scene(), zone, TouchActor::player, true), CommandError);  // no player
    EXPECT_THROW(touch_volume(scene(), zone, TouchActor::car, true), CommandError);     // no car
    // Created only now, because the first check above needs a scene with no player.
    auto& p = player();
    EXPECT_THROW(touch_volume(scene(), wall, TouchActor::player, true), CommandError);  // not a trigger
    p.set_active(false);
    EXPECT_THROW(touch_volume(scene(), zone, TouchActor::player, true), CommandError);  // hidden
    EXPECT_THROW(touch_actor_from("bus"), CommandError);
}
