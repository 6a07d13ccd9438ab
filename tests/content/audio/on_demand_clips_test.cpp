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
