// The garage door on a small scene: the button offered in front of it, the
// slide up and down, and the pause while a car stands under it.

#include <gtest/gtest.h>

#include "content/settings/garage_settings.h"
#include "game_fixture.h"
#include "garage/GarageDoors.h"
#include "garage/Garage_controller.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"
#include "platform/physics/collider.h"

namespace {

// Drives a door component on a scene built by hand, with no input or real collisions. The tests
// call the trigger callbacks and the button handler directly, let time pass with frames and
// seconds, then read the door's height, the button's state and its label. SetUp creates the
// objects and keeps raw pointers to them, so the pointers mean something only after it has run.
// One button handler serves both directions, so a test that closes the door has to open it first.
class GarageDoorsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::prefs().set_float("language", 0.0f);
        controller = &scene().create("Garage_controller").add<Garage_controller>();
        door = &scene().create("garage_door");
        // The closed height. With the offset of 3.0 set below, the open height is 1.6 + 3.0 = 4.6,
        // which the opening test checks.
        door->transform.set_position({10, 1.6f, 20});
        door->add<GarageDoorsCollider>();
        engine::SceneObject& front = scene().create("garage_doors");
        motor = &front.add<engine::AudioSource>();
        doors = &front.add<GarageDoors>();
        doors->garage_door = door;
        doors->garage_up_offset = 3.0f;
        // Taken from the game's settings, while the opening test expects a rise of about 0.8 in
        // one second. A change of this setting therefore needs new numbers and waits in the tests.
        doors->door_speed = content::settings::garage::door_speed;
        doors->arrive_distance = content::settings::garage::door_arrive_distance;
        // Silence is enough, since the tests ask only for the clip's name and whether the source
        // is playing.
        doors->garageautomoving_sound = std::make_shared<engine::AudioClip>(
            engine::AudioClip{"motor", 100, std::vector<float>(1000, 0.0f)});
        engine::SceneObject& button = scene().create("button_door");
        doors->button_door = button;
        doors->button_door_text = button.add<engine::Text>();
        button.set_active(false);

        engine::SceneObject& p = scene().create("Player_man");
        p.tag = "Player";
        player = &p.add<engine::CapsuleCollider>();
        engine::SceneObject& c = scene().create("Police_car");
        c.tag = "Vehicle";
        car = &c.add<engine::BoxCollider>();
        scene().build([](engine::Scene&) {});
        frames(1);
    }

    float door_height() const { return door->transform.position().y; }
    bool button_shown() const { return doors->button_door->active_self(); }
    std::string label() const { return doors->button_door_text->text; }

    Garage_controller* controller = nullptr;
    engine::SceneObject* door = nullptr;
    GarageDoors* doors = nullptr;
    engine::AudioSource* motor = nullptr;
    engine::Collider* player = nullptr;
    engine::Collider* car = nullptr;
};

TEST_F(GarageDoorsTest, TheButtonIsOfferedToThePlayerOnlyAtRest) {
    doors->on_trigger_stay(*car);
    EXPECT_FALSE(button_shown());
    doors->on_trigger_stay(*player);
    EXPECT_TRUE(button_shown());

    doors->ButtonOpenGarage();
    doors->on_trigger_stay(*player);
    EXPECT_FALSE(button_shown());

    // Leaving while the button is already hidden must not bring it back.
    doors->on_trigger_exit(*player);
    EXPECT_FALSE(button_shown());
}

// Sets the door state and the language directly, so no slide is needed. The rows share one scene,
// so each stay has to rewrite the label. The last row follows a Russian one: language 2 has no
// words of its own and must give English, not keep the old text.
TEST_F(GarageDoorsTest, LabelsFollowTheDoorAndTheLanguage) {
    const struct {
        bool opened;
        float language;
        const char* label;
    } cases[] = {
        {false, 0, "Open garage"}, {true, 0, "Close garage"},
        {false, 1, "Открыть гараж"}, {true, 1, "Закрыть гараж"},
        {false, 2, "Open garage"},
    };
    for (const auto& c : cases) {
        doors->door_opened = c.opened;
        controller->language_nomber = c.language;
        doors->on_trigger_stay(*player);
        EXPECT_EQ(label(), c.label) << c.opened << " " << c.language;
    }
}

TEST_F(GarageDoorsTest, OpeningSlidesUpAtItsSpeedThenHidesTheDoor) {
    doors->ButtonOpenGarage();
    EXPECT_EQ(engine::engine_context().debug_log.take_new().back(), "OpenGarageDoor");
    EXPECT_TRUE(motor->is_playing());
    EXPECT_EQ(motor->clip->name, "motor");
    seconds(1.0f);
    EXPECT_NEAR(door_height(), 1.6f + 0.8f, 0.03f);
    // The whole rise takes 3.0 / 0.8 = 3.75 seconds, so four in all are enough. The exact height
    // then shows that the door lands on its end point without overshooting.
    seconds(3.0f);
    EXPECT_TRUE(doors->door_opened);
    EXPECT_FALSE(doors->open_door_action);
    EXPECT_FLOAT_EQ(door_height(), 4.6f);
    EXPECT_FALSE(door->active_self());
    EXPECT_FALSE(motor->is_playing());
}

TEST_F(GarageDoorsTest, ClosingWaitsWhileACarStandsUnderTheDoor) {
    doors->ButtonOpenGarage();
    seconds(4.0f);
    ASSERT_TRUE(doors->door_opened);

    doors->ButtonOpenGarage();
    EXPECT_EQ(engine::engine_context().debug_log.take_new().back(), "CloseGarageDoor");
    seconds(1.0f);
    const float stopped_at = door_height();
    EXPECT_TRUE(door->active_self());
    // A single call holds the door for the next two seconds: the pause lasts until the exit call,
    // not just for the frame of the contact.
    door->get<GarageDoorsCollider>()->on_trigger_stay(*car);
    seconds(2.0f);
    EXPECT_FLOAT_EQ(door_height(), stopped_at);
    door->get<GarageDoorsCollider>()->on_trigger_exit(*car);
    // One second of closing leaves about 2.2 to go, or 2.75 seconds at 0.8 a second, so three are
    // enough once the car has left.
    seconds(3.0f);
    EXPECT_FLOAT_EQ(door_height(), 1.6f);
    EXPECT_FALSE(doors->door_opened);
    EXPECT_FALSE(doors->close_door_action);
    EXPECT_TRUE(door->active_self());
}

}  // namespace
