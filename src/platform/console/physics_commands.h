#pragma once
// The script driver's touch / leave: the player on foot (the live object tagged
// "Player") or the scene's main car (Scene::main_car) enters or leaves the trigger volume
// of an object through the physics, and one fixed step runs so that the
// events are raised before the command answers. A touch lasts until the
// matching leave (or until either side leaves the world).

#include <string>

namespace engine {

class Scene;
class SceneObject;

enum class TouchActor { player, car };

// Throws CommandError when the volume or the actor is missing.
void touch_volume(Scene& scene, SceneObject& volume, TouchActor actor, bool inside);
TouchActor touch_actor_from(const std::string& word);  // "", "player", "car"

}  // namespace engine
