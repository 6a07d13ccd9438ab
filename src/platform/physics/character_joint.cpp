#include "platform/physics/character_joint.h"

#include <algorithm>

namespace engine {

namespace {
// Bullet keeps the middle axis of its angle order away from a quarter turn.
constexpr float widest_middle = 85.0f;

void range(const JointLimits& l, float& lo, float& hi, float widest) {
    lo = glm::radians(std::max(std::min(l.min, l.max), -widest));
    hi = glm::radians(std::min(std::max(l.min, l.max), widest));
}
}  // namespace

void joint_angular_limits(const HingeJoint& joint, Vec3& lower, Vec3& upper) {
    // Free about the axis (lower above upper) unless limited; fixed across it.
    lower = Vec3(1.0f, 0.0f, 0.0f);
    upper = Vec3(-1.0f, 0.0f, 0.0f);
    if (joint.use_limits) range(joint.limits, lower.x, upper.x, 180.0f);
    if (const auto* limb = dynamic_cast<const CharacterJoint*>(&joint)) {
        range(limb->swing_y, lower.y, upper.y, widest_middle);
        range(limb->swing_z, lower.z, upper.z, 180.0f);
        // Held to the world, Bullet sees the body from the other side.
        if (!limb->connected_body) {
            const Vec3 lo = lower;
            lower = -upper;
            upper = -lo;
        }
    }
}

}  // namespace engine
