/*
 * Keeps the streets around the player filled. Each update renews the player reference, drops
 * removed clones from the lists, paces the pedestrians and then tries a few spawns. The order
 * matters: pacing uses the player and the listed clones without checking them. A spawn draws one
 * random place and gives up with null when a test fails, so a crowded or watched street fills over
 * later frames. A clone that is placed is both listed and counted, and forget_removed() compares
 * the two.
 */
#include "platform/vehicle_kit/traffic_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_controller.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/lane_driver.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/traffic_sight.h"

namespace engine {

namespace {
constexpr float sample_radius = 4.0f;
constexpr float unseen_margin = 2.0f;  // a body's reach around its feet
constexpr int walkable_area_mask = 1;
constexpr float car_unseen_margin = 3.5f;
constexpr float lane_end_margin = 12.0f;  // no car is placed in a junction
constexpr int pacing_frames = 15;         // how often the pedestrians' pace is chosen
constexpr float figure_reach = 1.2f;      // a body's reach around its middle
}  // namespace

// Also null when the object of that name has no TrafficManager on it.
TrafficManager* traffic_manager(const Scene& scene) {
    SceneObject* o = scene.find("TrafficManager");
    return o ? o->get<TrafficManager>() : nullptr;
}

// Pedestrians are placed only once navigation is ready, so the build is asked for here.
void TrafficManager::start() { navigation(scene()).request_build(); }

void TrafficManager::lower_live_pedestrians(int by) { live_pedestrians_ = std::max(0, live_pedestrians_ - by); }
void TrafficManager::raise_live_pedestrians(int by) { live_pedestrians_ = std::max(0, live_pedestrians_ + by); }
void TrafficManager::lower_live_traffic_cars(int by) { live_traffic_cars_ = std::max(0, live_traffic_cars_ - by); }
void TrafficManager::raise_live_traffic_cars(int by) { live_traffic_cars_ = std::max(0, live_traffic_cars_ + by); }

// Clamps the counts instead of subtracting what is gone. With 10 listed and 2 removed, a count
// still at 10 becomes 8, and one already lowered to 8 elsewhere stays 8 and is not lowered twice.
void TrafficManager::forget_removed() {
    const std::size_t before = spawned_.size();
    std::erase_if(spawned_, [](const Ref<SceneObject>& r) { return !r; });
    const int gone = static_cast<int>(before - spawned_.size());
    // Removed without the despawner lowering the count (killed, say).
    if (gone > 0) live_pedestrians_ = std::min(live_pedestrians_, static_cast<int>(spawned_.size()));
    const std::size_t cars_before = cars_.size();
    std::erase_if(cars_, [](const Ref<SceneObject>& r) { return !r; });
    if (cars_.size() != cars_before) live_traffic_cars_ = std::min(live_traffic_cars_, static_cast<int>(cars_.size()));
}

void TrafficManager::pace_pedestrians() {
    // The counter starts at 0, so the first update with a player paces them, then every 15th.
    if (--frames_to_pacing_ > 0) return;
    frames_to_pacing_ = pacing_frames;
    const Vec3 centre = player->transform.position();
    for (const Ref<SceneObject>& r : spawned_) {
        const Vec3 middle = r->transform.position() + Vec3(0, 1, 0);
        // Being close is not enough: someone near but behind the camera gets the far pace too. The
        // distance is tested first, which spares the camera test for those far off.
        const bool near = glm::length(middle - centre) <= near_distance &&
                          seen_by_any_camera(scene(), middle, figure_reach);
        if (auto* animator = r->get<AnimationController>()) animator->pose_every = near ? 1 : std::max(1, far_pose_every);
        if (auto* body = r->get<OnFootCharacter>()) body->probe_every = near ? 1 : std::max(1, far_probe_every);
        if (auto* agent = r->get_in_children<NavMeshAgent>()) agent->cheap_steering = !near;
    }
}

void TrafficManager::update() {
    if (player_source) player.reset(player_source());
    forget_removed();
    // With no player there is no centre to spawn round, but removed clones have been uncounted by
    // now.
    if (!player) return;
    pace_pedestrians();
    if (lane_graph && !car_templates.empty())
        for (int i = 0; i < spawn_tries_per_frame && live_traffic_cars_ < max_traffic_cars; ++i) spawn_traffic_car();
    // Cars are tried before this return, as they need lanes but no navigation mesh.
    if (pedestrian_templates.empty() || !navigation(scene()).ready()) return;
    for (int i = 0; i < spawn_tries_per_frame && live_pedestrians_ < max_pedestrians; ++i) spawn_pedestrian();
}

SceneObject* TrafficManager::spawn_traffic_car() {
    if (!player || !lane_graph || lane_graph->lanes().empty() || car_templates.empty()) return nullptr;
    if (car_spawn_max_distance < car_spawn_min_distance) return nullptr;
    const int pick = random().range_int(0, static_cast<int>(lane_graph->lanes().size()) - 1);
    const Lane& lane = lane_graph->lane(pick);
    // A lane under 24 m would turn the range below round; one of 100 m gives places from 12 to 88
    // m along.
    if (lane.length < 2 * lane_end_margin) return nullptr;
    const Vec3 at = lane.point_at(random().range_float(lane_end_margin, lane.length - lane_end_margin)) +
                    Vec3(0, car_spawn_lift, 0);
    const Vec3 centre = player->transform.position();
    const float d = glm::length(Vec3(at.x - centre.x, 0, at.z - centre.z));
    if (d < car_spawn_min_distance || d > car_spawn_max_distance) return nullptr;
    if (seen_by_any_camera(scene(), at, car_unseen_margin)) return nullptr;
    bool crowded = false;
    // People near the spot do not matter, and the distance is measured again against the clearance
    // itself.
    scene().system<TrafficSight>().for_each_near(at, car_spawn_clearance, [&](const RoadUser& u) {
        crowded = crowded || (u.vehicle && glm::length(u.position - at) < car_spawn_clearance);
    });
    if (crowded) return nullptr;
    const TrafficCarTemplate& t =
        car_templates[static_cast<std::size_t>(random().range_int(0, static_cast<int>(car_templates.size()) - 1))];
    if (!t.build) return nullptr;
    // Yaw 0 faces +z, so x comes first: a lane along +x gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(lane.direction.x, lane.direction.z));
    SceneObject& car = scene().clone(t.build, at, quat_from_euler({0, yaw, 0}), traffic_parent.get());
    car.tag = "Vehicle";
    auto* driver = car.get<LaneDriver>();
    if (!driver) driver = &car.add<LaneDriver>();
    driver->lanes = lane_graph;
    // Given here, so the driver need not look for its lane at start.
    driver->lane = pick;
    if (!car.get<NavMeshObstacle>()) car.add<NavMeshObstacle>();  // people walk round it
    cars_.emplace_back(car);
    ++live_traffic_cars_;
    ++cars_total_;
    car.name = car_name_prefix + std::to_string(cars_total_);
    return &car;
}

SceneObject* TrafficManager::spawn_pedestrian() {
    if (!player || pedestrian_templates.empty() || spawn_max_distance < spawn_min_distance) return nullptr;
    NavigationSystem& nav = navigation(scene());
    const Vec3 centre = player->transform.position();
    const float angle = random().range_float(0.0f, 360.0f);
    const float distance = random().range_float(spawn_min_distance, spawn_max_distance);
    const Vec3 guess = centre + Vec3(std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle))) * distance;
    const auto at = nav.sample_position(guess, sample_radius, walkable_area_mask);
    if (!at) return nullptr;
    // The sampled point may lie some way from the guess, so its distance is tested again, and a
    // point too far above or below the player is refused.
    const Vec3 flat{at->x - centre.x, 0, at->z - centre.z};
    const float d = glm::length(flat);
    if (d < spawn_min_distance || d > spawn_max_distance || std::abs(at->y - centre.y) > spawn_height_reach)
        return nullptr;
    if (seen_by_any_camera(scene(), *at + Vec3(0, 1, 0), unseen_margin)) return nullptr;
    const int pick = engine::random().range_int(0, static_cast<int>(pedestrian_templates.size()) - 1);
    const PedestrianTemplate& t = pedestrian_templates[static_cast<std::size_t>(pick)];
    if (!t.build) return nullptr;
    const float yaw = random().range_float(0.0f, 360.0f);
    SceneObject& clone = scene().clone(t.build, *at, quat_from_euler({0, yaw, 0}), pedestrians_parent.get());
    // Without this entry neither the pacing nor forget_removed() would reach the clone.
    spawned_.emplace_back(clone);
    ++live_pedestrians_;
    ++spawned_total_;
    clone.name = clone_name_prefix + std::to_string(spawned_total_);
    return &clone;
}

}  // namespace engine
