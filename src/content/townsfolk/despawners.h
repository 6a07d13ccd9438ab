#pragma once
// The despawner every pedestrian and traffic car carries, and the draw layer
// it is put on.

#include <vector>

#include "platform/core/scene.h"
#include "platform/vehicle_kit/traffic_manager.h"

namespace content::townsfolk {

// Puts the object and everything under it on a layer.
void set_layer(engine::SceneObject& root, int layer);
// A DestroyDistantObject on root, testing the first renderer under it.
void add_despawner(engine::SceneObject& root, float clear_distance, bool human, bool vehicle);
// The pedestrian templates with a despawner and the pedestrians' layer;
// counted says whether the traffic manager counts them (talking pairs are
// not counted and stay far longer).
std::vector<engine::PedestrianTemplate> despawning_pedestrians(bool counted);

}  // namespace content::townsfolk
