/*
 * Turns the bare objects of a finished scene into working vehicles and players, and adds the sea,
 * ambience, music, minimap and controls. One GameControl is created and filled from the vehicle
 * settings first, because the car, the controls and the players are all built against it. The car,
 * camera and players are looked up by name, so build_world has to run earlier.
 */
#include "content/audio/music_player.h"
#include "content/city/builders.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "world/GameControl.h"

namespace content::city {

void build_vehicles(engine::Scene& scene) {
    engine::SceneObject& control_object = scene.create("GameControl");
    auto& control = control_object.add<GameControl>();
    control.controlMode = content::settings::vehicle::control_mode;
    control.close_all_speed = content::settings::vehicle::parts_close_all_speed;
    control.close_one_speed = content::settings::vehicle::part_close_speed;
    control.open_one_speed = content::settings::vehicle::part_open_speed;
    control.guard_seconds = content::settings::vehicle::get_in_guard_seconds;
    control.main_game_camera = scene.find("Main Camera");

    // With no object of this name the car is skipped and the rest is still built.
    if (engine::SceneObject* car = scene.find("Police_car")) {
        content::vehicles::build_police_car(scene, *car, control);
        car->add<engine::NavMeshObstacle>();  // people walk round it
    }
    content::vehicles::build_sea(scene);
    content::vehicles::build_city_ambience(scene);
    content::add_music(scene, content::Piece::city);
    content::vehicles::build_minimap(scene);
    content::vehicles::build_controls(scene, control);
    for (const char* name : {"Player_man", "Player_woman"})
        if (engine::SceneObject* player = scene.find(name)) content::vehicles::build_player(scene, *player, control);
}

}  // namespace content::city
