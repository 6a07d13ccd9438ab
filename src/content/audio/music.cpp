#include "content/audio/music.h"

#include <array>
#include <cmath>
#include <map>

#include "content/audio/synth.h"

namespace content::music {

namespace {

using namespace synth;

// A chord as three MIDI notes; the bass plays the first an octave or two down.
using Chord = std::array<int, 3>;

struct Piece {
    float beats_per_minute;
    std::vector<Chord> bars;  // one chord a bar, four beats each
    // Which chord tone (0..2, 3 = the top an octave up) each eighth plays.
    std::array<int, 8> arpeggio;
    float pad, bass, pluck, hats;  // the voices' levels
    float peak;
};

const std::map<std::string, Piece>& table() {
    static const std::map<std::string, Piece> pieces = {
        // A minor, slow and wide: Am F C G Am F G E.
        {"menu", {84.0f,
                  {{57, 60, 64}, {53, 57, 60}, {52, 55, 60}, {55, 59, 62},
                   {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}},
                  {0, 1, 2, 3, 2, 1, 2, 1}, 0.35f, 0.5f, 0.22f, 0.0f, 0.6f}},
        // C major, walking pace: C G Am Em F C F G.
        {"city", {100.0f,
                  {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {52, 55, 59},
                   {53, 57, 60}, {60, 64, 67}, {53, 57, 60}, {55, 59, 62}},
                  {0, 2, 1, 3, 0, 2, 1, 2}, 0.25f, 0.5f, 0.25f, 0.05f, 0.6f}},
    };
    return pieces;
}

float hz_of(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

float bar_seconds(const Piece& p) { return 4.0f * 60.0f / p.beats_per_minute; }
float loop_seconds(const Piece& p) { return bar_seconds(p) * static_cast<float>(p.bars.size()); }
// Time for the last notes to ring out before they are wrapped to the start.
constexpr float ring_out = 2.0f;

std::size_t samples_in(float seconds) { return static_cast<std::size_t>(seconds * sample_rate); }

// A held chord: soft attack, a slow swell, two voices a hair apart.
void add_pad(Samples& s, const Chord& chord, float at, float length, float level) {
    const std::vector<float> warm{1.0f, 0.35f, 0.12f, 0.05f};
    for (int note : chord)
        for (float detune : {0.998f, 1.002f}) {
            const float hz = hz_of(note) * detune;
            mix(s, tone(length + 0.8f, [hz](float) { return hz; },
                        [length](float t) { return fade_in_out(t, length + 0.8f, 0.5f, 1.2f); }, warm),
                at, level / 6.0f);
        }
}

// A plucked note: a quick attack and a ringing decay.
void add_pluck(Samples& s, float hz, float at, float decay, float level, const std::vector<float>& harmonics) {
    const float length = decay * 5.0f;
    mix(s, tone(length, [hz](float) { return hz; },
                [decay, length](float t) { return attack_decay(t, 0.004f, decay) * fade_in_out(t, length, 0.0f, 0.05f); },
                harmonics),
        at, level);
}

void add_hat(Samples& s, float at, float level, std::uint32_t seed) {
    Samples tick = noise(0.06f, seed);
    high_pass(tick, 7000.0f);
    shape(tick, [](float t) { return attack_decay(t, 0.001f, 0.015f); });
    mix(s, tick, at, level);
}

Samples play(const Piece& p) {
    const float bar = bar_seconds(p), eighth = bar / 8.0f;
    Samples s = silence(loop_seconds(p) + ring_out);
    for (std::size_t b = 0; b < p.bars.size(); ++b) {
        const Chord& chord = p.bars[b];
        const float at = bar * static_cast<float>(b);
        add_pad(s, chord, at, bar, p.pad);
        // The bass on beats one and three.
        for (int beat : {0, 2})
            add_pluck(s, hz_of(chord[0] - 24), at + static_cast<float>(beat) * bar / 4.0f, 0.35f, p.bass,
                      {1.0f, 0.45f, 0.2f});
        for (int e = 0; e < 8; ++e) {
            const int tone_index = p.arpeggio[static_cast<std::size_t>(e)];
            const int note = tone_index == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(tone_index)];
            add_pluck(s, hz_of(note + 12), at + eighth * static_cast<float>(e), 0.16f, p.pluck, {1.0f, 0.0f, 0.25f, 0.0f, 0.08f});
            if (p.hats > 0.0f && e % 2 == 1)
                add_hat(s, at + eighth * static_cast<float>(e), p.hats, 1000u + static_cast<std::uint32_t>(b * 8 + e));
        }
    }
    low_pass(s, 6000.0f);
    // What rings past the end is heard again at the start: the loop has no seam.
    const std::size_t loop = samples_in(loop_seconds(p));
    for (std::size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
    s.resize(loop);
    normalize(s, p.peak);
    return s;
}

}  // namespace

std::vector<float> make(const std::string& piece) {
    auto it = table().find(piece);
    return it == table().end() ? std::vector<float>{} : play(it->second);
}

std::size_t count(const std::string& piece) {
    auto it = table().find(piece);
    return it == table().end() ? 0 : samples_in(loop_seconds(it->second));
}

std::vector<std::string> pieces() {
    std::vector<std::string> names;
    for (const auto& [name, piece] : table()) names.push_back(name);
    return names;
}

}  // namespace content::music
