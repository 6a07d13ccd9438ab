// The city as the player sees it, in the real window (under Xvfb: Mesa's
// llvmpipe). BM_LookViews writes four fixed views to VORLANTA_LOOK_DIR, to
// compare the picture before and after a change of the renderer.
// BM_CityDrive plays a minute on foot or driving and reports the frame rate
// as min / median / max, the slowest frame, the frames over 25 ms and the
// game thread's CPU per frame. Run as
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/vorlanta_bench --benchmark_filter='CityDrive|LookViews'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench_window.h"
#include "content/city/city_scene.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/window/game_window.h"

namespace {

void load_city() {
    engine::reset_engine_for_tests(7);
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    engine::scenes().load_now(content::city_scene);
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct View {
    const char* name;
    std::vector<const char*> lines;
};

// The same four views before and after: the start, the fountain square, the
// car setting off and the car down the street.
const View views[] = {
    {"on_foot", {"step 3"}},
    {"fountain", {"put Player_man 841 20.2 1016 -90", "step 3"}},
    {"driving", {"touch Police_car_handle", "click getInVehicle", "step 1", "press button_VehicleAccelForward", "step 2"}},
    {"down_the_street",
     {"touch Police_car_handle", "click getInVehicle", "step 1", "press button_VehicleAccelForward", "step 6"}},
};

struct Session {
    engine::GameWindow window;
    engine::ScriptDriver driver;

    bool open(benchmark::State& state, int quality, int width, int height) {
        load_city();
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.adapt_quality = false;  // each level as it is
        if (!open_bench_window(state, window, options)) return false;
        driver.set_frame_runner([this](float dt) { window.frame(dt); });
        // After the first frame: the garage sets the saved level on its start.
        window.frame(1.0f / 60.0f);
        engine::system().quality_level = quality;
        return true;
    }
    void run(const std::vector<const char*>& lines) {
        for (const char* line : lines) driver.execute(line);
    }
};

void BM_LookViews(benchmark::State& state) {
    const View& view = views[state.range(0)];
    const int quality = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Session s;
        if (!s.open(state, quality, 1280, 720)) return;
        s.run(view.lines);
        if (const char* dir = std::getenv("VORLANTA_LOOK_DIR"))
            s.window.save_screenshot(std::string(dir) + "/" + view.name + "_q" + std::to_string(quality) + ".png");
        engine::scenes().unload();
    }
    state.SetLabel(view.name);
}

// A minute of play: on foot the player looks round the start square, an
// eighth of a turn every two seconds; driving,
// the car runs down the street from its place and is put back every eight
// seconds.
void BM_CityDrive(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    const bool driving = state.range(3) != 0;
    constexpr int frames = 60 * 60;
    std::vector<double> frame_ms;
    double cpu = 0;
    std::size_t draw_calls = 0, instances = 0, triangles = 0;
    for (auto _ : state) {
        Session s;
        if (!s.open(state, quality, width, height)) return;
        if (driving) s.run({"touch Police_car_handle", "click getInVehicle", "step 0.5", "press button_VehicleAccelForward"});
        for (int i = 0; i < 60; ++i) s.window.frame(1.0f / 60.0f);  // past the fade from black
        const std::string start = s.driver.execute("pos Player_man");
        frame_ms.clear();
        cpu = 0;
        for (int i = 0; i < frames; ++i) {
            if (driving && i % 480 == 0) s.run({"put Police_car 767.4 20.65 1031.9"});
            if (!driving && i % 120 == 0)
                s.driver.execute("put Player_man " + start + " " + std::to_string(45 * (i / 120)));
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = thread_cpu_ms();
            s.window.frame(1.0f / 60.0f);
            cpu += thread_cpu_ms() - c0;
            frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            const engine::FrameTimes& t = s.window.last_frame_times();
            draw_calls += t.draw_calls;
            instances += t.instances;
            triangles += t.triangles;
        }
        engine::scenes().unload();
    }
    if (frame_ms.empty()) return;
    std::vector<double> sorted = frame_ms;
    std::sort(sorted.begin(), sorted.end());
    const auto n = static_cast<double>(frames);
    state.counters["fps_min"] = 1000.0 / sorted.back();
    state.counters["fps_median"] = 1000.0 / sorted[sorted.size() / 2];
    state.counters["fps_max"] = 1000.0 / sorted.front();
    state.counters["slowest_ms"] = sorted.back();
    state.counters["over_25ms"] = static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 25.0; }));
    state.counters["thread_cpu_ms"] = cpu / n;
    const auto runs = static_cast<double>(state.iterations()) * n;
    state.counters["draw_calls"] = static_cast<double>(draw_calls) / runs;
    state.counters["instances"] = static_cast<double>(instances) / runs;
    state.counters["triangles"] = static_cast<double>(triangles) / runs;
}

}  // namespace

BENCHMARK(BM_LookViews)
    ->ArgNames({"view", "quality"})
    ->ArgsProduct({{0, 1, 2, 3}, {3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_CityDrive)
    ->ArgNames({"quality", "w", "h", "driving"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1280}, {720}, {0, 1}})
    ->Args({3, 1920, 1080, 0})
    ->Args({3, 1920, 1080, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
