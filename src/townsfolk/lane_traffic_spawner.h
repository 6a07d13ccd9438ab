#pragma once
// The city's traffic spawning: a car appears on a lane picked at random, away
// from the lane's junctions, out of every camera's view, between the two
// distances from the player and with no other car near; it drives on under a
// LaneDriver.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/lane_graph.h"

namespace engine {

// A traffic car: the kit's car with a LaneDriver on its root.
struct TrafficCarTemplate {
    std::string name;
    Template build;
};

// Where a new car may appear; every value comes from the game's settings.
struct TrafficPlacement {
    float min_distance;  // metres from the player, along the ground
    float max_distance;
    float clearance;        // no other car this near a new one
    float lift;             // the car's origin above its lane
    float lane_end_margin;  // kept from each end of the lane: no car is placed in a junction
    float unseen_margin;    // a car's reach round its origin, out of every camera's view
};

class LaneTrafficSpawner : public TrafficCarSpawner {
public:
    LaneTrafficSpawner(std::shared_ptr<const LaneGraph> lanes, std::vector<TrafficCarTemplate> templates,
                       TrafficPlacement placement)
        : lane_graph(std::move(lanes)), car_templates(std::move(templates)), placement(placement) {}

    std::shared_ptr<const LaneGraph> lane_graph;
    std::vector<TrafficCarTemplate> car_templates;
    TrafficPlacement placement;

    SceneObject* try_spawn(Scene& scene, const Vec3& centre, SceneObject* parent) override;
};

// The scene's traffic manager's lane spawner, or null.
LaneTrafficSpawner* lane_traffic_spawner(const Scene& scene);

}  // namespace engine
