/*
 * Keeps the surroundings of the player populated, a few attempts per frame. Each update refreshes
 * the player reference, drops list entries whose objects are gone, spaces out the work of far
 * pedestrians, and then tries cars before pedestrians; without a player it stops after the
 * dropping. The live counters, not the lists, decide whether to spawn, so other code that adds or
 * removes bodies reports it through the raise and lower methods. Pedestrians also wait for the
 * navigation mesh requested at start.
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
#include "platform/vehicle_kit/on_foot_character.h"

namespace engine {

namespace {
constexpr float sample_radius = 4.0f;
constexpr float unseen_margin = 2.0f;  // a body's reach around its feet
constexpr int walkable_area_mask = 1;
constexpr int pacing_frames = 15;         // how often the pedestrians' pace is chosen
constexpr float figure_reach = 1.2f;      // a body's reach around its middle
}  // namespace

TrafficManager* traffic_manager(const Scene& scene) {
    SceneObject* o = scene.find("TrafficManager");
    return o ? o->get<TrafficManager>() : nullptr;
}

void TrafficManager::start() { navigation(scene()).request_build(); }

// Clamped at 0 in both directions: lowering 5 from 3 leaves 0, and so does raising 3 by -5.
void TrafficManager::lower_live_pedestrians(int by) { live_pedestrians_ = std::max(0, live_pedestrians_ - by); }
void TrafficManager::raise_live_pedestrians(int by) { live_pedestrians_ = std::max(0, live_pedestrians_ + by); }
void TrafficManager::lower_live_traffic_cars(int by) { live_traffic_cars_ = std::max(0, live_traffic_cars_ - by); }
void TrafficManager::raise_live_traffic_cars(int by) { live_traffic_cars_ = std::max(0, live_traffic_cars_ + by); }

void TrafficManager::forget_removed() {
    // Taking the smaller value avoids counting a removal twice: with 10 clones and 2 gone, a
    // counter of 10 becomes 8, and one already lowered to 8 stays.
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
    // The countdown starts at 0, so the first call paces at once and then every 15th does; a new
    // clone keeps its own settings until the next round.
    if (--frames_to_pacing_ > 0) return;
    frames_to_pacing_ = pacing_frames;
    const Vec3 centre = player->transform.position();
    for (const Ref<SceneObject>& r : spawned_) {
        const Vec3 middle = r->transform.position() + Vec3(0, 1, 0);
        const bool near = glm::length(middle - centre) <= near_distance &&
                          seen_by_any_camera(scene(), middle, figure_reach);
        if (auto* animator = r->get<AnimationController>()) animator->pose_every = near ? 1 : std::max(1, far_pose_every);
        if (auto* body = r->get<OnFootCharacter>()) body->probe_every = near ? 1 : std::max(1, far_probe_every);
        if (auto* agent = r->get_in_children<NavMeshAgent>()) agent->cheap_steering = !near;
    }
}

void TrafficManager::update() {
    if (player_source) player.reset(player_source());
    // Must come before pacing, which dereferences each list entry without a test.
    forget_removed();
    if (!player) return;
    pace_pedestrians();
    if (car_spawner)
        for (int i = 0; i < spawn_tries_per_frame && live_traffic_cars_ < max_traffic_cars; ++i) spawn_traffic_car();
    if (pedestrian_templates.empty() || !navigation(scene()).ready()) return;
    // A failed try uses up one of the tries, so a frame without a fitting place still ends after 4
    // by default.
    for (int i = 0; i < spawn_tries_per_frame && live_pedestrians_ < max_pedestrians; ++i) spawn_pedestrian();
}

SceneObject* TrafficManager::spawn_traffic_car() {
    if (!player || !car_spawner) return nullptr;
    SceneObject* car = car_spawner->try_spawn(scene(), player->transform.position(), traffic_parent.get());
    if (!car) return nullptr;
    car->tag = "Vehicle";
    if (!car->get<NavMeshObstacle>()) car->add<NavMeshObstacle>();  // people walk round it
    cars_.emplace_back(*car);
    ++live_traffic_cars_;
    ++cars_total_;
    car->name = car_name_prefix + std::to_string(cars_total_);
    return car;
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
    // The mesh may move the guess by up to the sample radius, so the limits are tested again, on
    // the flat distance: a guess at 35 m that lands at 33 is refused.
    const Vec3 flat{at->x - centre.x, 0, at->z - centre.z};
    const float d = glm::length(flat);
    if (d < spawn_min_distance || d > spawn_max_distance || std::abs(at->y - centre.y) > spawn_height_reach)
        return nullptr;
    // Tests a ball of 2 m around a point 1 m above the feet, so that nobody appears in the
    // picture.
    if (seen_by_any_camera(scene(), *at + Vec3(0, 1, 0), unseen_margin)) return nullptr;
    const int pick = engine::random().range_int(0, static_cast<int>(pedestrian_templates.size()) - 1);
    const PedestrianTemplate& t = pedestrian_templates[static_cast<std::size_t>(pick)];
    if (!t.build) return nullptr;
    const float yaw = random().range_float(0.0f, 360.0f);
    SceneObject& clone = scene().clone(t.build, *at, quat_from_euler({0, yaw, 0}), pedestrians_parent.get());
    spawned_.emplace_back(clone);
    ++live_pedestrians_;
    ++spawned_total_;
    // The number comes from the running total, not the live count, so a removal does not free a
    // name for reuse.
    clone.name = clone_name_prefix + std::to_string(spawned_total_);
    return &clone;
}

}  // namespace engine
