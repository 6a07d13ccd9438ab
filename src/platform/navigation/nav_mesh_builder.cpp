/*
 * Turns collected triangles and solid footprints into Detour tile data, one grid square at a time.
 * build_nav_tiles converts the settings from metres to cells, lays out the grid and calls
 * build_tile for each square in turn. The tiles share the grid and the triangle bounds, which stay
 * unchanged while they are built. A square that yields no polygons is left out, and the whole
 * build fails only when no tile is left.
 */
#include "platform/navigation/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// One overload for each Recast type, so that a single deleter serves them all and every early
// return in build_tile frees what was allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RcPtr = std::unique_ptr<T, HeightfieldDeleter>;

struct TileGrid {
    rcConfig cfg{};
    int tile_cells = 0;
    int tiles_x = 0, tiles_y = 0;
    float bmin[3], bmax[3];
};

// Triangles whose footprint overlaps a tile: each tile rasterizes only these.
struct TriangleIndex {
    // Bounds on the ground plane, where entry t belongs to triangle t of the geometry. They are
    // worked out once, so the tiles need not go back to the vertices to reject a triangle.
    std::vector<float> min_x, min_z, max_x, max_z;
    explicit TriangleIndex(const NavGeometry& g) {
        const std::size_t n = g.triangle_count();
        min_x.resize(n), min_z.resize(n), max_x.resize(n), max_z.resize(n);
        for (std::size_t t = 0; t < n; ++t) {
            float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const float* v = &g.vertices[static_cast<std::size_t>(g.triangles[t * 3 + k]) * 3];
                x0 = std::min(x0, v[0]), x1 = std::max(x1, v[0]);
                z0 = std::min(z0, v[2]), z1 = std::max(z1, v[2]);
            }
            min_x[t] = x0, min_z[t] = z0, max_x[t] = x1, max_z[t] = z1;
        }
    }
};

