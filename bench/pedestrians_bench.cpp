// The city with its pedestrians: one frame (simulation only) with 40 and 400
// of them walking and the player in the car, the heap each one costs, and
// the longest frame while the mesh is built in the background.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "world/GameControl.h"

#include "bench_city.h"

namespace {

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// Fills the streets with n pedestrians and lets them walk off.
void populate(engine::Scene& scene, int n) {
    engine::TrafficManager* m = engine::traffic_manager(scene);
    m->spawn_tries_per_frame = 50;
    m->spawn_max_distance = std::max(90.0f, 12.0f * static_cast<float>(n) / 40.0f);
    for (int i = 0; i < 600 && m->live_pedestrians() < n; ++i) engine::scenes().tick(1.0f / 60.0f);
    m->spawn_tries_per_frame = 4;
    GameControl::driving = true;
    for (int i = 0; i < 120; ++i) engine::scenes().tick(1.0f / 60.0f);
}

void BM_CityFrameWithPedestrians(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    const int n = static_cast<int>(state.range(0));
    engine::traffic_manager(scene)->max_pedestrians = n;
    engine::navigation(scene).build_now();
    engine::scenes().tick(1.0f / 60.0f);
    const std::size_t before = heap_in_use();
    populate(scene, n);
    const int live = engine::traffic_manager(scene)->live_pedestrians();
    state.counters["pedestrians"] = live;
    state.counters["heap_KiB_each"] =
        live > 0 ? static_cast<double>(heap_in_use() - before) / 1024.0 / live : 0.0;
    for (auto _ : state) engine::scenes().tick(1.0f / 60.0f);
    engine::scenes().unload();
}
BENCHMARK(BM_CityFrameWithPedestrians)->Arg(0)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

// The game's way: the first frame asks for the mesh, a worker builds it.
void BM_LongestFrameWhileTheMeshIsBuilt(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "vorlanta_bench_navmesh_cold";
    engine::set_nav_mesh_cache_folder(folder.string());
    engine::NavigationSystem::set_default_build_mode(engine::NavBuildMode::background);
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        engine::forget_nav_meshes_in_memory();
        engine::Scene& scene = load_fresh_city();
        double longest = 0;
        int frames = 0;
        while (!engine::navigation(scene).ready() && frames < 60 * 60) {
            const auto t0 = std::chrono::steady_clock::now();
            engine::scenes().tick(1.0f / 60.0f);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            ++frames;
        }
        state.counters["longest_frame_ms"] = longest;
        state.counters["frames_until_ready"] = frames;
        engine::scenes().unload();
    }
    engine::NavigationSystem::set_default_build_mode(engine::NavBuildMode::blocking);
    engine::set_nav_mesh_cache_folder(engine::NavMeshCache::default_folder());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LongestFrameWhileTheMeshIsBuilt)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
