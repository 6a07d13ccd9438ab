/*
 * Plays the built driving city as a player would: the tests touch trigger zones, click screen
 * buttons, let time pass, and then read back flags, labels, sounds and the pose of car parts.
 * Trigger contact decides which button is offered, the button starts the action in the control
 * object, and many results appear after frames or seconds have run, so the waits between steps are
 * part of each test. Getting in and getting out share a guard time, and the tests of the part
 * zones first wait for the part checks.
 */
#include <gtest/gtest.h>

#include "driving_city_fixture.h"
#include "platform/media/input.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/sounds/City_ambience.h"

using namespace engine;

namespace {
// The order matches the part numbers as used below: the first zone's part is part_open(1), the
// third's is part_open(3).
const char* zones[] = {"open_baggage_trigger", "open_bonnet_trigger", "open_FR_door_trigger", "open_BR_door_trigger",
                       "open_BL_door_trigger"};
}  // namespace

TEST_F(DrivingCityTest, GetInButtonShowsAtTheHandleAndHidesTheParts) {
    wait_for_part_checks();
    EXPECT_FALSE(shown("getInVehicle"));
    touch("Police_car_handle");
    EXPECT_TRUE(shown("getInVehicle"));
    // While the player is at the handle this value is 6, and it is 0 again once he leaves. A frame
    // runs in each case before the part zones are checked, to let their hiding or return take
    // effect.
    EXPECT_EQ(control().opencar_trigger_control, 6);
    frames(1);
    EXPECT_FALSE(shown("button_open_carElements"));
    for (const char* z : zones) EXPECT_FALSE(object(z).active_self()) << z;
    EXPECT_EQ(text("button_incar_text"), "Drive");

    leave("Police_car_handle");
    EXPECT_FALSE(shown("getInVehicle"));
    EXPECT_EQ(control().opencar_trigger_control, 0);
    frames(1);
    for (const char* z : zones) EXPECT_TRUE(object(z).active_self()) << z;
}

TEST_F(DrivingCityTest, GetOutWithinThreeSecondsIsIgnoredThenAccepted) {
    get_in();
    EXPECT_TRUE(GameControl::driving);
    EXPECT_TRUE(car().has_driver);
    EXPECT_TRUE(vehicle_camera().enabled);
    EXPECT_FALSE(object("Main Camera").get<OnFootCamera>()->enabled);
    EXPECT_FALSE(object("Player_man").get<CapsuleCollider>()->enabled);
    EXPECT_FALSE(shown("getInVehicle"));
    EXPECT_TRUE(shown("driving_controls"));

    seconds(2.8f);
    // The button takes the click, yet the guard drops the request, as 2.8 s is short of three
    // seconds. The further 0.25 s makes 3.05 s, and the same click now works.
    ASSERT_TRUE(click("button_outcar"));
    frames(2);
    EXPECT_TRUE(GameControl::driving);
    EXPECT_TRUE(sensor().seated());

    seconds(0.25f);
    ASSERT_TRUE(click("button_outcar"));
    frames(2);
    EXPECT_FALSE(GameControl::driving);
    EXPECT_FALSE(sensor().seated());
    EXPECT_FALSE(car().has_driver);
    EXPECT_FALSE(vehicle_camera().enabled);
    EXPECT_TRUE(shown("on_foot_controls"));
    // Beside the driver's door, on the ground, the body back in the world.
    const Vec3 p = object("Player_man").transform.position();
    const Vec3 c = object("Police_car").transform.position();
    EXPECT_LT(distance(p, c), 3.5f);
    EXPECT_NEAR(p.y, 20.0f, 0.2f);
    EXPECT_TRUE(object("Player_man").get<CapsuleCollider>()->enabled);
}

TEST_F(DrivingCityTest, GetInWithinTheGuardOfAGetOutOnFootIsIgnored) {
    control().GetOutVehicle();  // on foot: still starts the guard
    touch("Police_car_handle");
    seconds(1.0f);
    click("getInVehicle");
    frames(2);
    EXPECT_FALSE(GameControl::driving);
    EXPECT_FALSE(sensor().seated());
}

