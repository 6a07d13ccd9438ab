#pragma once
// Draws a camera's particles (see ParticleBatch) in one instanced call:
// squares facing the camera, blended over the scene, hidden behind what
// stands in front of them but hiding nothing themselves.

#include <cstddef>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/window/gl/particle_batch.h"
#include "platform/window/gl/shader_program.h"
#include "platform/window/gl/sky.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/lighting.h"

namespace engine::gfx {

class ParticleRenderer {
public:
    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // False with the reason in `error` (shader compiler output).
    bool create(std::string& error);
    // Leaves blending on, with its own function, and depth writes off.
    void draw(const std::vector<ParticleInstance>& instances, const CameraView& view, const FrameLighting& lighting,
              const SkyColours& sky);
    std::size_t draw_calls() const { return draw_calls_; }
    void reset_counters() { draw_calls_ = 0; }

private:
    ShaderProgram program_;
    GLuint vao_ = 0, corners_ = 0, instances_ = 0;
    std::size_t draw_calls_ = 0;
};

}  // namespace engine::gfx
