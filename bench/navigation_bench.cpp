// The city's navigation mesh: taking the walkable geometry, building the
// tiles, reading them back from the cache.

#include <benchmark/benchmark.h>

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/navigation_system.h"
#include "content/shared_state.h"

#include "bench_city.h"

namespace {

// Each iteration collects from the same loaded scene, which nothing ticks in between; the counter
// reports the last collection's triangle count.
void BM_NavCollectCityGeometry(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    std::size_t triangles = 0;
    for (auto _ : state) triangles = engine::collect_nav_geometry(scene).triangle_count();
    state.counters["triangles"] = static_cast<double>(triangles);
    engine::scenes().unload();
}
BENCHMARK(BM_NavCollectCityGeometry)->Unit(benchmark::kMillisecond);

// The geometry is taken once before the loop, so the time is that of building the tiles alone.
// Each iteration fills a new, empty tile set.
void BM_NavBuildCityTiles(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    const engine::NavGeometry g = engine::collect_nav_geometry(scene);
    engine::NavMeshBuildSettings settings;
    std::size_t tiles = 0, bytes = 0;
    for (auto _ : state) {
        engine::NavTileSet set;
        engine::build_nav_tiles(g, settings, set);
        tiles = set.tiles.size();
        // Starts again from zero each time, so the KiB reported are those of one build, not the
        // sum of all iterations.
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
    // A folder of the bench's own, so that deleting it at the end leaves the default cache alone.
    const auto folder = std::filesystem::temp_directory_path() / "vorlanta_bench_navmesh";
    engine::set_nav_mesh_cache_folder(folder.string());
    engine::Scene& scene = load_fresh_city();
    engine::navigation(scene).build_now();  // writes the file
    for (auto _ : state) {
        // Without this the mesh built just before could be served from memory, and the file would
        // not be read.
        engine::forget_nav_meshes_in_memory();
        // The iteration's time also covers building this scene; the three counters split out the
        // navigation stages and keep the last iteration's values.
        engine::Scene fresh;
        fresh.build([](engine::Scene& s) { content::build_city(s); });
        engine::navigation(fresh).build_now();
        const engine::NavBuildReport& r = engine::navigation(fresh).report();
        if (!r.from_cache) state.SkipWithError("not read from the cache");
        state.counters["collect_ms"] = r.collect_ms;
        state.counters["read_ms"] = r.build_ms;
        state.counters["install_ms"] = r.install_ms;
    }
    engine::scenes().unload();
    // Put back before the folder is deleted, so that benches run later in this process don't use
    // it.
    engine::set_nav_mesh_cache_folder(engine::NavMeshCache::default_folder());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NavCityFromCacheFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// One whole search between two random points of the city's mesh, as a
// pedestrian asks for one, in one go: its time, the polygons on the path, the
// search steps it took, and the share that end short of the goal (4096
// nodes searched, or no way there).
void BM_NavPathAcrossTheCity(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    engine::NavigationSystem& nav = engine::navigation(scene);
    nav.build_now();
    const auto tri = nav.triangulation();
    // The bounds start inside out, so the first vertex sets both corners.
    engine::Vec3 lo(1e9f), hi(-1e9f);
    for (const engine::Vec3& v : tri->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // A hundredth of the bounding box's diagonal: for a diagonal of 1500 the radius is 15.
    const float radius = glm::length(hi - lo) / 100.0f;
    engine::Random& r = engine::random();
    // Seeded again after loading, so the point pairs don't depend on how many numbers the loading
    // drew.
    r.seed(7);
    // Draws points in the bounding box until one has mesh within the radius; the mesh must not be
    // empty, or this never returns.
    auto random_point = [&] {
        for (;;) {
            const engine::Vec3 p{r.range_float(lo.x, hi.x), r.range_float(lo.y, hi.y), r.range_float(lo.z, hi.z)};
            if (auto s = nav.sample_position(p, radius, 1)) return *s;
        }
    };
    // The mesh's own query, which holds the state of a sliced search between calls: init, update
    // and finalize must follow each other with no other sliced search on it.
    dtNavMeshQuery& q = nav.mesh()->query();
    dtQueryFilter filter;
    // Half extents: the box searched around a point is 4 wide, 8 high and 4 deep.
    const float ext[3] = {2, 4, 2};
    std::vector<double> us, iterations;
    double polys = 0, partial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const engine::Vec3 a = random_point(), b = random_point();
        state.ResumeTiming();
        // Timed by hand as well, because the median and the 95th percentile need each search's own
        // time.
        const auto t0 = std::chrono::steady_clock::now();
        dtPolyRef ra = 0, rb = 0;
        float na[3], nb[3];
        const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
        q.findNearestPoly(pa, ext, &filter, &ra, na);
        q.findNearestPoly(pb, ext, &filter, &rb, nb);
        q.initSlicedFindPath(ra, rb, na, nb, &filter);
        int iters = 0;
        // The limit of 1048576 steps is far above the 4096 nodes, so one call finishes the search.
        dtStatus s = q.updateSlicedFindPath(1 << 20, &iters);
        dtPolyRef path[256];
        int n = 0;
        // At most 256 polygons are written, so a longer path counts as 256 in the mean. The status
        // returned carries over the search's detail flags, which are tested below.
        s = q.finalizeSlicedFindPath(path, &n, 256);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        iterations.push_back(iters);
        polys += n;
        if (dtStatusDetail(s, DT_PARTIAL_RESULT) || dtStatusDetail(s, DT_OUT_OF_NODES)) ++partial;
    }
    // The two lists are sorted separately: the median time and the median step count may come from
    // different searches.
    std::sort(us.begin(), us.end());
    std::sort(iterations.begin(), iterations.end());
    const double n = static_cast<double>(us.size());
    state.counters["us_median"] = us[us.size() / 2];
    // With 500 searches this is index 475, which leaves 24 slower ones above it.
    state.counters["us_p95"] = us[static_cast<std::size_t>(n * 0.95)];
    state.counters["us_max"] = us.back();
    state.counters["iterations_median"] = iterations[iterations.size() / 2];
    state.counters["iterations_max"] = iterations.back();
    state.counters["polys_mean"] = polys / n;
    state.counters["partial_share"] = partial / n;
    engine::scenes().unload();
}
BENCHMARK(BM_NavPathAcrossTheCity)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
