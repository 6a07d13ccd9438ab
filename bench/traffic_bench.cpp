// The city with traffic: one frame (simulation only) with 15 cars and 40
// pedestrians as the game places them, and with 150 cars and 400
// pedestrians spread over the whole city; the cost of one despawner's
// visibility check.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/DestroyDistantObject.h"
#include "world/GameControl.h"

#include "bench_crowd.h"
#include "bench_stats.h"

namespace {

// Args: cars, pedestrians, and 1 to spread them over the city (the game's
// spawn and despawn distances hold 15 cars and 40 people, not ten times as
// many).
void BM_CityFrameWithTraffic(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0)), people = static_cast<int>(state.range(1));
    engine::Scene& scene = load_crowded_city(cars, people, state.range(2) != 0);
    engine::TrafficManager* m = engine::traffic_manager(scene);
    const int cars_before = m->traffic_cars_spawned_total(), people_before = m->spawned_total();
    for (auto _ : state) bench_tick();
    state.counters["cars"] = m->live_traffic_cars();
    state.counters["pedestrians"] = m->live_pedestrians();
    // Churn while measured: each spawn stands for one removal.
    const double frames = static_cast<double>(state.iterations());
    state.counters["car_spawns_per_frame"] = (m->traffic_cars_spawned_total() - cars_before) / frames;
    state.counters["people_spawns_per_frame"] = (m->spawned_total() - people_before) / frames;
    engine::scenes().unload();
}
BENCHMARK(BM_CityFrameWithTraffic)
    ->ArgNames({"cars", "people", "spread"})
    ->Args({15, 40, 0})
    ->Args({150, 400, 1})
    ->Apply(with_spread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// What DestroyDistantObject asks every 1.5 s: the body's bounds against
// every live camera's view, over the city's renderers.
void BM_DespawnerVisibilityCheck(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    for (int i = 0; i < 60; ++i) bench_tick();
    std::vector<engine::MeshRenderer*> bodies = scene.find_components<engine::MeshRenderer>();
    std::size_t i = 0, seen = 0;
    for (auto _ : state) {
        seen += renderer_seen(*bodies[i++ % bodies.size()]);
        benchmark::DoNotOptimize(seen);
    }
    state.counters["seen_share"] = static_cast<double>(seen) / static_cast<double>(state.iterations());
    engine::scenes().unload();
}
BENCHMARK(BM_DespawnerVisibilityCheck)->Apply(with_spread)->Unit(benchmark::kNanosecond);

}  // namespace
