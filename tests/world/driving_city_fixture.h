#pragma once
// The real city with helpers to stand at the car's volumes, press its
// buttons and read its widgets, as the script driver does.

#include <string>

#include "city_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/console/physics_commands.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/GameControl.h"
#include "world/Player_getin_sensor.h"

class DrivingCityTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        load_city();
        // The player by the car, so that the camera is near it.
        object("Player_man").transform.set_position({770.5f, 20.1f, 1028.0f});
        frames(1);
    }

    void set_language(float n) {
        if (auto* g = scene().find("Garage_controller"))
            if (auto* gc = g->get<Garage_controller>()) gc->language_nomber = n;
    }
    void touch(const std::string& volume, engine::TouchActor who = engine::TouchActor::player) {
        engine::touch_volume(scene(), object(volume), who, true);
    }
    void leave(const std::string& volume, engine::TouchActor who = engine::TouchActor::player) {
        engine::touch_volume(scene(), object(volume), who, false);
    }
    bool click(const std::string& name) { return object(name).get<engine::Button>()->click(); }
    bool press(const std::string& name) { return object(name).get<engine::Button>()->press(); }
    bool release(const std::string& name) { return object(name).get<engine::Button>()->release(); }
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
    std::string text(const std::string& name) { return object(name).get<engine::Text>()->text; }

    GameControl& control() { return *GameControl::manager; }
    engine::VehicleCar& car() { return *object("Police_car").get<engine::VehicleCar>(); }
    Player_getin_sensor& sensor() { return *object("Player_man").get<Player_getin_sensor>(); }
    engine::VehicleCamera& vehicle_camera() { return *object("Main Camera").get<engine::VehicleCamera>(); }

    // At the handle, press get in and let the kit seat the player.
    void get_in() {
        touch("Police_car_handle");
        ASSERT_TRUE(click("getInVehicle"));
        frames(2);
        leave("Police_car_handle");
        ASSERT_TRUE(sensor().seated());
    }
    // Waits for the part button (the camera check runs every 2.5 s).
    void wait_for_part_checks() { seconds(2.6f); }
};
