#pragma once
// Vectors, rotations and the game's Euler-angle convention.
//
// Euler angles are degrees, applied z, then x, then y (about the parent's axes).
// A yaw of 0 faces +z; a positive yaw turns +z towards +x.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

Quat quat_from_euler(const Vec3& degrees);
// Angles in (-180, 180]; x in [-90, 90].
Vec3 euler_from_quat(const Quat& q);

float distance(const Vec3& a, const Vec3& b);

// Turns `from` towards `to` by at most max_degrees along the shortest arc.
Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees);

// Normalizes an angle to (-180, 180].
float wrap_degrees(float degrees);

}  // namespace engine
