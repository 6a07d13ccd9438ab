#pragma once
// The unit shapes on the GPU, in full and low detail, one vertex array each,
// drawn for a run of instances of the frame's instance stream.

#include <array>
#include <vector>

#include <epoxy/gl.h>

#include "platform/window/gl/instance_stream.h"
#include "platform/window/gl/primitive_mesh.h"
#include "platform/window/view/draw_list.h"

namespace engine::gfx {

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    void create();
    // Draws a run of the instances in `buffer` in one call; low detail: the
    // round shapes with fewer faces.
    void draw(Shape shape, GLuint buffer, InstanceRange range, bool low_detail = false);
    std::size_t draw_calls() const { return draw_calls_; }
    std::size_t triangles() const { return triangles_; }
    void reset_counters() { draw_calls_ = triangles_ = 0; }

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei index_count = 0;
    };
    std::array<std::array<GpuMesh, shape_count>, 2> meshes_{};
    std::size_t draw_calls_ = 0, triangles_ = 0;
};

}  // namespace engine::gfx
