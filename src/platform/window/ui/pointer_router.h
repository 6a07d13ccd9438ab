#pragma once
// Fingers (and the mouse as one finger) on the interface: a finger that goes
// down on a button presses it and releases it when lifted, clicking it when
// lifted over it; on a slider it drags the value; on an input field it starts
// typing. A finger that went down on no widget turns the camera.

#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/window/ui/text_editing.h"

namespace engine {

class Widget;
class InputField;

class PointerRouter {
public:
    // `ordered`: live widgets in draw order; the window size in pixels.
    void set_frame(const std::vector<Widget*>& ordered, float window_width, float window_height);

    void down(int finger, const Vec2& p);
    void move(int finger, const Vec2& p);
    void up(int finger, const Vec2& p);
    // Lets go of everything, as if each finger were lifted off the widgets.
    void cancel_all();

    // The finger went down on no widget: its drags turn the camera.
    bool turns_camera(int finger) const;
    TextEditing& editing() { return editing_; }
    const TextEditing& editing() const { return editing_; }
    Widget* held(int finger) const;

private:
    struct Grip {
        Ref<Widget> widget;
        bool camera = false;
    };
    void slide(Widget& w, const Vec2& p, bool released);

    std::vector<Widget*> ordered_;
    float width_ = 1280, height_ = 720;
    std::map<int, Grip> grips_;
    TextEditing editing_;
};

}  // namespace engine
