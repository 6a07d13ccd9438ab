// Samples made later: once, by the background maker or by the first reader,
// never read half made, and not made at all for a clip nobody hears.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/audio.h"

namespace {

using Samples = std::vector<float>;

// A recipe that counts its runs, notes the thread it ran on, and may be held
// at its start until the test lets it go.
struct Recipe {
    std::atomic<int> runs{0};
    std::atomic<bool> started{false};
    std::thread::id made_on;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool held = false;
    Samples values{0.1f, -0.2f, 0.3f};

    engine::LaterSamples::Recipe make() {
        return [this] {
            made_on = std::this_thread::get_id();
            started = true;
            if (held) released.wait();
            ++runs;
            return values;
        };
    }
};

// Waits for a condition another thread makes true (a wait, not a timing).
template <typename Done>
bool eventually(Done done) {
    for (int i = 0; i < 20000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

class ClipSamplesTest : public EngineTest {
protected:
    void TearDown() override {
        engine::make_samples_ahead(false);
        EngineTest::TearDown();
    }
    static engine::ClipRef clip_of(Recipe& recipe) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->samples.make_later(recipe.make(), recipe.values.size());
        return clip;
    }
    // Keeps the background maker busy until the returned recipe is released.
    std::unique_ptr<Recipe> busy_maker() {
        auto blocker = std::make_unique<Recipe>();
        blocker->held = true;
        blocker_clip_ = clip_of(*blocker);
        blocker_clip_->samples.prepare();
        EXPECT_TRUE(eventually([&] { return blocker->started.load(); }));
        return blocker;
    }
    engine::ClipRef blocker_clip_;
};

TEST_F(ClipSamplesTest, HeadlessAClipIsMadeOnlyWhenReadAndThenOnce) {
    Recipe recipe;
    const engine::ClipRef clip = clip_of(recipe);
    auto& source = scene().create("car").add<engine::AudioSource>();
    source.clip = clip;
    source.play();
    frames(3);
    EXPECT_EQ(clip->samples.size(), 3u) << "the length is known before the samples";
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);
    EXPECT_FALSE(clip->samples.ready());
    EXPECT_EQ(recipe.runs, 0) << "nothing hears it, so nothing makes it";

    EXPECT_EQ(clip->samples.values(), recipe.values);
    EXPECT_EQ(recipe.made_on, std::this_thread::get_id());
    EXPECT_TRUE(clip->samples.ready());
    EXPECT_EQ(clip->samples[1], -0.2f);
    EXPECT_EQ(recipe.runs, 1);
}

TEST_F(ClipSamplesTest, WhereClipsAreHeardPlayingOneMakesItAheadOffThisThread) {
    engine::make_samples_ahead(true);
    Recipe main_clip, one_shot;
    auto& source = scene().create("car").add<engine::AudioSource>();
    source.clip = clip_of(main_clip);
    const engine::ClipRef shot = clip_of(one_shot);
    source.play();
    source.play_one_shot(shot);
    ASSERT_TRUE(eventually([&] { return source.clip->samples.ready() && shot->samples.ready(); }));
    EXPECT_NE(main_clip.made_on, std::this_thread::get_id());
    EXPECT_NE(one_shot.made_on, std::this_thread::get_id());
    EXPECT_EQ(source.clip->samples.values(), main_clip.values);
    EXPECT_EQ(main_clip.runs + one_shot.runs, 2);
}

// The maker works through one clip at a time; a reader that needs one still
// in the queue makes it there and then, and the maker passes it by.
TEST_F(ClipSamplesTest, AReadAheadOfTheMakerMakesItHereAndOnlyOnce) {
    auto blocker = busy_maker();
    Recipe wanted, after;
    const engine::ClipRef wanted_clip = clip_of(wanted), after_clip = clip_of(after);
    wanted_clip->samples.prepare();
    after_clip->samples.prepare();
    EXPECT_EQ(wanted_clip->samples.values(), wanted.values);
    EXPECT_EQ(wanted.made_on, std::this_thread::get_id());

    blocker->release.set_value();
    ASSERT_TRUE(eventually([&] { return after_clip->samples.ready(); }));
    EXPECT_EQ(wanted.runs, 1);
    EXPECT_EQ(after.runs, 1);
}

// Readers on several threads while the maker is making the clip: each waits
// and all get the same samples, made once.
TEST_F(ClipSamplesTest, ReadersDuringTheMakingWaitForItAndShareIt) {
    Recipe slow;
    slow.held = true;
    const engine::ClipRef clip = clip_of(slow);
    clip->samples.prepare();
    ASSERT_TRUE(eventually([&] { return slow.started.load(); }));

    std::vector<std::future<Samples>> readers;
    for (int i = 0; i < 4; ++i)
        readers.push_back(std::async(std::launch::async, [clip] { return clip->samples.values(); }));
    EXPECT_FALSE(clip->samples.ready());
    slow.release.set_value();
    for (auto& r : readers) EXPECT_EQ(r.get(), slow.values);
    EXPECT_EQ(slow.runs, 1);
}

TEST_F(ClipSamplesTest, AClipDroppedBeforeItsTurnIsNotMade) {
    auto blocker = busy_maker();
    Recipe dropped, kept;
    engine::ClipRef dropped_clip = clip_of(dropped);
    const engine::ClipRef kept_clip = clip_of(kept);
    dropped_clip->samples.prepare();
    kept_clip->samples.prepare();
    dropped_clip.reset();

    blocker->release.set_value();
    ASSERT_TRUE(eventually([&] { return kept_clip->samples.ready(); }));
    EXPECT_EQ(dropped.runs, 0);
}

// Given samples, and samples changed after they were made, are the clip's own.
TEST_F(ClipSamplesTest, ChangingMadeSamplesKeepsThemAndLeavesTheRecipeBehind) {
    Recipe recipe;
    engine::AudioClip clip;
    clip.samples.make_later(recipe.make(), recipe.values.size());
    clip.samples.resize(5);
    clip.samples[4] = 0.9f;
    EXPECT_EQ(clip.samples.values(), (Samples{0.1f, -0.2f, 0.3f, 0.0f, 0.9f}));
    EXPECT_EQ(recipe.runs, 1);

    clip.samples = Samples{0.5f};
    EXPECT_TRUE(clip.samples.ready());
    EXPECT_EQ(clip.samples.size(), 1u);
}

}  // namespace
