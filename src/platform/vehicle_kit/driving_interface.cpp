/*
 * Derives everything it shows from one flag, the vehicle camera's enabled state, and keeps no
 * driving state of its own. Each update runs the overridable hook first and switches the panels
 * last. A reference that stays empty skips its label or panel, and without a vehicle camera the
 * player counts as on foot.
 */
#include "platform/vehicle_kit/driving_interface.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace engine {

void DrivingInterface::start() {
    if (!vehicle_camera)
        if (SceneObject* cam = scene().find("Main Camera")) vehicle_camera = cam->get<VehicleCamera>();
    if (!player) player = scene().find_with_tag("Player");
}

bool DrivingInterface::driving() const { return vehicle_camera && vehicle_camera->enabled; }

VehicleCar* DrivingInterface::followed_car() const {
    if (!vehicle_camera || !vehicle_camera->target) return nullptr;
    return vehicle_camera->target->get<VehicleCar>();
}

void DrivingInterface::update() {
    before_panel_switch();
    switch_panels();
}

SceneObject* DrivingInterface::focus() const {
    if (driving() && vehicle_camera->target) return vehicle_camera->target.get();
    return player.get();
}

void DrivingInterface::before_panel_switch() {
    if (!driving() || !speed_text) return;
    // The cast drops the fraction, so 13.9 shows as 13; without a followed car the label keeps its
    // last text.
    if (VehicleCar* car = followed_car()) speed_text->text = std::to_string(static_cast<int>(car->speed()));
}

void DrivingInterface::switch_panels() {
    const bool in_car = driving();
    if (driving_panel) driving_panel->set_active(in_car);
    if (on_foot_panel) on_foot_panel->set_active(!in_car);
}

}  // namespace engine
