#pragma once
// The kit's traffic manager "TrafficManager": the player reference (the car
// while driving, the character on foot), the live counters of pedestrians
// and traffic cars with their maxima, and the pedestrian spawner. While fewer
// pedestrians live than the maximum it clones pedestrian templates on the
// navigation mesh around the player, out of every camera's view, between
// the two spawn distances, and counts them.
//
// A counter never drops below 0, and the pedestrian counter never stays
// above the clones of this spawner that still exist: one killed and removed
// is no longer counted.

#include <functional>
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

class TrafficManager : public Component {
public:
    Ref<SceneObject> player;
    // When set, asked every frame for the player reference.
    std::function<SceneObject*()> player_source;

    int max_pedestrians = 40;
    int max_traffic_cars = 20;
    float spawn_min_distance = 35.0f;
    float spawn_max_distance = 90.0f;
    // Spawns tried per frame, so that filling the streets costs no frame much.
    int spawn_tries_per_frame = 4;
    float spawn_height_reach = 6.0f;  // how far above or below the player a spawn may be
    std::vector<PedestrianTemplate> pedestrian_templates;
    // Clones are named this and their number: "pedestrian_1", ...
    std::string clone_name_prefix = "pedestrian_";
    // Clones are made children of this object when set.
    Ref<SceneObject> pedestrians_parent;

    void start() override;
    void update() override;

    int live_pedestrians() const { return live_pedestrians_; }
    int live_traffic_cars() const { return live_traffic_cars_; }
    void lower_live_pedestrians(int by = 1);
    void lower_live_traffic_cars(int by = 1);
    void raise_live_traffic_cars(int by = 1);

    // Tries once to place a pedestrian; the clone, or null.
    SceneObject* spawn_pedestrian();
    int spawned_total() const { return spawned_total_; }

private:
    void forget_removed();

    int live_pedestrians_ = 0;
    int live_traffic_cars_ = 0;
    int spawned_total_ = 0;
    std::vector<Ref<SceneObject>> spawned_;
};

// The scene's "TrafficManager", or null.
TrafficManager* traffic_manager(const Scene& scene);

}  // namespace engine
