// The city with the world controller: one frame, one periodic save, the load.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "content/city/city_scene.h"
#include "platform/core/engine.h"
#include "content/shared_state.h"

namespace {

// Gives a benchmark a clean start: the old store file is deleted before it is opened, so no keys
// from an earlier run are loaded, and the scenes are registered after the reset.
void fresh_engine(const std::string& prefs_path) {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    std::remove(prefs_path.c_str());
    engine::prefs().open(prefs_path);
    content::register_scenes(engine::scenes());
}

// Linux reports ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak of the whole process
// so far, including benchmarks that ran earlier in it.
void set_peak_memory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_CityFrame(benchmark::State& state) {
    fresh_engine("/tmp/vorlanta_bench_frame.sqlite");
    engine::scenes().load_now(content::city_scene);
    // Two simulated seconds pass unmeasured, so work done just after the load stays out of the
    // frame time.
    for (int i = 0; i < 120; ++i) engine::scenes().tick(1.0f / 60.0f);
    for (auto _ : state) engine::scenes().tick(1.0f / 60.0f);
    set_peak_memory(state);
    engine::scenes().unload();
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

// The frame in which the wallet and the positions are written and committed.
void BM_PeriodicSave(benchmark::State& state) {
    fresh_engine("/tmp/vorlanta_bench_save.sqlite");
    auto& p = engine::prefs();
    int n = 0;
    for (auto _ : state) {
        // The counter changes the wallet and position values on every pass, so a save does not
        // just repeat the previous numbers.
        p.set_int("moneys_save", ++n);
        p.set_int("goldparts_save", n);
        for (const char* k : {"player_posX", "player_posY", "player_posZ", "player_rotY", "maincar_posX",
                              "maincar_posY", "maincar_posZ", "maincar_rotY"})
            p.set_float(k, static_cast<float>(n));
        p.set_int("player_incar", 0);
        p.end_frame();
    }
}
BENCHMARK(BM_PeriodicSave)->Unit(benchmark::kMicrosecond);

// From `load 2` to the end of the first frame.
void BM_LoadCityToFirstFrame(benchmark::State& state) {
    fresh_engine("/tmp/vorlanta_bench_load.sqlite");
    // The unload comes after the loop, so from the second pass on each load starts with the
    // previous city still current.
    for (auto _ : state) {
        engine::scenes().load_now(content::city_scene);
        engine::scenes().tick(1.0f / 60.0f);
    }
    set_peak_memory(state);
    engine::scenes().unload();
}
BENCHMARK(BM_LoadCityToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
