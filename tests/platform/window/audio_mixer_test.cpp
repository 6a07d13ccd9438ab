// The mixer on OpenAL Soft's null output: what it plays, without speakers.

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/audio/sounds.h"
#include "engine_fixture.h"
#include "platform/media/audio.h"
#include "platform/window/audio/audio_mixer.h"

namespace {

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
        source_->clip = content::sound("engine");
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
    source_->play_one_shot(content::sound("horn"));
    source_->play_one_shot(content::sound("coin"));  // a second in the same frame: the last counts
    frame();
    EXPECT_TRUE(mixer_->sounding(*source_));
    EXPECT_EQ(mixer_->one_shots_sounding(), 1u);
    source_->play_one_shot(content::sound("click"));
    frame();
    EXPECT_EQ(mixer_->one_shots_sounding(), 2u);
}

}  // namespace
