#include "platform/window/gl/sky.h"

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

Sky::~Sky() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Sky::create(std::string& error) {
    if (!program_.build(shaders::sky_vertex, shaders::sky_fragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

Vec3 Sky::zenith_for(const Vec3& horizon) { return horizon * Vec3(0.45f, 0.62f, 0.9f); }

void Sky::draw(const CameraView& view, const Vec3& horizon, const FrameLighting& lighting) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.use();
    program_.set("u_inverse_view_projection", glm::inverse(view.view_projection));
    program_.set("u_camera_position", view.position);
    program_.set("u_horizon", horizon);
    program_.set("u_zenith", zenith_for(horizon));
    program_.set("u_sun_direction", lighting.towards_sun);
    program_.set("u_sun_color", lighting.sun_color);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gfx
