#include "platform/navigation/nav_obstacle_avoidance.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/navigation/nav_mesh_obstacle.h"

namespace engine {

namespace {
// An obstacle is seen as circles along its length.
constexpr int circles_per_obstacle = 3;
constexpr int most_obstacle_circles = 48;
constexpr float obstacle_margin = 0.25f;  // kept clear round its box
constexpr float obstacle_notice = 4.0f;   // metres round its box an agent minds it
constexpr float obstacle_horizon = 2.5f;  // seconds ahead it looks at a moving one
constexpr float notice_height = 3.0f;     // a car on the overpass is no car on the street
// Per second: how fast an agent already inside a car's clearance steps out.
constexpr float step_out_gain = 4.0f;
}  // namespace

NavObstacleAvoidance::NavObstacleAvoidance() {
    query_ = dtAllocObstacleAvoidanceQuery();
    query_->init(most_obstacle_circles, 0);
}

NavObstacleAvoidance::~NavObstacleAvoidance() { dtFreeObstacleAvoidanceQuery(query_); }

int NavObstacleAvoidance::cell_of(float v) { return static_cast<int>(std::floor(v / cell_size)); }

std::int64_t NavObstacleAvoidance::cell_key(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

void NavObstacleAvoidance::gather(std::vector<Ref<NavMeshObstacle>>& obstacles) {
    std::erase_if(obstacles, [](const Ref<NavMeshObstacle>& o) { return !o; });
    cars_.clear();
    cells_.clear();
    for (const Ref<NavMeshObstacle>& ref : obstacles) {
        const NavMeshObstacle& o = *ref;
        if (!o.is_live()) continue;
        Car car;
        const Transform& t = o.transform();
        car.centre = t.position();
        car.velocity = o.velocity();
        const Vec3 f = t.forward();
        const Vec3 flat{f.x, 0, f.z};
        car.along = glm::length(flat) > 1e-3f ? glm::normalize(flat) : Vec3(0, 0, 1);
        car.half_length = o.size.z / 2;
        car.radius = o.size.x / 2 + obstacle_margin;
        car.notice = car.half_length + obstacle_notice + glm::length(car.velocity) * obstacle_horizon;
        const int index = static_cast<int>(cars_.size());
        cars_.push_back(car);
        for (int x = cell_of(car.centre.x - car.notice); x <= cell_of(car.centre.x + car.notice); ++x)
            for (int z = cell_of(car.centre.z - car.notice); z <= cell_of(car.centre.z + car.notice); ++z)
                cells_.emplace_back(cell_key(x, z), index);
    }
    std::sort(cells_.begin(), cells_.end());
}

Vec3 NavObstacleAvoidance::bend(const Vec3& at, float radius, float top_speed, const Vec3& velocity,
                                const Vec3& desired, const dtObstacleAvoidanceParams& params) {
    const std::int64_t key = cell_key(cell_of(at.x), cell_of(at.z));
    auto it = std::lower_bound(cells_.begin(), cells_.end(), std::make_pair(key, -1));
    query_->reset();
    int circles = 0;
    Vec3 out_of{0};  // the way out of the clearances the agent is already in
    for (; it != cells_.end() && it->first == key; ++it) {
        const Car& car = cars_[static_cast<std::size_t>(it->second)];
        if (circles + circles_per_obstacle > most_obstacle_circles) break;
        if (glm::length(Vec3(car.centre.x - at.x, 0, car.centre.z - at.z)) > car.notice ||
            std::abs(car.centre.y - at.y) > notice_height)
            continue;
        const float spread = std::max(0.0f, car.half_length - car.radius);
        const float vel[3] = {car.velocity.x, 0, car.velocity.z};
        for (int i = 0; i < circles_per_obstacle; ++i) {
            const float t = static_cast<float>(i) / (circles_per_obstacle - 1) * 2 - 1;
            const Vec3 p = car.centre + car.along * (t * spread);
            const float pos[3] = {p.x, at.y, p.z};
            query_->addCircle(pos, car.radius, vel, vel);
            ++circles;
            const Vec3 away{at.x - p.x, 0, at.z - p.z};
            const float d = glm::length(away), inside = car.radius + radius - d;
            if (inside > 0 && d > 1e-4f) out_of += away / d * inside;
        }
    }
    if (!circles) return desired;
    const float pos[3] = {at.x, at.y, at.z};
    const float vel[3] = {velocity.x, velocity.y, velocity.z};
    const float dvel[3] = {desired.x, desired.y, desired.z};
    float nvel[3];
    query_->sampleVelocityAdaptive(pos, radius, std::max(top_speed, glm::length(desired)), vel, dvel, nvel, &params);
    Vec3 v{nvel[0], nvel[1], nvel[2]};
    // Inside a clearance every way out hits at once and the sampling sees no
    // better one: the agent slides along the car and steps out of it.
    if (glm::length(out_of) > 1e-4f) {
        const Vec3 n = glm::normalize(out_of);
        const float into = glm::dot(v, n);
        if (into < 0) v -= n * into;
        v += out_of * step_out_gain;
        const float len = glm::length(v), most = std::max(top_speed, 0.1f);
        if (len > most) v *= most / len;
    }
    return v;
}

}  // namespace engine
