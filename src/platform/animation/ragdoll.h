#pragma once
// The bones' bodies of a figure: kinematic while the figure is animated, limp
// once something turns them dynamic (the game's DisableRagdoll, or go_limp).
//
// While every bone's body is kinematic and every bone's collider is off, the
// bodies are kept out of the physics world (a kinematic body with nothing to
// collide with does nothing there, and a city of figures would pay for each).
// The first fixed step after one of them was made dynamic brings them all in,
// moving with the last hit the object took (or at rest), and the joints
// made then between them hold the figure together.
//
// Sits on the figure's root object, so that it hears the hits its collider
// takes; `root_bone` is the top of the bones (the hips).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/hinge_joint.h"

namespace engine {

class Rigidbody;
class Collider;

// A limb joint the ragdoll makes when it goes limp (a CharacterJoint on
// `bone` to its parent bone's body); idle figures carry none.
struct RagdollJoint {
    Ref<SceneObject> bone;
    Vec3 axis{1, 0, 0};
    JointLimits twist{-20, 20};
    JointLimits swing_y{-20, 20};
    JointLimits swing_z{-20, 20};
};

class Ragdoll : public Component {
public:
    Ref<SceneObject> root_bone;
    // Share of the last hit's velocity the bones start with, and of its
    // speed they are thrown upwards with.
    float hit_share = 1.0f;
    float hit_lift = 0.2f;
    // A hit older than this (seconds) is forgotten; of the recent ones the
    // fastest counts.
    float hit_memory = 0.5f;
    std::vector<RagdollJoint> joints;

    void awake() override;
    void start() override;
    void fixed_update() override;
    void on_collision_enter(const Collision& collision) override;

    // Makes the bones dynamic, their colliders solid and stops the
    // AnimationController on this object.
    void go_limp();
    bool limp() const { return limp_; }

    // The bones' bodies under root_bone, in build order.
    const std::vector<Ref<Rigidbody>>& bodies() const { return bodies_; }

private:
    void collect();
    void bring_in();

    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    bool collected_ = false;  // once root_bone was there
    bool limp_ = false;
    Vec3 hit_velocity_{0, 0, 0};
    double hit_time_ = -1e9;
};

}  // namespace engine
