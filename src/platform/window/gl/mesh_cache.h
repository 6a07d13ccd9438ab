#pragma once
// The unit shapes on the GPU, in full and low detail, one vertex array each, with a per-instance
// buffer that a batch of instances is streamed into before it is drawn.

#include <array>
#include <vector>

#include <epoxy/gl.h>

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
    // Streams the instances and draws them all in one call; low detail: the
    // round shapes with fewer faces.
    void draw(Shape shape, const std::vector<Instance>& instances, bool low_detail = false);
    std::size_t draw_calls() const { return draw_calls_; }
    std::size_t triangles() const { return triangles_; }
    void reset_counters() { draw_calls_ = triangles_ = 0; }

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLsizei index_count = 0;
        std::size_t capacity = 0;  // bytes of the instance buffer
    };
    std::array<std::array<GpuMesh, shape_count>, 2> meshes_{};
    std::size_t draw_calls_ = 0, triangles_ = 0;
};

}  // namespace engine::gfx
