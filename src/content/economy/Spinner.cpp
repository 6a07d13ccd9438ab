/*
 * Adds speed times frame time to a yaw wrapped at 360 degrees, so the turning rate ignores frame
 * rate.
 */
#include "content/economy/Spinner.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace content {

void Spinner::update() {
    yaw_ = std::fmod(yaw_ + degrees_per_second * engine::time().delta(), 360.0f);
    transform().set_local_euler_angles({0, yaw_, 0});
}

}  // namespace content
