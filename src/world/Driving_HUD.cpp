/*
 * Refreshes the driving display from the followed car: speed text, needles, get-out button and the
 * minimap's target. When nobody is driving, the work ends after the minimap and the door object,
 * and the readings stay as they were.
 */
#include "world/Driving_HUD.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/garage_link.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/Car_noexit_collider_controll.h"

using namespace engine;

void Driving_HUD::start() {
    DrivingInterface::start();
    // Looked up by name only when not already set.
    if (!garage_controller_obj) garage_controller_obj = scene().find(common::garage_controller_name);
}

namespace {
const common::Words kilometres_an_hour{" km/h", " км/ч"};
}  // namespace

std::string Driving_HUD::speed_label(float speed, common::Language language) {
    // A car thrown into nonsense by the physics shows 0, never a wrapped number.
    const long shown = std::isfinite(speed) ? static_cast<long>(std::clamp(speed, -99999.0f, 99999.0f)) : 0;
    return std::to_string(shown) + common::pick(kilometres_an_hour, language);
}

void Driving_HUD::before_panel_switch() {
    // Done before the driving check, so the minimap follows the focus on foot too.
    if (minimap)
        if (SceneObject* f = focus()) minimap->target = f;
    if (!driving()) {
        if (door_no_ext_collision) door_no_ext_collision->set_active(false);
        return;
    }
    VehicleCar* car = followed_car();
    const float speed = car ? car->speed() : 0.0f;
    const float rpm = car ? car->engine_rpm() : 0.0f;
    if (speed_text) speed_text->text = speed_label(speed, common::language_on(garage_controller_obj));
    if (button_outcar)
        button_outcar->set_active(speed < outcar_speed_below && Car_noexit_collider_controll::outcat_possible);
    // At 3000 rpm this is 150, and the needle turns by half of it, 75 degrees.
    thisAngle = rpm / 20.0f;
    if (speed_needle) speed_needle->transform.set_local_euler_angles({0, 180, speed * 0.9f});
    if (power_needle) power_needle->transform.set_local_euler_angles({0, 180, thisAngle * 0.5f});
    if (door_no_ext_collision) door_no_ext_collision->set_active(true);
}
