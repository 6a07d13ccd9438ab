#pragma once
// What traffic drivers look out for: the live cars, pedestrians and the
// player, gathered once a frame for all drivers of the scene.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene_system.h"

namespace engine {

class Scene;

struct RoadUser {
    const SceneObject* object = nullptr;
    Vec3 position{0, 0, 0};
    float radius = 0.4f;  // its reach around its position on the ground
    bool vehicle = false;
};

class TrafficSight : public SceneSystem {
public:
    explicit TrafficSight(Scene& scene) : scene_(scene) {}
    // Objects tagged "Vehicle", "Human" or "Player" that are active.
    const std::vector<RoadUser>& road_users();

private:
    Scene& scene_;
    std::vector<RoadUser> users_;
    std::uint64_t frame_ = ~std::uint64_t{0};
};

}  // namespace engine
