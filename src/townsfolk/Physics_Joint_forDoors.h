#pragma once
// A hinged prop (gate, door, barrier arm) that stands still until a car or a
// person pushes it: then it gains a rigid body and a hinge about its local z
// axis through its origin, with a spring that pulls it back and limits that
// hold its swing. A prop that has a rigid body reacts to nothing more.

#include "platform/core/component.h"

class Physics_Joint_forDoors : public engine::Component {
public:
    bool vehicle_s = false;  // cars (tag "Vehicle") set it off
    bool humans_s = false;   // people (tags "Player", "Human") set it off
    // Set in the scene: the swing's limits in degrees, its spring and damper.
    float angle_min_limit = 0.0f;
    float angle_max_limit = 0.0f;
    int higle_spring = 0;
    int higle_damper = 0;

    void on_collision_enter(const engine::Collision& hit) override;

    // Whether the prop has been set off (it carries a rigid body).
    bool hinged() const;

private:
    void hinge_prop(const engine::Collision& hit);
};
