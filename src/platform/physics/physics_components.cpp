// The physics components' own operations: joining the world, velocities.

#include "platform/core/scene.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

// Colliders, bodies and joints register with the scene's PhysicsWorld at awake. While a Rigidbody
// has no body_, its velocities, forces and impulses collect in pending fields, and the velocity
// getters read those back; once body_ is set, the same calls go straight to Bullet. Moves write
// the transform first, then hand the new pose to the world.
void Collider::awake() { scene().system<PhysicsWorld>().add(*this); }

// Climbs from the collider's own object, so the nearest body wins over one higher up.
Rigidbody* Collider::attached_rigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->object().get<Rigidbody>()) return rb;
    return nullptr;
}

void Rigidbody::awake() { scene().system<PhysicsWorld>().add(*this); }
// Later velocity calls then fall back to the pending fields.
void Rigidbody::on_destroy() { body_ = nullptr; }

Vec3 Rigidbody::velocity() const { return body_ ? to_glm(body_->getLinearVelocity()) : pending_velocity_; }

void Rigidbody::set_velocity(const Vec3& v) {
    if (body_) {
        body_->setLinearVelocity(to_bt(v));
        // Setting a velocity does not wake a sleeping Bullet body by itself.
        body_->activate(true);
    } else {
        pending_velocity_ = v;
    }
}

Vec3 Rigidbody::angular_velocity() const {
    return body_ ? to_glm(body_->getAngularVelocity()) : pending_angular_;
}

void Rigidbody::set_angular_velocity(const Vec3& w) {
    if (body_) body_->setAngularVelocity(to_bt(w));
    else pending_angular_ = w;
}

// The mass-free modes scale by mass and call again: at mass 2, an acceleration of 3 becomes a
// force of 6.
void Rigidbody::add_force(const Vec3& f, ForceMode mode) {
    if (is_kinematic) return;
    const float m = std::max(mass, 1e-3f);
    switch (mode) {
        case ForceMode::force:
            if (body_) body_->applyCentralForce(to_bt(f));
            else pending_force_ += f;
            break;
        case ForceMode::acceleration: add_force(f * m, ForceMode::force); break;
        case ForceMode::impulse:
            if (body_) body_->applyCentralImpulse(to_bt(f));
            else pending_impulse_ += f;
            break;
        case ForceMode::velocity_change: add_force(f * m, ForceMode::impulse); break;
    }
}

void Rigidbody::move_position(const Vec3& world) {
    transform().set_position(world);
    if (auto* w = scene().find_system<PhysicsWorld>()) w->accept_pose(*this);
}

void Rigidbody::move_rotation(const Quat& world) {
    transform().set_rotation(world);
    if (auto* w = scene().find_system<PhysicsWorld>()) w->accept_pose(*this);
}

void HingeJoint::awake() { scene().system<PhysicsWorld>().add(*this); }
float HingeJoint::angle() const { return angle_; }

}  // namespace engine
