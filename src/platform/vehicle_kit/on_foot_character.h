#pragma once
// The kit's on-foot character: an upright capsule body moved by a desired
// velocity. It turns towards the way it moves, keeps to the ground, steps up
// kerbs and low steps (looked for once something holds the body up), and
// jumps when asked while on the ground. The player
// and the pedestrians use the same mover. Needs a Rigidbody and a
// CapsuleCollider on its object (added at awake when missing).

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class OnFootCharacter : public Component {
public:
    float max_speed = 7.0f;          // m/s, the desired velocity is clamped to it
    float turn_speed = 540.0f;       // degrees per second
    float jump_speed = 5.0f;         // m/s upwards
    float step_height = 0.35f;       // highest step walked up
    float crouch_speed_factor = 0.5f;
    // Looks for the ground and for steps every this many fixed steps (a far
    // or unseen pedestrian may look less often), keeping what it found in
    // the steps between.
    int probe_every = 1;

    void awake() override;
    void fixed_update() override;

    // The way to go (m/s, world space; its height is ignored), whether to
    // crouch and whether to jump. Holds until the next call.
    void move(const Vec3& velocity, bool crouch, bool jump);

    bool grounded() const { return grounded_; }
    bool crouching() const { return crouch_; }
    Vec3 desired_velocity() const { return desired_; }
    int jumps() const { return jumps_; }

private:
    bool probe_ground(float& ground_y) const;
    void step_up(const Vec3& direction, float feet_y);

    Vec3 desired_{0, 0, 0};
    bool crouch_ = false;
    bool jump_ = false;
    bool grounded_ = false;
    float ground_y_ = 0.0f;
    int steps_since_probe_ = 0;
    float walked_speed_ = 0.0f;  // the horizontal speed given last step
    int jumps_ = 0;
};

}  // namespace engine
