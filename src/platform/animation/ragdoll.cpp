/*
 * Switches a figure between animated bones and simulated bodies. collect() gathers the bodies and
 * colliders once and disables the kinematic bodies; fixed_update() or go_limp() then leads to
 * bring_in(), which stops the animation, adds the joints and sets the bodies moving. The switch
 * goes one way: limp_ is never cleared here.
 */
#include "platform/animation/ragdoll.h"

#include "platform/animation/animation_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void Ragdoll::awake() { collect(); }
void Ragdoll::start() { collect(); }

// Tried again from each caller until root_bone is set, then done once.
void Ragdoll::collect() {
    SceneObject* root = root_bone.get();
    if (collected_ || !root) return;
    collected_ = true;
    std::vector<Rigidbody*> bodies;
    root->get_all_in_children(bodies);
    for (Rigidbody* b : bodies) bodies_.emplace_back(b);
    std::vector<Collider*> colliders;
    root->get_all_in_children(colliders);
    for (Collider* c : colliders) colliders_.emplace_back(c);
    // Out of the world until needed (see the header).
    for (const Ref<Rigidbody>& b : bodies_)
        if (b->is_kinematic) b->enabled = false;
}

void Ragdoll::fixed_update() {
    collect();
    if (limp_) return;
    for (const Ref<Rigidbody>& b : bodies_)
        if (b && !b->is_kinematic) {
            bring_in();
            return;
        }
}

void Ragdoll::on_collision_enter(const Collision& collision) {
    // The hardest recent hit counts, not the ground touched after it.
    const bool stale = time().now() - hit_time_ > hit_memory;
    // Within hit_memory a slower hit is ignored: after one at 6 m/s, a 2 m/s touch of the ground
    // changes nothing.
    if (!stale && glm::length(collision.velocity) <= glm::length(hit_velocity_)) return;
    hit_velocity_ = collision.velocity;
    hit_time_ = time().now();
}

void Ragdoll::go_limp() {
    collect();
    for (const Ref<Rigidbody>& b : bodies_)
        if (b) b->is_kinematic = false;
    for (const Ref<Collider>& c : colliders_)
        if (c) c->enabled = true;
    bring_in();
}

void Ragdoll::bring_in() {
    // go_limp() and fixed_update() both lead here; a second run would add every joint again.
    if (limp_) return;
    limp_ = true;
    if (auto* controller = object().get<AnimationController>()) controller->enabled = false;
    for (const RagdollJoint& j : joints) {
        SceneObject* bone = j.bone.get();
        Transform* up = bone ? bone->transform.parent() : nullptr;
        Rigidbody* parent_body = up ? up->object().get<Rigidbody>() : nullptr;
        // A joint needs a body on the bone and on its direct parent; otherwise the entry is
        // skipped.
        if (!bone || !parent_body || !bone->get<Rigidbody>()) continue;
        auto& joint = bone->add<CharacterJoint>();
        joint.connected_body = parent_body;
        joint.axis = j.axis;
        joint.limits = j.twist;
        joint.swing_y = j.swing_y;
        joint.swing_z = j.swing_z;
    }
    // With the default share and lift, a hit of (3, 0, 4) has speed 5 and starts the bodies at (3,
    // 1, 4).
    const bool recent = time().now() - hit_time_ <= hit_memory;
    const Vec3 start =
        recent ? hit_velocity_ * hit_share + Vec3(0, glm::length(hit_velocity_) * hit_lift, 0) : Vec3(0);
    for (const Ref<Rigidbody>& b : bodies_) {
        if (!b) continue;
        b->enabled = true;
        if (!b->is_kinematic) b->set_velocity(start);
    }
}

}  // namespace engine
