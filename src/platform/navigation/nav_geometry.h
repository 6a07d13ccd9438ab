#pragma once
// The triangles a navigation mesh is built from, collected from a scene on the
// main thread and handed to the builder, which may run on another thread.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Scene;

struct NavGeometry {
    std::vector<float> vertices;       // x, y, z per vertex
    std::vector<int> triangles;        // three vertex indices per triangle
    // Per triangle: 0 for an obstacle, else the walkable area + 1.
    std::vector<unsigned char> areas;
    // Obstacles as solid volumes: their triangles are only a surface, and
    // the ground that runs on under a building is no floor to walk on.
    struct Solid {
        std::vector<float> footprint;  // x, y, z per corner, convex, seen from above
        float bottom = 0, top = 0;
    };
    std::vector<Solid> solids;
    // The walkable triangles' bounds; the mesh covers only this box.
    Vec3 walkable_min{0, 0, 0}, walkable_max{0, 0, 0};

    bool has_walkable() const;
    std::size_t triangle_count() const { return areas.size(); }
    // Adds the 12 triangles of a unit box (-0.5..0.5) put into the world by m.
    void add_box(const Mat4& m, unsigned char area);
    // The volume of that box.
    void add_solid_box(const Mat4& m);
    void add_triangles(const Mat4& m, const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                       unsigned char area);
    // Same geometry, same hash: the key of the mesh cache.
    std::uint64_t hash() const;
};

// The walkable geometry of every live NavigationArea in the scene, and the
// standing solid colliders that overlap it as obstacles.
NavGeometry collect_nav_geometry(const Scene& scene);

}  // namespace engine
