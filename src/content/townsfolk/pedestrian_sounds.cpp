#include "content/townsfolk/pedestrian_sounds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/audio/synth.h"

namespace content::townsfolk {

namespace {

using namespace synth;

// A pedestrian hit by a car: the body's impact at once (a dull thump, a slap
// of cloth), then a short cry, a voiced tone that falls in pitch with a
// breathy edge, and the thud of the fall at the end.
struct Cry {
    float start_hz, end_hz, length;
    std::uint32_t seed;
};

constexpr float cry_after = 0.07f;

Samples body_hit(std::uint32_t seed) {
    Samples s = tone(0.3f, [](float t) { return 110.0f - 120.0f * t; }, [](float t) { return attack_decay(t, 0.002f, 0.05f); },
                     {1.0f, 0.5f, 0.25f});
    Samples slap = noise(0.12f, seed);
    band_pass(slap, [](float) { return 300.0f; }, [](float) { return 2500.0f; });
    shape(slap, [](float t) { return attack_decay(t, 0.001f, 0.02f) * 0.8f; });
    mix(s, slap);
    return s;
}

Samples cry(const Cry& c) {
    const std::vector<float> voice{1.0f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f};
    Samples s = tone(
        c.length, [c](float t) { return c.start_hz + (c.end_hz - c.start_hz) * std::min(1.0f, t / c.length); },
        [c](float t) { return fade_in_out(t, c.length, 0.02f, c.length * 0.5f); }, voice);
    Samples breath = noise(c.length, c.seed);
    band_pass(breath, [](float) { return 900.0f; }, [](float) { return 2600.0f; });
    shape(breath, [c](float t) { return 0.25f * fade_in_out(t, c.length, 0.01f, c.length * 0.6f); });
    mix(s, breath);
    Samples thud = noise(0.25f, c.seed + 7);
    low_pass(thud, 160.0f);
    shape(thud, [](float t) { return attack_decay(t, 0.003f, 0.08f); });
    mix(s, thud, c.length + 0.15f, 1.4f);
    Samples hit = body_hit(c.seed + 13);
    mix(hit, s, cry_after, 0.7f);
    s = std::move(hit);
    saturate(s, 1.3f);
    normalize(s, 0.8f);
    return s;
}

// Made on first play, not while the city loads; the count is the cry's
// length up to the end of the thud, as the mix below lays it out.
std::size_t cry_count(const Cry& c) {
    const auto count_of = [](float seconds) { return static_cast<std::size_t>(seconds * sample_rate); };
    return std::max(count_of(0.3f), count_of(cry_after) + std::max(count_of(c.length), count_of(c.length + 0.15f) + count_of(0.25f)));
}

engine::ClipRef clip(const std::string& name, const Cry& c) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sample_rate = sample_rate;
    const std::size_t count = cry_count(c);
    clip->samples.make_later(
        [c, count] {
            Samples s = cry(c);
            s.resize(count, 0.0f);
            return s;
        },
        count);
    return clip;
}

}  // namespace

const std::vector<engine::ClipRef>& death_sounds() {
    static const std::vector<engine::ClipRef> clips = {
        clip("death_cry_1", {380, 210, 0.55f, 11}),
        clip("death_cry_2", {260, 150, 0.7f, 23}),
        clip("death_cry_3", {520, 300, 0.45f, 37}),
    };
    return clips;
}

}  // namespace content::townsfolk
