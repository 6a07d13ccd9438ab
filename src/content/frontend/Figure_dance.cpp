/*
 * Plays three menu dances by computing the pose from the elapsed time instead of from clips. Each
 * update looks for a dance parameter that has just turned true, starts that dance from zero,
 * advances its clock and poses the body and arms. When the time is up, the dance number returns to
 * 0 and one last pose brings everything to rest.
 */
#include "content/frontend/Figure_dance.h"

#include <cmath>
#include <string>

#include "frontend/animation_parameters.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace content::frontend {

void Figure_dance::update() {
    for (int i = 0; i < 3; ++i) {
        const bool set = ::frontend::animation_parameter(&object(), "dance_" + std::to_string(i + 1));
        // Starts on the change to true, so a parameter that stays true does not restart its dance.
        // If two change in one update, the higher number wins.
        if (set && !was_set_[i]) {
            dance_ = i + 1;
            time_ = 0.0f;
        }
        was_set_[i] = set;
    }
    // A still figure is left alone: nothing writes its transforms between dances.
    if (dance_ == 0) return;
    time_ += engine::time().delta();
    if (time_ >= dance_seconds) {
        dance_ = 0;
        time_ = 0.0f;
    }
    pose(time_);  // the still pose once the dance is over
}

void Figure_dance::pose(float t) {
    const float beat = std::sin(t * 9.0f);
    engine::Vec3 body_at{0, 0, 0}, body_turn{0, 0, 0}, left{0, 0, 0}, right{0, 0, 0};
    switch (dance_) {
        case 1:  // arms up and waving
            left = {0, 0, 150.0f + 25.0f * beat};
            right = {0, 0, -150.0f + 25.0f * beat};
            body_at.y = 0.05f * std::abs(beat);
            break;
        case 2:  // side steps with swinging arms
            body_at.x = 0.12f * beat;
            body_turn.z = 6.0f * beat;
            left = {40.0f * beat, 0, 30.0f};
            right = {-40.0f * beat, 0, -30.0f};
            break;
        case 3:  // a full turn with a hop
            // At the end the turn is 360 degrees, which looks like the still pose, so the finish
            // shows no jump.
            body_turn.y = 360.0f * t / dance_seconds;
            body_at.y = 0.15f * std::abs(std::sin(t * 4.0f));
            left = {0, 0, 80.0f};
            right = {0, 0, -80.0f};
            break;
        default:
            break;
    }
    if (body) {
        body->transform.set_local_position(body_at);
        body->transform.set_local_euler_angles(body_turn);
    }
    if (left_arm) left_arm->transform.set_local_euler_angles(left);
    if (right_arm) right_arm->transform.set_local_euler_angles(right);
}

}  // namespace content::frontend
