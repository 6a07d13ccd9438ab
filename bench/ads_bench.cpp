// The ad services' cost per frame: draining the SDK's event queue with no
// events and with a burst of 100, the services' whole frame step, and the
// city's frame while an ad is on screen (headless, and in a window under
// `xvfb-run -a -s "-screen 0 1280x720x24" build/vorlanta_bench --benchmark_filter=Ads`).
// allocs_per_iteration counts calls of operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_window.h"
#include "content/ads/ad_content.h"
#include "content/city/city_scene.h"
#include "content/shared_state.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/window/game_window.h"

// GCC 12 takes the counting operator new below for a mismatch with the
// std::free in its operator delete wherever it inlines both.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void report_allocations(benchmark::State& state, long before) {
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_AdsDrain_Empty(benchmark::State& state) {
    engine::ads::MainThreadQueue queue;
    const long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(queue.drain());
    report_allocations(state, before);
}

void BM_AdsDrain_Burst100(benchmark::State& state) {
    engine::ads::MainThreadQueue queue;
    int ran = 0;
    for (int i = 0; i < 100; ++i) queue.push([&ran] { ++ran; });
    queue.drain();  // the vectors have their capacity
    const long before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) queue.push([&ran] { ++ran; });
        benchmark::DoNotOptimize(queue.drain());
    }
    report_allocations(state, before);
    benchmark::DoNotOptimize(ran);
}

// The services' frame step with nothing to do: wait for the worker, drain,
// move the timers and the SDK's clock.
void BM_AdsServicesFrame_Idle(benchmark::State& state) {
    engine::reset_engine_for_tests(7);
    engine::ads::AdServices& ads = engine::ad_services();
    ads.frame_start(1.0f / 60.0f);
    const long before = allocations.load();
    for (auto _ : state) ads.frame_start(1.0f / 60.0f);
    report_allocations(state, before);
}

void load_city_with_ad() {
    engine::reset_engine_for_tests(7);
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    content::set_up_ads(engine::ads::FillMode::instant);
    engine::scenes().load_now(content::city_scene);
}

bool ad_up() { return engine::ad_services().screen().busy(); }

void BM_AdsHeadlessFrame_CityWithInterstitial(benchmark::State& state) {
    load_city_with_ad();
    for (int i = 0; i < 3; ++i) engine::scenes().tick(1.0f / 60.0f);
    if (!ad_up()) {
        state.SkipWithError("no ad on screen");
        return;
    }
    for (auto _ : state) engine::scenes().tick(1.0f / 60.0f);
    state.counters["still_up"] = ad_up() ? 1 : 0;
    engine::scenes().unload();
}

void BM_AdsWindowFrame_CityWithInterstitial(benchmark::State& state) {
    load_city_with_ad();
    engine::GameWindow window;
    if (!open_bench_window(state, window)) return;
    for (int i = 0; i < 10; ++i) window.frame(1.0f / 60.0f);
    if (!ad_up()) {
        state.SkipWithError("no ad on screen");
        return;
    }
    double simulation = 0, drawing = 0;
    for (auto _ : state) {
        window.frame(1.0f / 60.0f);
        simulation += window.last_frame_times().simulation_ms;
        drawing += window.last_frame_times().drawing_ms;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["simulation_ms"] = simulation / n;
    state.counters["drawing_ms"] = drawing / n;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    engine::scenes().unload();
}

}  // namespace

BENCHMARK(BM_AdsDrain_Empty);
BENCHMARK(BM_AdsDrain_Burst100);
BENCHMARK(BM_AdsServicesFrame_Idle);
BENCHMARK(BM_AdsHeadlessFrame_CityWithInterstitial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdsWindowFrame_CityWithInterstitial)->Unit(benchmark::kMillisecond)->UseRealTime();
