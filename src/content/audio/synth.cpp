/*
 * Generates and reshapes mono sample buffers. A sound starts as a tone, noise or silence, is
 * filtered, shaped and mixed in place, and is usually normalized last, since the earlier steps
 * change its peak. Lengths and offsets in seconds all pass through count_of, and the functions of
 * t get their time from time_of, so both follow sample_rate.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace content::synth {

namespace {
std::size_t count_of(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * sample_rate); }
float time_of(std::size_t i) { return static_cast<float>(i) / static_cast<float>(sample_rate); }
// Smoothing factor of a one-pole filter. The clamp keeps it above 0 and below 1, so a moving
// cutoff that strays out of range cannot freeze the filter or make it unstable.
float one_pole(float cutoff_hz) {
    return 1.0f - std::exp(-two_pi * std::clamp(cutoff_hz, 1.0f, sample_rate * 0.49f) / sample_rate);
}
}  // namespace

Samples silence(float seconds) { return Samples(count_of(seconds), 0.0f); }

Samples tone(float seconds, const std::function<float(float)>& hz, const std::function<float(float)>& amplitude,
             const std::vector<float>& harmonics) {
    Samples s(count_of(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = time_of(i);
        float v = 0.0f;
        for (std::size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(static_cast<float>(phase * static_cast<double>(h + 1)));
        s[i] = v * amplitude(t);
        // Adding up the phase, rather than using hz * t, keeps the wave continuous while the
        // frequency changes.
        phase += two_pi * hz(t) / sample_rate;
        // Dropping whole turns leaves each harmonic in place, as they are integer multiples of the
        // phase.
        if (phase > 1e6) phase = std::fmod(phase, static_cast<double>(two_pi));
    }
    return s;
}

Samples noise(float seconds, std::uint32_t seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    Samples s(count_of(seconds));
    for (float& v : s) v = dist(gen);
    return s;
}

void low_pass(Samples& s, float cutoff_hz) {
    const float a = one_pole(cutoff_hz);
    float y = 0.0f;
    for (float& v : s) v = y += a * (v - y);
}

void high_pass(Samples& s, float cutoff_hz) {
    const float a = one_pole(cutoff_hz);
    float y = 0.0f;
    for (float& v : s) {
        y += a * (v - y);
        v -= y;
    }
}

void band_pass(Samples& s, const std::function<float(float)>& low_hz, const std::function<float(float)>& high_hz) {
    float lo = 0.0f, hi = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = time_of(i);
        hi += one_pole(high_hz(t)) * (s[i] - hi);
        lo += one_pole(low_hz(t)) * (hi - lo);
        s[i] = hi - lo;
    }
}

void shape(Samples& s, const std::function<float(float)>& env) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env(time_of(i));
}

void mix(Samples& s, const Samples& other, float at, float gain) {
    const std::size_t start = count_of(at);
    // For example, 0.5 s (11025 samples) mixed in at 0.08 s (1764) needs 12789 samples.
    if (s.size() < start + other.size()) s.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) s[start + i] += other[i] * gain;
}

void saturate(Samples& s, float drive) {
    for (float& v : s) v = std::tanh(v * drive);
}

void normalize(Samples& s, float peak) {
    float loudest = 0.0f;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    if (loudest <= 0.0f) return;
    for (float& v : s) v *= peak / loudest;
}

void make_loop(Samples& s, float seconds) {
    // At most half the clip, so the blended head and the tail never overlap.
    const std::size_t n = std::min(count_of(seconds), s.size() / 2);
    if (n == 0) return;
    const std::size_t tail = s.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 the result is s[tail], the sample that followed the new last one, so the jump
        // back to the start continues the wave. The clip ends up n samples shorter.
        s[i] = s[i] * w + s[tail + i] * (1.0f - w);
    }
    s.resize(tail);
}

float attack_decay(float t, float attack, float decay) {
    if (t < attack) return attack > 0 ? t / attack : 1.0f;
    return std::exp(-(t - attack) / std::max(decay, 1e-4f));
}

float fade_in_out(float t, float length, float fade_in, float fade_out) {
    float g = 1.0f;
    if (fade_in > 0 && t < fade_in) g = t / fade_in;
    if (fade_out > 0 && t > length - fade_out) g = std::min(g, std::max(0.0f, (length - t) / fade_out));
    return g;
}

}  // namespace content::synth
