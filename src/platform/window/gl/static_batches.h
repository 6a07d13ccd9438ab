#pragma once
// The GPU copies of the city's standing batches: one vertex array each,
// made again when its batch changed, drawn near (full detail) or far, and
// as much of it as holds shapes big enough to see. The meshes are built on
// a worker; until a batch's copy is up to date it is not drawn (its shapes
// are drawn alone meanwhile, see SceneRenderer).

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "platform/window/view/batch_builder.h"
#include "platform/window/view/standing_shapes.h"

namespace engine::gfx {

class StaticBatches {
public:
    StaticBatches() = default;
    ~StaticBatches();
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;

    // Asks the worker for the batches that changed since they were last
    // asked for, and uploads the meshes it finished.
    void sync(const StandingShapes& shapes);
    // Whether the copy of a batch is the one of this version.
    bool ready(std::size_t batch, std::uint64_t version) const {
        return batch < gpu_.size() && gpu_[batch].version == version;
    }
    // Batches with shapes whose copy is not up to date, after the last sync.
    std::size_t pending() const { return pending_; }
    // Counts every upload.
    std::uint64_t uploads() const { return uploads_; }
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
        std::uint64_t version = 0;    // of the copy
        std::uint64_t requested = 0;  // asked of the worker
        std::uint32_t far_first = 0;
        std::vector<BatchMesh::Part> parts;
    };
    void release(GpuBatch& g);
    void upload(GpuBatch& g, const BatchMesh& mesh, bool positions_only);

    std::vector<GpuBatch> gpu_;
    std::uint64_t generation_ = 0;
    std::size_t draw_calls_ = 0, triangles_ = 0, rebuilt_ = 0, pending_ = 0;
    std::uint64_t uploads_ = 0;
    BatchBuilder builder_;
};

}  // namespace engine::gfx
