#pragma once
// Frame timing: the real time between frames, clamped so that a stall does not
// send the car through a wall, and a cap of 60 frames a second where the swap
// does not wait for the display.

#include <chrono>

namespace engine {

inline constexpr float max_frame_time = 0.1f;
inline constexpr float frame_cap_seconds = 1.0f / 60.0f;

// Seconds since the last frame as the simulation gets them.
float clamp_frame_time(double seconds);

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // The clamped time since the previous call (the first call: 1/60 s).
    float next_frame_time();
    // Sleeps out the rest of the 1/60 s since the frame began.
    void cap();

private:
    bool started_ = false;
    Clock::time_point last_;
};

}  // namespace engine
