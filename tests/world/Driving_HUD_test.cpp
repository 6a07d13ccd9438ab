/*
 * Puts a car with hand-set speed and revolutions in front of a following camera, lets frames run
 * and reads what the driving display made of them: label, needles, get-out button, panels and
 * mini-map target. The camera's enabled flag switches between driving and walking here, and its
 * target is the car that is measured. Values must be set before the frame that is to show them.
 * The no-exit flag is a static that outlives a test, so the fixture sets it each time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/settings/vehicle_settings.h"
#include "game_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/media/widgets.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "platform/window/ui/dial_face.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/Driving_HUD.h"
#include "world/GameControl.h"
#include "world/minimap_camera.h"

using namespace engine;

namespace {
// A car whose speed and revolutions the test sets.
struct DialledCar : VehicleCar {
    // Writes the inherited speed and revolutions directly. The empty overrides below keep the real
    // car's simulation from running, so these values still stand when the display reads them.
    void set(float speed, float rpm) {
        speed_ = speed;
        rpm_ = rpm;
    }
    void awake() override {}
    void fixed_update() override {}
    void update() override {}
};
}  // namespace

class DrivingHudTest : public GameTest {
protected:
    DialledCar* car = nullptr;
    VehicleCamera* camera = nullptr;
    Driving_HUD* hud = nullptr;
    Garage_controller* garage = nullptr;
    SceneObject* out = nullptr;
    SceneObject* door = nullptr;
    SceneObject* driving_panel = nullptr;
    SceneObject* on_foot_panel = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        scene().build([&](Scene& s) {
            SceneObject& c = s.create("Police_car");
            car = &c.add<DialledCar>();
            SceneObject& cam = s.create("Main Camera");
            camera = &cam.add<VehicleCamera>();
            camera->target = c;
            camera->enabled = false;
            garage = &s.create("Garage_controller").add<Garage_controller>();
            SceneObject& h = s.create("driving_interface");
            hud = &h.add<Driving_HUD>();
            hud->outcar_speed_below = content::settings::vehicle::get_out_below_speed;
            driving_panel = &s.create("driving_controls");
            on_foot_panel = &s.create("on_foot_controls");
            hud->driving_panel = driving_panel;
            hud->on_foot_panel = on_foot_panel;
            hud->speed_text = &s.create("speed_text", driving_panel).add<Text>();
            out = &s.create("button_outcar", driving_panel);
            hud->button_outcar = out;
            door = &s.create("door_no_ext_collision");
            hud->door_no_ext_collision = door;
            hud->speed_needle = s.create("speed_needle");
            hud->power_needle = s.create("power_needle");
        });
        garage->language_nomber = 0;
        Car_noexit_collider_controll::outcat_possible = true;
        camera->enabled = true;
    }
    std::string label() const { return hud->speed_text->text; }
};

TEST_F(DrivingHudTest, SpeedLabelIsWholeKilometresInTheLanguage) {
    struct Case {
        float speed, language;
        const char* label;
    };
    // Fractions are cut, not rounded: 179.99 reads 179 and 0.4 reads 0. Language 1 gives the
    // Cyrillic unit, 0 and 2 the Latin one. NaN and infinity show as 0, while a huge finite value
    // is held at five digits, -1e30 becoming -99999.
    const Case cases[] = {{57.8f, 0, "57 km/h"}, {57.8f, 1, "57 км/ч"}, {0.4f, 0, "0 km/h"},
                          {179.99f, 2, "179 km/h"}, {20.0f, 1, "20 км/ч"},
                          // a car the physics threw into nonsense
                          {std::numeric_limits<float>::quiet_NaN(), 0, "0 km/h"},
                          {std::numeric_limits<float>::infinity(), 0, "0 km/h"},
                          {-1e30f, 0, "-99999 km/h"}};
    for (const Case& c : cases) {
        garage->language_nomber = c.language;
        car->set(c.speed, 1000);
        frames(1);
        EXPECT_EQ(label(), c.label) << c.speed << " " << c.language;
    }
}

TEST_F(DrivingHudTest, GetOutIsOfferedBelow20OutsideNoExitVolumes) {
    car->set(19.9f, 0);
    frames(1);
    EXPECT_TRUE(out->active_self());
    // The limit itself is already too fast: 19.9 offers the button and 20.0 withholds it. Standing
    // still does not help when the no-exit flag is down, as the third step shows.
    car->set(20.0f, 0);
    frames(1);
    EXPECT_FALSE(out->active_self());
    car->set(0.0f, 0);
    Car_noexit_collider_controll::outcat_possible = false;
    frames(1);
    EXPECT_FALSE(out->active_self());
}

TEST_F(DrivingHudTest, NeedlesFollowSpeedAndRevolutions) {
    car->set(100.0f, 3000.0f);
    frames(1);
    // This angle is not the needle's own turn: a speed of 100 gives 150 here, while the needle
    // stands at 90 degrees.
    EXPECT_FLOAT_EQ(hud->thisAngle, 150.0f);
    const Quat power = hud->power_needle->transform.local_rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.99999 allows about half a degree of error, since 2 * acos(0.99999) is 0.51 degrees.
    EXPECT_GT(std::abs(glm::dot(power, quat_from_euler({0, 180, 75}))), 0.99999f);
    const Quat speed = hud->speed_needle->transform.local_rotation();
    EXPECT_GT(std::abs(glm::dot(speed, quat_from_euler({0, 180, 90}))), 0.99999f);
}

// The dial faces are drawn to match the needles: each needle, turned by a
// speed or revolutions, points at that value's mark, and the whole scale fits
// on the face without the needle coming round past its start.
TEST_F(DrivingHudTest, NeedlesPointAtTheirMarksOnTheDialFaces) {
    struct Case {
        float speed, rpm;
    };
    const Case cases[] = {{0, 0}, {20, 800}, {57.8f, 3000}, {120, 6000}, {200, 7000}};
    for (const Case& c : cases) {
        car->set(c.speed, c.rpm);
        frames(1);
        const auto points_at = [](const SceneObject& needle, float degrees) {
            return std::abs(glm::dot(needle.transform.local_rotation(), quat_from_euler({0, 180, degrees})));
        };
        EXPECT_GT(points_at(*hud->speed_needle, ui::dial_degrees(ui::speed_dial, c.speed)), 0.99999f) << c.speed;
        EXPECT_GT(points_at(*hud->power_needle, ui::dial_degrees(ui::revs_dial, c.rpm)), 0.99999f) << c.rpm;
    }
    for (const ui::DialScale& scale : {ui::speed_dial, ui::revs_dial}) {
        EXPECT_LT(ui::dial_degrees(scale, scale.max_value), 300.0f) << scale.sprite;
        EXPECT_NEAR(std::fmod(scale.max_value, scale.major_step), 0.0f, 1e-3f) << scale.sprite;
    }
}

TEST_F(DrivingHudTest, TheMiniMapFollowsTheCarWhileDrivingAndThePlayerOnFoot) {
    SceneObject& map_obj = scene().create("minimap_camera");
    auto& map = map_obj.add<MiniMapCamera>();
    SceneObject& player = scene().create("Player");
    player.transform.set_position({-30, 0, 5});
    hud->minimap = map;
    hud->player = player;
    camera->enabled = false;
    frames(1);
    EXPECT_EQ(map.target.get(), &player);
    // Turning the camera on again is the whole switch: one frame later the map's target is the
    // car, and the map has already moved over it.
    camera->enabled = true;
    car->object().transform.set_position({10, 0, 10});
    frames(1);
    EXPECT_EQ(map.target.get(), &car->object());
    EXPECT_NEAR(map_obj.transform.position().x, 10.0f, 1e-4f);
    EXPECT_LT(map_obj.transform.forward().y, -0.99f);  // looking down
}

TEST_F(DrivingHudTest, OnFootOnlyTheDoorVolumeChanges) {
    car->set(57.0f, 2000);
    frames(1);
    EXPECT_TRUE(door->active_self());
    EXPECT_TRUE(driving_panel->active_self());
    EXPECT_FALSE(on_foot_panel->active_self());
    camera->enabled = false;
    car->set(5.0f, 900);
    frames(1);
    EXPECT_FALSE(door->active_self());
    // On foot the label is not refreshed, so it keeps the 57 from the last driving frame although
    // the car now does 5. The get-out button likewise keeps the hidden state it got at 57.
    EXPECT_EQ(label(), "57 km/h");
    EXPECT_FALSE(out->active_self());
    EXPECT_FALSE(driving_panel->active_self());
    EXPECT_TRUE(on_foot_panel->active_self());
}

TEST_F(DrivingHudTest, MissingPiecesEndOnlyWhatNeededThem) {
    // The label, one needle and the language source are taken away, and the button must still be
    // worked out from the speed: 10 is below 20, so it shows.
    hud->speed_text.reset();
    hud->speed_needle.reset();
    garage->object().set_active(false);
    scene().destroy(garage->object());
    car->set(10.0f, 1000);
    frames(2);
    EXPECT_TRUE(out->active_self());
    camera->target.reset();  // no car followed: reads as standing still
    frames(1);
    EXPECT_TRUE(out->active_self());
}

TEST(CarNoExitTest, LastEventWins) {
    Car_noexit_collider_controll::outcat_possible = false;
    Car_noexit_collider_controll volume;
    volume.start();
    EXPECT_TRUE(Car_noexit_collider_controll::outcat_possible);
    Collider any;
    volume.on_trigger_enter(any);
    EXPECT_FALSE(Car_noexit_collider_controll::outcat_possible);
    // The flag is one static shared by the volumes, with no count of how many are occupied: an
    // exit from this second volume allows getting out even though the first was entered and not
    // left.
    Car_noexit_collider_controll other;
    other.on_trigger_exit(any);
    EXPECT_TRUE(Car_noexit_collider_controll::outcat_possible);
}

TEST_F(DrivingHudTest, CameraSwitchWithoutFixedViewsStaysOnTheChase) {
    SceneObject& o = scene().create("GameControl");
    auto& control = o.add<GameControl>();
    control.main_game_camera = camera->object();
    frames(1);
    // No fixed views were given to this camera, so there is nothing to cycle through and the index
    // is 0 after every press.
    for (int i = 0; i < 3; ++i) {
        control.CameraSwitch();
        EXPECT_EQ(camera->view_index, 0);
    }
}
