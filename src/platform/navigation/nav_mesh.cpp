/*
 * Turns built tile data into a Detour mesh with its query object and answers position lookups on
 * it. Creation either yields a mesh with at least one tile and a working query, or null, so the
 * other methods use both pointers unchecked. The triangle copy of the mesh is made on first
 * request and kept, which is valid because no code here changes tiles after creation.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int max_query_nodes = 4096;
}

std::unique_ptr<NavMesh> NavMesh::create(const NavTileSet& set) {
    if (set.tiles.empty() || set.tile_width <= 0) return nullptr;
    std::unique_ptr<NavMesh> m(new NavMesh());
    m->mesh_ = dtAllocNavMesh();
    m->query_ = dtAllocNavMeshQuery();
    // From here on an early return destroys m, and its destructor frees whichever of the two
    // objects was allocated.
    if (!m->mesh_ || !m->query_) return nullptr;

    dtNavMeshParams params{};
    std::memcpy(params.orig, set.origin, sizeof params.orig);
    params.tileWidth = set.tile_width;
    params.tileHeight = set.tile_width;
    params.maxTiles = std::max(1, set.tiles_x * set.tiles_y);
    // 22 bits of a poly reference are left for tiles and polygons together.
    int tile_bits = 1;
    while ((1 << tile_bits) < params.maxTiles) ++tile_bits;
    // Detour's 32-bit references keep at least 10 bits for a salt, and init fails if tiles and
    // polygons take more than 22. With 100 tiles, tile_bits is 7 (128 slots), leaving 15 bits, or
    // 32768 polygons per tile.
    params.maxPolys = 1 << std::min(20, 22 - std::min(tile_bits, 14));
    if (dtStatusFailed(m->mesh_->init(&params))) return nullptr;
    for (const NavTile& tile : set.tiles) {
        // Detour owns a copy of the data and frees it with the mesh.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.data.size()), DT_ALLOC_PERM));
        if (!data) continue;
        std::memcpy(data, tile.data.data(), tile.data.size());
        // With DT_TILE_FREE_DATA the mesh owns the buffer only once addTile succeeds, so a refused
        // buffer is freed here.
        if (dtStatusFailed(m->mesh_->addTile(data, static_cast<int>(tile.data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(data);
        else
            ++m->tile_count_;
    }
    if (m->tile_count_ == 0) return nullptr;
    if (dtStatusFailed(m->query_->init(m->mesh_, max_query_nodes))) return nullptr;
    return m;
}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<Vec3> NavMesh::sample_position(const Vec3& point, float radius, int area_mask) const {
    // Written as a negation so that NaN is turned away along with zero and negative radii.
    if (!(radius > 0)) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(area_mask & 0xffff));
    filter.setExcludeFlags(0);
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {radius, radius, radius};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, &filter, &ref, nearest)) || ref == 0)
        return std::nullopt;
    const Vec3 found{nearest[0], nearest[1], nearest[2]};
    // Detour searches a box, whose corners lie beyond the radius. With radius 2, a hit offset by
    // 1.5 in both x and z is 2.12 away and is dropped.
    if (glm::length(found - point) > radius) return std::nullopt;
    return found;
}

std::shared_ptr<const NavTriangulation> NavMesh::triangulation() const {
    if (triangulation_) return triangulation_;
    auto t = std::make_shared<NavTriangulation>();
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Slots without a tile have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            const int base = static_cast<int>(t->vertices.size());
            // The polygon's own corners, then the detail mesh's extra ones.
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* f = &tile->verts[poly.verts[v] * 3];
                t->vertices.emplace_back(f[0], f[1], f[2]);
            }
            for (unsigned v = 0; v < detail.vertCount; ++v) {
                const float* f = &tile->detailVerts[(detail.vertBase + v) * 3];
                t->vertices.emplace_back(f[0], f[1], f[2]);
            }
            for (unsigned k = 0; k < detail.triCount; ++k) {
                const unsigned char* tri = &tile->detailTris[(detail.triBase + k) * 4];
                for (int c = 0; c < 3; ++c) {
                    // Detail indices count the polygon's corners first and then the extra
                    // vertices, the order they were appended in. For a quad with base 10, index 5
                    // is its second extra vertex, at 15.
                    const int index = tri[c] < poly.vertCount ? tri[c] : poly.vertCount + (tri[c] - poly.vertCount);
                    t->indices.push_back(base + index);
                }
                t->areas.push_back(poly.getArea());
            }
        }
    }
    triangulation_ = std::move(t);
    return triangulation_;
}

}  // namespace engine
