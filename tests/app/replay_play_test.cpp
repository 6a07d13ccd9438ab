// Plays recorded through the input layer replay to the same end state: the
// city with its pedestrians and traffic, random input, and a planted draw
// that the replay catches at its frame.
//
// VORLANTA_REPLAY_SECONDS sets the length of each play (default 20 s of game;
// 120 for the full figure).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "common/wallet.h"
#include "content/ads/ad_content.h"
#include "content/city/city_scene.h"
#include "content/look/materials.h"
#include "content/replay_game.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/replay/replay_start.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/window/input/replay_playback.h"
#include "platform/window/input/replay_skip.h"
#include "temp_folder.h"

namespace {

struct EndState {
    std::map<std::string, std::vector<engine::Vec3>> positions;  // live objects by name
    std::map<std::string, engine::Prefs::Value> rows;
};

EndState end_state() {
    EndState s;
    if (const engine::Scene* scene = engine::scenes().current())
        for (const auto& o : scene->objects())
            if (o && o->is_live()) s.positions[o->name].push_back(o->transform.position());
    s.rows = engine::prefs().all();
    return s;
}

void expect_same_end_state(const EndState& recorded, const EndState& replayed) {
    EXPECT_EQ(recorded.rows, replayed.rows);
    ASSERT_EQ(recorded.positions.size(), replayed.positions.size());
    for (const auto& [name, places] : recorded.positions) {
        const auto it = replayed.positions.find(name);
        ASSERT_NE(it, replayed.positions.end()) << name;
        ASSERT_EQ(places.size(), it->second.size()) << name;
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_LT(glm::length(places[i] - it->second[i]), 0.001f) << name << " #" << i + 1;
    }
}

float play_seconds() {
    const char* s = std::getenv("VORLANTA_REPLAY_SECONDS");
    return s ? std::strtof(s, nullptr) : 20.0f;
}

class ReplayPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::replay::session().stop();
        engine::scenes().unload();
        content::reset_shared_state();
    }

    // A play from the splash: the city loaded by a script line, then random
    // driving and walking keys, camera turns and touches, frame by frame.
    EndState record(unsigned seed, float seconds, const std::string& path) {
        engine::reset_engine_for_tests(seed);
        content::reset_shared_state();
        content::reset_materials();
        engine::Engine& e = engine::engine_context();
        content::register_scenes(e.scenes);
        content::set_up_ads(engine::ads::FillMode::off);
        content::add_game_digest_fields();
        e.prefs.set_int("moneys_save", 500);
        e.prefs.end_frame();
        std::string error;
        const auto header = engine::replay::header_of_this_play("test", "test", "off", false);
        EXPECT_TRUE(engine::replay::session().record(path, header, error)) << error;
        e.scenes.load_now(content::splash_scene);
        engine::ScriptDriver driver(content::shared_static_fields());
        std::mt19937 pick(seed);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            if (i == 10) {
                EXPECT_EQ(driver.execute("load 2"), "ok");
            }
            engine::InputState& in = engine::engine_context().input;
            if (i % 30 == 0) {
                in.keys.vertical = std::round(unit(pick));
                in.keys.horizontal = std::round(unit(pick));
                in.keys.shift = unit(pick) > 0.5f;
                in.keys.jump = unit(pick) > 0.8f;
                in.keyboard = true;
            }
            in.look = {unit(pick) * 2.0f, unit(pick)};
            in.touches.clear();
            if (i % 97 < 3)
                in.touches.push_back({1, {640 + 300 * unit(pick), 360 + 200 * unit(pick)}, {0, 0},
                                      i % 97 == 0 ? engine::TouchPhase::began : engine::TouchPhase::ended, false});
            engine::replay::Session& s = engine::replay::session();
            e.scenes.tick(s.begin_frame(i % 50 == 0 ? 1.0f / 30.0f : 1.0f / 60.0f));
            s.end_frame();
        }
        EndState state = end_state();
        engine::replay::session().stop();
        // The streets were busy.
        EXPECT_GT(std::stoi(driver.execute("field TrafficManager TrafficManager.live_pedestrians")), 0);
        EXPECT_GT(std::stoi(driver.execute("field TrafficManager TrafficManager.live_traffic_cars")), 0);
        return state;
    }

    // Starts the recording again; plant runs before each frame played. With
    // skip_to, the frames before it go as the window skips to a saved play's
    // last minutes, a sliver of time at a time; their progress in `progress`.
    EndState replay(const std::string& path, std::string& drift, std::uint64_t& played,
                    const std::function<void(std::uint64_t)>& plant = {}, std::uint64_t skip_to = 0,
                    std::vector<float>* progress = nullptr) {
        std::string error;
        const auto recording = engine::replay::read_recording(path, error);
        EXPECT_TRUE(recording) << error;
        if (!recording) return {};
        EXPECT_TRUE(content::start_replay(*recording, save_, error)) << error;
        engine::ScriptDriver lines(content::shared_static_fields());
        lines.set_frame_runner([](float) {});
        engine::ReplayPlayback playback([&lines](const std::string& line) { lines.execute(line); });
        engine::replay::Session& s = engine::replay::session();
        engine::ReplaySkip skip(playback, skip_to);
        while (skip.run_for(0.0005)) {
            if (progress) progress->push_back(skip.progress());
        }
        if (progress) progress->push_back(skip.progress());
        while (s.next()) {
            if (plant) plant(s.frame());
            playback.play_frame();
        }
        drift = s.drift();
        played = s.frame();
        return end_state();
    }

    TempFolder folder_{"replay_play"};
    engine::replay::ScratchSave save_;
};

}  // namespace

