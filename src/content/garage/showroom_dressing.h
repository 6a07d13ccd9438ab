#pragma once
// The workshop around the car in the garage room: tiled floor with bay lines
// and the turntable, painted walls, roller door and sign, workbench and tool
// board, toolbox, shelves of tyres and cans, and a two-post lift.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content::garage {

// The room's inside: walls at +-half_width from the floor centre, ceiling at height.
namespace room {
inline constexpr float half_width = 9.0f;
inline constexpr float height = 5.5f;
}  // namespace room

// The props, under `room` (placed at the floor centre, where the car stands).
void build_showroom_dressing(engine::Scene& scene, engine::SceneObject& room);

}  // namespace content::garage