bool build_tile(const NavGeometry& g, const TriangleIndex& index, const TileGrid& grid, int tx, int ty,
                std::vector<unsigned char>& out) {
    // False turns off the logging and the timers of the context.
    rcContext ctx(false);
    rcConfig cfg = grid.cfg;
    const float tile_w = static_cast<float>(grid.tile_cells) * cfg.cs;
    cfg.bmin[0] = grid.bmin[0] + static_cast<float>(tx) * tile_w;
    cfg.bmin[1] = grid.bmin[1];
    cfg.bmin[2] = grid.bmin[2] + static_cast<float>(ty) * tile_w;
    cfg.bmax[0] = cfg.bmin[0] + tile_w;
    cfg.bmax[1] = grid.bmax[1];
    cfg.bmax[2] = cfg.bmin[2] + tile_w;
    // The box grows by the border on all four sides so that the tile also sees its neighbours'
    // geometry. Without it erosion would treat the tile's edge as a wall and leave a gap between
    // adjoining tiles.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] -= border, cfg.bmin[2] -= border;
    cfg.bmax[0] += border, cfg.bmax[2] += border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    bool any_walkable = false;
    for (std::size_t t = 0; t < g.triangle_count(); ++t) {
        // Touching counts as overlapping, so a triangle that lies on a shared edge goes to both
        // tiles.
        if (index.max_x[t] < cfg.bmin[0] || index.min_x[t] > cfg.bmax[0] || index.max_z[t] < cfg.bmin[2] ||
            index.min_z[t] > cfg.bmax[2])
            continue;
        tris.insert(tris.end(), &g.triangles[t * 3], &g.triangles[t * 3] + 3);
        areas.push_back(g.areas[t]);
        any_walkable = any_walkable || g.areas[t] != 0;
    }
    // Area 0 is Recast's null area: a tile with nothing but such triangles has no floor to build.
    if (!any_walkable) return false;

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    const int nverts = static_cast<int>(g.vertices.size() / 3);
    // The kept triangles still hold indices into the whole geometry, so the full vertex array is
    // passed and nothing is renumbered.
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return false;
    // The order matters: this filter makes low kerbs walkable again, and the ledge filter after it
    // must have the last word on spans beside a drop. All three run before compacting, which keeps
    // only the spans that are still walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    solid.reset();
    // Inside an obstacle is never floor; its own top may be (a step, a slab
    // laid on it), so the top cell is left alone.
    for (const NavGeometry::Solid& s : g.solids) {
        float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
        for (std::size_t i = 0; i < s.footprint.size(); i += 3) {
            x0 = std::min(x0, s.footprint[i]), x1 = std::max(x1, s.footprint[i]);
            z0 = std::min(z0, s.footprint[i + 2]), z1 = std::max(z1, s.footprint[i + 2]);
        }
        if (x1 < cfg.bmin[0] || x0 > cfg.bmax[0] || z1 < cfg.bmin[2] || z0 > cfg.bmax[2]) continue;
        // The range is lowered by one cell at both ends. With cells of 0.1 a solid from 0 to 1.0
        // is marked from -0.1 to 0.9, which leaves a floor at 1.0 walkable.
        rcMarkConvexPolyArea(&ctx, s.footprint.data(), static_cast<int>(s.footprint.size() / 3), s.bottom - cfg.ch,
                             s.top - cfg.ch, RC_NULL_AREA, *chf);
    }
    // Shrinks the floor by the agent's radius, so that paths can treat the agent as a point. It
    // comes after the solids are marked, or no clearance would be kept round them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // rcBuildRegions grows its regions from this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    RcPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return false;
    if (contours->nconts == 0) return false;
    RcPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return false;
    RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return false;
    // Detour's vertex indices are 16 bits wide, and a mesh with 0xffff vertices or more is
    // refused.
    if (poly->npolys == 0 || poly->nverts >= 0xffff) return false;

    // Recast's area a + 1 becomes Detour's area a with the flag bit a.
    for (int i = 0; i < poly->npolys; ++i) {
        // Area 3 from Recast is stored as 2 with the flag 4. The lower bound of 1 keeps the shift
        // from going negative, and the 16 flag bits have room for areas 0 to 15.
        const int area = std::max(1, static_cast<int>(poly->areas[i])) - 1;
        poly->areas[i] = static_cast<unsigned char>(area);
        poly->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The cell counts are turned back into metres, so Detour gets the rounded sizes: a radius of
    // 0.3 with cells of 0.4 became one cell and is passed as 0.4.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    // The bounds come from the polygon mesh, where Recast has already taken the border off, and
    // not from the widened cfg.
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // Detour allocated the buffer, so it is copied into the vector and given back with dtFree.
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

}  // namespace

std::uint64_t NavMeshBuildSettings::hash() const {
    // FNV-1a over the raw bytes of the settings. A new setting has to join this array, or changing
    // it would leave the hash as it was.
    const float values[] = {cell_size,      cell_height,    agent_radius,         agent_height,
                            agent_max_climb, agent_max_slope, tile_size,           min_region_size,
                            edge_max_length, edge_max_error, detail_sample_distance, detail_sample_max_error};
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values);
    for (std::size_t i = 0; i < sizeof(values); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

bool build_nav_tiles(const NavGeometry& g, const NavMeshBuildSettings& s, NavTileSet& out,
                     const std::atomic<bool>* cancel) {
    out = NavTileSet{};
    if (!g.has_walkable() || s.cell_size <= 0 || s.cell_height <= 0 || s.tile_size <= s.cell_size) return false;
    TileGrid grid;
    rcConfig& cfg = grid.cfg;
    cfg.cs = s.cell_size;
    cfg.ch = s.cell_height;
    cfg.walkableSlopeAngle = s.agent_max_slope;
    // Rounded to the cautious side: height and radius up, climb down. The defaults give 18 cells
    // of height, 4 of climb and a radius of 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agent_max_climb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edge_max_length / cfg.cs);
    cfg.maxSimplificationError = s.edge_max_error;
    const float region_cells = s.min_region_size / cfg.cs;
    // A side length becomes an area in cells: 2 m with cells of 0.4 is 5 cells, so regions under
    // 25 cells are dropped.
    cfg.minRegionArea = static_cast<int>(region_cells * region_cells);
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A tile is a whole number of cells, at least 8. The default 48 m gives 120, and the tile's
    // real width is worked out from this count, not from tile_size.
    grid.tile_cells = std::max(8, static_cast<int>(s.tile_size / cfg.cs));
    cfg.tileSize = grid.tile_cells;
    // Erosion eats walkableRadius cells in from the edge of the field, and three more are kept as
    // padding. With the defaults the border is 4 and the field is 120 + 8 = 128 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // The setting counts in cells, so 6 with cells of 0.4 samples every 2.4 m. Below 0.9 it is
    // passed as 0, which turns height sampling off.
    cfg.detailSampleDist = s.detail_sample_distance < 0.9f ? 0 : cfg.cs * s.detail_sample_distance;
    cfg.detailSampleMaxError = cfg.ch * s.detail_sample_max_error;

    // The grid covers the walkable part; heights take in every obstacle on it.
    grid.bmin[0] = g.walkable_min.x - 1.0f;
    grid.bmin[2] = g.walkable_min.z - 1.0f;
    grid.bmax[0] = g.walkable_max.x + 1.0f;
    grid.bmax[2] = g.walkable_max.z + 1.0f;
    grid.bmin[1] = g.walkable_min.y - 1.0f;
    grid.bmax[1] = g.walkable_max.y + s.agent_height + 1.0f;
    for (std::size_t i = 1; i < g.vertices.size(); i += 3) grid.bmax[1] = std::max(grid.bmax[1], g.vertices[i]);
    const float tile_w = static_cast<float>(grid.tile_cells) * cfg.cs;
    // Rounded up, so the last row and column may reach past the walkable part.
    grid.tiles_x = static_cast<int>(std::ceil((grid.bmax[0] - grid.bmin[0]) / tile_w));
    grid.tiles_y = static_cast<int>(std::ceil((grid.bmax[2] - grid.bmin[2]) / tile_w));
    if (grid.tiles_x * grid.tiles_y > (1 << 14)) return false;  // more tiles than a mesh can address

    const TriangleIndex index(g);
    out.origin[0] = grid.bmin[0];
    out.origin[1] = grid.bmin[1];
    out.origin[2] = grid.bmin[2];
    out.tile_width = tile_w;
    out.tiles_x = grid.tiles_x;
    out.tiles_y = grid.tiles_y;
    for (int ty = 0; ty < grid.tiles_y; ++ty)
        for (int tx = 0; tx < grid.tiles_x; ++tx) {
            // Looked at once per tile, so a cancel takes effect after the tile in hand. The tiles
            // built so far stay in out, and only the return value tells that the set is not
            // complete.
            if (cancel && cancel->load(std::memory_order_relaxed)) return false;
            NavTile tile{tx, ty, {}};
            // Empty squares are skipped, so a place in the list says nothing about the grid: each
            // tile carries its own x and y.
            if (build_tile(g, index, grid, tx, ty, tile.data)) out.tiles.push_back(std::move(tile));
        }
    return !out.tiles.empty();
}

}  // namespace engine
