#pragma once
// Takes the drawing down a level when frames stay slow, and back up once
// they have long been quick; a frame's work is its time before the wait
// for the next 1/60 s. One level only: the chosen look keeps its shadows
// and antialiasing, a little softer.

namespace engine::gfx {

class AdaptiveQuality {
public:
    static constexpr int max_steps = 1;
    static constexpr float budget = 1.0f / 60.0f;
    // Work beyond this share of the budget is slow, below the other quick.
    static constexpr float slow_share = 1.2f, quick_share = 0.7f;
    // How long a run of slow or quick frames must last before a step.
    static constexpr float slow_for = 2.0f, quick_for = 6.0f;
    // A step up that is undone this soon makes the next one wait twice as
    // long (to at most a minute): no see-saw between two levels.
    static constexpr float undone_within = 10.0f, longest_wait = 60.0f;
    // A stall this long (loading a scene) says nothing of the drawing.
    static constexpr float stall = 0.25f;

    // The work of one frame, in seconds.
    void add_frame(float work_seconds);
    // Levels below the chosen one to draw at.
    int steps_down() const { return steps_; }
    // A new level was chosen: start again from it.
    void reset();

private:
    float average_ = budget;
    float slow_ = 0, quick_ = 0;
    float quick_needed_ = quick_for;
    float since_up_ = 1e9f;
    int steps_ = 0;
};

}  // namespace engine::gfx
