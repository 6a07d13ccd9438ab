#pragma once
// Bends an agent's desired velocity round the obstacles (cars) near it. Each
// crowd step the obstacles' places and velocities are taken once and put in
// a grid of square cells, so an agent looks only at the cars whose notice
// range covers its own cell, and a street with no car near costs nothing.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class dtObstacleAvoidanceQuery;
struct dtObstacleAvoidanceParams;

namespace engine {

class NavMeshObstacle;

class NavObstacleAvoidance {
public:
    NavObstacleAvoidance();
    ~NavObstacleAvoidance();
    NavObstacleAvoidance(const NavObstacleAvoidance&) = delete;
    NavObstacleAvoidance& operator=(const NavObstacleAvoidance&) = delete;

    // Takes this step's obstacles (the dead ones are dropped from the list).
    void gather(std::vector<Ref<NavMeshObstacle>>& obstacles);
    bool empty() const { return cars_.empty(); }

    // The desired velocity of an agent at `at`, bent round the obstacles it
    // minds; `desired` itself when there are none.
    Vec3 bend(const Vec3& at, float radius, float top_speed, const Vec3& velocity, const Vec3& desired,
              const dtObstacleAvoidanceParams& params);

    static constexpr float cell_size = 16.0f;  // metres

private:
    struct Car {
        Vec3 centre, velocity, along;
        float half_length, radius, notice;
    };
    // How far along heading the agent runs into the car's clearance, or the
    // look-ahead when it does not.
    static float way_into(const Car& car, const Vec3& at, const Vec3& heading, float radius);
    static std::int64_t cell_key(int x, int z);
    static int cell_of(float v);

    std::vector<Car> cars_;
    std::vector<std::pair<std::int64_t, int>> cells_;  // (cell, car), sorted
    dtObstacleAvoidanceQuery* query_ = nullptr;
};

}  // namespace engine
