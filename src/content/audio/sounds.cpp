#include "content/audio/sounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "content/audio/music.h"
#include "content/audio/synth.h"
#include "platform/core/engine.h"

namespace content {

namespace {

using namespace synth;

float constant(float) { return 1.0f; }
std::function<float(float)> at(float v) {
    return [v](float) { return v; };
}

// Dual-tone car horn (a major third apart, like a real one), slightly
// overdriven; whole periods of both tones, so it loops while held.
Samples horn() {
    const std::vector<float> reedy{1.0f, 0.5f, 0.33f, 0.2f, 0.12f};
    Samples s = tone(0.6f, at(420.0f), constant, reedy);
    mix(s, tone(0.6f, at(530.0f), constant, reedy), 0.0f, 0.8f);
    saturate(s, 1.3f);
    // Twice, so that the saturation's upper harmonics fall away steeply
    // instead of buzzing up to the top of the band.
    low_pass(s, 2800.0f);
    low_pass(s, 2800.0f);
    // The filter settles in the first moments; 0.5 s is whole periods of
    // both tones, so the joined clip is in phase.
    make_loop(s, 0.1f);
    normalize(s, 0.8f);
    return s;
}

// Two bright bell strikes, the second a fourth higher.
Samples coin() {
    const std::vector<float> bell{1.0f, 0.0f, 0.35f, 0.0f, 0.12f};
    Samples s = tone(0.12f, at(988.0f), [](float t) { return attack_decay(t, 0.002f, 0.05f); }, bell);
    mix(s, tone(0.5f, at(1319.0f), [](float t) { return attack_decay(t, 0.002f, 0.16f); }, bell), 0.08f);
    normalize(s, 0.7f);
    return s;
}

// Latch click, then the door swinging on its hinge.
Samples door_open() {
    Samples click = noise(0.05f, 11);
    band_pass(click, at(1500.0f), at(5000.0f));
    shape(click, [](float t) { return attack_decay(t, 0.001f, 0.008f); });
    Samples swing = noise(0.45f, 12);
    band_pass(swing, at(200.0f), [](float t) { return 700.0f + 900.0f * t; });
    shape(swing, [](float t) { return fade_in_out(t, 0.45f, 0.12f, 0.25f) * 0.5f; });
    Samples creak = tone(0.35f, [](float t) { return 310.0f + 60.0f * std::sin(t * 21.0f); },
                         [](float t) { return fade_in_out(t, 0.35f, 0.08f, 0.2f) * 0.12f; }, {1.0f, 0.6f, 0.4f, 0.3f});
    Samples s = click;
    mix(s, swing, 0.04f);
    mix(s, creak, 0.08f);
    normalize(s, 0.7f);
    return s;
}

// A solid thump with the latch catching.
Samples door_close() {
    Samples thump = tone(0.3f, [](float t) { return 95.0f - 40.0f * t; },
                         [](float t) { return attack_decay(t, 0.003f, 0.06f); }, {1.0f, 0.4f, 0.2f});
    Samples body = noise(0.25f, 21);
    low_pass(body, 600.0f);
    shape(body, [](float t) { return attack_decay(t, 0.002f, 0.04f); });
    Samples latch = noise(0.04f, 22);
    band_pass(latch, at(2000.0f), at(6000.0f));
    shape(latch, [](float t) { return attack_decay(t, 0.001f, 0.006f) * 0.6f; });
    Samples s = thump;
    mix(s, body, 0.0f, 1.5f);
    mix(s, latch, 0.05f);
    saturate(s, 1.5f);
    normalize(s, 0.85f);
    return s;
}

// The garage door's electric motor: a geared hum with a slow wobble; loops.
Samples motor() {
    Samples s = tone(1.0f, [](float t) { return 100.0f + 2.0f * std::sin(two_pi * 3.0f * t); }, constant,
                     {0.6f, 1.0f, 0.5f, 0.35f, 0.2f, 0.15f});
    Samples whine = tone(1.0f, at(800.0f), constant);
    mix(s, whine, 0.0f, 0.08f);
    Samples grit = noise(1.0f, 31);
    band_pass(grit, at(300.0f), at(1800.0f));
    mix(s, grit, 0.0f, 0.15f);
    make_loop(s, 0.1f);
    normalize(s, 0.55f);
    return s;
}

// A short, dry interface tick.
Samples click() {
    Samples s = tone(0.04f, at(2100.0f), [](float t) { return attack_decay(t, 0.0005f, 0.008f); });
    Samples tick = noise(0.02f, 41);
    high_pass(tick, 3000.0f);
    shape(tick, [](float t) { return attack_decay(t, 0.0003f, 0.003f); });
    mix(s, tick, 0.0f, 0.6f);
    normalize(s, settings::audio::click_level);
    return s;
}

// Two low buzzes: "no".
Samples error() {
    const std::vector<float> buzzy{1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f};
    const auto beep = [&] {
        return tone(0.13f, at(196.0f), [](float t) { return fade_in_out(t, 0.13f, 0.005f, 0.03f); }, buzzy);
    };
    Samples s = beep();
    mix(s, beep(), 0.17f);
    mix(s, silence(0.03f), 0.3f);
    low_pass(s, 2500.0f);
    normalize(s, settings::audio::refusal_level);
    return s;
}

// A rising bell arpeggio with a shimmer: money well spent.
Samples purchase() {
    const std::vector<float> bell{1.0f, 0.0f, 0.3f, 0.0f, 0.1f};
    Samples s = silence(0.1f);
    const float notes[] = {1047.0f, 1319.0f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i)
        mix(s, tone(0.45f, at(notes[i]), [](float t) { return attack_decay(t, 0.003f, 0.14f); }, bell),
            0.07f * static_cast<float>(i), i == 3 ? 0.8f : 1.0f);
    Samples shimmer = noise(0.5f, 51);
    high_pass(shimmer, 6000.0f);
    shape(shimmer, [](float t) { return attack_decay(t, 0.05f, 0.15f) * 0.15f; });
    mix(s, shimmer, 0.2f);
    normalize(s, settings::audio::purchase_level);
    return s;
}

// A spray can: the valve's pop, a steady hiss, then release.
Samples paint() {
    Samples s = noise(0.9f, 61);
    band_pass(s, at(2500.0f), at(9000.0f));
    shape(s, [](float t) { return fade_in_out(t, 0.9f, 0.04f, 0.2f) * (0.9f + 0.1f * std::sin(two_pi * 7.0f * t)); });
    Samples pop = tone(0.03f, at(900.0f), [](float t) { return attack_decay(t, 0.001f, 0.008f); });
    mix(s, pop, 0.0f, 0.4f);
    normalize(s, 0.55f);
    return s;
}

// A ratchet turning a few times, then a part clunking home.
Samples install() {
    Samples s = silence(0.1f);
    for (int i = 0; i < 6; ++i) {
        Samples tick = noise(0.03f, 70u + static_cast<unsigned>(i));
        band_pass(tick, at(1800.0f), at(7000.0f));
        shape(tick, [](float t) { return attack_decay(t, 0.0005f, 0.006f); });
        mix(s, tick, 0.065f * static_cast<float>(i), 0.8f);
    }
    Samples clunk = tone(0.25f, at(140.0f), [](float t) { return attack_decay(t, 0.002f, 0.05f); },
                         {1.0f, 0.6f, 0.5f, 0.3f, 0.25f});
    Samples metal = tone(0.3f, at(1750.0f), [](float t) { return attack_decay(t, 0.001f, 0.07f) * 0.2f; }, {1.0f, 0.0f, 0.4f});
    mix(s, clunk, 0.42f);
    mix(s, metal, 0.42f);
    normalize(s, settings::audio::install_level);
    return s;
}

// Boost: a roaring whoosh whose band climbs, over a deep rumble.
Samples nitro() {
    const float length = 1.6f;
    Samples s = noise(length, 81);
    band_pass(s, [](float t) { return 300.0f + 900.0f * t; }, [](float t) { return 1200.0f + 3500.0f * t; });
    shape(s, [&](float t) { return fade_in_out(t, length, 0.15f, 0.6f); });
    Samples rumble = tone(length, [](float t) { return 55.0f + 25.0f * t; },
                          [&](float t) { return fade_in_out(t, length, 0.1f, 0.5f) * 0.5f; }, {1.0f, 0.5f, 0.3f});
    mix(s, rumble);
    saturate(s, 1.8f);
    normalize(s, 0.8f);
    return s;
}

// Engine at idle: firing pulses on a low fundamental, a little rough; loops
// seamlessly (whole periods), and the car's audio source pitches it with the
// revolutions.
Samples engine_hum() {
    const float length = 1.0f;
    Samples s = tone(length, at(60.0f), [](float t) { return 0.8f + 0.2f * std::sin(two_pi * 15.0f * t); },
                     {1.0f, 0.7f, 0.55f, 0.45f, 0.3f, 0.22f, 0.15f, 0.1f});
    Samples rough = noise(length, 91);
    low_pass(rough, 400.0f);
    mix(s, rough, 0.0f, 0.6f);
    saturate(s, 1.4f);
    low_pass(s, 1800.0f);
    make_loop(s, 0.05f);
    normalize(s, 0.6f);
    return s;
}

// Waves on a beach: surf swelling and falling back every few seconds; loops.
Samples sea() {
    const float length = 9.0f;
    Samples s = noise(length, 101);
    low_pass(s, 900.0f);
    Samples hiss = noise(length, 102);
    band_pass(hiss, at(1500.0f), at(5000.0f));
    const auto swell = [](float t) {
        const float a = 0.5f + 0.5f * std::sin(two_pi * t / 4.5f - 1.2f);
        const float b = 0.5f + 0.5f * std::sin(two_pi * t / 9.0f);
        return 0.25f + 0.75f * a * a * (0.6f + 0.4f * b);
    };
    shape(s, swell);
    shape(hiss, [&](float t) { return swell(t - 0.3f) * swell(t - 0.3f) * 0.3f; });
    mix(s, hiss);
    make_loop(s, 1.0f);
    normalize(s, 0.5f);
    return s;
}

// A lamp post knocked over: a hollow metal clang with a scrape of grit.
Samples lamp_clang() {
    const float length = 0.9f;
    Samples s = tone(length, at(420.0f), [](float t) { return attack_decay(t, 0.001f, 0.25f); },
                     {1.0f, 0.0f, 0.55f, 0.0f, 0.35f, 0.2f});
    Samples grit = noise(0.35f, 111);
    band_pass(grit, at(900.0f), at(4000.0f));
    shape(grit, [](float t) { return attack_decay(t, 0.002f, 0.1f); });
    mix(s, grit, 0.0f, 0.5f);
    normalize(s, 0.7f);
    return s;
}

// Tyres sliding: a shrill, wavering tone over rubber hiss; loops, and the
// car's squeal source rises and falls with the slide.
Samples tyre_squeal() {
    const float length = 1.2f;
    Samples s = tone(length, [](float t) { return 1750.0f + 90.0f * std::sin(two_pi * 6.0f * t) + 40.0f * std::sin(two_pi * 17.0f * t); },
                     [](float t) { return 0.6f + 0.25f * std::sin(two_pi * 2.5f * t); }, {1.0f, 0.35f, 0.12f});
    Samples hiss = noise(length, 121);
    band_pass(hiss, at(1200.0f), at(4200.0f));
    mix(s, hiss, 0.0f, 0.5f);
    make_loop(s, 0.1f);
    normalize(s, 0.6f);
    return s;
}

// A car hitting something: a deep thud, a crunch of metal and a rattle; the
// source plays it louder and deeper the harder the hit.
Samples impact() {
    Samples s = tone(0.4f, [](float t) { return 70.0f - 30.0f * t; }, [](float t) { return attack_decay(t, 0.002f, 0.08f); },
                     {1.0f, 0.5f, 0.3f});
    Samples crunch = noise(0.35f, 131);
    band_pass(crunch, at(400.0f), at(3500.0f));
    shape(crunch, [](float t) { return attack_decay(t, 0.001f, 0.06f); });
    mix(s, crunch, 0.0f, 1.2f);
    Samples rattle = noise(0.25f, 132);
    high_pass(rattle, 3000.0f);
    shape(rattle, [](float t) { return attack_decay(t, 0.01f, 0.05f) * (0.5f + 0.5f * std::sin(two_pi * 40.0f * t)); });
    mix(s, rattle, 0.08f, 0.5f);
    mix(s, silence(0.6f));
    saturate(s, 1.6f);
    normalize(s, 0.9f);
    return s;
}

// One shoe on the pavement: a soft heel knock and a scuff.
Samples footstep() {
    Samples s = tone(0.12f, [](float t) { return 140.0f - 200.0f * t; }, [](float t) { return attack_decay(t, 0.001f, 0.02f); });
    Samples scuff = noise(0.12f, 141);
    band_pass(scuff, at(800.0f), at(3000.0f));
    shape(scuff, [](float t) { return attack_decay(t, 0.003f, 0.03f) * 0.6f; });
    mix(s, scuff);
    normalize(s, 0.5f);
    return s;
}

// A level that wanders at random between `low` and 1, changing its mind
// every `every` seconds, smoothly: the bed never swells to a beat.
std::function<float(float)> wander(float seconds, float every, float low, std::uint32_t seed) {
    Samples points = noise(seconds / every + 2.0f, seed);
    points.resize(static_cast<std::size_t>(seconds / every) + 2, 0.0f);
    return [points, every, low](float t) {
        const float x = std::max(t, 0.0f) / every;
        const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
        const float f = x - static_cast<float>(i);
        const float w = 0.5f - 0.5f * std::cos(f * 3.14159265f);
        const float v = points[i] * (1.0f - w) + points[i + 1] * w;  // -1..1
        return low + (1.0f - low) * (0.5f + 0.5f * v);
    };
}

// Streets: a far-off traffic rumble and a murmur of voices, each swelling and
// settling at random; long enough that it does not repeat within a minute.
// The distant horns and dogs are one-shots the city places around the
// listener.
constexpr float city_bed_seconds = 65.0f;
Samples city_ambience() {
    Samples s = noise(city_bed_seconds, 151);
    // Three passes: a rumble, with no hiss above it.
    for (int pass = 0; pass < 3; ++pass) low_pass(s, 350.0f);
    shape(s, wander(city_bed_seconds, 1.7f, 0.45f, 153));
    Samples murmur = noise(city_bed_seconds, 152);
    band_pass(murmur, at(300.0f), at(1200.0f));
    low_pass(murmur, 1500.0f);
    shape(murmur, [w = wander(city_bed_seconds, 2.3f, 0.0f, 154)](float t) { return 0.08f + 0.18f * w(t); });
    mix(s, murmur);
    make_loop(s, 1.0f);
    normalize(s, 0.5f);
    return s;
}

// A car horn a few streets away: short, dull and a little echoed.
Samples distant_horn() {
    Samples s = tone(0.4f, at(370.0f), [](float t) { return fade_in_out(t, 0.4f, 0.02f, 0.12f); }, {1.0f, 0.5f, 0.3f});
    mix(s, tone(0.4f, at(466.0f), [](float t) { return fade_in_out(t, 0.4f, 0.02f, 0.12f) * 0.7f; }, {1.0f, 0.5f, 0.3f}));
    low_pass(s, 1200.0f);
    Samples echo = s;
    mix(s, echo, 0.18f, 0.3f);
    normalize(s, 0.4f);
    return s;
}

// A dog somewhere: two barks.
Samples dog_bark() {
    const auto bark = [](std::uint32_t seed) {
        Samples b = tone(0.16f, [](float t) { return 520.0f - 900.0f * t; },
                         [](float t) { return attack_decay(t, 0.008f, 0.05f); }, {1.0f, 0.7f, 0.5f, 0.3f});
        Samples rough = noise(0.16f, seed);
        band_pass(rough, at(500.0f), at(2200.0f));
        shape(rough, [](float t) { return attack_decay(t, 0.005f, 0.04f) * 0.5f; });
        mix(b, rough);
        return b;
    };
    Samples s = bark(191);
    mix(s, bark(192), 0.3f, 0.8f);
    low_pass(s, 2500.0f);
    normalize(s, 0.45f);
    return s;
}

// The starter motor cranking: a whirring hum beating with the compression
// strokes, speeding up until the engine catches.
Samples starter() {
    const float length = 0.55f;
    Samples s = tone(length, [](float t) { return 150.0f + 60.0f * t; },
                     [length](float t) {
                         const float strokes = 0.6f + 0.4f * std::sin(two_pi * (9.0f * t + 6.0f * t * t));
                         return strokes * fade_in_out(t, length, 0.02f, 0.08f);
                     },
                     {0.7f, 1.0f, 0.5f, 0.35f, 0.2f});
    Samples grind = noise(length, 201);
    band_pass(grind, at(400.0f), at(2500.0f));
    shape(grind, [length](float t) { return 0.25f * fade_in_out(t, length, 0.02f, 0.08f); });
    mix(s, grind);
    low_pass(s, 4000.0f);
    normalize(s, 0.6f);
    return s;
}

// Parks: leaves in the wind and birds chirping from here and there; loops.
Samples park_ambience() {
    const float length = 6.0f;
    Samples s = noise(length, 161);
    band_pass(s, at(600.0f), at(2500.0f));
    shape(s, [](float t) { return 0.12f + 0.08f * std::sin(two_pi * t / 3.0f); });
    const float chirps[][2] = {{0.4f, 3200}, {0.55f, 3500}, {1.7f, 2800}, {2.6f, 4100}, {2.72f, 4300}, {3.9f, 3000}, {4.5f, 3600}};
    for (const auto& [when, hz] : chirps) {
        const float f = hz;
        mix(s, tone(0.09f, [f](float t) { return f + 9000.0f * t; }, [](float t) { return fade_in_out(t, 0.09f, 0.01f, 0.05f) * 0.35f; }),
            when);
    }
    make_loop(s, 1.0f);
    normalize(s, 0.45f);
    return s;
}

// A plastic bin, cone or chair knocked over: a hollow thump and a rattle.
Samples plastic_knock() {
    const float length = 0.4f;
    Samples s = tone(length, at(180.0f), [](float t) { return attack_decay(t, 0.002f, 0.08f); }, {1.0f, 0.4f, 0.2f});
    Samples rattle = noise(0.3f, 171);
    band_pass(rattle, at(600.0f), at(2500.0f));
    shape(rattle, [](float t) { return attack_decay(t, 0.003f, 0.06f); });
    mix(s, rattle, 0.02f, 0.6f);
    normalize(s, 0.6f);
    return s;
}

// A crate, fence or bench broken: a dry crack of splintering wood.
Samples wood_crack() {
    const float length = 0.62f;
    Samples s = noise(length, 181);
    band_pass(s, at(300.0f), at(3000.0f));
    shape(s, [](float t) { return attack_decay(t, 0.001f, 0.07f) + 0.3f * attack_decay(t - 0.12f, 0.001f, 0.05f) * (t > 0.12f); });
    mix(s, tone(0.3f, at(140.0f), [](float t) { return attack_decay(t, 0.002f, 0.06f); }), 0.0f, 0.5f);
    normalize(s, 0.65f);
    return s;
}

Samples music_menu() { return music::make("menu"); }
Samples music_city() { return music::make("city"); }

Samples beep() { return tone(0.15f, at(880.0f), [](float t) { return fade_in_out(t, 0.15f, 0.005f, 0.05f) * 0.4f; }); }

struct Recipe {
    Samples (*make)();
    // How many samples it makes, known before it is made (a test holds each
    // recipe to it).
    std::size_t count;
};

const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"horn", {horn, 22050}},           {"coin", {coin, 25578}},         {"door_open", {door_open, 21609}},
        {"door_close", {door_close, 13230}}, {"motor", {motor, 39690}},       {"click", {click, 1764}},
        {"error", {error, 14553}},          {"purchase", {purchase, 30870}}, {"paint", {paint, 39690}},
        {"install", {install, 31752}},     {"nitro", {nitro, 70560}},       {"engine", {engine_hum, 41895}},
        {"sea", {sea, 352800}},            {"lamp_clang", {lamp_clang, 39690}},
        {"tyre_squeal", {tyre_squeal, 48510}}, {"impact", {impact, 26460}}, {"footstep", {footstep, 5292}},
        {"city_ambience", {city_ambience, 2822400}}, {"park_ambience", {park_ambience, 220500}},
        {"plastic_knock", {plastic_knock, 17640}}, {"wood_crack", {wood_crack, 27342}},
        {"distant_horn", {distant_horn, 25578}}, {"dog_bark", {dog_bark, 20286}}, {"starter", {starter, 24255}},
        {"music_menu", {music_menu, music::count("menu")}}, {"music_city", {music_city, music::count("city")}},
    };
    return table;
}

}  // namespace

engine::ClipRef sound(const std::string& name) {
    static std::map<std::string, engine::ClipRef> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sample_rate = synth::sample_rate;
    auto recipe = recipes().find(name);
    if (recipe != recipes().end()) {
        const auto [make, count] = recipe->second;
        clip->samples.make_later(
            [make, count] {
                Samples s = make();
                s.resize(count, 0.0f);
                return s;
            },
            count);
    } else {
        engine::log("sound: no sound named " + name);
        clip->samples = beep();
    }
    return cache[name] = clip;
}

std::vector<float> synthesize_now(const std::string& name) {
    auto recipe = recipes().find(name);
    return recipe == recipes().end() ? std::vector<float>{} : recipe->second.make();
}

std::vector<std::string> sound_names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

}  // namespace content
