// What saving costs a frame, and what opening the saved game costs at start.
// The store lives in a temporary folder on the same disk the game would use.

#include "platform/core/prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A temporary folder holding one store file, removed afterwards.
struct Temp_store {
    fs::path dir;
    std::string path;
    Temp_store() {
        std::string tmpl = (fs::temp_directory_path() / "vorlanta_prefs_bench_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        dir = tmpl;
        path = (dir / "prefs.sqlite").string();
    }
    ~Temp_store() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The periodic wallet save: two ints.
void BM_end_frame_wallet(benchmark::State& state) {
    Temp_store t;
    engine::Prefs p;
    p.open(t.path);
    int i = 0;
    for (auto _ : state) {
        ++i;
        p.set_int("moneys_save", i);
        p.set_int("goldparts_save", i / 7);
        if (!p.end_frame()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_end_frame_wallet)->Unit(benchmark::kMicrosecond);

// A busy frame: wallet, both positions and a few markers, a dozen keys.
void BM_end_frame_twelve_keys(benchmark::State& state) {
    Temp_store t;
    engine::Prefs p;
    p.open(t.path);
    const char* floats[] = {"player_posX", "player_posY", "player_posZ", "player_rotY",
                            "maincar_posX", "maincar_posY", "maincar_posZ", "maincar_rotY"};
    int i = 0;
    for (auto _ : state) {
        ++i;
        p.set_int("moneys_save", i);
        p.set_int("goldparts_save", i / 7);
        p.set_int("player_incar", i % 2);
        for (const char* key : floats) p.set_float(key, 0.25f * static_cast<float>(i));
        p.set_string("playername_save", "Player " + std::to_string(i % 10));
        if (!p.end_frame()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_end_frame_twelve_keys)->Unit(benchmark::kMicrosecond);

// Starting the game on a saved game of 100 keys: open, check, load.
void BM_open_hundred_keys(benchmark::State& state) {
    Temp_store t;
    {
        engine::Prefs p;
        p.open(t.path);
        for (int i = 0; i < 100; ++i) {
            const std::string key = "key_" + std::to_string(i);
            if (i % 3 == 0) p.set_int(key, i);
            if (i % 3 == 1) p.set_float(key, static_cast<float>(i) * 0.5f);
            if (i % 3 == 2) p.set_string(key, "value " + std::to_string(i));
        }
    }
    for (auto _ : state) {
        engine::Prefs p;
        auto log = p.open(t.path);
        benchmark::DoNotOptimize(log);
        if (p.all().size() != 100) state.SkipWithError("store did not load");
        state.PauseTiming();
        p.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_hundred_keys)->Unit(benchmark::kMicrosecond);

}  // namespace
