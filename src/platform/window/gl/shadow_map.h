#pragma once
// The sun's shadow: a depth map over the part of the view nearest the
// camera. What stands still is drawn into a map of its own only when the
// fit moves; each frame that map is copied and the moving casters are
// drawn over the copy. The copy is a drawing pass, so that a software
// renderer spreads it over its threads instead of copying on the caller's.

#include <cstdint>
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
    // snapped to a grid of an eighth of its radius (whole texels), so that
    // edges do not crawl and the fit stays the same while the eye moves a
    // few metres.
    Mat4 fit(const CameraView& view, const Vec3& towards_sun, float distance);
    // The width of a texel of the last fit, in metres.
    float texel_world() const { return texel_world_; }

    // Whether the standing part must be drawn again for this fit: it moved,
    // or what stands changed (`standing_version`), or the map was remade.
    bool standing_stale(const Mat4& light_view_projection, std::uint64_t standing_version) const;
    // Draws the standing casters into their own map.
    void begin_standing(const Mat4& light_view_projection, std::uint64_t standing_version);
    // The standing part copied into the map, then the moving casters over
    // it; leaves the map's framebuffer bound.
    void begin(const Mat4& light_view_projection);
    ShaderProgram& program() { return program_; }
    void end() const;
    GLuint texture() const { return texture_; }
    // Times the standing part was drawn.
    std::size_t standing_draws() const { return standing_draws_; }

private:
    void release();
    void bind_for_drawing(GLuint framebuffer, const Mat4& light_view_projection);
    GLuint framebuffer_ = 0, texture_ = 0;
    GLuint standing_framebuffer_ = 0, standing_texture_ = 0;
    GLuint copy_vao_ = 0, copy_sampler_ = 0;
    ShaderProgram copy_;
    bool standing_valid_ = false;
    Mat4 standing_fit_{0.0f};
    std::uint64_t standing_version_ = 0;
    std::size_t standing_draws_ = 0;
    int size_ = 0;
    float texel_world_ = 0.05f;
    ShaderProgram program_;
};

}  // namespace engine::gfx
