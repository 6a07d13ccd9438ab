/*
 * Looks the camera up once at start, then compares distances on each update; without a camera the
 * target stays hidden.
 */
#include "content/economy/Shown_near_camera.h"

#include "platform/core/scene.h"

namespace content {

void Shown_near_camera::start() { camera_ = scene().find("Main Camera"); }

void Shown_near_camera::update() {
    if (!target) return;
    const bool near =
        camera_ && engine::distance(camera_->transform.position(), transform().position()) < distance;
    target->set_active(near);
}

}  // namespace content
