#pragma once
// Builds a tiled Detour navigation mesh from collected geometry with Recast.
// Pure computation on its inputs: safe to run on a worker thread.

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/navigation/nav_geometry.h"

namespace engine {

struct NavMeshBuildSettings {
    float cell_size = 0.4f;        // metres, across
    float cell_height = 0.1f;      // metres, up
    float agent_radius = 0.3f;
    float agent_height = 1.8f;
    float agent_max_climb = 0.4f;  // kerbs and steps
    float agent_max_slope = 45.0f; // degrees
    float tile_size = 48.0f;       // metres per tile side
    float min_region_size = 2.0f;  // metres; smaller islands are dropped
    float edge_max_length = 12.0f;
    float edge_max_error = 1.3f;
    float detail_sample_distance = 6.0f;
    float detail_sample_max_error = 1.0f;

    std::uint64_t hash() const;
};

// One built tile: its grid place and the Detour tile data.
struct NavTile {
    int x = 0, y = 0;
    std::vector<unsigned char> data;
};

struct NavTileSet {
    float origin[3] = {0, 0, 0};
    float tile_width = 0;
    int tiles_x = 0, tiles_y = 0;
    std::vector<NavTile> tiles;  // only tiles that hold polygons
};

// Returns false when cancelled (cancel set) or when nothing could be built.
bool build_nav_tiles(const NavGeometry& geometry, const NavMeshBuildSettings& settings, NavTileSet& out,
                     const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
