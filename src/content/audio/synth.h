#pragma once
// Building blocks for the game's synthesized sounds: a sample buffer with
// tones, noise, filters and envelopes. Deterministic: the same clip every run.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/settings/audio_settings.h"

namespace content::synth {

inline constexpr int sample_rate = settings::audio::clip_rate;
inline constexpr float two_pi = 6.28318530718f;

using Samples = std::vector<float>;

Samples silence(float seconds);
// A tone whose frequency and loudness may change over time t (seconds).
Samples tone(float seconds, const std::function<float(float)>& hz, const std::function<float(float)>& amplitude,
             const std::vector<float>& harmonics = {1.0f});
// White noise from a fixed seed.
Samples noise(float seconds, std::uint32_t seed);

void low_pass(Samples& s, float cutoff_hz);
void high_pass(Samples& s, float cutoff_hz);
// A band between two cutoffs that may move with t.
void band_pass(Samples& s, const std::function<float(float)>& low_hz, const std::function<float(float)>& high_hz);

// Multiplies by env(t).
void shape(Samples& s, const std::function<float(float)>& env);
// Adds `other` into `s` starting at `at` seconds (s grows if needed).
void mix(Samples& s, const Samples& other, float at = 0.0f, float gain = 1.0f);
// Soft saturation, then scaled so the loudest sample is `peak`.
void saturate(Samples& s, float drive);
void normalize(Samples& s, float peak);
// Blends the last `seconds` into the start, so the clip loops without a click.
void make_loop(Samples& s, float seconds);

// Envelopes.
float attack_decay(float t, float attack, float decay);
float fade_in_out(float t, float length, float fade_in, float fade_out);

}  // namespace content::synth
