#pragma once
// The words a replay in the window shows, in English or Russian.

#include <cstdint>
#include <string>

namespace engine::ui {

// "Replay 2x, frame 1200 (Space pauses, + and - speed, . a frame)".
std::string replay_status(float speed, std::uint64_t frame, bool paused, bool russian);
// "Skipping to the last 5 minutes: 43 %", of done 0..1.
std::string skip_progress(float done, bool russian);

}  // namespace engine::ui