TEST_F(DrivingCityTest, BootZoneInRussianOpensWithTheDoorSound) {
    set_language(1);
    wait_for_part_checks();
    touch("open_baggage_trigger");
    frames(1);
    ASSERT_TRUE(shown("button_open_carElements"));
    EXPECT_EQ(text("openbut_text"), "Открыть багажник");
    ASSERT_TRUE(click("button_open_carElements"));
    auto* door_open = object("openDoor").get<AudioSource>();
    EXPECT_TRUE(door_open->is_playing());
    EXPECT_EQ(door_open->last_played()->name, "door_open");
    frames(1);
    EXPECT_FALSE(shown("button_open_carElements"));
    // The button stays away for about two seconds while the lid moves: still hidden after 1.9 s,
    // back after 2.05 s with the text for closing.
    seconds(1.9f);
    EXPECT_FALSE(shown("button_open_carElements"));
    seconds(0.15f);
    EXPECT_TRUE(shown("button_open_carElements"));
    EXPECT_EQ(text("openbut_text"), "Закрыть багажник");
    EXPECT_TRUE(control().part_open(1));
    // Open is -160 degrees about x and closed is near -90, as the shutting test below shows: a
    // swing of 70 degrees.
    const Quat open = quat_from_euler({-160, 0, 0});
    EXPECT_GT(std::abs(glm::dot(object("car_baggage").transform.local_rotation(), open)), 0.99999f);
}

TEST_F(DrivingCityTest, EachZoneNamesItsPartInTheLanguage) {
    struct Case {
        const char* zone;
        float language;
        const char* label;
    };
    // Only language 1 gives Russian labels; 2 and 7 fall back to English. The Russian text for the
    // boot is covered by the test above.
    const Case cases[] = {
        {"open_baggage_trigger", 0, "Open boot"},   {"open_bonnet_trigger", 0, "Open bonnet"},
        {"open_FR_door_trigger", 0, "Open door"},   {"open_BR_door_trigger", 2, "Open door"},
        {"open_BL_door_trigger", 7, "Open door"},   {"open_bonnet_trigger", 1, "Открыть капот"},
        {"open_BL_door_trigger", 1, "Открыть дверь"},
    };
    wait_for_part_checks();
    for (const Case& c : cases) {
        set_language(c.language);
        touch(c.zone);
        frames(1);
        EXPECT_EQ(text("openbut_text"), c.label) << c.zone << " " << c.language;
        for (const char* z : zones) EXPECT_EQ(object(z).active_self(), std::string(z) == c.zone) << z;
        // While one zone is touched the other four are inactive, so it is left and a frame is run
        // before the next case needs a different one.
        leave(c.zone);
        frames(1);
    }
}

TEST_F(DrivingCityTest, GettingInSwingsOpenPartsShutAt80DegreesASecond) {
    wait_for_part_checks();
    touch("open_baggage_trigger");
    frames(1);
    click("button_open_carElements");
    seconds(2.1f);
    leave("open_baggage_trigger");
    ASSERT_TRUE(control().part_open(1));
    const Quat open = object("car_baggage").transform.local_rotation();
    get_in();
    seconds(0.5f);
    // The angle between two rotations is twice the arc cosine of their absolute dot product. The
    // min keeps a product that rounding has pushed just above 1 out of acos, which would return
    // NaN.
    const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(
                                                          open, object("car_baggage").transform.local_rotation())))));
    // 80 degrees a second for 0.5 s is 40 degrees. The whole swing of 70 needs 0.875 s, so the lid
    // is still moving here and has long been shut by the next check.
    EXPECT_NEAR(turned, 80.0f * 0.5f, 4.0f);
    seconds(2.6f);
    EXPECT_FALSE(control().part_open(1));
    EXPECT_NEAR(object("car_baggage").transform.local_euler_angles().x, -90.0f, 0.5f);
}

TEST_F(DrivingCityTest, PartButtonNeedsTheCameraNearTheCar) {
    wait_for_part_checks();
    touch("open_FR_door_trigger");
    frames(1);
    ASSERT_TRUE(shown("button_open_carElements"));
    click("button_open_carElements");
    seconds(2.1f);
    ASSERT_TRUE(control().part_open(3));
    // The player walks off: the camera follows, farther than 70 from the car.
    leave("open_FR_door_trigger");
    object("Player_man").transform.set_position({770.0f, 20.1f, 1120.0f});
    // The button has to be gone within 2.6 s of the player moving off, but the door itself waits
    // for the slower check and then needs time to swing.
    seconds(2.6f);
    EXPECT_FALSE(shown("button_open_carElements"));
    seconds(8.0f);  // the 8-second check closes everything
    seconds(2.1f);
    EXPECT_FALSE(control().part_open(3));
    EXPECT_NEAR(object("car_FR_door").transform.local_euler_angles().y, 0.0f, 0.5f);
}

