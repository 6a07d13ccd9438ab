/*
 * Turns the wish stored by move() into body velocity once per fixed step. The step probes the
 * ground with a ray, compares the body's real speed with the one given a step earlier to notice an
 * obstacle, lifts the body onto a low step if there is one, then turns it and sets the horizontal
 * velocity anew. Ground height and the grounded flag persist between probes, so they can be some
 * steps old when probe_every is above 1.
 */
#include "platform/vehicle_kit/on_foot_character.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float ground_slack = 0.12f;  // below the feet that still counts as standing
constexpr float min_walk = 0.05f;
// Held up: the body kept less than this share of the speed it was given.
constexpr float held_up_share = 0.7f;

// The capsule's bottom and centre in world space.
struct Feet {
    Vec3 centre;
    float bottom;
    float radius;
};

// A capsule shorter than its two round ends is a ball, hence the larger of half height and radius.
// Height 1.8 with the centre at 0.9 and scale 1 puts the bottom at the object's origin.
Feet feet_of(const CapsuleCollider& c) {
    const Transform& t = c.transform();
    const Vec3 s = glm::abs(t.lossy_scale());
    const Vec3 centre = t.position() + t.rotation() * (c.center * s);
    const float half = std::max(c.height * s.y * 0.5f, c.radius * std::max(s.x, s.z));
    return {centre, centre.y - half, c.radius * std::max(s.x, s.z)};
}
}  // namespace

void OnFootCharacter::awake() {
    SceneObject& o = object();
    if (!o.get<CapsuleCollider>()) {
        auto& c = o.add<CapsuleCollider>();
        c.radius = 0.3f;
        c.height = 1.8f;
        c.center = {0, 0.9f, 0};
    }
    if (auto* c = o.get<CapsuleCollider>()) c->friction = 0.0f;
    Rigidbody* rb = o.get<Rigidbody>();
    if (!rb) {
        rb = &o.add<Rigidbody>();
        rb->mass = 70.0f;
    }
    rb->freeze_rotation = true;
}

void OnFootCharacter::move(const Vec3& velocity, bool crouch, bool jump) {
    desired_ = {velocity.x, 0.0f, velocity.z};
    const float len = glm::length(desired_);
    if (len > max_speed) desired_ *= max_speed / len;
    crouch_ = crouch;
    // A jump is latched until a fixed step takes it, since several calls may come between two
    // steps and a later false would erase it.
    jump_ = jump_ || jump;
}

bool OnFootCharacter::probe_ground(float& ground_y) const {
    const auto* capsule = object().get<CapsuleCollider>();
    auto* world = scene().find_system<PhysicsWorld>();
    if (!capsule || !world) return false;
    const Feet f = feet_of(*capsule);
    RaycastHit hit;
    const float reach = f.centre.y - f.bottom + ground_slack;
    if (!world->raycast_solid(f.centre, {0, -1, 0}, reach, hit, &object())) return false;
    ground_y = hit.point.y;
    // A normal with y above 0.5 means a slope under 60 degrees; ground_y is written even when
    // steeper ground gives false.
    return hit.normal.y > 0.5f;
}

void OnFootCharacter::step_up(const Vec3& direction, float feet_y) {
    auto* capsule = object().get<CapsuleCollider>();
    auto* world = scene().find_system<PhysicsWorld>();
    Rigidbody* rb = object().get<Rigidbody>();
    if (!capsule || !world || !rb) return;
    const Feet f = feet_of(*capsule);
    const Vec3 ahead = Vec3(f.centre.x, feet_y, f.centre.z) + direction * (f.radius + 0.08f);
    RaycastHit hit;
    // With the default sizes this looks down from 0.40 m above the feet, 0.38 m ahead of the
    // centre; a rise of 0.02 to 0.35 m counts as a step.
    const Vec3 from = ahead + Vec3(0, step_height + 0.05f, 0);
    if (!world->raycast(from, {0, -1, 0}, step_height + 0.05f, hit, &object())) return;
    const float rise = hit.point.y - feet_y;
    if (rise < 0.02f || rise > step_height || hit.normal.y < 0.7f) return;
    // Room for the body above the step?
    RaycastHit head;
    if (world->raycast(Vec3(ahead.x, hit.point.y + 0.05f, ahead.z), {0, 1, 0}, f.centre.y - f.bottom + 1.0f, head,
                       &object()))
        return;
    rb->move_position(transform().position() + Vec3(0, rise + 0.01f, 0));
}

void OnFootCharacter::fixed_update() {
    Rigidbody* rb = object().get<Rigidbody>();
    if (!rb || !rb->is_live()) return;
    const float dt = time().fixed_delta();

    const bool probe = ++steps_since_probe_ >= probe_every || jump_;
    if (probe) {
        steps_since_probe_ = 0;
        grounded_ = probe_ground(ground_y_);
    }

    Vec3 walk = desired_ * (crouch_ ? crouch_speed_factor : 1.0f);
    const float speed = glm::length(walk);
    // Read before set_velocity below replaces it: after 4.5 m/s was given, less than 3.15 means
    // held up. After a step at rest nothing counts as held up, since walked_speed_ is 0.
    Vec3 v = rb->velocity();
    // Only a body that something held up last step may stand at a step.
    const bool held_up = glm::length(Vec3(v.x, 0, v.z)) < held_up_share * walked_speed_;
    float vy = v.y;
    if (jump_ && grounded_ && !crouch_) {
        vy = jump_speed;
        grounded_ = false;
        ++jumps_;
    }
    // Dropped even when refused, so a jump asked for in the air does not fire on landing.
    jump_ = false;

    if (speed > min_walk) {
        const Vec3 dir = walk / speed;
        if (grounded_ && probe && held_up) step_up(dir, ground_y_);
        const float target = glm::degrees(std::atan2(dir.x, dir.z));
        const float current = transform().euler_angles().y;
        const float turn = std::clamp(wrap_degrees(target - current), -turn_speed * dt, turn_speed * dt);
        rb->move_rotation(quat_from_euler({0, current + turn, 0}));
    }
    rb->set_velocity({walk.x, vy, walk.z});
    walked_speed_ = speed;
}

}  // namespace engine
