#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/frontend/frontend_sounds.h"
#include "content/townsfolk/pedestrian_sounds.h"

namespace {

// The cries and the chime are made on first play: loading the city must not
// make them, and the length given up front must be the length made.
TEST(OnDemandClips, MadeWhenReadAtTheLengthPromised) {
    std::vector<engine::ClipRef> clips = content::townsfolk::death_sounds();
    clips.push_back(content::frontend::prompt_chime());
    ASSERT_EQ(clips.size(), 4u);
    for (const engine::ClipRef& clip : clips) {
        ASSERT_TRUE(clip);
        const std::size_t promised = clip->samples.size();
        const std::vector<float>& made = clip->samples.values();
        EXPECT_EQ(made.size(), promised) << clip->name;
        float peak = 0.0f;
        for (float v : made) {
            ASSERT_TRUE(std::isfinite(v) && std::abs(v) <= 1.0f) << clip->name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.3f) << clip->name;
        // The tail is the thud or the bell dying away, not a cut-off.
        EXPECT_LT(std::abs(made.back()), 0.05f) << clip->name;
    }
}

}  // namespace

// A pedestrian hit by a car is heard as a body first: each cry opens with a
// thump that is loud at once (a voice swells in over tens of ms).
TEST(OnDemandClips, AHitPedestrianIsHeardAsABodyBeforeTheCry) {
    for (const engine::ClipRef& clip : content::townsfolk::death_sounds()) {
        const std::vector<float>& s = clip->samples.values();
        const auto peak_in = [&](float from, float to) {
            float p = 0.0f;
            for (auto i = static_cast<std::size_t>(from * clip->sample_rate); i < s.size() && i < static_cast<std::size_t>(to * clip->sample_rate); ++i)
                p = std::max(p, std::abs(s[i]));
            return p;
        };
        const float thump = peak_in(0.0f, 0.005f), cry = peak_in(0.1f, 0.4f);
        EXPECT_GT(thump, 0.3f) << clip->name;
        EXPECT_GT(thump, 0.5f * cry) << clip->name;
    }
}
