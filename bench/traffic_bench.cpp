// The city with traffic: one frame (simulation only) with 15 cars and 40
// pedestrians as the game places them, and with 150 cars and 400
// pedestrians spread over the whole city, or only one of the two kinds;
// the cost of one despawner's visibility check.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/DestroyDistantObject.h"
#include "townsfolk/lane_traffic_spawner.h"
#include "world/GameControl.h"

#include "bench_crowd.h"
#include "bench_stats.h"

namespace {

// One frame's cost, frame by frame.
struct FrameTimes {
    std::vector<double> ms;
    double mean() const {
        double sum = 0;
        for (double v : ms) sum += v;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double share(double q) const {  // the frame q of the way up, 0..1
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
    }
};

FrameTimes time_frames(int n) {
    FrameTimes t;
    for (int i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        bench_tick();
        t.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return t;
}

// The city with nobody in it but the player in the car: what the others
// add to it is their cost.
double empty_city_frame_ms() {
    static const double ms = [] {
        load_crowded_city(0, 0, false);
        const double mean = time_frames(300).mean();
        engine::scenes().unload();
        return mean;
    }();
    return ms;
}

// Args: cars, pedestrians, and 1 to spread them over the city (the game's
// spawn and despawn distances hold 15 cars and 40 people, not ten times as
// many). Reports the mean, 95th-percentile and worst frame, what the crowd
// adds to the empty city's frame, and that per car or per pedestrian when
// the crowd is of one kind.
void BM_CityFrameWithTraffic(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0)), people = static_cast<int>(state.range(1));
    const double empty_ms = empty_city_frame_ms();
    engine::Scene& scene = load_crowded_city(cars, people, state.range(2) != 0);
    engine::TrafficManager* m = engine::traffic_manager(scene);
    const int cars_before = m->traffic_cars_spawned_total(), people_before = m->spawned_total();
    FrameTimes t;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bench_tick();
        t.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const int live_cars = m->live_traffic_cars(), live_people = m->live_pedestrians();
    state.counters["cars"] = live_cars;
    state.counters["pedestrians"] = live_people;
    state.counters["frame_mean_ms"] = t.mean();
    state.counters["frame_p95_ms"] = t.share(0.95);
    state.counters["frame_worst_ms"] = t.share(1.0);
    const double added = t.mean() - empty_ms;
    state.counters["added_ms"] = added;
    if (live_cars && !live_people) state.counters["per_car_us"] = 1000.0 * added / live_cars;
    if (live_people && !live_cars) state.counters["per_pedestrian_us"] = 1000.0 * added / live_people;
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
    ->Args({150, 0, 1})
    ->Args({0, 400, 1})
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
