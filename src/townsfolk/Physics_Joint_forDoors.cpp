#include "townsfolk/Physics_Joint_forDoors.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

using namespace engine;

namespace {

bool is_vehicle(const std::string& tag) { return tag == "Vehicle"; }
bool is_person(const std::string& tag) { return tag == "Player" || tag == "Human"; }

// The tag of what hit: the collider's object, else the body it moves with.
bool hitter_tagged(const Collision& hit, bool (*wanted)(const std::string&)) {
    if (hit.object && wanted(hit.object->tag)) return true;
    return hit.rigidbody && wanted(hit.rigidbody->object().tag);
}

}  // namespace

bool Physics_Joint_forDoors::hinged() const { return object().get<Rigidbody>() != nullptr; }

void Physics_Joint_forDoors::on_collision_enter(const Collision& hit) {
    if (vehicle_s && !hinged() && hitter_tagged(hit, &is_vehicle)) hinge_prop();
    if (humans_s && !hinged() && hitter_tagged(hit, &is_person)) hinge_prop();
}

void Physics_Joint_forDoors::hinge_prop() {
    SceneObject& self = object();
    self.add<Rigidbody>();
    auto& hinge = self.add<HingeJoint>();
    hinge.anchor = {0, 0, 0};
    hinge.axis = {0, 0, 90};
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
