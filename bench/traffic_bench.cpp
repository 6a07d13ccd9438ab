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
#include "townsfolk/lane_traffic_spawner.h"
#include "world/GameControl.h"

#include "bench_city.h"
#include "bench_stats.h"

namespace {

void tick() { engine::scenes().tick(1.0f / 60.0f); }

// Templates whose despawners keep everything the crowd spread out over.
template <typename Templates>
void despawn_beyond(Templates& templates, float distance) {
    for (auto& t : templates)
        t.build = [build = t.build, distance](engine::Scene& s) -> engine::SceneObject& {
            engine::SceneObject& o = build(s);
            if (auto* d = o.get<DestroyDistantObject>()) d->clearDistance = distance;
            return o;
        };
}

// Args: cars, pedestrians, and 1 to spread them over the city (the game's
// spawn and despawn distances hold 15 cars and 40 people, not ten times as
// many).
void BM_CityFrameWithTraffic(benchmark::State& state) {
    engine::Scene& scene = load_fresh_city();
    const int cars = static_cast<int>(state.range(0)), people = static_cast<int>(state.range(1));
    engine::TrafficManager* m = engine::traffic_manager(scene);
    m->max_traffic_cars = cars;
    m->max_pedestrians = people;
    if (state.range(2)) {
        engine::LaneTrafficSpawner* cars_spawner = engine::lane_traffic_spawner(scene);
        cars_spawner->placement.min_distance = 40;
        cars_spawner->placement.max_distance = 900;
        cars_spawner->placement.clearance = 12;
        m->spawn_max_distance = std::max(90.0f, 12.0f * static_cast<float>(people) / 40.0f);
        despawn_beyond(cars_spawner->car_templates, 2000.0f);
        despawn_beyond(m->pedestrian_templates, 2000.0f);
    }
    engine::navigation(scene).build_now();
    tick();
    m->spawn_tries_per_frame = 60;
    for (int i = 0; i < 1800 && (m->live_pedestrians() < people || m->live_traffic_cars() < cars); ++i) tick();
    m->spawn_tries_per_frame = 4;
    GameControl::driving = true;
    for (int i = 0; i < 120; ++i) tick();
    const int cars_before = m->traffic_cars_spawned_total(), people_before = m->spawned_total();
    for (auto _ : state) tick();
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
    for (int i = 0; i < 60; ++i) tick();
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
