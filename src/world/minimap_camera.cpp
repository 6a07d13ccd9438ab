/*
 * Each late update fits the camera's viewport to the window, then places the camera above the
 * target and turns it to the followed heading.
 */
#include "world/minimap_camera.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"

namespace engine {

void MiniMapCamera::fit_viewport() {
    auto* camera = object().get<Camera>();
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    if (!camera || !screen_place || w <= 0 || h <= 0) return;
    const UiRect& r = *screen_place;
    const float s = interface_scale(w, h);
    const float left = r.anchor.x * w + (r.offset.x - r.size.x * 0.5f) * s;
    const float top = r.anchor.y * h + (r.offset.y - r.size.y * 0.5f) * s;
    // Widget places count down from the top, the viewport up from the bottom, hence the flip: in a
    // window 1000 high, a map with top 20 and height 200 gets a bottom edge of 1 - 220/1000 =
    // 0.78.
    camera->viewport = {left / w, 1.0f - (top + r.size.y * s) / h, r.size.x * s / w, r.size.y * s / h};
}

void MiniMapCamera::late_update() {
    // Done before the target check, so the viewport follows the window even without a target.
    fit_viewport();
    if (!target) return;
    const Vec3 p = target->transform.position();
    const float yaw = follow_yaw_of ? follow_yaw_of->transform.euler_angles().y : 0.0f;
    transform().set_position({p.x, height, p.z});
    // Looking down, the map's top towards the camera's heading.
    transform().set_rotation(quat_from_euler({0, yaw, 0}) * quat_from_euler({90, 0, 0}));
    if (target_marker) {
        target_marker->transform.set_position({p.x, marker_height, p.z});
        // The marker takes the target's own heading, not the camera's, so it turns on the map when
        // the two differ.
        target_marker->transform.set_rotation(quat_from_euler({0, target->transform.euler_angles().y, 0}));
    }
}

}  // namespace engine
