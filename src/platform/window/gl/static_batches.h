#pragma once
// The GPU copies of the city's standing batches: one vertex array each,
// made again when its batch changed, drawn near (full detail) or far, and
// as much of it as holds shapes big enough to see.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "platform/window/view/standing_shapes.h"

namespace engine::gfx {

class StaticBatches {
public:
    StaticBatches() = default;
    ~StaticBatches();
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;

    // Makes again the copies of the batches that changed since the last call.
    void sync(const StandingShapes& shapes);
    // Far: round shapes with fewer faces; shapes under min_radius are left out.
    void draw(std::size_t batch, bool far, float min_radius = 0.0f);
    std::size_t draw_calls() const { return draw_calls_; }
    std::size_t triangles() const { return triangles_; }
    void reset_counters() { draw_calls_ = triangles_ = 0; }
    // Batches made again in the last sync.
    std::size_t rebuilt_last_sync() const { return rebuilt_; }

private:
    struct GpuBatch {
        GLuint vao = 0, vertices = 0, indices = 0;
        std::uint64_t version = 0;
        std::uint32_t far_first = 0;
        std::vector<BatchMesh::Part> parts;
    };
    void release(GpuBatch& g);
    void upload(GpuBatch& g, const BatchMesh& mesh, bool positions_only);

    std::vector<GpuBatch> gpu_;
    std::uint64_t generation_ = 0;
    std::size_t draw_calls_ = 0, triangles_ = 0, rebuilt_ = 0;
};

}  // namespace engine::gfx
