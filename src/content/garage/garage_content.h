#pragma once
// The garage's content, built into the city by city::build_garage.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class Garage_controller;
class Upgrade_tuning;

namespace garage_content {

// "Garage_controller" with Garage_controller, Upgrade_tuning and their audio
// source, wired to the car and the main camera made before.
Garage_controller& build_controller(engine::Scene& scene);
// The wallet, garage button and nitro controls of the driving interface.
void build_ingame_ui(engine::Scene& scene, Garage_controller& controller);

}  // namespace garage_content
