/*
 * Each late frame picks the framing of the open tuning menu, or of the whole car, and moves the
 * camera's local position, rotation and field of view towards it by one shared fraction. On a
 * window narrower than the kept part of the design's width, the angle aimed for is widened first.
 */
#include "garage/GarageCameraFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/system_info.h"
#include "platform/media/rendering.h"

// Panels and framings pair up by index; the first active panel wins.
const GarageCameraFraming::Framing& GarageCameraFraming::wanted() const {
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (menu_panels[i] && menu_panels[i]->active_in_hierarchy()) return menus[i];
    return whole_car;
}

float GarageCameraFraming::field_of_view_for(float field_of_view, float aspect) const {
    const float kept = design_aspect * kept_width;
    if (aspect <= 0 || aspect >= kept) return field_of_view;
    const float half = glm::radians(field_of_view) * 0.5f;
    // With the defaults, kept is 16/9 * 0.62 = 1.10, so a 9:16 window (0.5625) turns 45 degrees
    // into about 78. The cap below never goes under the framing's own angle.
    const float opened = 2.0f * glm::degrees(std::atan(std::tan(half) * kept / aspect));
    return std::min(opened, std::max(field_of_view, max_field_of_view));
}

void GarageCameraFraming::start() { placed_ = false; }

void GarageCameraFraming::late_update() {
    const Framing& f = wanted();
    engine::Transform& t = transform();
    // The share is exponential in dt, so the easing takes the same time at any frame rate.
    const float dt = engine::time().frame_delta();
    // The first frame, and a garage seen again after the city, start framed.
    const float share = placed_ ? (dt > 0 ? 1.0f - std::exp(-ease * dt) : 0.0f) : 1.0f;
    t.set_local_position(glm::mix(t.local_position(), f.position, share));
    t.set_local_rotation(glm::slerp(t.local_rotation(), engine::quat_from_euler(f.angles), share));
    const engine::SystemInfo& screen = engine::system();
    const float aspect = screen.screen_height > 0
                             ? static_cast<float>(screen.screen_width) / static_cast<float>(screen.screen_height)
                             : design_aspect;
    if (auto* camera = object().get<engine::Camera>())
        camera->field_of_view += (field_of_view_for(f.field_of_view, aspect) - camera->field_of_view) * share;
    placed_ = true;
}
