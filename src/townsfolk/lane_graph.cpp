/*
 * Builds the street network and finds places on it. Junctions and lanes are known by their index
 * in vectors that only grow, so an index once handed out stays good. Junctions come first: a road
 * can only join two that exist, and it lists each new lane under the junction it leaves, which is
 * where the turns at a lane's end are read from.
 */
#include "townsfolk/lane_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Vec3 Lane::point_at(float along) const { return start + direction * std::clamp(along, 0.0f, length); }

int LaneGraph::add_junction(const Vec3& at) {
    junctions_.push_back(at);
    leaving_.emplace_back();
    return static_cast<int>(junctions_.size()) - 1;
}

bool LaneGraph::add_road(int a, int b, float lane_offset) {
    const int n = static_cast<int>(junctions_.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b) return false;
    for (int l : leaving_[static_cast<std::size_t>(a)])
        if (lanes_[static_cast<std::size_t>(l)].to == b) return false;
    // Right is the flat heading turned a quarter, so swapping the ends also swaps the side. With a
    // at (0,0,0), b at (0,0,100) and an offset of 2, the lane a to b runs along x = 2 and the lane
    // back along x = -2.
    auto add_lane = [&](int from, int to) {
        const Vec3 p = junctions_[static_cast<std::size_t>(from)], q = junctions_[static_cast<std::size_t>(to)];
        Vec3 flat{q.x - p.x, 0, q.z - p.z};
        const float len = glm::length(flat);
        if (len <= 0.0f) return;
        flat /= len;
        const Vec3 right{flat.z, 0, -flat.x};
        Lane lane;
        lane.from = from;
        lane.to = to;
        lane.start = p + right * lane_offset;
        lane.end = q + right * lane_offset;
        lane.direction = glm::normalize(lane.end - lane.start);
        lane.length = glm::length(lane.end - lane.start);
        lanes_.push_back(lane);
        leaving_[static_cast<std::size_t>(from)].push_back(static_cast<int>(lanes_.size()) - 1);
    };
    add_lane(a, b);
    add_lane(b, a);
    return true;
}

std::vector<int> LaneGraph::turns_from(int lane) const {
    if (!valid(lane)) return {};
    const Lane& in = lanes_[static_cast<std::size_t>(lane)];
    std::vector<int> out, back;
    for (int l : leaving_[static_cast<std::size_t>(in.to)])
        (lanes_[static_cast<std::size_t>(l)].to == in.from ? back : out).push_back(l);
    return out.empty() ? back : out;
}

// The lane must be valid; nothing is checked here. The distance along is not clamped: it is
// negative before the start and exceeds the length past the end, which nearest() relies on.
LanePlace LaneGraph::place_on(int lane, const Vec3& point) const {
    const Lane& l = lanes_[static_cast<std::size_t>(lane)];
    const Vec3 d = point - l.start;
    const Vec3 right{l.direction.z, 0, -l.direction.x};
    return {lane, glm::dot(Vec3(d.x, 0, d.z), Vec3(l.direction.x, 0, l.direction.z)), glm::dot(d, right)};
}

std::optional<LanePlace> LaneGraph::nearest(const Vec3& point, const Vec3& heading) const {
    const Vec3 flat_heading{heading.x, 0, heading.z};
    const bool any_direction = glm::length(flat_heading) < 1e-4f;
    // A zero heading stays as it is, since normalizing it would divide by zero.
    const Vec3 h = any_direction ? flat_heading : glm::normalize(flat_heading);
    std::optional<LanePlace> best;
    float best_distance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(lanes_.size()); ++i) {
        const Lane& l = lanes_[static_cast<std::size_t>(i)];
        if (!any_direction && glm::dot(h, l.direction) < 0.5f) continue;
        LanePlace p = place_on(i, point);
        // Without the overshoot past either end, a far point in line with a lane would count as on
        // it. A point 3 past the end and 4 to the side is 5 away.
        const float beyond = p.along < 0 ? -p.along : std::max(0.0f, p.along - l.length);
        const float distance = std::hypot(beyond, p.offset);
        if (distance < best_distance) {
            best_distance = distance;
            best = p;
        }
    }
    return best;
}

}  // namespace engine
