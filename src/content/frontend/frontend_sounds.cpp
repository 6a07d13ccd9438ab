#include "content/frontend/frontend_sounds.h"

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

engine::ClipRef prompt_chime() {
    static const engine::ClipRef clip = [] {
        const std::vector<float> bell{1.0f, 0.0f, 0.25f, 0.0f, 0.08f};
        Samples s = tone(0.25f, [](float) { return 784.0f; }, [](float t) { return attack_decay(t, 0.004f, 0.09f); },
                         bell);
        mix(s, tone(0.6f, [](float) { return 1175.0f; }, [](float t) { return attack_decay(t, 0.004f, 0.2f); }, bell),
            0.12f);
        normalize(s, 0.5f);
        return make_clip("prompt_chime", std::move(s));
    }();
    return clip;
}

engine::ClipRef logo_swell() {
    static const engine::ClipRef clip = [] {
        Samples s = tone(1.6f, [](float t) { return 110.0f + 40.0f * t; },
                         [](float t) { return fade_in_out(t, 1.6f, 0.6f, 0.8f); }, {1.0f, 0.5f, 0.25f});
        Samples air = noise(1.6f, 77);
        band_pass(air, [](float t) { return 400.0f + 600.0f * t; }, [](float t) { return 1200.0f + 2000.0f * t; });
        shape(air, [](float t) { return fade_in_out(t, 1.6f, 0.8f, 0.6f) * 0.3f; });
        mix(s, air);
        normalize(s, 0.45f);
        return make_clip("logo_swell", std::move(s));
    }();
    return clip;
}

}  // namespace content::frontend
