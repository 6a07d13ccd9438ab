// The city's people and traffic: the kit's "TrafficManager" keeps up to the
// set number of pedestrians walking around the player, cloned from the six
// figures, and of traffic cars driving the street lanes.

#include <memory>

#include "content/city/builders.h"
#include "content/settings/pedestrian_settings.h"
#include "content/settings/traffic_settings.h"
#include "content/townsfolk/despawners.h"
#include "content/vehicles/traffic_cars.h"
#include "platform/core/scene.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/lane_traffic_spawner.h"
#include "world/GameControl.h"
#include "world/Game_controller.h"

using namespace engine;

namespace content::city {

void build_people(Scene& scene) {
    namespace ps = settings::pedestrians;
    SceneObject& people = scene.create("pedestrians");
    SceneObject& o = scene.create("TrafficManager");
    auto& manager = o.add<TrafficManager>();
    manager.max_pedestrians = ps::max_pedestrians;
    manager.max_traffic_cars = settings::traffic::max_traffic_cars;
    namespace ts = settings::traffic;
    manager.car_spawner = std::make_shared<LaneTrafficSpawner>(
        vehicles::city_lane_graph(), vehicles::traffic_car_templates(),
        TrafficPlacement{ts::spawn_min_distance, ts::spawn_max_distance, ts::spawn_clearance, ts::spawn_lift,
                         ts::spawn_lane_end_margin, ts::spawn_unseen_margin});
    manager.traffic_parent = scene.create("traffic");
    manager.spawn_min_distance = ps::spawn_min_distance;
    manager.spawn_max_distance = ps::spawn_max_distance;
    manager.pedestrian_templates = townsfolk::despawning_pedestrians(true);
    manager.pedestrians_parent = people;
    // The car while driving, the character on foot.
    SceneObject* controller = scene.find("Game_controller");
    Ref<Game_controller> gc = controller ? controller->get<Game_controller>() : nullptr;
    Ref<SceneObject> car = scene.find("Police_car");
    manager.player_source = [gc, car]() -> SceneObject* {
        if (GameControl::driving && car) return car.get();
        return gc ? gc->main_game_player.get() : nullptr;
    };
}

}  // namespace content::city
