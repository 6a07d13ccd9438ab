// The mixer on OpenAL Soft's null output: what it plays, without speakers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <vector>

#include "engine_fixture.h"
#include "platform/media/audio.h"
#include "platform/window/audio/audio_mixer.h"

namespace {

// A short tone: enough for the mixer to have something to play.
engine::ClipRef tone(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(clip->sample_rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
    clip->samples = std::move(samples);
    return clip;
}

class AudioMixerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_LOGLEVEL", "0", 1);
        mixer_ = std::make_unique<engine::AudioMixer>();
        if (!mixer_->open()) GTEST_SKIP() << "OpenAL has no null output here";
        auto& o = scene().create("car");
        source_ = &o.add<engine::AudioSource>();
        source_->clip = tone("engine", 1.0f);
        source_->loop = true;
        source_->spatial_blend = 1.0f;
    }
    void TearDown() override {
        mixer_.reset();
        unsetenv("ALSOFT_DRIVERS");
        EngineTest::TearDown();
    }
    // A frame of the game, then the mixer follows the live sources.
    void frame() {
        frames(1);
        std::vector<engine::AudioSource*> live;
        for (auto* s : scene().find_components<engine::AudioSource>())
            if (s->is_live()) live.push_back(s);
        mixer_->update(live, nullptr, 1.0f);
    }
    std::unique_ptr<engine::AudioMixer> mixer_;
    engine::AudioSource* source_ = nullptr;
};

TEST_F(AudioMixerTest, PlaysWhatPlaysAndStopsWhatStops) {
    frame();
    EXPECT_FALSE(mixer_->sounding(*source_));
    source_->play();
    frame();
    EXPECT_TRUE(mixer_->sounding(*source_));
    source_->stop();
    frame();
    EXPECT_FALSE(mixer_->sounding(*source_));
}

TEST_F(AudioMixerTest, HiddenOrDestroyedSourcesFallSilent) {
    source_->play();
    frame();
    source_->object().set_active(false);
    frame();
    EXPECT_FALSE(mixer_->sounding(*source_));
    source_->object().set_active(true);
    frame();
    EXPECT_TRUE(mixer_->sounding(*source_));
    scene().destroy(source_->object());
    frame();
    EXPECT_EQ(mixer_->one_shots_sounding(), 0u);
}

TEST_F(AudioMixerTest, OneShotsPlayOverTheMainClip) {
    source_->play();
    frame();
    source_->play_one_shot(tone("horn", 1.0f));
    source_->play_one_shot(tone("coin", 0.5f));  // a second in the same frame: the last counts
    frame();
    EXPECT_TRUE(mixer_->sounding(*source_));
    EXPECT_EQ(mixer_->one_shots_sounding(), 1u);
    source_->play_one_shot(tone("click", 0.2f));
    frame();
    EXPECT_EQ(mixer_->one_shots_sounding(), 2u);
}

// A clip still being made is not played half made: the source stays silent
// and starts, at its place, in the first frame after the samples are there.
TEST_F(AudioMixerTest, AClipStillBeingMadeStartsOnceItIsMade) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.make_later(
        [released] {
            released.wait();
            return std::vector<float>(22050, 0.2f);
        },
        22050);
    source_->clip = clip;
    source_->play();
    frame();
    frame();
    EXPECT_FALSE(mixer_->sounding(*source_));
    EXPECT_FALSE(clip->samples.ready());

    release.set_value();
    for (int i = 0; i < 20000 && !clip->samples.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(clip->samples.ready()) << "made ahead once the mixer hears clips";
    frame();
    EXPECT_TRUE(mixer_->sounding(*source_));
}

}  // namespace

namespace {

// Whatever output OpenAL's configuration names is taken, with no check of
// sound cards or servers of our own, and the log says which opened.
class AudioMixerOpenTest : public EngineTest {};

TEST_F(AudioMixerOpenTest, OpensWhatOpenALOffersAndSaysWhich) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 1);
    (void)engine::engine_context().debug_log.take_new();
    {
        engine::AudioMixer mixer;
        const bool opened = mixer.open();
        unsetenv("ALSOFT_DRIVERS");
        if (!opened) GTEST_SKIP() << "OpenAL has no null output here";
    }
    const auto lines = engine::engine_context().debug_log.take_new();
    const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("window: sound through ", 0) == 0 && l.find(" Hz") != std::string::npos;
    });
    EXPECT_TRUE(named);
}

}  // namespace
