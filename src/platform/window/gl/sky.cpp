/*
 * Turns the scene's colours, lights and view into the values the shaders take, and draws the sky
 * as one triangle. The free functions keep no state, so other passes can call them and agree with
 * the sky on its colours. Sky itself must be created, with a GL context current, before it is
 * drawn.
 */
#include "platform/window/gl/sky.h"

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

namespace {
Vec3 to_linear(const Vec3& c) { return c * c * (c * 0.3f + Vec3(0.7f)); }
}  // namespace

SkyColours sky_colours_for(const Color& clear_colour) {
    const Vec3 horizon = to_linear({clear_colour.r, clear_colour.g, clear_colour.b});
    return {horizon * 1.15f, horizon * Vec3(0.22f, 0.42f, 0.95f)};
}

Vec3 linear_sun(const Vec3& sun_colour) { return to_linear(sun_colour) * 2.3f; }

Vec3 linear_sky_ambient(const Vec3& ambient) { return ambient * ambient * 3.0f; }

Vec4 point_light_position(const PointLight& light) { return Vec4(light.position, 1.0f / light.range); }

Vec3 point_light_colour(const PointLight& light) { return to_linear(light.color); }

// A far plane at 1000 gives fog from 250 to 950, complete before geometry is clipped. The
// orthographic range starts too far out to be reached.
FogRange fog_range(const CameraView& view) {
    if (view.orthographic) return {1e9f, 2e9f};
    return {view.far_plane * 0.25f, view.far_plane * 0.95f};
}

Sky::~Sky() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Sky::create(std::string& error) {
    if (!program_.build(shaders::fullscreen_vertex, shaders::sky_fragment().c_str(), error)) return false;
    // Holds no attributes, but a core profile draws nothing without a vertex array bound.
    glGenVertexArrays(1, &vao_);
    return true;
}

void Sky::draw(const CameraView& view, const SkyColours& colours, const FrameLighting& lighting, float time,
               bool clouds) {
    glEnable(GL_DEPTH_TEST);
    // Lets through a fragment at the cleared depth of 1, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.use();
    program_.set("u_inverse_view_projection", glm::inverse(view.view_projection));
    program_.set("u_camera_position", view.position);
    program_.set("u_horizon", colours.horizon);
    program_.set("u_zenith", colours.zenith);
    program_.set("u_sun_direction", lighting.towards_sun);
    program_.set("u_sun_color", linear_sun(lighting.sun_color));
    program_.set("u_time", time);
    program_.set("u_clouds", clouds ? 1 : 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes and comparison go back to GL's defaults; culling and blending stay off for
    // whatever is drawn next.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine::gfx
