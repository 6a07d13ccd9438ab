/*
 * Picks the framing of the first open menu panel, or of the whole car, and moves the camera's
 * position, rotation and field of view towards it by the same share each frame.
 */
#include "garage/GarageCameraFraming.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"

const GarageCameraFraming::Framing& GarageCameraFraming::wanted() const {
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (menu_panels[i] && menu_panels[i]->active_in_hierarchy()) return menus[i];
    return whole_car;
}

void GarageCameraFraming::start() { placed_ = false; }

// The share depends on the frame's length, so the pace is the same at any frame rate: with ease 4
// and dt 0.1 it is 1 - exp(-0.4), about 0.33 of what is left.
void GarageCameraFraming::late_update() {
    const Framing& f = wanted();
    engine::Transform& t = transform();
    const float dt = engine::time().frame_delta();
    // The first frame, and a garage seen again after the city, start framed.
    const float share = placed_ ? (dt > 0 ? 1.0f - std::exp(-ease * dt) : 0.0f) : 1.0f;
    t.set_local_position(glm::mix(t.local_position(), f.position, share));
    t.set_local_rotation(glm::slerp(t.local_rotation(), engine::quat_from_euler(f.angles), share));
    if (auto* camera = object().get<engine::Camera>())
        camera->field_of_view += (f.field_of_view - camera->field_of_view) * share;
    placed_ = true;
}
