/*
 * Converts between Euler angles and quaternions, and measures and limits turns; angles go in and
 * out in degrees, with radians used only inside.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat quat_from_euler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

float wrap_degrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // 270 becomes -90, and -180 becomes 180, so each direction has one value.
    if (a <= -180.0f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return a;
}

Vec3 euler_from_quat(const Quat& q) {
    // m = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2];
    const float m10 = m[0][1], m11 = m[1][1], m00 = m[0][0], m20 = m[0][2];
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    Vec3 e;
    e.x = std::asin(sx);
    if (std::abs(sx) < 0.99999f) {
        e.y = std::atan2(m02, m22);
        e.z = std::atan2(m10, m11);
    } else {
        // At a pitch of 90 or -90, yaw and roll turn about the same axis, so yaw takes the whole
        // turn.
        e.y = std::atan2(-m20, m00);
        e.z = 0.0f;
    }
    e = glm::degrees(e);
    return {wrap_degrees(e.x), wrap_degrees(e.y), wrap_degrees(e.z)};
}

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees) {
    // q and -q are the same rotation, hence the absolute value.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // Also keeps the division below away from a zero angle.
    if (dot > 0.999999f) return to;
    const float angle = glm::degrees(2.0f * std::acos(dot));
    return glm::slerp(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace engine
