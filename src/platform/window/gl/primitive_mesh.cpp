/*
 * Builds the triangle meshes of the unit shapes, centred on the origin and one unit across at most
 * along each axis. build_primitive() picks a shape's function, which collects vertices and indices
 * in a MeshBuilder and hands them over with take(); the wheel is a finished cylinder turned on its
 * side. Flat faces have vertices of their own, since a shared corner could carry only one normal.
 * Curved sides take normals pointing away from the centre or axis, so they shade smoothly.
 */
#include "platform/window/gl/primitive_mesh.h"

#include <cmath>

namespace engine::gfx {

namespace {

constexpr float pi = 3.14159265358979f;

class MeshBuilder {
public:
    // Returns the new vertex's index, which triangle() expects; equal vertices are not merged.
    std::uint32_t vertex(const Vec3& p, const Vec3& n) {
        mesh_.vertices.push_back({p, n});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // A flat face a-b-c-d, counter-clockwise seen from outside.
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        // The first three corners alone give the normal, so d must lie in their plane. If they
        // fall on one line, the cross product is zero and cannot be normalised.
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        const auto i = vertex(a, n), j = vertex(b, n), k = vertex(c, n), l = vertex(d, n);
        triangle(i, j, k);
        triangle(i, k, l);
    }
    void flat_triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        triangle(vertex(a, n), vertex(b, n), vertex(c, n));
    }
    // Moves the arrays out, so the builder is done with after this call.
    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

// Six quads of four vertices: 24 vertices and 36 indices.
MeshData box() {
    MeshBuilder b;
    const float h = 0.5f;
    b.quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +x
    b.quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -x
    b.quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +y
    b.quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -y
    b.quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +z
    b.quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -z
    return b.take();
}

// A grid of rings from pole to pole. The default 20 by 12 gives 21 * 13 = 273 vertices and 440
// triangles; 9 by 6 gives 70 and 90.
MeshData sphere(int segments = 20, int rings = 12) {
    MeshBuilder b;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * pi;  // 0 at the top
        // The last column repeats the first one's place, so that the index loop can use s + 1
        // without wrapping round.
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * pi;
            const Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
            b.vertex(n * 0.5f, n);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const auto i = r * row + s, j = i + row;
            // At a pole a whole row of vertices shares one point, so one triangle of each cell
            // would have no area: the top row skips the first, the bottom row the second.
            if (r != 0) b.triangle(i, i + 1, j);
            if (r + 1 != static_cast<std::uint32_t>(rings)) b.triangle(i + 1, j + 1, j);
        }
    return b.take();
}

// A cylinder along y, diameter 1, height 1, with flat caps.
MeshData cylinder(int segments) {
    MeshBuilder b;
    const float h = 0.5f;
    std::vector<Vec3> ring;
    // One more point than segments, closing the circle for the ring[s + 1] below.
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * pi;
        ring.push_back({std::cos(a), 0.0f, std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        const Vec3 n0 = ring[s], n1 = ring[s + 1];
        const auto a = b.vertex(n0 * 0.5f + Vec3(0, -h, 0), n0), c = b.vertex(n1 * 0.5f + Vec3(0, -h, 0), n1);
        const auto d = b.vertex(n0 * 0.5f + Vec3(0, h, 0), n0), e = b.vertex(n1 * 0.5f + Vec3(0, h, 0), n1);
        b.triangle(a, d, e);
        b.triangle(a, e, c);
    }
    // The caps repeat the rim's positions with a straight up or down normal, which keeps the edge
    // sharp.
    for (float side : {1.0f, -1.0f}) {
        const Vec3 n{0, side, 0};
        const auto centre = b.vertex({0, h * side, 0}, n);
        std::vector<std::uint32_t> rim;
        for (int s = 0; s <= segments; ++s) rim.push_back(b.vertex(ring[s] * 0.5f + Vec3(0, h * side, 0), n));
        for (int s = 0; s < segments; ++s) {
            // Seen from outside, the top and bottom run round in opposite senses, so the rim's
            // order is swapped.
            if (side > 0) b.triangle(centre, rim[s + 1], rim[s]);
            else b.triangle(centre, rim[s], rim[s + 1]);
        }
    }
    return b.take();
}

// A wedge on the unit box rising towards +z: flat bottom, a slope from the
// bottom front edge (z -0.5) to the top back edge (z +0.5), a vertical back.
MeshData ramp() {
    MeshBuilder b;
    const float h = 0.5f;
    b.quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
    b.quad({-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
    b.quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back
    b.flat_triangle({h, -h, -h}, {h, h, h}, {h, -h, h});         // +x side
    b.flat_triangle({-h, -h, h}, {-h, h, h}, {-h, -h, -h});      // -x side
    return b.take();
}

// One face only, towards +y: with back faces culled it cannot be seen from below.
MeshData plane() {
    MeshBuilder b;
    const float h = 0.5f;
    b.quad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    return b.take();
}

// The cylinder turned onto x: (x, y, z) -> (y, -x, z) keeps the winding.
MeshData wheel(int segments) {
    MeshData m = cylinder(segments);
    // The normals turn with the positions, or the light would fall as on an upright cylinder.
    for (auto& v : m.vertices) {
        v.position = {v.position.y, -v.position.x, v.position.z};
        v.normal = {v.normal.y, -v.normal.x, v.normal.z};
    }
    return m;
}

}  // namespace

MeshData build_primitive(Shape shape, bool low_detail) {
    switch (shape) {
        case Shape::box: return box();
        case Shape::sphere: return low_detail ? sphere(9, 6) : sphere();
        case Shape::cylinder: return cylinder(low_detail ? 8 : 20);
        // Capsules are drawn as a cylinder and two spheres (draw_list.cpp);
        // on its own the mesh is the sphere.
        case Shape::capsule: return low_detail ? sphere(9, 6) : sphere();
        case Shape::ramp: return ramp();
        case Shape::plane: return plane();
        case Shape::wheel: return wheel(low_detail ? 12 : 28);
    }
    // Reached only by a value that is none of the cases above.
    return box();
}

}  // namespace engine::gfx
