#pragma once
// The streets as traffic sees them: junctions joined by roads, each road two
// lanes of opposite direction, driven on the right. A lane runs from its
// start junction to its end junction, set off to the right of the road's
// centre line; at its end a car turns onto one of the lanes leaving that
// junction.

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct Lane {
    int from = -1, to = -1;  // junctions
    Vec3 start{0, 0, 0}, end{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit, flat
    float length = 0.0f;
    // The point at this distance from the start (clamped to the lane).
    Vec3 point_at(float along) const;
};

// Where a point lies against a lane.
struct LanePlace {
    int lane = -1;
    float along = 0.0f;    // from the lane's start
    float offset = 0.0f;   // to the right of the lane, negative on its left
};

class LaneGraph {
public:
    int add_junction(const Vec3& at);
    // Two lanes between junctions a and b, each `lane_offset` right of the
    // centre line. Returns false for a bad or repeated pair.
    bool add_road(int a, int b, float lane_offset);

    const std::vector<Lane>& lanes() const { return lanes_; }
    const std::vector<Vec3>& junctions() const { return junctions_; }
    const Lane& lane(int i) const { return lanes_[static_cast<std::size_t>(i)]; }
    bool valid(int lane) const { return lane >= 0 && lane < static_cast<int>(lanes_.size()); }

    // The lanes a car may take at the end of `lane`: every lane leaving its
    // end junction but the way back, or the way back at a dead end.
    std::vector<int> turns_from(int lane) const;
    // The lane nearest to a point whose direction is within 60 degrees of
    // `heading` (any direction when heading is zero), or nothing.
    std::optional<LanePlace> nearest(const Vec3& point, const Vec3& heading = Vec3(0)) const;
    LanePlace place_on(int lane, const Vec3& point) const;

private:
    std::vector<Vec3> junctions_;
    std::vector<Lane> lanes_;
    std::vector<std::vector<int>> leaving_;  // by junction
};

}  // namespace engine
