#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr int splash_scene = 0;
inline constexpr int menu_scene = 1;
inline constexpr int city_scene = 2;

void build_city(engine::Scene& scene);
// Registers the game's three scenes with the scene manager.
void register_scenes(engine::SceneManager& scenes);

}  // namespace content
