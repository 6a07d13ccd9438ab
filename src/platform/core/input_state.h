#pragma once
// Player input as the game reads it: touches (the mouse stands in for one
// finger) and the keyboard's driving and walking axes. It lives in the engine
// context, so a fresh context starts with no input held.

#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int id = 0;
    Vec2 position{0, 0};  // screen pixels, origin top left
    Vec2 delta{0, 0};     // movement since the last frame
    TouchPhase phase = TouchPhase::began;
    // It began on a button, slider or panel: its drag belongs to that widget
    // and turns no view behind it.
    bool on_widget = false;
};

struct KeyboardAxes {
    float vertical = 0.0f;    // -1 back .. 1 forward
    float horizontal = 0.0f;  // -1 left .. 1 right
    bool handbrake = false;
    bool shift = false;
    bool jump = false;
};

struct InputState {
    std::vector<Touch> touches;
    KeyboardAxes keys;
    // Camera turn from the mouse or a stick, degrees this frame.
    Vec2 look{0, 0};
    // The player uses a keyboard (set by the window until a touch screen is
    // touched); hints name keys only then.
    bool keyboard = false;
};

}  // namespace engine
