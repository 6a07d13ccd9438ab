/*
 * Turns the body's horizontal speed into a countdown between step sounds; start() must have
 * fetched the Rigidbody, or update() returns early.
 */
#include "world/sounds/Footsteps.h"

#include <algorithm>
#include <cmath>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;

float Footsteps::step_interval(float ground_speed) const {
    if (!std::isfinite(ground_speed) || ground_speed < walk_from || ground_speed <= 0.0f) return 0.0f;
    // Time is distance over speed: a stride of 0.8 m at 2 m/s gives 0.4 s before the limits. The
    // inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(stride / ground_speed, quickest_step, std::max(quickest_step, slowest_step));
}

void Footsteps::start() {
    character_ = object().get<OnFootCharacter>();
    body_ = object().get<Rigidbody>();
}

void Footsteps::update() {
    if (!common::check_set(*this, source, "source") || !common::check_set(*this, step_clip, "step_clip") ||
        !common::check_set(*this, body_, "Rigidbody"))
        return;
    // An object without an OnFootCharacter counts as on the ground, so speed alone decides.
    const bool on_ground = !character_ || (character_->enabled && character_->grounded());
    const Vec3 v = body_->velocity();
    const float interval = on_ground && object().active_in_hierarchy() ? step_interval(std::hypot(v.x, v.z)) : 0.0f;
    if (interval <= 0.0f) {
        until_step_ = 0.0f;  // the first stride after standing sounds at once
        return;
    }
    until_step_ -= time().delta();
    if (until_step_ > 0.0f) return;
    until_step_ = interval;
    ++steps_;
    source->pitch = steps_ % 2 ? 0.95f : 1.05f;
    source->play_one_shot(step_clip);
}
