#pragma once
// Whether a car standing at a place would sit inside solid scenery (a
// building, a wall, a tree), read through the physics world's rays.

#include "platform/core/math.h"

namespace engine {
class PhysicsWorld;
class SceneObject;
}  // namespace engine

struct Footprint {
    float half_width = 1.0f;   // across the car
    float half_length = 2.4f;  // along its nose
};

// A ray cast down onto each of a few points of the footprint meets scenery
// above the car's floor (origin.y - floor_below) which a ray cast up from
// that floor does not meet: the floor is inside it. A roof or a bridge over
// the car is met from below too and does not count; nor do bodies that move
// (cars, people), nor trigger volumes, nor the car itself.
bool footprint_in_scenery(engine::PhysicsWorld& world, const engine::Vec3& origin, float yaw_degrees,
                          const Footprint& footprint, const engine::SceneObject* car, float floor_below = 0.2f);
