// The city's navigation mesh: taking the walkable geometry, building the
// tiles, reading them back from the cache.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/navigation_system.h"
#include "content/shared_state.h"

#include "bench_city.h"

namespace {

void BM_NavCollectCityGeometry(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    std::size_t triangles = 0;
    for (auto _ : state) triangles = engine::collect_nav_geometry(scene).triangle_count();
    state.counters["triangles"] = static_cast<double>(triangles);
    engine::scenes().unload();
}
BENCHMARK(BM_NavCollectCityGeometry)->Unit(benchmark::kMillisecond);

void BM_NavBuildCityTiles(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    // Collected once, ahead of the loop, so that only the tiling is timed.
    const engine::NavGeometry g = engine::collect_nav_geometry(scene);
    engine::NavMeshBuildSettings settings;
    std::size_t tiles = 0, bytes = 0;
    for (auto _ : state) {
        engine::NavTileSet set;
        engine::build_nav_tiles(g, settings, set);
        tiles = set.tiles.size();
        // Reset each time round, or the three iterations would add up to three times the mesh's
        // size.
        bytes = 0;
        for (const auto& t : set.tiles) bytes += t.data.size();
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
    engine::scenes().unload();
}
BENCHMARK(BM_NavBuildCityTiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// A run after the first: the tiles come from the cache file.
void BM_NavCityFromCacheFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "vorlanta_bench_navmesh";
    // Set before the city loads, so that the bench neither reads nor overwrites the default
    // folder's cache.
    engine::set_nav_mesh_cache_folder(folder.string());
    engine::Scene& scene = load_fresh_city();
    engine::navigation(scene).build_now();  // writes the file
    for (auto _ : state) {
        // Without this the mesh kept in memory by an earlier build could answer, and the file
        // would not be read.
        engine::forget_nav_meshes_in_memory();
        engine::Scene fresh;
        // Building a second city, beside the loaded one, is inside the timed loop; the counters
        // below give the navigation share on its own.
        fresh.build([](engine::Scene& s) { content::build_city(s); });
        engine::navigation(fresh).build_now();
        const engine::NavBuildReport& r = engine::navigation(fresh).report();
        if (!r.from_cache) state.SkipWithError("not read from the cache");
        // Each iteration overwrites these, so the last one is shown. On a cache hit the report's
        // build time is the reading, hence the counter's name.
        state.counters["collect_ms"] = r.collect_ms;
        state.counters["read_ms"] = r.build_ms;
        state.counters["install_ms"] = r.install_ms;
    }
    engine::scenes().unload();
    // The folder is a process-wide setting, so later benches need the default back before this one
    // is deleted.
    engine::set_nav_mesh_cache_folder(engine::NavMeshCache::default_folder());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NavCityFromCacheFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