TEST_F(DrivingCityTest, CameraSwitchCyclesTheViews) {
    // Three fixed views and the chase view make four, so the index runs from 0 to 3 and the fifth
    // reading is 0 again. Each reading is taken before its press.
    ASSERT_EQ(vehicle_camera().fixed_views.size(), 3u);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(vehicle_camera().view_index);
        control().CameraSwitch();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(DrivingCityTest, SpeedLabelAndGetOutFollowTheSpeed) {
    set_language(0);
    get_in();
    seconds(3.1f);
    EXPECT_EQ(text("speed_text"), "0 km/h");
    EXPECT_TRUE(shown("button_outcar"));
    ASSERT_TRUE(press("button_VehicleAccelForward"));
    seconds(4.0f);
    const std::string label = text("speed_text");
    // stoi reads the leading digits and stops at the space; building the label again from them
    // proves there is no fraction or stray text. Above 25 km/h the speed is clear of the 20 at
    // which getting out is withheld.
    const int kmh = std::stoi(label);
    EXPECT_GT(kmh, 25);
    EXPECT_EQ(label, std::to_string(kmh) + " km/h");
    EXPECT_FALSE(shown("button_outcar"));
    set_language(1);
    frames(1);
    EXPECT_NE(text("speed_text").find(" км/ч"), std::string::npos);
    release("button_VehicleAccelForward");
    seconds(10.0f);
    EXPECT_TRUE(shown("button_outcar"));
}

TEST_F(DrivingCityTest, NoExitVolumeWithholdsGetOut) {
    get_in();
    seconds(3.1f);
    EXPECT_TRUE(shown("door_no_ext_collision"));
    ASSERT_TRUE(shown("button_outcar"));
    // A wall where the player would step out.
    SceneObject& wall = scene().create("test_wall");
    SceneObject& door = object("door_no_ext_collision");
    wall.transform.set_position(door.transform.position());
    wall.add<BoxCollider>().size = {0.4f, 3.0f, 3.0f};
    seconds(0.1f);
    EXPECT_FALSE(Car_noexit_collider_controll::outcat_possible);
    EXPECT_FALSE(shown("button_outcar"));
    // Taken away, hidden or destroyed, the wall leaves the volume.
    wall.set_active(false);
    seconds(0.1f);
    EXPECT_TRUE(Car_noexit_collider_controll::outcat_possible);
    EXPECT_TRUE(shown("button_outcar"));
    wall.set_active(true);
    seconds(0.1f);
    EXPECT_FALSE(shown("button_outcar"));
    scene().destroy(wall);
    // No time passes between the destruction and this check, so destroying the wall must itself
    // end the overlap. The button is checked only after another 0.1 s.
    EXPECT_TRUE(Car_noexit_collider_controll::outcat_possible);
    seconds(0.1f);
    EXPECT_TRUE(shown("button_outcar"));
}

TEST_F(DrivingCityTest, JumpButtonMakesTheCharacterJumpOnce) {
    seconds(1.0f);
    auto& character = *object("Player_man").get<OnFootCharacter>();
    const float ground = object("Player_man").transform.position().y;
    ASSERT_TRUE(click("button_Jumping"));
    // The click raises the flag at once, and it must be down again within 0.3 s. The jump count of
    // one shows that the request was not repeated on the following frames.
    EXPECT_TRUE(GameControl::jump);
    seconds(0.3f);
    EXPECT_FALSE(GameControl::jump);
    EXPECT_EQ(character.jumps(), 1);
    EXPECT_GT(object("Player_man").transform.position().y, ground + 0.5f);
    seconds(1.5f);
    EXPECT_NEAR(object("Player_man").transform.position().y, ground, 0.05f);
}

// The surf follows the listener's distance from the shore, not the sand's
// trigger: inland at the start it is silent, and touching the zone does not
// switch it on.
TEST_F(DrivingCityTest, TheSeaIsTheAmbiencesToFadeByDistance) {
    auto* sea = object("sea_ambience").get<AudioSource>();
    EXPECT_EQ(object("city_ambience").get<City_ambience>()->sea.get(), sea);
    touch("sea_zone");
    frames(1);
    EXPECT_FALSE(sea->is_playing());
}

TEST_F(DrivingCityTest, TheCarCanBeTouchedToo) {
    get_in();
    seconds(3.1f);
    touch("door_no_ext_collision", TouchActor::car);  // a part of the car itself: still an overlap
    EXPECT_FALSE(Car_noexit_collider_controll::outcat_possible);
    leave("door_no_ext_collision", TouchActor::car);
    EXPECT_TRUE(Car_noexit_collider_controll::outcat_possible);
}

TEST_F(DrivingCityTest, TouchModeFeedsTheKitAndTheKeyboardStandsInWhenIdle) {
    get_in();
    control().VehicleAccelForward(1.0f);
    control().VehicleSteer(-1.0f);
    frames(1);
    EXPECT_EQ(car().input_mode, DriveInput::touch);
    EXPECT_FLOAT_EQ(car().controls.accel_forward, 1.0f);
    EXPECT_FLOAT_EQ(car().controls.steer, -1.0f);
    control().VehicleAccelBack(1.0f);  // used only when the throttle is up
    frames(1);
    EXPECT_FLOAT_EQ(car().controls.accel_back, 0.0f);
    control().VehicleAccelForward(0.0f);
    control().VehicleSteer(0.0f);
    control().VehicleAccelBack(0.0f);
    // With every touch control at zero the keyboard axis takes over, and vertical 1 arrives as
    // full throttle. The axes are cleared straight after the frame so that the key does not stay
    // held.
    input().keys.vertical = 1.0f;
    frames(1);
    input().keys = KeyboardAxes{};
    EXPECT_FLOAT_EQ(car().controls.accel_forward, 1.0f);
}

TEST_F(DrivingCityTest, MiniMapLooksDownOnThePlayerThenTheCar) {
    frames(2);
    const SceneObject& map = object("minimap_camera");
    const Vec3 p = object("Player_man").transform.position();
    EXPECT_NEAR(map.transform.position().x, p.x, 0.1f);
    EXPECT_NEAR(map.transform.position().z, p.z, 0.1f);
    get_in();
    frames(1);
    const Vec3 c = object("Police_car").transform.position();
    EXPECT_NEAR(map.transform.position().x, c.x, 0.1f);
    EXPECT_NEAR(map.transform.position().z, c.z, 0.1f);
}

TEST_F(DrivingCityTest, PartsSwingOutwardsAndUpwards) {
    // The far edge of each part (in its pivot's space) and the way it must
    // move in the car's space when the part opens.
    struct Case {
        const char* zone;
        const char* part;
        Vec3 far_edge;
        Vec3 opens_towards;
    };
    const Case cases[] = {
        {"open_baggage_trigger", "car_baggage", {0, -0.8f, 0}, {0, 1, 0}},
        {"open_bonnet_trigger", "car_bonnet", {0, 1.0f, 0}, {0, 1, 0}},
        {"open_FR_door_trigger", "car_FR_door", {0, -1.0f, 0}, {1, 0, 0}},
        {"open_BR_door_trigger", "car_BR_door", {0, -1.0f, 0}, {1, 0, 0}},
        {"open_BL_door_trigger", "car_BL_door", {0, -1.0f, 0}, {-1, 0, 0}},
    };
    wait_for_part_checks();
    const Transform& car_t = object("Police_car").transform;
    for (const Case& c : cases) {
        const Transform& pivot = object(c.part).transform;
        // Taking the point in the car's space leaves out where the car stands and how it is
        // turned.
        const Vec3 closed = car_t.inverse_transform_point(pivot.transform_point(c.far_edge));
        touch(c.zone);
        frames(1);
        ASSERT_TRUE(click("button_open_carElements")) << c.part;
        seconds(2.1f);
        const Vec3 open = car_t.inverse_transform_point(pivot.transform_point(c.far_edge));
        // The directions have length 1, so the product is the distance moved that way. The boot's
        // edge is 0.8 from its pivot and turns from -90 to -160 degrees, which lifts it from 0 to
        // 0.8 * cos(20), about 0.75, in the space of the pivot's parent. A swing the other way
        // would give a negative value.
        EXPECT_GT(glm::dot(open - closed, c.opens_towards), 0.5f) << c.part;
        leave(c.zone);
        frames(1);
    }
}
