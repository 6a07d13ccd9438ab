#include "platform/window/gl/particle_renderer.h"

#include <cstddef>

#include "platform/window/gl/particle_shaders.h"

namespace engine::gfx {

ParticleRenderer::~ParticleRenderer() {
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    const GLuint buffers[] = {corners_, instances_};
    glDeleteBuffers(2, buffers);
}

bool ParticleRenderer::create(std::string& error) {
    if (!program_.build(shaders::particle_vertex().c_str(), shaders::particle_fragment().c_str(), error)) {
        error = "particles: " + error;
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};  // a strip of two triangles
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // Per particle: centre and size, colour, glow; locations 1 to 3.
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    struct Field {
        GLint size;
        std::size_t offset;
    };
    const Field fields[] = {{4, offsetof(ParticleInstance, centre_size)},
                            {4, offsetof(ParticleInstance, color)},
                            {1, offsetof(ParticleInstance, glow)}};
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, fields[i].size, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<void*>(fields[i].offset));
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

void ParticleRenderer::draw(const std::vector<ParticleInstance>& instances, const CameraView& view,
                            const FrameLighting& lighting, const SkyColours& sky) {
    if (instances.empty()) return;
    program_.use();
    program_.set("u_view_projection", view.view_projection);
    program_.set("u_camera_position", view.position);
    // The camera's right and up in the world: the rows of its view matrix.
    program_.set("u_camera_right", Vec3(view.view[0][0], view.view[1][0], view.view[2][0]));
    program_.set("u_camera_up", Vec3(view.view[0][1], view.view[1][1], view.view[2][1]));
    // Light and fog as the lit shapes take them.
    program_.set("u_sky_ambient", linear_sky_ambient(lighting.ambient));
    program_.set("u_sun_color", linear_sun(lighting.sun_color));
    program_.set("u_sun_direction", lighting.towards_sun);
    program_.set("u_horizon", sky.horizon);
    program_.set("u_zenith", sky.zenith);
    const FogRange fog = fog_range(view);
    program_.set("u_fog_start", fog.start);
    program_.set("u_fog_end", fog.end);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The program gives its colour already weighed by its cover, and no
    // cover for what glows: one blend for both kinds. The frame's alpha holds
    // the brightness the antialiasing reads, so it is left as it is.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(ParticleInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances.size()));
    ++draw_calls_;
    glBindVertexArray(0);
}

}  // namespace engine::gfx
