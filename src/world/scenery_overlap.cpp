/*
 * Probes seven points of the car's turned footprint at floor height with vertical rays and stops
 * at the first one found inside scenery. The physics world is built before any ray is cast.
 */
#include "world/scenery_overlap.h"

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

using namespace engine;

namespace {

constexpr float probe_height = 60.0f;

bool is_scenery(const RaycastHit& hit) { return hit.collider && !hit.collider->attached_rigidbody(); }

bool point_in_scenery(PhysicsWorld& world, const Vec3& floor, const SceneObject* car) {
    RaycastHit down;
    const Vec3 above = floor + Vec3(0, probe_height, 0);
    if (!world.raycast(above, {0, -1, 0}, probe_height, down, car) || !is_scenery(down)) return false;
    RaycastHit up;
    const bool roof = world.raycast(floor, {0, 1, 0}, probe_height, up, car) && is_scenery(up);
    return !roof;
}

}  // namespace

bool footprint_in_scenery(PhysicsWorld& world, const Vec3& origin, float yaw_degrees, const Footprint& footprint,
                          const SceneObject* car, float floor_below) {
    world.build_now();
    const float yaw = glm::radians(yaw_degrees);
    // Yaw 0 gives nose (0, 0, 1) and side (1, 0, 0); yaw 90 gives nose (1, 0, 0) and side (0, 0,
    // -1).
    const Vec3 nose{std::sin(yaw), 0, std::cos(yaw)};
    const Vec3 side{nose.z, 0, -nose.x};
    const Vec3 floor = origin - Vec3(0, floor_below, 0);
    // Drawn in by 0.1 so that merely touching a wall does not count: the default footprint is
    // probed at 0.9 and 2.3.
    const float w = footprint.half_width - 0.1f, l = footprint.half_length - 0.1f;
    // The centre, the four corners, then the middle of the tail and of the nose.
    const float across[] = {0, -w, w, -w, w, 0, 0};
    const float along[] = {0, -l, -l, l, l, -l, l};
    for (int i = 0; i < 7; ++i)
        if (point_in_scenery(world, floor + side * across[i] + nose * along[i], car)) return true;
    return false;
}
