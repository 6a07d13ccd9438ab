/*
 * Lets the object fall faster and faster to rest_height, where the next update clears the speed;
 * the lower bound keeps a long frame from sinking it into the floor.
 */
#include "garage/GarageCarSettle.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/transform.h"

void GarageCarSettle::update() {
    engine::Vec3 p = transform().local_position();
    if (p.y <= rest_height) {
        fall_speed_ = 0.0f;
        return;
    }
    const float dt = engine::time().delta();
    fall_speed_ += gravity * dt;
    p.y = std::max(rest_height, p.y - fall_speed_ * dt);
    transform().set_local_position(p);
}
