// Pedestrians waiting for their paths: over a stretch of play, the share of
// their free time (no action, no talk, not stopped for a car) they stand
// with the path pending, the share they stand at all and the longest such
// stand, and the free time from a request to a path they can walk (min /
// median / max; a stopped pedestrian's path is searched when it walks on),
// with the game's 40 pedestrians and with 400 spread over the city among
// 150 cars. The frame's mean cost is given beside.
//
//   build/vorlanta_bench --benchmark_filter=PedestrianPathWait

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "townsfolk/AICharacterControl.h"

#include "bench_crowd.h"

namespace {

constexpr float frame_dt = 1.0f / 60.0f;
// Standing is judged over this many frames: the physics steps at 50 a
// second, so a single frame may not move anybody.
constexpr int window_frames = 15;
constexpr float standing_speed = 0.1f;  // m/s

struct Walker {
    engine::Ref<AICharacterControl> who;
    bool pending = false;
    double waited = 0;  // free time since the request
    engine::Vec3 window_start{0};
    int window_free = 0, window_seen = 0;
    double standing = 0;  // the free stand going on
};

struct Figures {
    double free_s = 0, pending_s = 0, standing_s = 0, longest_stand_s = 0;
    std::vector<double> waits;
    double frame_ms = 0;
    int frames = 0;
};

void watch(engine::Scene& scene, std::unordered_map<const AICharacterControl*, Walker>& book, Figures& f) {
    std::erase_if(book, [](const auto& kv) { return !kv.second.who; });
    for (AICharacterControl* p : scene.find_components<AICharacterControl>()) {
        if (p->dead() || !p->agent) continue;
        const engine::Vec3 at = p->transform().position();
        auto [it, fresh] = book.try_emplace(p);
        Walker& w = it->second;
        if (fresh) {
            w.who = *p;
            w.window_start = at;
        }
        const engine::NavMeshAgent& a = *p->agent;
        const bool free = !a.is_stopped() && !p->talk_mode && p->action_timer <= 0.0f;
        const bool pending = a.path_pending();
        if (pending && !w.pending) w.waited = 0;
        if (!pending && w.pending) f.waits.push_back(w.waited);
        w.pending = pending;
        if (free) {
            f.free_s += frame_dt;
            if (pending) {
                f.pending_s += frame_dt;
                w.waited += frame_dt;
            }
        }

        w.window_free += free;
        if (++w.window_seen < window_frames) continue;
        const engine::Vec3 moved{at.x - w.window_start.x, 0, at.z - w.window_start.z};
        const double span = window_frames * frame_dt;
        const bool stood = w.window_free == window_frames && glm::length(moved) < standing_speed * span;
        if (stood) {
            w.standing += span;
            f.standing_s += span;
            f.longest_stand_s = std::max(f.longest_stand_s, w.standing);
        } else {
            w.standing = 0;
        }
        w.window_start = at;
        w.window_free = w.window_seen = 0;
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Args: pedestrians (40 as the game places them with 15 cars; more spread
// over the city with 150 cars for 400 people), seconds of play, seed.
void BM_PedestrianPathWait(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(state.range(1)) * 60;
    Figures f;
    for (auto _ : state) {
        const bool spread = people > 40;
        engine::Scene& scene = load_crowded_city(spread ? people * 150 / 400 : 15, people, spread);
        engine::random().seed(static_cast<std::uint32_t>(state.range(2)));
        std::unordered_map<const AICharacterControl*, Walker> book;
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            bench_tick();
            f.frame_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++f.frames;
            watch(scene, book, f);
        }
        // Still waiting at the end: as long as it has waited so far.
        for (const auto& [p, w] : book)
            if (w.pending) f.waits.push_back(w.waited);
        engine::scenes().unload();
    }
    const auto [low, high] = std::minmax_element(f.waits.begin(), f.waits.end());
    state.counters["pending_share_pct"] = f.free_s > 0 ? 100.0 * f.pending_s / f.free_s : 0;
    state.counters["standing_share_pct"] = f.free_s > 0 ? 100.0 * f.standing_s / f.free_s : 0;
    state.counters["longest_stand_s"] = f.longest_stand_s;
    state.counters["requests"] = static_cast<double>(f.waits.size());
    state.counters["wait_min_s"] = f.waits.empty() ? 0 : *low;
    state.counters["wait_median_s"] = median(f.waits);
    state.counters["wait_max_s"] = f.waits.empty() ? 0 : *high;
    state.counters["frame_mean_ms"] = f.frames ? f.frame_ms / f.frames : 0;
}
BENCHMARK(BM_PedestrianPathWait)
    ->ArgNames({"people", "seconds", "seed"})
    ->Args({40, 120, 1})
    ->Args({40, 120, 2})
    ->Args({400, 60, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
