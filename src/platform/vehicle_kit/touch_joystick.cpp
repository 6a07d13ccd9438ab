/*
 * Follows one touch by its id from the frame it begins inside the rectangle until it ends or is no
 * longer listed, working in design units so that the screen's resolution does not matter.
 */
#include "platform/vehicle_kit/touch_joystick.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/media/input.h"

namespace engine {

Vec2 screen_to_design(const Vec2& pixels) {
    const SystemInfo& s = system();
    const float w = static_cast<float>(std::max(s.screen_width, 1));
    const float h = static_cast<float>(std::max(s.screen_height, 1));
    return {pixels.x / w * design_width, pixels.y / h * design_height};
}

namespace {
Vec2 rect_centre(const UiRect& r) {
    return {r.anchor.x * design_width + r.offset.x, r.anchor.y * design_height + r.offset.y};
}
}  // namespace

bool rect_contains(const UiRect& r, const Vec2& p) {
    const Vec2 c = rect_centre(r);
    return std::abs(p.x - c.x) <= r.size.x / 2 && std::abs(p.y - c.y) <= r.size.y / 2;
}

void TouchJoystick::update() {
    const auto& touches = input().touches;
    const Touch* held = nullptr;
    for (const Touch& t : touches) {
        if (touch_id_ < 0 && t.phase == TouchPhase::began && rect_contains(rect, screen_to_design(t.position)))
            touch_id_ = t.id;
        if (t.id == touch_id_) held = &t;
    }
    if (!held || held->phase == TouchPhase::ended) {
        // Cleared only when a touch was being followed, so a value written by other code lasts
        // while the stick is untouched.
        if (touch_id_ >= 0) value = {0, 0};
        touch_id_ = -1;
        return;
    }
    const Vec2 d = screen_to_design(held->position) - rect_centre(rect);
    const float radius = std::max(std::min(rect.size.x, rect.size.y) / 2, 1.0f);
    // Screen y grows downwards, so it is turned over. In a 200 by 200 rectangle, 50 right and 50
    // up gives (0.5, 0.5).
    Vec2 v{d.x / radius, -d.y / radius};
    const float len = glm::length(v);
    if (len > 1.0f) v /= len;
    value = v;
}

}  // namespace engine
