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
// Per second: how fast an agent already inside a car's clearance steps out,
// to this far beyond it: right on its edge every way touches at once.
constexpr float step_out_gain = 4.0f;
constexpr float step_out_room = 0.05f;
// A car slower than this stands: an agent whose way runs into it within
// this far walks along it to its nearer end instead.
constexpr float standing_car_speed = 0.5f;
constexpr float blocked_look_ahead = 3.0f;
}  // namespace

NavObstacleAvoidance::NavObstacleAvoidance() {
    query_ = dtAllocObstacleAvoidanceQuery();
    query_->init(most_obstacle_circles, 0);
}

NavObstacleAvoidance::~NavObstacleAvoidance() { dtFreeObstacleAvoidanceQuery(query_); }

float NavObstacleAvoidance::way_into(const Car& car, const Vec3& at, const Vec3& heading, float radius) {
    // In the car's own frame: u along it, w across.
    const Vec3 side{car.along.z, 0, -car.along.x};
    const Vec3 rel{at.x - car.centre.x, 0, at.z - car.centre.z};
    const float o[2] = {glm::dot(rel, car.along), glm::dot(rel, side)};
    const float d[2] = {glm::dot(heading, car.along), glm::dot(heading, side)};
    const float half[2] = {car.half_length + obstacle_margin + radius, car.radius + radius};
    float t0 = 0, t1 = blocked_look_ahead;
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (std::abs(o[i]) > half[i]) return blocked_look_ahead;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return blocked_look_ahead;
    }
    return t0;
}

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
    const float speed = glm::length(desired);
    const Vec3 heading = speed > 1e-4f ? desired / speed : Vec3(0);
    const Car* blocking = nullptr;  // a standing car right across the way
    float blocking_at = blocked_look_ahead;
    for (; it != cells_.end() && it->first == key; ++it) {
        const Car& car = cars_[static_cast<std::size_t>(it->second)];
        if (circles + circles_per_obstacle > most_obstacle_circles) break;
        const float distance = glm::length(Vec3(car.centre.x - at.x, 0, car.centre.z - at.z));
        if (distance > car.notice || std::abs(car.centre.y - at.y) > notice_height) continue;
        if (glm::length(car.velocity) < standing_car_speed) {
            const float hit = way_into(car, at, heading, radius);
            if (hit < blocking_at) {
                blocking = &car;
                blocking_at = hit;
            }
        }
        const float spread = std::max(0.0f, car.half_length - car.radius);
        const float vel[3] = {car.velocity.x, 0, car.velocity.z};
        for (int i = 0; i < circles_per_obstacle; ++i) {
            const float t = static_cast<float>(i) / (circles_per_obstacle - 1) * 2 - 1;
            const Vec3 p = car.centre + car.along * (t * spread);
            const float pos[3] = {p.x, at.y, p.z};
            query_->addCircle(pos, car.radius, vel, vel);
            ++circles;
            const Vec3 away{at.x - p.x, 0, at.z - p.z};
            const float d = glm::length(away), inside = car.radius + radius + step_out_room - d;
            if (inside > 0 && d > 1e-4f) out_of += away / d * inside;
        }
    }
    if (!circles) return desired;
    const float pos[3] = {at.x, at.y, at.z};
    const float vel[3] = {velocity.x, velocity.y, velocity.z};
    // Facing a standing car broadside the sampling finds standing still or
    // walking into it better than a way to the side: the way goes along the
    // car to its nearer end.
    Vec3 want = desired;
    if (blocking) {
        const float side = glm::dot(Vec3(at.x - blocking->centre.x, 0, at.z - blocking->centre.z), blocking->along);
        want = blocking->along * ((side < 0 ? -1.0f : 1.0f) * speed);
    }
    const float dvel[3] = {want.x, 0, want.z};
    float nvel[3];
    query_->sampleVelocityAdaptive(pos, radius, std::max(top_speed, speed), vel, dvel, nvel, &params);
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
