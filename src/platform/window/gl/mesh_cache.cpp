/*
 * Uploads the unit shapes in both details and draws runs of instances of them. create stores the
 * fixed mesh data and switches on the per-instance attributes, but gives those no source yet; draw
 * points them at the stream's buffer before each call. So create must run first, with the GL
 * context current, and draw needs a range together with the buffer its upload returned.
 */
#include "platform/window/gl/mesh_cache.h"

#include <algorithm>
#include <cstddef>

namespace engine::gfx {

MeshCache::~MeshCache() {
    for (auto& detail : meshes_)
        for (GpuMesh& m : detail) {
            // Still 0 when create never got to this mesh.
            if (!m.vao) continue;
            glDeleteVertexArrays(1, &m.vao);
            const GLuint buffers[] = {m.vertices, m.indices};
            glDeleteBuffers(2, buffers);
        }
}

void MeshCache::create() {
    for (int low = 0; low < 2; ++low)
    for (Shape shape : all_shapes) {
        const MeshData data = build_primitive(shape, low != 0);
        GpuMesh& m = meshes_[static_cast<std::size_t>(low)][static_cast<std::size_t>(shape)];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);

        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));

        glGenBuffers(1, &m.indices);
        // The vertex array records this binding, so it must be bound here; draw then gets the
        // indices with the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        m.index_count = static_cast<GLsizei>(data.indices.size());

        // Per instance: 4 columns of the model matrix, 3 of the normal
        // matrix, the colour; locations 2..9, pointed at the stream per draw.
        for (GLuint i = 0; i < 8; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribDivisor(2 + i, 1);
        }
        glBindVertexArray(0);
    }
}

void MeshCache::draw(Shape shape, GLuint buffer, InstanceRange range, bool low_detail) {
    if (range.empty() || !buffer) return;
    GpuMesh& m = meshes_[low_detail ? 1 : 0][static_cast<std::size_t>(shape)];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The draw call takes no first instance, so the run's start goes into the attribute pointers:
    // for first = 3, attribute 2 + i begins at 3 * sizeof(Instance) + i * sizeof(Vec4).
    const std::size_t first = static_cast<std::size_t>(range.first) * sizeof(Instance);
    for (GLuint i = 0; i < 8; ++i)
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(first + static_cast<std::size_t>(i) * sizeof(Vec4)));
    glDrawElementsInstanced(GL_TRIANGLES, m.index_count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(range.count));
    ++draw_calls_;
    // Three indices make a triangle: 36 indices drawn for 10 instances add 12 * 10 = 120.
    triangles_ += static_cast<std::size_t>(m.index_count / 3) * range.count;
    glBindVertexArray(0);
}

}  // namespace engine::gfx
