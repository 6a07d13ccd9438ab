#pragma once
// A built navigation mesh and the queries on it (Detour). Owned by the
// scene's NavigationSystem; read on the main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/navigation/nav_mesh_builder.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// The mesh as plain triangles: what the game reads to learn its extent.
struct NavTriangulation {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle
    std::vector<int> areas;    // one per triangle
};

class NavMesh {
public:
    // Null when the tiles do not make a mesh.
    static std::unique_ptr<NavMesh> create(const NavTileSet& tiles);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within radius of point on an area whose
    // bit is set in area_mask, or nothing.
    std::optional<Vec3> sample_position(const Vec3& point, float radius, int area_mask) const;

    // Computed on the first call and shared by every caller after.
    std::shared_ptr<const NavTriangulation> triangulation() const;

    int tile_count() const { return tile_count_; }
    dtNavMesh& detour_mesh() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }

private:
    NavMesh() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    int tile_count_ = 0;
    mutable std::shared_ptr<const NavTriangulation> triangulation_;
};

}  // namespace engine
