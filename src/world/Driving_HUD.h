#pragma once
// The game's additions to the kit's driving interface: the mini-map kept on
// the car while driving and on the player on foot, the speed label in
// whole km/h with the unit in the current language, the speedometer and
// tachometer needles, the get-out button offered only at low speed outside
// no-exit volumes, and an object shown only while driving. They run every
// frame before the kit switches its panels.

#include "common/language.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/vehicle_kit/driving_interface.h"
#include "world/minimap_camera.h"

class Driving_HUD : public engine::DrivingInterface {
public:
    engine::Ref<engine::SceneObject> door_no_ext_collision;
    engine::Ref<engine::SceneObject> garage_controller_obj;  // "Garage_controller" when empty
    engine::Ref<engine::SceneObject> speed_needle;
    engine::Ref<engine::SceneObject> power_needle;
    float thisAngle = 0.0f;
    engine::Ref<engine::SceneObject> button_outcar;
    engine::Ref<engine::MiniMapCamera> minimap;

    float outcar_speed_below = 0.0f;  // km/h, set in the scene

    void start() override;

    // "57 km/h" / "57 км/ч": the speed truncated towards zero.
    static std::string speed_label(float speed, common::Language language);

protected:
    void before_panel_switch() override;
};
