#pragma once
// The sun's shadow: a depth map over a box round the place the camera looks
// at, redrawn every frame from the shadow casters in it.

#include <string>

#include <epoxy/gl.h>

#include "platform/core/math.h"
#include "platform/window/gl/shader_program.h"

namespace engine::gfx {

class MeshCache;

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool create(int size, std::string& error);
    int size() const { return size_; }

    // The sun's view-projection for a camera at `eye` looking along
    // `forward`; snapped to whole texels so that edges do not crawl.
    Mat4 fit(const Vec3& eye, const Vec3& forward, const Vec3& towards_sun) const;

    // Draws the casters into the map; leaves the map's framebuffer bound.
    void begin(const Mat4& light_view_projection);
    ShaderProgram& program() { return program_; }
    void end() const;
    GLuint texture() const { return texture_; }

    // Half the width of the box, in units.
    static constexpr float half_extent = 40.0f;

private:
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    ShaderProgram program_;
};

}  // namespace engine::gfx
