// The drawing steps down when frames stay slow and back up once they have
// long been quick, without a see-saw between two levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/window/gl/adaptive_quality.h"

using engine::gfx::AdaptiveQuality;

namespace {

// Frames of this much work for about this long (a frame lasts at least 1/60 s).
void frames(AdaptiveQuality& q, float work, float seconds) {
    // Time advances by the longer of the work and the budget, so the same seconds hold different
    // frame counts: 2.5 s at 0.030 s of work is 84 frames, while quick frames pass at the budget's
    // pace, not every 0.008 s.
    for (float t = 0; t < seconds; t += std::max(work, AdaptiveQuality::budget)) q.add_frame(work);
}

constexpr float quick = 0.008f, fine = 0.015f, slow = 0.030f;

}  // namespace

TEST(AdaptiveQuality, StepsFollowRunsOfSlowAndQuickFrames) {
    struct Step {
        float work, seconds;
        // The running total of steps down once this stretch ends, not the change it made: {slow,
        // 5, 2} then {quick, 7, 1} means one of two steps was taken back.
        int steps_after;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"quick frames keep the level", {{quick, 30, 0}}},
        {"frames near the budget keep the level", {{fine, 30, 0}}},
        {"a second of slow frames is not enough", {{slow, 1.0f, 0}, {fine, 5, 0}}},
        {"slow frames take it down a step, then another, no further", {{slow, 2.5f, 1}, {slow, 2.5f, 2}, {slow, 30, 2}}},
        {"near the budget after a step stays there", {{slow, 2.5f, 1}, {fine, 30, 1}}},
        {"quick frames bring it back", {{slow, 2.5f, 1}, {quick, 7, 0}, {quick, 30, 0}}},
        {"one step at a time", {{slow, 5, 2}, {quick, 7, 1}, {quick, 7, 0}}},
        {"not before they have been quick a while", {{slow, 2.5f, 1}, {quick, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, but one object through all stretches of a case, so runs and
        // levels carry over from stretch to stretch.
        AdaptiveQuality q;
        for (const Step& s : c.steps) {
            frames(q, s.work, s.seconds);
            EXPECT_EQ(q.steps_down(), s.steps_after);
        }
    }
}

TEST(AdaptiveQuality, SingleSlowFramesAndStallsCountForNothing) {
    AdaptiveQuality q;
    // Added up, the hitches alone come to 50 × 0.09 = 4.5 s, more than the 2.5 s of slow frames
    // that cost a step elsewhere. Staying at 0 shows that they are not summed across the quick
    // frames between them.
    for (int i = 0; i < 50; ++i) {
        q.add_frame(0.09f);  // a hitch now and then
        frames(q, quick, 0.5f);
        q.add_frame(2.0f);  // a scene loading
    }
    EXPECT_EQ(q.steps_down(), 0);
}

TEST(AdaptiveQuality, AStepUpUndoneAtOnceMakesTheNextWaitLonger) {
    AdaptiveQuality q;
    frames(q, slow, 2.5f);
    ASSERT_EQ(q.steps_down(), 1);
    frames(q, quick, 7);
    ASSERT_EQ(q.steps_down(), 0);
    frames(q, slow, 2.5f);  // the higher level is too slow after all
    ASSERT_EQ(q.steps_down(), 1);
    frames(q, quick, 7);
    EXPECT_EQ(q.steps_down(), 1) << "waits twice as long now";
    // This continues the quick run above: 7 s was too short after the failed return, 7 + 6 = 13 s
    // is enough.
    frames(q, quick, 6);
    EXPECT_EQ(q.steps_down(), 0);
}

TEST(AdaptiveQuality, ResetStartsAgainFromTheChosenLevel) {
    AdaptiveQuality q;
    frames(q, slow, 5);
    ASSERT_EQ(q.steps_down(), 2);
    q.reset();
    EXPECT_EQ(q.steps_down(), 0);
    // One second is too short for a step from a fresh start, so a step here would mean slow time
    // had survived the reset.
    frames(q, slow, 1.0f);
    EXPECT_EQ(q.steps_down(), 0) << "the run of slow frames starts over";
}

TEST(AdaptiveQuality, TheFirstStepDrawsFewerPixelsAndTheSecondALevelLower) {
    AdaptiveQuality q;
    EXPECT_EQ(q.scale(), 1.0f);
    EXPECT_EQ(q.levels_down(), 0);
    frames(q, slow, 2.5f);
    ASSERT_EQ(q.steps_down(), 1);
    EXPECT_LT(q.scale(), 1.0f);
    // The two measures move separately: step one lowers only the scale, step two also lowers the
    // level, so steps_down() is 2 while levels_down() is 1.
    EXPECT_EQ(q.levels_down(), 0);
    frames(q, slow, 2.5f);
    ASSERT_EQ(q.steps_down(), 2);
    EXPECT_LT(q.scale(), 1.0f);
    EXPECT_EQ(q.levels_down(), 1);
}
