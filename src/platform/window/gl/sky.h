#pragma once
// The sky behind everything: a gradient from the camera's clear colour at the
// horizon to a deeper blue overhead, with the sun's disc and glow.

#include <string>

#include <epoxy/gl.h>

#include "platform/window/gl/shader_program.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/lighting.h"

namespace engine::gfx {

class Sky {
public:
    Sky() = default;
    ~Sky();
    Sky(const Sky&) = delete;
    Sky& operator=(const Sky&) = delete;

    bool create(std::string& error);
    void draw(const CameraView& view, const Vec3& horizon, const FrameLighting& lighting);

    static Vec3 zenith_for(const Vec3& horizon);

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
};

}  // namespace engine::gfx
