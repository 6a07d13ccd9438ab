#pragma once

#include "content/plan/scene_numbers.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

void build_city(engine::Scene& scene);
// Registers the game's three scenes with the scene manager.
void register_scenes(engine::SceneManager& scenes);

}  // namespace content
