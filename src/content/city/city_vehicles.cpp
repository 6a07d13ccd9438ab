#include "content/city/builders.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "world/GameControl.h"

namespace city {

void build_vehicles(engine::Scene& scene) {
    engine::SceneObject& control_object = scene.create("GameControl");
    auto& control = control_object.add<GameControl>();
    control.controlMode = vehicle_settings::control_mode;
    control.main_game_camera = scene.find("Main Camera");

    if (engine::SceneObject* car = scene.find("Police_car")) vehicles_content::build_police_car(scene, *car, control);
    vehicles_content::build_sea(scene);
    vehicles_content::build_minimap(scene);
    vehicles_content::build_controls(scene, control);
    for (const char* name : {"Player_man", "Player_woman"})
        if (engine::SceneObject* player = scene.find(name)) vehicles_content::build_player(scene, *player, control);
}

}  // namespace city
