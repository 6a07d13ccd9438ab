#include "platform/window/input/focus_step.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Axis {
    float along;  // from the focused centre to the candidate's near edge, the way pointed
    float gap;    // between the two across that way; 0 when they overlap
};

float gap_between(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

Axis measure(const ScreenRect& from, const ScreenRect& to, FocusDirection way) {
    const Vec2 a = from.centre();
    const float across_x = gap_between(from.x, from.x + from.width, to.x, to.x + to.width);
    const float across_y = gap_between(from.y, from.y + from.height, to.y, to.y + to.height);
    switch (way) {
        case FocusDirection::up: return {a.y - (to.y + to.height), across_x};
        case FocusDirection::down: return {to.y - a.y, across_x};
        case FocusDirection::left: return {a.x - (to.x + to.width), across_y};
        case FocusDirection::right: return {to.x - a.x, across_y};
    }
    return {0, 0};
}

// Less is nearer. A step off the line counts three times a step along it,
// so the button beside wins over a nearer one diagonally below.
constexpr float off_line_weight = 3.0f;
// A candidate lies that way when all of it is past the focused centre.
constexpr float min_along = 0.0f;

}  // namespace

std::optional<std::size_t> focus_step(const std::vector<ScreenRect>& rects, std::size_t from, FocusDirection way) {
    if (from >= rects.size()) return std::nullopt;
    std::optional<std::size_t> best;
    float best_score = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const Axis axis = measure(rects[from], rects[i], way);
        if (axis.along <= min_along) continue;
        const float score = axis.along + off_line_weight * axis.gap;
        if (!best || score < best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

std::optional<std::size_t> first_in_reading_order(const std::vector<ScreenRect>& rects) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!best) {
            best = i;
            continue;
        }
        const ScreenRect &r = rects[i], &b = rects[*best];
        // One row when they overlap in height: then the left one.
        const bool same_row = gap_between(r.y, r.y + r.height, b.y, b.y + b.height) == 0.0f;
        if (same_row ? r.x < b.x : r.y < b.y) best = i;
    }
    return best;
}

}  // namespace engine
