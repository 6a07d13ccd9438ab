// The city with traffic: one frame (simulation only) with 15 cars and 40
// pedestrians, and with 150 cars and 400 pedestrians; the cost of one
// despawner's visibility check.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/DestroyDistantObject.h"
#include "world/GameControl.h"

#include "bench_city.h"

namespace {

void tick() { engine::scenes().tick(1.0f / 60.0f); }

void BM_CityFrameWithTraffic(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    const int cars = static_cast<int>(state.range(0)), people = static_cast<int>(state.range(1));
    engine::TrafficManager* m = engine::traffic_manager(scene);
    m->max_traffic_cars = cars;
    m->max_pedestrians = people;
    // Room for all of them: the whole city, and no despawning while measured.
    m->car_spawn_min_distance = 40;
    m->car_spawn_max_distance = 900;
    m->spawn_max_distance = std::max(90.0f, 12.0f * static_cast<float>(people) / 40.0f);
    engine::navigation(scene).build_now();
    tick();
    m->spawn_tries_per_frame = 60;
    for (int i = 0; i < 900 && (m->live_pedestrians() < people || m->live_traffic_cars() < cars); ++i) tick();
    m->spawn_tries_per_frame = 4;
    GameControl::driving = true;
    for (int i = 0; i < 120; ++i) tick();
    state.counters["cars"] = m->live_traffic_cars();
    state.counters["pedestrians"] = m->live_pedestrians();
    for (auto _ : state) tick();
    engine::scenes().unload();
}
BENCHMARK(BM_CityFrameWithTraffic)->Args({15, 40})->Args({150, 400})->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_DespawnerVisibilityCheck(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    for (int i = 0; i < 60; ++i) tick();
    std::vector<engine::MeshRenderer*> bodies = scene.find_components<engine::MeshRenderer>();
    std::size_t i = 0, seen = 0;
    for (auto _ : state) {
        seen += renderer_seen(*bodies[i++ % bodies.size()]);
        benchmark::DoNotOptimize(seen);
    }
    engine::scenes().unload();
}
BENCHMARK(BM_DespawnerVisibilityCheck)->Unit(benchmark::kNanosecond);

}  // namespace
