/*
 * Turns a fixed door leaf into a sprung, limited hinge at the first hit that sets it off. The
 * Rigidbody added then is the only record of the change, so later hits find hinged() true and
 * leave the joint as it is.
 */
#include "townsfolk/Physics_Joint_forDoors.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "townsfolk/prop_hits.h"

using namespace engine;

namespace {
constexpr float leaf_mass = 1.0f;  // a rigid body's default
}

// A leaf that already has a Rigidbody counts as hinged and is never given a joint here.
bool Physics_Joint_forDoors::hinged() const { return object().get<Rigidbody>() != nullptr; }

void Physics_Joint_forDoors::on_collision_enter(const Collision& hit) {
    if (!hinged() && sets_off_prop(hit, vehicle_s, humans_s)) hinge_prop(hit);
}

void Physics_Joint_forDoors::hinge_prop(const Collision& hit) {
    SceneObject& self = object();
    // While the leaf still stands in the world: what it did to the hitter,
    // who pushes it open instead.
    give_way(hit, self, leaf_mass);
    self.add<Rigidbody>().mass = leaf_mass;
    auto& hinge = self.add<HingeJoint>();
    hinge.anchor = {0, 0, 0};
    hinge.axis = {0, 0, 90};
    // Spring and limits are copied, changed and written back whole, so the values not set here
    // stay as the joint had them.
    JointSpring spring = hinge.spring;
    spring.spring = static_cast<float>(higle_spring);
    spring.damper = static_cast<float>(higle_damper);
    hinge.spring = spring;
    hinge.use_spring = true;
    JointLimits limits = hinge.limits;
    limits.min = angle_min_limit;
    limits.max = angle_max_limit;
    hinge.limits = limits;
    hinge.use_limits = true;
}
