#include "platform/animation/ragdoll.h"

#include "platform/animation/animation_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void Ragdoll::awake() {
    collect();
    // Out of the world until needed (see the header).
    for (const Ref<Rigidbody>& b : bodies_)
        if (b && b->is_kinematic) b->enabled = false;
}

void Ragdoll::collect() {
    bodies_.clear();
    colliders_.clear();
    SceneObject* root = root_bone.get();
    if (!root) return;
    std::vector<Rigidbody*> bodies;
    root->get_all_in_children(bodies);
    for (Rigidbody* b : bodies) bodies_.emplace_back(b);
    std::vector<Collider*> colliders;
    root->get_all_in_children(colliders);
    for (Collider* c : colliders) colliders_.emplace_back(c);
}

void Ragdoll::fixed_update() {
    if (limp_) return;
    for (const Ref<Rigidbody>& b : bodies_)
        if (b && !b->is_kinematic) {
            bring_in();
            return;
        }
}

void Ragdoll::on_collision_enter(const Collision& collision) {
    hit_velocity_ = collision.velocity;
    hit_time_ = time().now();
}

void Ragdoll::go_limp() {
    for (const Ref<Rigidbody>& b : bodies_)
        if (b) b->is_kinematic = false;
    for (const Ref<Collider>& c : colliders_)
        if (c) c->enabled = true;
    bring_in();
}

void Ragdoll::bring_in() {
    if (limp_) return;
    limp_ = true;
    if (auto* controller = object().get<AnimationController>()) controller->enabled = false;
    const bool recent = time().now() - hit_time_ <= hit_memory;
    const Vec3 start = recent ? hit_velocity_ * hit_share : Vec3(0);
    for (const Ref<Rigidbody>& b : bodies_) {
        if (!b) continue;
        b->enabled = true;
        if (!b->is_kinematic) b->set_velocity(start);
    }
}

}  // namespace engine
