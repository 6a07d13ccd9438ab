#pragma once
// The parts of the city that make the police car drivable and the player
// walk: built by content::city::build_vehicles, in this order.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GameControl;

namespace content::vehicles {

// Physics, kit car, body and movable parts, wheel pivots, part zones, the
// driver's door handle and the no-exit volume on "Police_car".
void build_police_car(engine::Scene& scene, engine::SceneObject& car, GameControl& control);
// Capsule body, on-foot character, walking control and get-in sensor on both
// player models.
void build_player(engine::Scene& scene, engine::SceneObject& player, GameControl& control);
// The on-screen controls, bound to GameControl, and the driving interface.
void build_controls(engine::Scene& scene, GameControl& control);
// The sea south of the city, its shore wall, "sea_zone" and the ambience.
void build_sea(engine::Scene& scene);
// The streets' and parks' background sound around the listener.
void build_city_ambience(engine::Scene& scene);

// The mini-map layer (see content/look/shapes.h).
void build_minimap(engine::Scene& scene);
// The full-screen map and its button; after the garage and the houses exist.
void build_full_map(engine::Scene& scene);

}  // namespace content::vehicles
