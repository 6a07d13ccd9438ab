/*
 * Synthesizes the front end's two sounds and keeps each in a function-local static, so callers
 * share one clip. The chime registers a generator and a sample count and leaves rendering for
 * later, while the swell renders its samples during the first call. Both layer two parts with mix
 * and set the level of the sum afterwards.
 */
#include "content/frontend/frontend_sounds.h"

#include <algorithm>
#include <memory>

#include "content/audio/synth.h"

namespace content::frontend {

namespace {

using namespace content::synth;

engine::ClipRef make_clip(const char* name, Samples samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sample_rate = sample_rate;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace

// Made on first play, not while the city loads: a low bell and a higher one
// after it, 0.12 s + 0.6 s long.
engine::ClipRef prompt_chime() {
    static const engine::ClipRef clip = [] {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "prompt_chime";
        clip->sample_rate = sample_rate;
        const auto count_of = [](float seconds) { return static_cast<std::size_t>(seconds * sample_rate); };
        // The length is needed before any sample exists. The second bell ends at 0.72 s, well
        // after the first at 0.25 s, so it decides.
        const std::size_t count = std::max(count_of(0.25f), count_of(0.12f) + count_of(0.6f));
        // The generator runs after this initializer has returned, so it captures count by value.
        clip->samples.make_later(
            [count] {
                const std::vector<float> bell{1.0f, 0.0f, 0.25f, 0.0f, 0.08f};
                Samples s = tone(0.25f, [](float) { return 784.0f; },
                                 [](float t) { return attack_decay(t, 0.004f, 0.09f); }, bell);
                mix(s,
                    tone(0.6f, [](float) { return 1175.0f; }, [](float t) { return attack_decay(t, 0.004f, 0.2f); },
                         bell),
                    0.12f);
                normalize(s, 0.5f);
                // Makes the buffer match the count given to make_later, whatever rounding the mix
                // introduced.
                s.resize(count, 0.0f);
                return s;
            },
            count);
        return clip;
    }();
    return clip;
}

engine::ClipRef logo_swell() {
    static const engine::ClipRef clip = [] {
        // The pitch climbs from 110 to 174 Hz over the 1.6 s.
        Samples s = tone(1.6f, [](float t) { return 110.0f + 40.0f * t; },
                         [](float t) { return fade_in_out(t, 1.6f, 0.6f, 0.8f); }, {1.0f, 0.5f, 0.25f});
        Samples air = noise(1.6f, 77);
        // The band slides up with the tone, from 400-1200 Hz to 1360-4400 Hz at the end.
        band_pass(air, [](float t) { return 400.0f + 600.0f * t; }, [](float t) { return 1200.0f + 2000.0f * t; });
        shape(air, [](float t) { return fade_in_out(t, 1.6f, 0.8f, 0.6f) * 0.3f; });
        mix(s, air);
        // Comes after the mix, so the level applies to tone and air together.
        normalize(s, 0.45f);
        return make_clip("logo_swell", std::move(s));
    }();
    return clip;
}

}  // namespace content::frontend
