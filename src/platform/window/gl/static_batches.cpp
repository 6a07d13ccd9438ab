/*
 * Keeps one GPU copy per standing batch in step with the shapes, without building meshes on the
 * calling thread. Each sync first uploads what the builder finished, then submits the batches
 * whose version moved on, so a change usually shows some syncs later. A copy is identified by its
 * index, its version and the generation of the whole set, and a finished mesh that fails to match
 * on any of them is dropped. The GL calls need the context current, in the destructor too.
 */
#include "platform/window/gl/static_batches.h"

#include <cstddef>

namespace engine::gfx {

StaticBatches::~StaticBatches() {
    for (GpuBatch& g : gpu_) release(g);
}

// Resets the whole record, versions included. Names that are 0 are ignored by glDeleteBuffers, so
// a half-filled record can be passed.
void StaticBatches::release(GpuBatch& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    const GLuint buffers[] = {g.vertices, g.indices};
    if (g.vertices || g.indices) glDeleteBuffers(2, buffers);
    g = {};
}

void StaticBatches::upload(GpuBatch& g, const BatchMesh& mesh, bool positions_only) {
    // Release clears this along with the rest, so it is carried across.
    const std::uint64_t requested = g.requested;
    release(g);
    g.requested = requested;
    // Leaves vao at 0, which draw takes as nothing to draw; sync still records the version, so the
    // batch counts as up to date.
    if (mesh.indices.empty()) return;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    if (positions_only) {
        // The shadow pass reads nothing else.
        std::vector<Vec3> positions;
        positions.reserve(mesh.vertices.size());
        for (const BatchVertex& v : mesh.vertices) positions.push_back(v.position);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(Vec3)), positions.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(BatchVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        // The mesh shader's baked inputs: 0 position, 1 normal, 2..4 the
        // shape's own point, size and normal, 9 colour (see shaders.cpp).
        const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(BatchVertex, position));
        attribute(1, 3, offsetof(BatchVertex, normal));
        attribute(2, 4, offsetof(BatchVertex, local_and_x));
        attribute(3, 4, offsetof(BatchVertex, size_and_look));
        attribute(4, 4, offsetof(BatchVertex, local_normal_and_z));
        attribute(9, 4, offsetof(BatchVertex, color));
    }
    glGenBuffers(1, &g.indices);
    // The vertex array records this binding, so it must still be bound here and is unbound only
    // afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.far_first = mesh.far_first;
    g.parts = mesh.parts;
}

void StaticBatches::sync(const StandingShapes& shapes) {
    rebuilt_ = 0;
    // Indices and versions of another generation say nothing about these batches, so every copy
    // goes. Meshes still being built for the old one are turned away by the check below.
    if (shapes.generation() != generation_) {
        for (GpuBatch& g : gpu_) release(g);
        gpu_.clear();
        generation_ = shapes.generation();
    }
    const auto& batches = shapes.batches();
    gpu_.resize(batches.size());
    for (BatchBuilder::Built& built : builder_.take_finished()) {
        // A batch changed again since: its newer mesh is on the way.
        if (built.generation != generation_ || built.batch >= batches.size() ||
            batches[built.batch].version != built.version)
            continue;
        GpuBatch& g = gpu_[built.batch];
        // A negative surface marks a batch that needs positions alone.
        upload(g, built.mesh, batches[built.batch].key.surface < 0);
        g.version = built.version;
        ++rebuilt_;
        ++uploads_;
    }
    pending_ = 0;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        GpuBatch& g = gpu_[b];
        if (g.version == batches[b].version) continue;
        if (batches[b].members == 0) {
            // Nothing left to draw: no mesh to wait for.
            release(g);
            g.version = g.requested = batches[b].version;
            ++uploads_;
            continue;
        }
        // Counted on every sync until the copy arrives, but submitted once per version: with the
        // copy at 4 and both batch and request at 5, it is pending and not sent again.
        ++pending_;
        if (g.requested == batches[b].version) continue;
        g.requested = batches[b].version;
        builder_.submit({b, batches[b].version, generation_, shapes.shapes_of(b)});
    }
}

void StaticBatches::draw(std::size_t batch, bool far, float min_radius) {
    if (batch >= gpu_.size()) return;
    const GpuBatch& g = gpu_[batch];
    // The far mesh shares the index buffer and starts at far_first. Leaving out small shapes only
    // shortens the range, never moves its start.
    const std::uint32_t first = far ? g.far_first : 0, count = BatchMesh::count_in(g.parts, far, min_radius);
    if (!g.vao || count == 0) return;
    glBindVertexArray(g.vao);
    // The last argument is a byte offset into the bound index buffer: a first index of 900 becomes
    // 3600.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    ++draw_calls_;
    triangles_ += count / 3;
}

}  // namespace engine::gfx
