#pragma once
// A hinge between the object's Rigidbody and connected_body (or the world when
// empty): the body turns only about axis through anchor (both in the object's
// local space), optionally pulled to a target angle by a spring and held
// within limits. Angles in degrees. Built, and rebuilt after a change, at the
// next fixed step.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class Rigidbody;

struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float target_position = 0.0f;  // degrees
    bool operator==(const JointSpring&) const = default;
};

struct JointLimits {
    float min = -90.0f;
    float max = 90.0f;
    float bounciness = 0.0f;
    bool operator==(const JointLimits&) const = default;
};

class HingeJoint : public Component {
public:
    Ref<Rigidbody> connected_body;
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    bool use_spring = false;
    JointSpring spring;
    bool use_limits = false;
    JointLimits limits;

    void awake() override;

    // The current angle about the axis, degrees (0 where it was built).
    float angle() const;

private:
    friend class PhysicsWorld;
    float angle_ = 0.0f;
};

}  // namespace engine
