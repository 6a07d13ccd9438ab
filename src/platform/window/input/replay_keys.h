#pragma once
// What the recorded input holds on the frame played last, for the window to
// show while it replays: the keyboard keys, mouse buttons and pad buttons
// down (a key tapped within the frame counts; one let go lingers a few
// frames, so that a tap can be seen at full speed), and the on-screen buttons
// they work. It only reads the recording and the scene.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/replay/replay_frame.h"

namespace engine {

class Button;
class Scene;
class ScreenStack;
class Widget;

struct StripKey {
    std::string label;  // "W", "Left Shift", "Pad A"
    bool down = true;   // false: let go a moment ago
};

// One line of the strip: what kind of input, and its keys.
struct StripLine {
    std::string title;  // "Keys", "Клавиши"
    std::vector<StripKey> keys;
};

class ReplayKeys {
public:
    // Frames a key let go stays on the strip, dimmed.
    static constexpr int linger_frames = 12;

    // After each played frame: the frame, and the buttons its keys and pad
    // buttons worked (PlayerInput::worked()).
    void see(const replay::Frame& frame, const std::vector<Ref<Button>>& worked = {});
    void clear() { *this = {}; }

    // The strip in the game's language; lines with no key are left out.
    std::vector<StripLine> strip(bool russian) const;
    // The on-screen buttons to draw pressed besides those held: the ones the
    // keys and pad buttons worked (for a moment after), and on the game
    // screen those the recorded driving axes push (the pedals, the steering,
    // the handbrake, the boost).
    std::vector<const Widget*> lit(const Scene& scene, const ScreenStack& screens) const;

private:
    struct Held {
        int code = 0;
        int left = 0;  // frames it lingers once let go; -1 while down
        bool fresh = false;  // went down in the frame played last
    };
    enum Kind { key, mouse, pad, kinds };
    void press(Kind kind, int code);
    void let_go(Kind kind, int code);

    std::vector<Held> held_[kinds];
    struct Worked {
        Ref<Button> button;
        int left = 0;
    };
    std::vector<Worked> worked_;
    InputState input_;
    replay::PadPointing pointing_;
};

}  // namespace engine
