// What the mixer lets a listener hear, rendered through the loopback device.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mix_capture.h"

namespace {

engine::ClipRef sine(const std::string& name, float hz, float amplitude, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sample_rate = 44100;
    std::vector<float> s(static_cast<std::size_t>(seconds * 44100.0f));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / 44100.0f);
    clip->samples = std::move(s);
    return clip;
}

class AudioMixRender : public MixTest {
protected:
    engine::AudioSource& source(const char* name, const engine::ClipRef& clip) {
        auto& s = scene().create(name).add<engine::AudioSource>();
        s.clip = clip;
        return s;
    }
};

// Stopping, hiding or destroying a source mid-clip fades it out: no step
// bigger than the tone's own, and silence soon after.
TEST_F(AudioMixRender, EveryWayOfStoppingFadesInsteadOfClicking) {
    const struct {
        const char* how;
        void (*stop)(engine::Scene&, engine::AudioSource&);
    } ways[] = {
        {"stop", [](engine::Scene&, engine::AudioSource& s) { s.stop(); }},
        {"hide", [](engine::Scene&, engine::AudioSource& s) { s.object().set_active(false); }},
        {"destroy", [](engine::Scene& sc, engine::AudioSource& s) { sc.destroy(s.object()); }},
    };
    for (const auto& way : ways) {
        start_fresh();
        heard_.clear();
        mixer_ = std::make_unique<engine::AudioMixer>();
        ASSERT_TRUE(mixer_->open_loopback(rate));
        auto& horn = source("horn", sine("horn", 440.0f, 0.6f, 2.0f));
        horn.loop = true;
        horn.play();
        play(0.5f);
        const float own_step = largest_step(0.2f, 0.5f);
        const float stopped_at = now();
        way.stop(scene(), horn);
        play(0.3f);
        EXPECT_LE(largest_step(stopped_at - 0.02f, now()), own_step * 1.05f) << way.how;
        EXPECT_LT(peak(stopped_at + 0.1f, now()), 1e-4f) << way.how << ": silent once faded";
    }
}

// A loop that starts at the top of its wave comes in without a click.
TEST_F(AudioMixRender, ALoopStartingMidWaveComesInWithoutAClick) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "hum";
    clip->sample_rate = 44100;
    std::vector<float> s(44100);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.6f * std::cos(6.2831853f * 441.0f * static_cast<float>(i) / 44100.0f);
    clip->samples = std::move(s);
    auto& hum = source("hum", clip);
    hum.loop = true;
    play(0.2f);
    const float started_at = now();
    hum.play();
    play(0.5f);
    EXPECT_LE(largest_step(started_at, started_at + 0.1f), largest_step(started_at + 0.2f, now()) * 1.05f);
    EXPECT_GT(peak(started_at + 0.2f, now()), 0.2f);
}

// A one-shot of the clip the source holds as its own still sounds: a car's
// impact source plays its own impact clip once per hit.
TEST_F(AudioMixRender, AOneShotOfTheSourcesOwnClipSounds) {
    const engine::ClipRef knock = sine("impact", 200.0f, 0.5f, 0.3f);
    auto& impact = source("impact_sound", knock);
    play(0.2f);
    impact.play_one_shot(knock);
    play(0.2f);
    EXPECT_GT(peak(0.2f, 0.4f), 0.15f);
    EXPECT_LT(peak(0.0f, 0.2f), 1e-4f);
}

}  // namespace
