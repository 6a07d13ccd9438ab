#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace engine {

float clamp_frame_time(double seconds) {
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(max_frame_time)));
}

float FramePacer::next_frame_time() {
    const Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return frame_cap_seconds;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return clamp_frame_time(seconds);
}

void FramePacer::cap() {
    if (!started_) return;
    // A swap that waits for a 60 Hz display spends the budget itself; one
    // that does not (no display, as under Xvfb, or vsync off) sleeps it out.
    const auto budget = std::chrono::duration<double>(frame_cap_seconds);
    const auto spent = Clock::now() - last_;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace engine
