#pragma once
// Game time. Inside a fixed step delta() is the fixed step.

#include <cstdint>

namespace engine {

// Seconds of one fixed step: the physics and every fixed_update().
inline constexpr float fixed_step_seconds = 0.02f;

class Time {
public:
    float delta() const { return in_fixed_step_ ? fixed_delta_ : delta_; }
    float frame_delta() const { return delta_; }
    float fixed_delta() const { return fixed_delta_; }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    bool in_fixed_step() const { return in_fixed_step_; }

    // Driven by the frame loop.
    void begin_frame(float dt) {
        delta_ = dt;
        now_ += dt;
        ++frame_;
    }
    void set_in_fixed_step(bool in) { in_fixed_step_ = in; }
    void reset() { *this = Time(); }

private:
    float delta_ = 0.0f;
    float fixed_delta_ = fixed_step_seconds;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace engine
