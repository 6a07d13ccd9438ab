#pragma once
// The pad's focus on the top screen: the D-pad and the left stick move it
// between the shown buttons, sliders and input fields under the screen's
// focus root (nearest that way), A presses what it is on, and left and
// right move a focused slider. Each screen keeps where its focus was, so
// coming back to a screen finds it there. The screens without a focus root
// (the game itself) leave the pad to the game.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/window/input/focus_step.h"
#include "platform/window/input/screen_stack.h"

namespace engine {

class InputField;
class Scene;
class Widget;

class PadFocus {
public:
    // A slider steps this share of its range a press.
    static constexpr float slider_step = 0.1f;
    // Holding a way: the first repeat, then the next ones, in seconds.
    static constexpr float repeat_delay = 0.45f;
    static constexpr float repeat_every = 0.15f;
    // The left stick points a way past this share of its travel.
    static constexpr float stick_points = 0.5f;

    // Once a frame before the events: the widgets the focus may take now.
    // `ordered` in draw order; the window size in pixels.
    void set_frame(Scene* scene, const ScreenStack& screens, const std::vector<Widget*>& ordered, float width,
                   float height);

    // The top screen has a focus.
    bool active() const { return root_ != nullptr; }
    // Moves the focus, or a focused slider left and right. True when used.
    bool move(FocusDirection way);
    // A on the focus: a button clicks. An input field is handed back, for
    // the caller to start typing in it.
    bool press(InputField** field_to_edit = nullptr);

    // The pad pointing a way (D-pad held or the stick pushed), once a frame:
    // a new way moves at once, a held one repeats.
    void hold(std::optional<FocusDirection> way, float dt);
    // A D-pad press moved the focus itself: its hold repeats from now.
    void pressed(FocusDirection way);

    // The focused widget, or null.
    Widget* focused() const;
    // Drawn while the pad was the last to be used.
    bool shown() const { return shown_ && focused() != nullptr; }
    void set_shown(bool shown) { shown_ = shown; }

private:
    Widget* choose_default(const ScreenRow& row, Scene& scene) const;
    std::optional<std::size_t> index_of(const Widget* w) const;

    const ScreenRow* root_ = nullptr;
    std::vector<Widget*> widgets_;
    std::vector<ScreenRect> rects_;
    Ref<Widget> focused_;
    std::map<std::string, Ref<Widget>> kept_;  // by screen name
    std::optional<FocusDirection> held_;
    float repeat_in_ = 0.0f;
    bool shown_ = false;
};

// Whether the focus may take the widget: a usable button, a slider or an
// input field, shown.
bool focusable(const Widget& widget);

}  // namespace engine
