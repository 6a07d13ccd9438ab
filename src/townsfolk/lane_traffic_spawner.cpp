/*
 * Makes one attempt at placing a traffic car for each call: it draws a lane and a point on it,
 * tests that point, and only then clones a car and hands its driver the graph and the lane. A
 * failed test returns null with nothing built, so a null result is ordinary.
 */
#include "townsfolk/lane_traffic_spawner.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/traffic_sight.h"
#include "townsfolk/lane_driver.h"

namespace engine {

// Null also when the manager's spawner is of another type.
LaneTrafficSpawner* lane_traffic_spawner(const Scene& scene) {
    TrafficManager* manager = traffic_manager(scene);
    return manager ? dynamic_cast<LaneTrafficSpawner*>(manager->car_spawner.get()) : nullptr;
}

SceneObject* LaneTrafficSpawner::try_spawn(Scene& scene, const Vec3& centre, SceneObject* parent) {
    if (!lane_graph || lane_graph->lanes().empty() || car_templates.empty()) return nullptr;
    if (placement.max_distance < placement.min_distance) return nullptr;
    const int pick = random().range_int(0, static_cast<int>(lane_graph->lanes().size()) - 1);
    const Lane& lane = lane_graph->lane(pick);
    // With a margin of 10, a lane of 18 would give a range from 10 down to 8, so it is refused.
    if (lane.length < 2 * placement.lane_end_margin) return nullptr;
    const Vec3 at =
        lane.point_at(random().range_float(placement.lane_end_margin, lane.length - placement.lane_end_margin)) +
        Vec3(0, placement.lift, 0);
    const float d = glm::length(Vec3(at.x - centre.x, 0, at.z - centre.z));
    if (d < placement.min_distance || d > placement.max_distance) return nullptr;
    if (seen_by_any_camera(scene, at, placement.unseen_margin)) return nullptr;
    bool crowded = false;
    scene.system<TrafficSight>().for_each_near(at, placement.clearance, [&](const RoadUser& u) {
        // Only vehicles count; a person nearby does not stop a spawn.
        crowded = crowded || (u.vehicle && glm::length(u.position - at) < placement.clearance);
    });
    if (crowded) return nullptr;
    const TrafficCarTemplate& t =
        car_templates[static_cast<std::size_t>(random().range_int(0, static_cast<int>(car_templates.size()) - 1))];
    if (!t.build) return nullptr;
    // The yaw is measured from +z: a lane along +z gives 0 degrees, one along +x gives 90.
    const float yaw = glm::degrees(std::atan2(lane.direction.x, lane.direction.z));
    SceneObject& car = scene.clone(t.build, at, quat_from_euler({0, yaw, 0}), parent);
    // A template may bring its own driver, which is then reused.
    auto* driver = car.get<LaneDriver>();
    if (!driver) driver = &car.add<LaneDriver>();
    driver->lanes = lane_graph;
    driver->lane = pick;
    return &car;
}

}  // namespace engine
