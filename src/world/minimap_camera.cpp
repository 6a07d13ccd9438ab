#include "world/minimap_camera.h"

#include "platform/core/scene_object.h"

namespace engine {

void MiniMapCamera::late_update() {
    if (!target) return;
    const Vec3 p = target->transform.position();
    const float yaw = follow_yaw_of ? follow_yaw_of->transform.euler_angles().y : 0.0f;
    transform().set_position({p.x, height, p.z});
    // Looking down, the map's top towards the camera's heading.
    transform().set_rotation(quat_from_euler({0, yaw, 0}) * quat_from_euler({90, 0, 0}));
    if (target_marker) {
        target_marker->transform.set_position({p.x, marker_height, p.z});
        target_marker->transform.set_rotation(quat_from_euler({0, target->transform.euler_angles().y, 0}));
    }
}

}  // namespace engine
