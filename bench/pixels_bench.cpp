// What the pixels of a still frame cost: the same view drawn again and
// again with the simulation all but stopped, so that a change of a shader
// or of a level's table shows in the CPU time of all threads (the software
// rasterizer's included) without the scene moving under it. Reports the
// median over frames of that CPU time and of the wall time. Run as
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/vorlanta_bench --benchmark_filter=PixelCost

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench_window.h"
#include "content/city/city_scene.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/window/game_window.h"

namespace {

double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// On the start square, and in the car down the street.
const std::vector<const char*> pixel_views[] = {
    {"step 3"},
    {"touch Police_car_handle", "click getInVehicle", "step 1", "press button_VehicleAccelForward", "step 2",
     "release button_VehicleAccelForward"},
};

void BM_PixelCost(benchmark::State& state) {
    const auto view = static_cast<std::size_t>(state.range(0));
    const int quality = static_cast<int>(state.range(1));
    const int width = static_cast<int>(state.range(2)), height = static_cast<int>(state.range(3));
    engine::reset_engine_for_tests(7);
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    engine::scenes().load_now(content::city_scene);
    engine::GameWindow window;
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.adapt_quality = false;
    if (!open_bench_window(state, window, options)) return;
    engine::ScriptDriver driver;
    driver.set_frame_runner([&](float dt) { window.frame(dt); });
    window.frame(1.0f / 60.0f);
    engine::system().quality_level = quality;
    for (const char* line : pixel_views[view]) driver.execute(line);
    // Nearly still from here on.
    constexpr float still = 1e-4f;
    for (int i = 0; i < 30; ++i) window.frame(still);
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        const double c0 = process_cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        window.frame(still);
        cpu.push_back(process_cpu_ms() - c0);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["all_threads_cpu_ms"] = median(cpu);
    state.counters["wall_ms"] = median(wall);
    state.counters["draw_calls"] = static_cast<double>(window.last_frame_times().draw_calls);
    engine::scenes().unload();
}

}  // namespace

BENCHMARK(BM_PixelCost)
    ->ArgNames({"view", "quality", "w", "h"})
    ->ArgsProduct({{0, 1}, {1, 3}, {1280}, {720}})
    ->Args({1, 3, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
