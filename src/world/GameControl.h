#pragma once
// The bridge between the on-screen controls and the vehicle kit: the driving
// inputs and the driving request (shared statics), the get-in/get-out guard,
// the camera views, and the five car parts the player opens on foot (boot,
// bonnet, front right, back right and back left doors).

#include <array>
#include <string>
#include <vector>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {
class VehicleCamera;
}

enum class ControlMode { simple = 1, touch = 2 };

class GameControl : public engine::Component {
public:
    inline static GameControl* manager = nullptr;
    inline static float accelFwd = 0.0f;
    inline static float accelBack = 0.0f;
    inline static float steerAmount = 0.0f;
    inline static bool shift = false;
    inline static bool brake = false;
    inline static bool driving = false;
    inline static bool jump = false;

    // Set in the scene.
    ControlMode controlMode = ControlMode::simple;
    engine::Ref<engine::SceneObject> garage_controller;  // "Garage_controller" when empty
    engine::Ref<engine::SceneObject> main_game_car;
    engine::Ref<engine::SceneObject> main_game_camera;
    engine::Ref<engine::SceneObject> getInVehicle;
    engine::Ref<engine::SceneObject> button_open_carElements;
    engine::Ref<engine::Text> openbut_text;
    engine::Ref<engine::Text> button_incar_text;
    engine::Ref<engine::SceneObject> open_baggage_trigger, open_bonnet_trigger, open_FR_door_trigger,
        open_BR_door_trigger, open_BL_door_trigger;
    engine::Ref<engine::SceneObject> car_baggage, car_bonnet, car_FR_door, car_BR_door, car_BL_door;
    engine::Ref<engine::AudioSource> closeDoor, openDoor;
    bool open_element = false;
    bool close_all_elements = false;
    // 0 none, 1..5 a part zone, 6 the driver's door handle; written by the
    // player's get-in sensor.
    int opencar_trigger_control = 0;

    void awake() override { manager = this; }
    void start() override;
    void update() override;
    void on_destroy() override {
        if (manager == this) manager = nullptr;
    }

    // Bound to the on-screen controls.
    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
    void VehicleShift(bool Shifting) { shift = Shifting; }
    void GetInVehicle();
    void GetOutVehicle();
    void Jumping() { jump = true; }
    void CameraSwitch();
    void Open_Car_Elements();

    // Set in the scene: speeds of the swings, degrees per second, and the
    // seconds after getting in or out before the next change.
    float close_all_speed = 0.0f;
    float close_one_speed = 0.0f;
    float open_one_speed = 0.0f;
    float guard_seconds = 0.0f;

    // For tests and the HUD.
    bool part_open(int part) const;
    float driving_guard() const { return drivingTimer; }
    bool car_parts_reachable() const { return active_open_elements; }

private:
    engine::Ref<engine::SceneObject>& zone_of(int k);
    engine::Ref<engine::SceneObject>& object_of(int k);
    bool& open_flag(int k);
    common::Language language() const;
    void button_block();
    void close_all_block();
    void single_part_block();
    // Turns car part k (1..5) towards the rotation.
    void turn_towards(int k, const engine::Vec3& euler, float speed);
    void feed_vehicle_kit();
    // The on-foot characters tagged "Player": found once, looked up again only
    // when one of them is gone or no longer tagged so.
    const std::vector<engine::Ref<engine::SceneObject>>& players();
    float camera_car_distance() const;

    engine::Routine Check_camera_and_car_distance();
    engine::Routine Check_camera_and_car_distance2();

    float close_all_elements_timer = 0.0f;
    float open_element_timer = 0.0f;
    bool bonnetOpen = false, baggageOpen = false, FRDoorOpen = false, BRDoorOpen = false, BLDoorOpen = false;
    int current_trigger = 0;
    bool openclose = false;
    bool active_open_elements = false;
    std::vector<engine::Ref<engine::SceneObject>> players_;
    engine::Ref<engine::VehicleCamera> vehicleCamera;
    float drivingTimer = 0.0f;
};
