#pragma once
// The scene's sound as a listener hears it, rendered offline through OpenAL
// Soft's loopback device frame by frame, and the figures a mix is judged by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/audio.h"
#include "platform/window/audio/audio_mixer.h"

class MixTest : public EngineTest {
protected:
    static constexpr int rate = 44100;
    static constexpr float dt = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        setenv("ALSOFT_LOGLEVEL", "0", 1);
        mixer_ = std::make_unique<engine::AudioMixer>();
        if (!mixer_->open_loopback(rate)) GTEST_SKIP() << "this OpenAL has no loopback device";
    }
    void TearDown() override {
        mixer_.reset();
        EngineTest::TearDown();
    }

    // Game time passes and its sound is rendered after each frame.
    void play(float seconds) {
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) {
            frames(1, dt);
            std::vector<engine::AudioSource*> live;
            for (auto* s : scene().find_components<engine::AudioSource>())
                if (s->is_live()) {
                    // Made here and now: a test hears a clip from its first frame.
                    if (s->clip) (void)s->clip->samples.values();
                    live.push_back(s);
                }
            mixer_->update(live, nullptr, 1.0f);
            const std::vector<float> stereo = mixer_->render(static_cast<std::size_t>(dt * rate));
            for (std::size_t k = 0; k + 1 < stereo.size(); k += 2) heard_.push_back(0.5f * (stereo[k] + stereo[k + 1]));
        }
    }
    float now() const { return static_cast<float>(heard_.size()) / rate; }

    std::size_t at(float seconds) const {
        return std::min(heard_.size(), static_cast<std::size_t>(std::max(seconds, 0.0f) * rate));
    }
    float rms_db(float from, float to) const {
        double sum = 0;
        const std::size_t a = at(from), b = at(to);
        for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(heard_[i]) * heard_[i];
        const double mean = b > a ? sum / static_cast<double>(b - a) : 0.0;
        return static_cast<float>(10.0 * std::log10(std::max(mean, 1e-12)));
    }
    float peak(float from, float to) const {
        float p = 0;
        for (std::size_t i = at(from); i < at(to); ++i) p = std::max(p, std::abs(heard_[i]));
        return p;
    }
    // The largest jump from one sample to the next: a click shows as one.
    float largest_step(float from, float to) const {
        float step = 0;
        for (std::size_t i = std::max<std::size_t>(at(from), 1); i < at(to); ++i)
            step = std::max(step, std::abs(heard_[i] - heard_[i - 1]));
        return step;
    }

    std::unique_ptr<engine::AudioMixer> mixer_;
    std::vector<float> heard_;
};
