// The words of a replay in the window, in both languages.

#include <gtest/gtest.h>

#include "platform/window/ui/replay_texts.h"

TEST(ReplayTexts, TheSkipsProgressAndTheReplaysLineInBothLanguages) {
    // The share is cut to a whole percent, not rounded: 43.7 reads 43. Shares outside 0 to 1 are
    // clamped, as 1.2 and -1 show below.
    EXPECT_EQ(engine::ui::skip_progress(0.437f, false), "Skipping to the last 5 minutes: 43 %");
    EXPECT_EQ(engine::ui::skip_progress(0.437f, true), "Перемотка к последним 5 минутам: 43 %");
    EXPECT_EQ(engine::ui::skip_progress(1.2f, false), "Skipping to the last 5 minutes: 100 %");
    EXPECT_EQ(engine::ui::skip_progress(-1.0f, false), "Skipping to the last 5 minutes: 0 %");
    // The speed is printed without spare zeros, as 0.25x here and 8x below.
    EXPECT_EQ(engine::ui::replay_status(0.25f, 1200, false, false),
              "Replay 0.25x, frame 1200 (Space pauses, + and - speed, . a frame)");
    EXPECT_EQ(engine::ui::replay_status(8.0f, 7, true, true),
              "Повтор 8x, кадр 7 (Пробел - дальше, + и - скорость, . - кадр)");
}