TEST_F(ReplayPlayTest, TenRandomPlaysInTheCityReplayToTheSameEndState) {
    const float seconds = play_seconds();
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string path = folder_.file("play" + std::to_string(seed) + ".vorlreplay");
        const EndState recorded = record(seed, seconds, path);
        std::string drift;
        std::uint64_t played = 0;
        const EndState replayed = replay(path, drift, played);
        EXPECT_EQ(drift, "");
        EXPECT_EQ(played, static_cast<std::uint64_t>(std::lround(seconds * 60.0f)));
        expect_same_end_state(recorded, replayed);
    }
}

// A planted drift stops the replay at the first frame whose check differs and
// names what differs: the draw count, the object with both its places, the
// saved row with both its values, the wallet.
TEST_F(ReplayPlayTest, APlantedDriftIsCaughtAtItsFrameAndNamed) {
    const std::string path = folder_.file("planted.vorlreplay");
    record(3, 4.0f, path);
    std::string car_id;
    const struct Case {
        const char* what;
        std::uint64_t frame;
        std::function<void()> plant;
        std::vector<std::string> words;  // a word may name the car's id as {car}
        bool at_once;                    // caught in its own frame, not at the next digest
    } cases[] = {
        {"an unrecorded random draw", 137, [] { engine::random().value(); },
         {" random draws recorded, ", " replayed"}, true},
        {"a moved car", 100,
         [&car_id] {
             engine::SceneObject* car = engine::scenes().current()->find("Police_car");
             ASSERT_NE(car, nullptr);
             car_id = std::to_string(car->id());
             car->transform.set_position(car->transform.position() + engine::Vec3(0, 0, 0.05f));
         },
         {"Police_car (id {car}) at (", ") recorded, (", ") replayed"}, false},
        {"a stored row written", 100, [] { engine::prefs().set_string("playername_save", "Planted"); },
         {"the saved row playername_save: none recorded, \"Planted\" replayed"}, false},
        {"the wallet", 100, [] { common::Wallet::moneys += 7; }, {"moneys ", " recorded, ", " replayed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string drift;
        std::uint64_t played = 0;
        replay(path, drift, played, [&c](std::uint64_t frame) {
            if (frame == c.frame) c.plant();
        });
        const std::uint64_t at = played - 1;
        EXPECT_EQ(drift.rfind("frame " + std::to_string(at) + ": ", 0), 0u) << drift;
        if (c.at_once) {
            EXPECT_EQ(at, c.frame);
        }
        // The digests fall once a second of game time.
        EXPECT_GE(at, c.frame);
        EXPECT_LE(at, c.frame + 61);
        for (std::string word : c.words) {
            if (const auto p = word.find("{car}"); p != std::string::npos) word.replace(p, 5, car_id);
            EXPECT_NE(drift.find(word), std::string::npos) << "no \"" << word << "\" in: " << drift;
        }
        engine::replay::session().stop();
        engine::scenes().unload();
        content::reset_shared_state();
    }
}

// The window's skip to a saved play's last minutes plays the frames before
// them undrawn: from there on it is the same play, to the same end state.
TEST_F(ReplayPlayTest, SkippingToTheMarkReachesTheSameEndStateAsAStraightReplay) {
    const std::string path = folder_.file("skipped.vorlreplay");
    const EndState recorded = record(5, 6.0f, path);
    std::string drift;
    std::uint64_t played = 0;
    const EndState straight = replay(path, drift, played);
    ASSERT_EQ(drift, "");
    engine::replay::session().stop();
    engine::scenes().unload();
    content::reset_shared_state();
    std::vector<float> progress;
    const EndState skipped = replay(path, drift, played, {}, 200, &progress);
    EXPECT_EQ(drift, "");
    EXPECT_EQ(played, 360u);
    expect_same_end_state(straight, skipped);
    expect_same_end_state(recorded, skipped);
    ASSERT_GE(progress.size(), 2u) << "shown on the way";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
}
