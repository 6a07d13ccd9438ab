// Frames of the city with the window: CPU time of the game's thread per frame
// (simulation plus drawing submission), and wall time per frame (frames per
// second; under Xvfb the rasterizer is Mesa's llvmpipe on the other cores).
// Needs a display: run as `xvfb-run -a -s "-screen 0 1280x720x24"
// build/vorlanta_bench --benchmark_filter=Window`.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "demo_city.h"
#include "bench_window.h"
#include "content/city/city_scene.h"
#include "platform/core/engine.h"
#include "platform/media/rendering.h"
#include "platform/particles/particle_system.h"
#include "platform/window/game_window.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/scene_snapshot.h"
#include "platform/window/view/standing_shapes.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"

namespace {

void load(int scene) {
    engine::reset_engine_for_tests(7);
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    engine::scenes().register_scene(99, demo_city::build);
    engine::scenes().load_now(scene);
}

void frames_with_window(benchmark::State& state, int scene) {
    load(scene);
    engine::GameWindow window;
    if (!open_bench_window(state, window)) return;
    for (int i = 0; i < 30; ++i) window.frame(1.0f / 60.0f);  // warm up
    double simulation = 0, drawing = 0, present = 0;
    for (auto _ : state) {
        window.frame(1.0f / 60.0f);
        const engine::FrameTimes& t = window.last_frame_times();
        simulation += t.simulation_ms;
        drawing += t.drawing_ms;
        present += t.present_ms;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["simulation_ms"] = simulation / n;
    state.counters["drawing_ms"] = drawing / n;
    state.counters["present_ms"] = present / n;
    state.counters["instances"] = static_cast<double>(window.last_frame_times().instances);
    state.counters["draw_calls"] = static_cast<double>(window.last_frame_times().draw_calls);
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    engine::scenes().unload();
}

void BM_WindowFrame_City(benchmark::State& state) { frames_with_window(state, content::city_scene); }
void BM_WindowFrame_DemoStreet(benchmark::State& state) { frames_with_window(state, 99); }

// The same city frame without a window: the simulation alone.
void BM_HeadlessFrame_City(benchmark::State& state) {
    load(content::city_scene);
    for (auto _ : state) engine::scenes().tick(1.0f / 60.0f);
    engine::scenes().unload();
}

// The layer's own CPU work of a frame before any GL call: gathering the live
// components, the instances (kept from frame to frame, as the window does),
// and culling for every camera.
void BM_DrawListOnly_City(benchmark::State& state) {
    load(content::city_scene);
    engine::scenes().tick(1.0f / 60.0f);
    engine::SceneSnapshot snapshot;
    std::vector<engine::Renderable> renderables;
    engine::DrawBatches batches;
    engine::RenderableCache cache;
    engine::StandingShapes standing;
    std::vector<engine::VisibleBatch> visible;
    std::size_t drawn_batches = 0;
    for (int i = 0; i <= engine::RenderableCache::settle_frames; ++i) {
        engine::take_snapshot(*engine::scenes().current(), snapshot);
        cache.collect(snapshot.renderers, renderables, &standing);
    }
    for (auto _ : state) {
        engine::take_snapshot(*engine::scenes().current(), snapshot);
        cache.collect(snapshot.renderers, renderables, &standing);
        drawn_batches = 0;
        for (engine::Camera* c : engine::cameras_in_draw_order(snapshot.cameras)) {
            const engine::CameraView view = engine::make_camera_view(*c, 1280, 720);
            engine::cull_for_camera(renderables, view, batches);
            engine::cull_batches_for_camera(standing, view, 1.0f, 2.5f, 22.0f, visible);
            drawn_batches += visible.size();
        }
        benchmark::DoNotOptimize(batches.count());
    }
    std::size_t standing_batches = 0;
    for (const auto& b : standing.batches()) standing_batches += b.members > 0 ? 1 : 0;
    state.counters["renderables_alone"] = static_cast<double>(renderables.size());
    state.counters["standing_batches"] = static_cast<double>(standing_batches);
    state.counters["batches_drawn"] = static_cast<double>(drawn_batches);
    engine::scenes().unload();
}


double cpu_ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double thread_cpu_ms() { return cpu_ms(CLOCK_THREAD_CPUTIME_ID); }
// With the rasterizer's threads: on a loaded machine this says more than the
// frame rate does.
double process_cpu_ms() { return cpu_ms(CLOCK_PROCESS_CPUTIME_ID); }

// The city at a quality level, a screen size, on foot (0) or driving (1):
// frames per second, the game thread's CPU per frame, and of it the game's
// own work (the tick plus gathering and culling, before the GL driver),
// and the CPU of all threads, the software rasterizer's included.
void BM_CityLook(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    const bool driving = state.range(3) != 0;
    load(content::city_scene);
    engine::GameWindow window;
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.adapt_quality = false;  // each level as it is
    if (!open_bench_window(state, window, options)) return;
    engine::ScriptDriver driver;
    driver.set_frame_runner([&](float dt) { window.frame(dt); });
    if (driving) {
        for (const char* line : {"touch Police_car_handle", "click getInVehicle", "step 0.5",
                                 "press button_VehicleAccelForward"})
            driver.execute(line);
    }
    // After the first frame: the garage sets the saved level on its start.
    window.frame(1.0f / 60.0f);
    engine::system().quality_level = quality;
    // Warm up, under way, and past the fade from black.
    for (int i = 0; i < 240; ++i) window.frame(1.0f / 60.0f);
    double cpu = 0, all_cpu = 0, simulation = 0, drawing = 0, present = 0;
    for (auto _ : state) {
        const double c0 = thread_cpu_ms(), a0 = process_cpu_ms();
        window.frame(1.0f / 60.0f);
        cpu += thread_cpu_ms() - c0;
        all_cpu += process_cpu_ms() - a0;
        const engine::FrameTimes& t = window.last_frame_times();
        simulation += t.simulation_ms;
        drawing += t.drawing_ms;
        present += t.present_ms;
    }
    // A picture of the last frame, to look at each level and screen shape.
    if (const char* dir = std::getenv("VORLANTA_LOOK_DIR"))
        window.save_screenshot(std::string(dir) + "/look_q" + std::to_string(quality) + "_" + std::to_string(width) + "x" +
                               std::to_string(height) + (driving ? "_driving" : "_on_foot") + ".png");
    const auto n = static_cast<double>(state.iterations());
    state.counters["level"] = engine::system().quality_level;
    state.counters["thread_cpu_ms"] = cpu / n;
    state.counters["all_threads_cpu_ms"] = all_cpu / n;
    state.counters["simulation_ms"] = simulation / n;
    state.counters["drawing_ms"] = drawing / n;
    state.counters["instances"] = static_cast<double>(window.last_frame_times().instances);
    state.counters["draw_calls"] = static_cast<double>(window.last_frame_times().draw_calls);
    state.counters["triangles"] = static_cast<double>(window.last_frame_times().triangles);
    state.counters["batch_calls"] = static_cast<double>(window.last_frame_times().standing_batches);
    state.counters["hidden_batches"] = static_cast<double>(window.last_frame_times().hidden_batches);
    state.counters["present_ms"] = present / n;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    engine::scenes().unload();
}

// Near the fountain at 1280x720 and level 3, with its spray (1) and with
// the spray's system switched off (0): what drawing the particles costs.
void BM_FountainSpray(benchmark::State& state) {
    load(content::city_scene);
    engine::GameWindow window;
    if (!open_bench_window(state, window)) return;
    engine::ScriptDriver driver;
    driver.set_frame_runner([&](float dt) { window.frame(dt); });
    window.frame(1.0f / 60.0f);
    engine::system().quality_level = 3;
    for (const char* line : {"put Player_man 841 20.2 1016 -90", "step 3"}) driver.execute(line);
    engine::SceneObject* jet = engine::scenes().current()->find("fountain_jet");
    auto* spray = jet ? jet->get<engine::ParticleSystem>() : nullptr;
    if (!spray) {
        state.SkipWithError("no fountain");
        return;
    }
    spray->enabled = state.range(0) != 0;
    double drawing = 0;
    for (auto _ : state) {
        window.frame(1.0f / 60.0f);
        drawing += window.last_frame_times().drawing_ms;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["drawing_ms"] = drawing / n;
    state.counters["particles"] = static_cast<double>(spray->particles().size());
    state.counters["draw_calls"] = static_cast<double>(window.last_frame_times().draw_calls);
    engine::scenes().unload();
}

}  // namespace

BENCHMARK(BM_CityLook)
    ->ArgNames({"quality", "w", "h", "driving"})
    ->ArgsProduct({{0, 1, 3, 5}, {1280}, {720}, {0, 1}})
    ->Args({3, 1920, 1080, 0})
    ->Args({3, 1920, 1080, 1})
    ->Args({0, 1920, 1080, 0})
    ->Args({5, 1920, 1080, 0})
    ->Args({3, 720, 1280, 0})
    ->Args({3, 720, 1280, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

BENCHMARK(BM_FountainSpray)->ArgName("spray")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DrawListOnly_City)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrame_City)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrame_DemoStreet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessFrame_City)->Unit(benchmark::kMillisecond);
