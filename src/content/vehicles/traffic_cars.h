#pragma once
// The traffic car templates (hatchback, saloon, van, taxi): the kit's car
// under a lane driver, a body colour drawn from the kind's list, and a
// despawner for when it is far away and unseen.

#include <memory>
#include <vector>

#include "townsfolk/lane_graph.h"
#include "townsfolk/lane_traffic_spawner.h"

namespace content::vehicles {

std::vector<engine::TrafficCarTemplate> traffic_car_templates();
// The city's lanes: every street between neighbouring crossings, both ways.
std::shared_ptr<const engine::LaneGraph> city_lane_graph();
// Adds the templates to the script driver's list.
void register_traffic_cars();

}  // namespace content::vehicles
