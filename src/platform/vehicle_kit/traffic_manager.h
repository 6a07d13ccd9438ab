#pragma once
// The kit's traffic manager "TrafficManager": the player reference (the car
// while driving, the character on foot), the live counters of pedestrians
// and traffic cars with their maxima, and the pedestrian spawner. While fewer
// pedestrians live than the maximum it clones pedestrian templates on the
// navigation mesh around the player, out of every camera's view, between
// the two spawn distances, and counts them.
//
// With a car spawner it also keeps up to max_traffic_cars traffic cars
// around the player: the game's spawner says where and how a car appears,
// the manager tags, names and counts it.
//
// Its pedestrians out of every camera's view, or farther from the player
// than near_distance, have their bones posed every far_pose_every frames,
// look for the ground every far_probe_every fixed steps, instead of every
// time, and steer the cheap way (NavMeshAgent::cheap_steering).
//
// A counter never drops below 0, and the pedestrian counter never stays
// above the clones of this spawner that still exist: one killed and removed
// is no longer counted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace engine {

struct PedestrianTemplate {
    std::string name;
    Template build;
};

// Where and how a traffic car appears: the game's rules, given to the manager.
class TrafficCarSpawner {
public:
    virtual ~TrafficCarSpawner() = default;
    // Tries once to place a car for a player at `centre`, as a child of
    // `parent` when set; the clone, or null.
    virtual SceneObject* try_spawn(Scene& scene, const Vec3& centre, SceneObject* parent) = 0;
};

class TrafficManager : public Component {
public:
    Ref<SceneObject> player;
    // When set, asked every frame for the player reference.
    std::function<SceneObject*()> player_source;

    int max_pedestrians = 40;
    int max_traffic_cars = 0;  // none until the game sets it
    float spawn_min_distance = 35.0f;
    float spawn_max_distance = 90.0f;
    // Spawns tried per frame, so that filling the streets costs no frame much.
    int spawn_tries_per_frame = 4;
    float spawn_height_reach = 6.0f;  // how far above or below the player a spawn may be
    float near_distance = 50.0f;
    int far_pose_every = 3;
    int far_probe_every = 2;
    std::vector<PedestrianTemplate> pedestrian_templates;
    // Clones are named this and their number: "pedestrian_1", ...
    std::string clone_name_prefix = "pedestrian_";
    // Clones are made children of this object when set.
    Ref<SceneObject> pedestrians_parent;

    std::shared_ptr<TrafficCarSpawner> car_spawner;
    std::string car_name_prefix = "traffic_car_";
    Ref<SceneObject> traffic_parent;

    void start() override;
    void update() override;

    int live_pedestrians() const { return live_pedestrians_; }
    int live_traffic_cars() const { return live_traffic_cars_; }
    void lower_live_pedestrians(int by = 1);
    // Counts pedestrians placed by others (talking pairs, tests).
    void raise_live_pedestrians(int by = 1);
    void lower_live_traffic_cars(int by = 1);
    void raise_live_traffic_cars(int by = 1);

    // Tries once to place a pedestrian; the clone, or null.
    SceneObject* spawn_pedestrian();
    int spawned_total() const { return spawned_total_; }
    // Tries once to place a traffic car; the clone, or null.
    SceneObject* spawn_traffic_car();
    int traffic_cars_spawned_total() const { return cars_total_; }

private:
    void forget_removed();
    // Near and seen pedestrians are posed and probe the ground every time,
    // the others less often.
    void pace_pedestrians();

    int live_pedestrians_ = 0;
    int live_traffic_cars_ = 0;
    int spawned_total_ = 0;
    std::vector<Ref<SceneObject>> spawned_;
    std::vector<Ref<SceneObject>> cars_;
    int cars_total_ = 0;
    int frames_to_pacing_ = 0;
};

// The scene's "TrafficManager", or null.
TrafficManager* traffic_manager(const Scene& scene);

}  // namespace engine
