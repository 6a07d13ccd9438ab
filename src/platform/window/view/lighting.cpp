/*
 * Reduces the scene's lights to what one frame takes. One pass sets the first directional light
 * apart as the sun and puts every non-directional light in the point list; the constants here fill
 * in when no sun was found. The points are then ordered by distance from the eye before the list
 * is cut, since cutting first would keep whichever lights happened to come early.
 */
#include "platform/window/view/lighting.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"

namespace engine {

namespace {
// Afternoon sun from the south-west, high enough for short shadows.
const Vec3 default_towards_sun = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));
const Vec3 default_sun_color{1.0f, 0.95f, 0.86f};
}  // namespace

FrameLighting gather_lighting(const std::vector<Light*>& lights, const Color& ambient, const Vec3& eye) {
    FrameLighting out;
    out.ambient = {ambient.r, ambient.g, ambient.b};
    bool have_sun = false;
    for (const Light* l : lights) {
        const Vec3 colour = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        if (l->type == LightType::directional) {
            // Further directional lights are dropped, not added to the sun.
            if (have_sun) continue;
            have_sun = true;
            out.towards_sun = -l->transform().forward();
            out.sun_color = colour;
        } else {
            // A range of zero or less is raised to 0.01, so the stored range stays positive.
            out.points.push_back({l->transform().position(), colour, std::max(l->range, 0.01f)});
        }
    }
    if (!have_sun) {
        out.towards_sun = default_towards_sun;
        out.sun_color = default_sun_color;
    }
    std::stable_sort(out.points.begin(), out.points.end(), [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, eye) < glm::distance(b.position, eye);
    });
    if (out.points.size() > FrameLighting::max_points) out.points.resize(FrameLighting::max_points);
    return out;
}

}  // namespace engine
