#pragma once
// The tuning parts as models, shared by the garage model and the driven car:
// the six wheel styles and the three spoilers.

#include <string>

#include "platform/core/scene.h"

namespace content::garage::models {

inline constexpr float wheel_radius = 0.36f;

// One wheel of set 1..6, centred on its object (a wheel pivot or a place on
// the garage model).
engine::SceneObject& wheel(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, int set,
                           const engine::Vec3& local_position);

// The rim colour of wheel set 1..6, for its picture in the menus.
engine::Color wheel_colour(int set);

// Spoiler 1..3 on the boot of a body whose pivot is 0.3 above the floor and
// whose tail is at local z -2.25.
engine::SceneObject& spoiler(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, int spoiler,
                             const engine::Vec3& local_position);

// The garage model's body: paint, glass, bumpers, lights and the light bar.
void police_body(engine::Scene& scene, engine::SceneObject& body);

}  // namespace content::garage::models
