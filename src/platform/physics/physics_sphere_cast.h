#pragma once
// Sphere queries on a scene's physics: a sphere swept along a line, and
// whether a sphere overlaps anything. Triggers are never hit; neither is
// `ignore` or anything under it. standing_only keeps to colliders without a
// body (buildings, poles, the ground), leaving out cars and people.

#include "platform/core/math.h"

namespace engine {

class PhysicsWorld;
class SceneObject;

struct SphereCastHit {
    SceneObject* object = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0.0f;  // how far the sphere's centre travelled
};

struct SphereQuery {
    float radius = 0.3f;
    const SceneObject* ignore = nullptr;
    bool standing_only = false;
};

// The first touch of the sphere moving from origin along direction; a
// sphere that already overlaps something at the origin does not see it.
bool sphere_cast(PhysicsWorld& world, const Vec3& origin, const Vec3& direction, float max_distance,
                 const SphereQuery& query, SphereCastHit& hit);

// Whether the sphere at centre overlaps a solid collider.
bool sphere_overlaps(PhysicsWorld& world, const Vec3& centre, const SphereQuery& query);

}  // namespace engine
