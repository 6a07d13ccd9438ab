/*
 * Routes each finger's press, drag and lift to the widget it went down on. down() stores a Grip
 * under the finger's number, move() and up() look it up, and up() or cancel_all() removes it.
 * set_frame() has to supply the widgets and window size first, as hit tests and slider positions
 * depend on them.
 */
#include "platform/window/ui/pointer_router.h"

#include <algorithm>

#include "platform/media/widgets.h"
#include "platform/window/ui/ui_layout.h"

namespace engine {

void PointerRouter::set_frame(const std::vector<Widget*>& ordered, float window_width, float window_height) {
    ordered_ = ordered;
    width_ = window_width;
    height_ = window_height;
    // A field that is no longer live cannot go on being edited, so the edit ends here.
    if (editing_.field() && !editing_.field()->is_live()) editing_.commit();
}

void PointerRouter::slide(Widget& w, const Vec2& p, bool released) {
    auto* slider = dynamic_cast<Slider*>(&w);
    if (!slider) return;
    const ScreenRect r = place(*slider, width_, height_).rect;
    // Dragging past either end holds the limit. A slider from x = 100, 200 wide, touched at 150
    // gives t = 0.25, or 2.5 on a 0 to 10 range.
    const float t = r.width > 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    slider->slide_to(slider->min_value + t * (slider->max_value - slider->min_value), released);
}

void PointerRouter::down(int finger, const Vec2& p) {
    bool over_ui = false;
    Widget* w = widget_at(ordered_, p, width_, height_, &over_ui);
    Grip grip;
    // Settled once at the press; sliding onto or off a widget later does not change it.
    grip.camera = !over_ui;
    if (auto* field = dynamic_cast<InputField*>(w)) {
        editing_.begin(*field);
    } else {
        editing_.commit();
    }
    if (auto* button = dynamic_cast<Button*>(w)) {
        // A button that refuses the press is not held, so lifting the finger will not click it.
        if (button->press()) grip.widget.reset(w);
    } else if (dynamic_cast<Slider*>(w)) {
        grip.widget.reset(w);
        slide(*w, p, false);
    }
    grips_[finger] = grip;
}

void PointerRouter::move(int finger, const Vec2& p) {
    auto it = grips_.find(finger);
    if (it == grips_.end()) return;
    if (Widget* w = it->second.widget.get()) slide(*w, p, false);
}

void PointerRouter::up(int finger, const Vec2& p) {
    auto it = grips_.find(finger);
    if (it == grips_.end()) return;
    Widget* w = it->second.widget.get();
    grips_.erase(it);
    if (!w) return;
    if (auto* button = dynamic_cast<Button*>(w)) {
        button->release();
        // Tests again where the finger was lifted: sliding off a button before lifting releases it
        // without a click.
        if (widget_at(ordered_, p, width_, height_) == button) button->click();
    } else {
        slide(*w, p, true);
    }
}

void PointerRouter::cancel_all() {
    // Buttons are let go without a click.
    for (auto& [finger, grip] : grips_)
        if (auto* button = dynamic_cast<Button*>(grip.widget.get())) button->release();
    grips_.clear();
}

bool PointerRouter::turns_camera(int finger) const {
    auto it = grips_.find(finger);
    return it != grips_.end() && it->second.camera;
}

Widget* PointerRouter::held(int finger) const {
    auto it = grips_.find(finger);
    return it == grips_.end() ? nullptr : it->second.widget.get();
}

}  // namespace engine
