// Frames of the city with the window: CPU time of the game's thread per frame
// (simulation plus drawing submission), and wall time per frame (frames per
// second; under Xvfb the rasterizer is Mesa's llvmpipe on the other cores).
// Needs a display: run as `xvfb-run -a -s "-screen 0 1280x720x24"
// build/vorlanta_bench --benchmark_filter=Window`.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/platform/window/demo_city.h"
#include "content/city/city_scene.h"
#include "platform/core/engine.h"
#include "platform/media/rendering.h"
#include "platform/window/game_window.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/scene_snapshot.h"
#include "content/shared_state.h"

namespace {

void load(int scene) {
    engine::reset_engine_for_tests(7);
    content::reset_shared_state();
    content::register_scenes(engine::scenes());
    engine::scenes().register_scene(99, demo_city::build);
    engine::scenes().load_now(scene);
}

void frames_with_window(benchmark::State& state, int scene) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    load(scene);
    engine::GameWindow window;
    engine::WindowOptions options;
    options.vsync = false;
    if (!window.open(options)) {
        state.SkipWithError("no window");
        return;
    }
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
    for (auto _ : state) {
        engine::take_snapshot(*engine::scenes().current(), snapshot);
        cache.collect(snapshot.renderers, renderables);
        for (engine::Camera* c : engine::cameras_in_draw_order(snapshot.cameras))
            engine::cull_for_camera(renderables, engine::make_camera_view(*c, 1280, 720), batches);
        benchmark::DoNotOptimize(batches.count());
    }
    state.counters["renderables"] = static_cast<double>(renderables.size());
    engine::scenes().unload();
}

}  // namespace

BENCHMARK(BM_DrawListOnly_City)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrame_City)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrame_DemoStreet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessFrame_City)->Unit(benchmark::kMillisecond);
