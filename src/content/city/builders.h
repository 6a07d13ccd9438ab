#pragma once
// The city scene is built by these, in this order. Each builder may find what
// an earlier one made by name.

namespace engine {
class Scene;
}

namespace content::city {

// Ground, streets, buildings, the player's characters, "Main Camera", the
// mini-map, the find-car places and button, the horns, Game_controller.
void build_world(engine::Scene& scene);
// "Police_car" made drivable: body parts, wheels, part zones, handle volume,
// no-exit volumes, the sea, the on-foot character and get-in sensor,
// GameControl and the driving interface.
void build_vehicles(engine::Scene& scene);
// The garage building, its room and interior, the garage camera and car
// model, every garage panel, Garage_controller, Upgrade_tuning, Nitro.
void build_garage(engine::Scene& scene);
// Pickups, drops, secret packs, the house dealer and the houses.
void build_economy(engine::Scene& scene);
// Where pedestrians walk: the blocks, the beach and the crossings.
void build_walkways(engine::Scene& scene);
// The "TrafficManager" and the pedestrians it keeps in the streets.
void build_people(engine::Scene& scene);
// Talking pairs, the fountain, the main camera's draw distances.
void build_street_life(engine::Scene& scene);
// Breakable and hinged props along the streets and in the parks.
void build_props(engine::Scene& scene);

}  // namespace content::city
