#pragma once
// A rigid body: the object's colliders (and those of descendants without a body
// of their own) move as one. Dynamic bodies write their pose to the transform
// after every fixed step; a transform changed from outside between steps
// teleports the body (velocities zeroed). Kinematic bodies follow their
// transform and push dynamic ones.

#include "platform/core/component.h"
#include "platform/core/math.h"

class btRigidBody;

namespace engine {

enum class ForceMode { force, impulse, velocity_change, acceleration };

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool is_kinematic = false;
    bool use_gravity = true;
    float drag = 0.0f;            // linear damping, 0..1 per second
    float angular_drag = 0.05f;   // angular damping
    bool freeze_rotation = false; // stays upright (characters)
    // In the object's local space; the body turns about it.
    Vec3 center_of_mass{0, 0, 0};

    void awake() override;
    void on_destroy() override;

    Vec3 velocity() const;
    void set_velocity(const Vec3& v);
    Vec3 angular_velocity() const;  // radians per second, world space
    void set_angular_velocity(const Vec3& w);
    void add_force(const Vec3& f, ForceMode mode = ForceMode::force);
    // Moves the body and the transform together, keeping the velocity (no
    // teleport). For characters turning and stepping up.
    void move_position(const Vec3& world);
    void move_rotation(const Quat& world);

    // The Bullet body once the world has built it (after the first fixed step
    // or PhysicsWorld::build_now), else null.
    btRigidBody* bullet_body() const { return body_; }
    // Counts the times an outside transform change teleported the body.
    int teleports() const { return teleports_; }

private:
    friend class PhysicsWorld;
    btRigidBody* body_ = nullptr;
    Vec3 pending_velocity_{0, 0, 0};
    Vec3 pending_angular_{0, 0, 0};
    Vec3 pending_impulse_{0, 0, 0};
    Vec3 pending_force_{0, 0, 0};
    int teleports_ = 0;
};

}  // namespace engine
