// What recording a play costs: the time a frame spends in the recorder, the
// size of a minute of play in the city, and how fast a replay runs headless.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "bench_city.h"
#include "content/ads/ad_content.h"
#include "content/replay_game.h"
#include "platform/console/script_driver.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/replay/replay_start.h"
#include "platform/window/input/replay_playback.h"
#include "temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Random keys held for half a second, the camera turned every frame, a tap now and then.
void random_input(std::mt19937& pick, int frame) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    engine::InputState& in = engine::engine_context().input;
    if (frame % 30 == 0) {
        in.keys.vertical = std::round(unit(pick));
        in.keys.horizontal = std::round(unit(pick));
        in.keys.shift = unit(pick) > 0.5f;
    }
    in.look = {unit(pick), unit(pick)};
    in.touches.clear();
    if (frame % 97 < 3) in.touches.push_back({1, {600, 300}, {1, 0}, engine::TouchPhase::moved, false});
}

// Records `frames` of play from the splash, the city loaded by a script line
// before the first frame, as a replay starts; the file's size.
std::uintmax_t record_city_play(const std::string& path, int frames, bool tick) {
    engine::reset_engine_for_tests();
    content::reset_shared_state();
    content::reset_materials();
    content::register_scenes(engine::scenes());
    content::set_up_ads(engine::ads::FillMode::off);
    content::add_game_digest_fields();
    std::string error;
    engine::replay::Session& s = engine::replay::session();
    s.record(path, engine::replay::header_of_this_play("bench", "bench", "off", false), error);
    engine::scenes().load_now(content::splash_scene);
    engine::ScriptDriver driver(content::shared_static_fields());
    driver.execute("load 2");
    std::mt19937 pick(7);
    for (int i = 0; i < frames; ++i) {
        random_input(pick, i);
        const float dt = s.begin_frame(1.0f / 60.0f);
        if (tick) engine::scenes().tick(dt);
        s.end_frame();
    }
    s.stop();
    return std::filesystem::file_size(path);
}

// The recorder's share of a frame in the city: input, the frame's record, a
// digest of the scene once a second, and the write once a second.
void BM_record_frame(benchmark::State& state) {
    TempFolder folder("replay_bench");
    load_fresh_city();
    content::add_game_digest_fields();
    engine::scenes().tick(1.0f / 60.0f);
    std::string error;
    engine::replay::Session& s = engine::replay::session();
    s.record(folder.file("bench.vorlreplay"), engine::replay::header_of_this_play("bench", "bench", "off", false),
             error);
    std::mt19937 pick(7);
    int frame = 0;
    for (auto _ : state) {
        random_input(pick, frame++);
        s.begin_frame(1.0f / 60.0f);
        s.end_frame();
    }
    s.stop();
    engine::scenes().unload();
}
BENCHMARK(BM_record_frame)->Unit(benchmark::kMicrosecond);

// One digest of the city, as recording takes it once a second: the live
// objects and their places, the courses of the top ones, the saved rows.
void BM_digest(benchmark::State& state) {
    load_fresh_city();
    content::add_game_digest_fields();
    engine::scenes().tick(1.0f / 60.0f);
    engine::replay::Session& s = engine::replay::session();
    std::size_t moves = 0;
    for (auto _ : state) {
        // A second of play between digests is not the digest's cost.
        state.PauseTiming();
        engine::scenes().tick(1.0f / 60.0f);
        state.ResumeTiming();
        const engine::replay::Digest d = s.digest();
        s.advance_digest();
        moves += d.moves.size();
        benchmark::DoNotOptimize(d.positions);
    }
    state.counters["moves_per_digest"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
    engine::scenes().unload();
}
BENCHMARK(BM_digest)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A minute of play in the city: the bytes on disk.
void BM_minute_of_play_size(benchmark::State& state) {
    TempFolder folder("replay_bench");
    std::uintmax_t bytes = 0;
    for (auto _ : state) bytes = record_city_play(folder.file("minute.vorlreplay"), 3600, true);
    state.counters["bytes_per_minute"] = static_cast<double>(bytes);
    engine::scenes().unload();
}
BENCHMARK(BM_minute_of_play_size)->Iterations(1)->Unit(benchmark::kMillisecond);

// A replay headless: game seconds played a wall-clock second.
void BM_replay_speed(benchmark::State& state) {
    TempFolder folder("replay_bench");
    const std::string path = folder.file("play.vorlreplay");
    constexpr int frames = 1800;
    record_city_play(path, frames, true);
    std::string error;
    const auto recording = engine::replay::read_recording(path, error);
    if (!recording) return state.SkipWithError(error.c_str());
    double game_seconds = 0, wall_seconds = 0;
    for (auto _ : state) {
        engine::replay::ScratchSave save;
        content::start_replay(*recording, save, error);
        engine::ScriptDriver lines(content::shared_static_fields());
        lines.set_frame_runner([](float) {});
        engine::ReplayPlayback playback([&lines](const std::string& line) { lines.execute(line); });
        const auto t0 = Clock::now();
        playback.play_all();
        wall_seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        game_seconds += frames / 60.0;
        if (!engine::replay::session().drift().empty())
            state.SkipWithError(engine::replay::session().drift().c_str());
        engine::replay::session().stop();
        engine::scenes().unload();
    }
    state.counters["game_seconds_per_second"] = game_seconds / wall_seconds;
}
BENCHMARK(BM_replay_speed)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
