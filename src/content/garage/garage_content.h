#pragma once
// The garage's content, built into the city by content::city::build_garage.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class Garage_controller;
class Nitro;
class Upgrade_tuning;

namespace content::garage {

// "Garage_controller" with Garage_controller, Upgrade_tuning and their audio
// source, wired to the car and the main camera made before.
Garage_controller& build_controller(engine::Scene& scene);
// The wallet, garage button, drop panel and nitro controls of the driving interface.
void build_ingame_ui(engine::Scene& scene, Garage_controller& controller);
// The garage interface: wallet bar, main, feature, upgrade and settings panels, blackouts.
void build_garage_ui(engine::Scene& scene, Garage_controller& controller);
// The tuning panel and its five menus (after build_garage_ui).
void build_tuning_ui(engine::Scene& scene, Garage_controller& controller, Upgrade_tuning& tuning);
// The garage building with its door and room, and the interior behind the doorways.
void build_garage_building(engine::Scene& scene);
// The garage room shown on the garage screens: camera, lights and the car model.
void build_showroom(engine::Scene& scene, Garage_controller& controller, Upgrade_tuning& tuning);
// The tuning's wheel sets and spoilers, and nitro, on the driven car; null
// without the car.
Nitro* build_car_parts(engine::Scene& scene, Upgrade_tuning& tuning);
// The nitro button and bar of the driving interface (after build_ingame_ui).
void build_nitro_ui(engine::Scene& scene, Nitro& nitro);

}  // namespace content::garage
