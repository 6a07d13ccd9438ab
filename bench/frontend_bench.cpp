// The front end: the splash and the menu to their first frames, and the
// menu's Start to the city's first frame, headless. The window's own start is
// measured by timing the game with a script that skips the splash.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "content/city/city_scene.h"
#include "content/shared_state.h"
#include "platform/core/engine.h"

namespace {

void fresh_engine(const std::string& prefs_path) {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    std::remove(prefs_path.c_str());
    engine::prefs().open(prefs_path);
    content::register_scenes(engine::scenes());
}

// The splash loaded and skipped, then the menu's first frame: what a player
// who taps at once waits for after the process is up.
void BM_SplashSkippedToFirstMenuFrame(benchmark::State& state) {
    fresh_engine("/tmp/vorlanta_bench_menu.sqlite");
    for (auto _ : state) {
        engine::scenes().load_now(content::splash_scene);
        engine::scenes().tick(1.0f / 60.0f);
        engine::scenes().load_now(content::menu_scene);
        engine::scenes().tick(1.0f / 60.0f);
    }
    engine::scenes().unload();
}
BENCHMARK(BM_SplashSkippedToFirstMenuFrame)->Unit(benchmark::kMillisecond);

// From the menu's Start (scene 1 running) to the end of the city's first frame.
void BM_MenuToFirstCityFrame(benchmark::State& state) {
    fresh_engine("/tmp/vorlanta_bench_menu_city.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        engine::scenes().load_now(content::menu_scene);
        engine::scenes().tick(1.0f / 60.0f);
        state.ResumeTiming();
        engine::scenes().load(content::city_scene);
        engine::scenes().tick(1.0f / 60.0f);  // the change happens at the frame's end
        engine::scenes().tick(1.0f / 60.0f);
    }
    engine::scenes().unload();
}
BENCHMARK(BM_MenuToFirstCityFrame)->Unit(benchmark::kMillisecond);

}  // namespace
