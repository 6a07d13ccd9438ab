#pragma once
// The sun's shadow: a depth map over the part of the view nearest the
// camera, redrawn every frame from the shadow casters in it.

#include <string>

#include <epoxy/gl.h>

#include "platform/core/math.h"
#include "platform/window/gl/shader_program.h"
#include "platform/window/view/camera_view.h"

namespace engine::gfx {

class MeshCache;

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // (Re)makes the map at this size.
    bool create(int size, std::string& error);
    int size() const { return size_; }

    // The sun's view-projection over what the camera sees up to `distance`
    // metres (and a band of heights round the eye): a sphere round that
    // slice of the view, so that turning does not resize it, its centre
    // snapped to whole texels so that edges do not crawl.
    Mat4 fit(const CameraView& view, const Vec3& towards_sun, float distance);
    // The width of a texel of the last fit, in metres.
    float texel_world() const { return texel_world_; }

    // Draws the casters into the map; leaves the map's framebuffer bound.
    void begin(const Mat4& light_view_projection);
    ShaderProgram& program() { return program_; }
    void end() const;
    GLuint texture() const { return texture_; }

private:
    void release();
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    float texel_world_ = 0.05f;
    ShaderProgram program_;
};

}  // namespace engine::gfx
