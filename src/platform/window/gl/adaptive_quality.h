#pragma once
// Takes the drawing down when frames stay slow, and back up once they have
// long been quick; a frame's work is its time before the wait for the next
// 1/60 s. The first step draws fewer pixels (the render scale), the second
// a level lower; no further: the chosen look keeps its shadows and
// antialiasing, a little softer.

namespace engine::gfx {

class AdaptiveQuality {
public:
    static constexpr int max_steps = 2;
    // Of the level's render scale, from the first step on.
    static constexpr float scale_step = 0.8f;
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
    int steps_down() const { return steps_; }
    // Levels below the chosen one to draw at.
    int levels_down() const { return steps_ >= 2 ? 1 : 0; }
    // Times the level's render scale.
    float scale() const { return steps_ >= 1 ? scale_step : 1.0f; }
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
