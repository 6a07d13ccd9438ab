#pragma once
// The lights of a frame: one sun (the first live directional light, or a
// default afternoon sun), the ambient light, and the nearest point lights.

#include <vector>

#include "platform/core/math.h"

namespace engine {

class Light;

struct PointLight {
    Vec3 position{0, 0, 0};
    Vec3 color{1, 1, 1};
    float range = 10.0f;
};

struct FrameLighting {
    Vec3 towards_sun{0, 1, 0};
    Vec3 sun_color{1, 1, 1};
    Vec3 ambient{0.45f, 0.45f, 0.5f};
    std::vector<PointLight> points;  // nearest first, at most max_points
    static constexpr std::size_t max_points = 8;
};

FrameLighting gather_lighting(const std::vector<Light*>& lights, const Color& ambient, const Vec3& eye);

}  // namespace engine
