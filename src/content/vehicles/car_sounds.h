#pragma once
// The sounds a car carries: the engine hum that follows its revolutions, and
// the tyres' squeal and the knocks of its impacts. Any car of the town (the
// player's, a traffic car) gets them by these calls.

#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace content::vehicles {

// A looping engine source on the car, pitched by its revolutions while it is
// driven (by the player or by traffic).
engine::EngineSound& add_engine_sound(engine::Scene& scene, engine::SceneObject& car, engine::VehicleCar& kit);
// Getting in: the doors' sources, then a starter and the engine rising.
void add_start_sounds(engine::Scene& scene, engine::SceneObject& car, engine::EngineSound& hum,
                      engine::AudioSource& door_open, engine::AudioSource& door_close);
// The same engine on a traffic car, silent until the scene's
// Traffic_engine_voices (made with the first traffic car) lets it be heard;
// a bigger car hums lower.
void add_traffic_engine_sound(engine::Scene& scene, engine::SceneObject& car, engine::VehicleCar& kit,
                              float idle_pitch);
// The squeal while sliding and the impacts, louder with the force.
void add_tyre_and_impact_sounds(engine::Scene& scene, engine::SceneObject& car);

}  // namespace content::vehicles
