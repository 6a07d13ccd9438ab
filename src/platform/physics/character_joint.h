#pragma once
// A joint of a limb: like a hinge it bends about `axis` within `limits`, and
// it also turns about the two axes across it within `swing_y` and `swing_z`
// (about the object's local y and z when the axis is local x). Angles in
// degrees, of this object's body relative to the connected one, or to the
// world (a knee limited to 0..140 about x bends only backward); swing_y stays
// within -85..85. Ragdolls hold their bones together with these. The swing limits
// are read when the joint is built.

#include "platform/physics/hinge_joint.h"

namespace engine {

class CharacterJoint : public HingeJoint {
public:
    CharacterJoint() { use_limits = true; }

    JointLimits swing_y{-20.0f, 20.0f};
    JointLimits swing_z{-20.0f, 20.0f};
};

// The angular lower and upper limits (radians, about x, y, z) the physics
// world gives a joint.
void joint_angular_limits(const HingeJoint& joint, Vec3& lower, Vec3& upper);

}  // namespace engine
