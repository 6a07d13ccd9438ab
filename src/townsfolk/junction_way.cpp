/*
 * Tells whether two ways conflict by laying each flat as two segments, in to corner and corner to
 * out, and measuring the four pairs against ways_apart. Height plays no part.
 */
#include "townsfolk/junction_way.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

using Flat = glm::vec2;

Flat flat(const Vec3& p) { return {p.x, p.z}; }

float point_to_segment(Flat p, Flat a, Flat b) {
    const Flat ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of almost no length would divide by about zero; t = 0 measures to its start
    // instead.
    const float t = len2 > 1e-8f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float cross2(Flat a, Flat b) { return a.x * b.y - a.y * b.x; }

bool segments_meet(Flat a, Flat b, Flat c, Flat d) {
    const float d1 = cross2(b - a, c - a), d2 = cross2(b - a, d - a);
    const float d3 = cross2(d - c, a - c), d4 = cross2(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float segment_distance(Flat a, Flat b, Flat c, Flat d) {
    // Needed before the end-point distances: segments 20 long that cross at their middles at right
    // angles have every end 10 from the other, yet touch.
    if (segments_meet(a, b, c, d)) return 0.0f;
    return std::min({point_to_segment(a, c, d), point_to_segment(b, c, d), point_to_segment(c, a, b),
                     point_to_segment(d, a, b)});
}

}  // namespace

bool ways_cross(const JunctionWay& a, const JunctionWay& b) {
    const std::array<std::array<Flat, 2>, 2> sa{{{flat(a.in), flat(a.corner)}, {flat(a.corner), flat(a.out)}}};
    const std::array<std::array<Flat, 2>, 2> sb{{{flat(b.in), flat(b.corner)}, {flat(b.corner), flat(b.out)}}};
    for (const auto& s : sa)
        for (const auto& t : sb)
            if (segment_distance(s[0], s[1], t[0], t[1]) < ways_apart) return true;
    return false;
}

}  // namespace engine
