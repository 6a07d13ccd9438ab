/*
 * Checks the game's sounds by reading their samples, without playing them: the list of names,
 * loudness, endings, loop joins, declared lengths and what an unknown name gives. Clips come by
 * name from content::sound, which must answer the same clip each time, and the last test holds
 * that clip against a fresh synthesis. Only the unknown name needs the game fixture, since that
 * test also reads the engine's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/audio/sounds.h"
#include "game_fixture.h"

namespace {

// Largest absolute sample from "from" up to but not including "to". An end beyond the clip is cut
// to its size, and an empty range gives 0.
float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(Sounds, EveryClipIsAudibleCleanAndItsOwn) {
    const std::vector<std::string> expected{
        "city_ambience", "click",     "coin",       "distant_horn", "dog_bark",   "door_close", "door_open",
        "engine",        "error",     "footstep",   "horn",         "impact",     "install",    "lamp_clang",
        "motor",         "music_city", "music_menu", "nitro",        "paint",      "park_ambience", "plastic_knock",
        "purchase",      "sea",       "starter",    "tyre_squeal",  "wood_crack"};
    // The city's bed and the music are long loops; the rest are short.
    const std::set<std::string> long_loops{"city_ambience", "music_city", "music_menu"};
    // Vectors compare in order, so a new sound must go into the list at the place where
    // sound_names() answers it, here the alphabetical one.
    EXPECT_EQ(content::sound_names(), expected);
    std::set<std::size_t> lengths;
    for (const std::string& name : content::sound_names()) {
        const engine::ClipRef clip = content::sound(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.03f) << name;
        EXPECT_LT(clip->length(), long_loops.count(name) ? 70.0f : 10.0f) << name;
        for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v) && std::abs(v) <= 1.0f) << name;
        EXPECT_GT(peak(clip->samples, 0, clip->samples.size()), 0.3f) << name;
        lengths.insert(clip->samples.size());
        EXPECT_EQ(content::sound(name), clip) << "made once";
    }
    // The 26 clips need not all differ in length, but if a fallback stood in for many of them the
    // set would shrink to a few sizes.
    EXPECT_GT(lengths.size(), 8u) << "clips should differ";
}

// One-shots fade to nothing; a clip cut off loud would click.
TEST(Sounds, OneShotsEndQuietly) {
    for (const char* name : {"coin", "click", "door_open", "door_close", "error", "purchase", "install", "nitro", "paint",
                             "impact", "footstep", "starter", "distant_horn", "dog_bark"}) {
        const auto& s = content::sound(name)->samples;
        // The last 4 ms: at 44100 samples a second, for example, 176 samples. The clip must be at
        // least that long, as the subtraction below is unsigned; the first test asks for more than
        // 30 ms.
        const std::size_t tail = static_cast<std::size_t>(0.004f * static_cast<float>(content::sound(name)->sample_rate));
        EXPECT_LT(peak(s, s.size() - tail, s.size()), 0.06f) << name;
    }
}

// Looping clips join without a jump: the step from the last sample to the
// first is no bigger than the clip's own steps.
TEST(Sounds, LoopsJoinSmoothly) {
    for (const char* name : {"horn", "engine", "motor", "sea", "tyre_squeal", "city_ambience", "park_ambience", "music_menu", "music_city"}) {
        const auto& s = content::sound(name)->samples;
        float largest_step = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::abs(s[i] - s[i - 1]));
        // The join may exceed the largest step inside the clip by 5%: with a largest step of 0.10,
        // a jump of up to 0.105 passes.
        EXPECT_LE(std::abs(s.front() - s.back()), largest_step * 1.05f) << name;
    }
}

class UnknownSoundTest : public GameTest {};

TEST_F(UnknownSoundTest, AnUnknownNameBeepsAndSaysSo) {
    const engine::ClipRef clip = content::sound("no_such_sound");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->samples.size(), 0u);
    // Read after the request, since the request is what writes the line. The find matches a whole
    // line, not a part of one.
    const auto lines = engine::engine_context().debug_log.take_new();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound: no sound named no_such_sound"), lines.end());
}

}  // namespace

// A clip's length is known before its samples are made: each recipe makes
// exactly as many as it declares.
TEST(Sounds, EveryRecipeMakesTheLengthItDeclares) {
    for (const std::string& name : content::sound_names()) {
        const std::size_t declared = content::sound(name)->samples.size();
        // The samples are compared exactly below, so a recipe must give the same values on every
        // run; any noise in it needs a fixed seed.
        const std::vector<float> now = content::synthesize_now(name);
        EXPECT_EQ(now.size(), declared) << name;
        EXPECT_EQ(content::sound(name)->samples.values(), now) << name;
    }
}
