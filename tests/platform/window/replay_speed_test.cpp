// The replay's pace in the window: its keys, its speeds and its frame steps.

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/input/replay_speed.h"

namespace {

// Drawn and recorded frames share this length, so at normal speed one call of frames_now() is
// worth one recorded frame and 60 calls make a second.
constexpr float frame = 1.0f / 60.0f;

// Recorded frames played over `drawn` drawn frames of 1/60 s.
int played(engine::ReplaySpeed& speed, int drawn) {
    // At 0.25x sixty calls must add up to 15 whole frames, so the fraction left by one call has to
    // carry over to the next.
    int n = 0;
    for (int i = 0; i < drawn; ++i) n += speed.frames_now(frame, frame);
    return n;
}

}  // namespace

TEST(ReplaySpeed, PlusAndMinusStepThroughTheSpeedsAndStopAtTheEnds) {
    const struct Case {
        std::vector<SDL_Scancode> keys;
        float speed;
        int frames_in_a_second;
    } cases[] = {
        {{}, 1.0f, 60},
        {{SDL_SCANCODE_EQUALS}, 2.0f, 120},
        {{SDL_SCANCODE_EQUALS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_EQUALS},
         8.0f, 480},
        {{SDL_SCANCODE_MINUS, SDL_SCANCODE_MINUS}, 0.25f, 15},
        {{SDL_SCANCODE_MINUS, SDL_SCANCODE_MINUS, SDL_SCANCODE_KP_MINUS}, 0.25f, 15},
    };
    for (const Case& c : cases) {
        engine::ReplaySpeed speed;
        // A press beyond either end changes nothing but still counts as handled: five pluses stop
        // at 8x, three minuses at 0.25x.
        for (SDL_Scancode k : c.keys) EXPECT_TRUE(speed.key(k));
        EXPECT_EQ(speed.speed(), c.speed);
        EXPECT_EQ(played(speed, 60), c.frames_in_a_second) << c.speed;
    }
}

TEST(ReplaySpeed, PausedItPlaysOnlyTheFramesSteppedAndOtherKeysAreNotItsOwn) {
    engine::ReplaySpeed speed;
    EXPECT_TRUE(speed.key(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(speed.paused());
    EXPECT_EQ(played(speed, 30), 0);
    speed.key(SDL_SCANCODE_PERIOD);
    speed.key(SDL_SCANCODE_PERIOD);
    // Steps asked for between two drawn frames add up and are played together in the next one,
    // then they are spent.
    EXPECT_EQ(played(speed, 1), 2);
    EXPECT_EQ(played(speed, 1), 0);
    speed.key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(played(speed, 60), 60);
    EXPECT_FALSE(speed.key(SDL_SCANCODE_W));
}

TEST(ReplaySpeed, ASlowPictureCatchesUpOnlySoFar) {
    engine::ReplaySpeed speed;
    // Ten seconds would be 600 recorded frames. The rest beyond the cap is dropped, not paid out
    // by the next call.
    EXPECT_EQ(speed.frames_now(10.0f, frame), engine::ReplaySpeed::most_frames);
    EXPECT_LE(speed.frames_now(frame, frame), 2);
}
