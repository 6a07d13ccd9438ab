/*
 * Keeps one widget of the top screen focused for the pad and turns directions and presses into
 * focus moves, slider steps and clicks. set_frame() rebuilds the list of widgets that can take the
 * focus, with their rectangles at the same indices, and move() and press() then work on that list
 * until the next frame. hold() adds the timed repeats on top of move(). Where the focus was is
 * stored by screen name before the screen is switched.
 */
#include "platform/window/input/pad_focus.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

namespace engine {

bool focusable(const Widget& w) {
    if (const auto* button = dynamic_cast<const Button*>(&w)) return button->can_use();
    return (dynamic_cast<const Slider*>(&w) || dynamic_cast<const InputField*>(&w)) && w.is_live();
}

namespace {

// Touching an edge is not enough: with a width of 1280, a rectangle at x 1280 is out, and so is
// one at x -50 that is 50 wide.
bool on_window(const ScreenRect& r, float width, float height) {
    return r.width > 0 && r.height > 0 && r.x < width && r.y < height && r.x + r.width > 0 && r.y + r.height > 0;
}

}  // namespace

std::optional<std::size_t> PadFocus::index_of(const Widget* w) const {
    const auto it = std::find(widgets_.begin(), widgets_.end(), w);
    if (!w || it == widgets_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - widgets_.begin());
}

// The order of names in focus_first decides, not the order of the widgets. Null when no widget can
// take the focus.
Widget* PadFocus::choose_default(const ScreenRow& row, Scene& scene) const {
    for (const char* name : row.focus_first)
        if (SceneObject* o = scene.find(name))
            for (Widget* w : widgets_)
                if (&w->object() == o) return w;
    const auto first = first_in_reading_order(rects_);
    return first ? widgets_[*first] : nullptr;
}

void PadFocus::set_frame(Scene* scene, const ScreenStack& screens, const std::vector<Widget*>& ordered, float width,
                         float height) {
    const ScreenRow* row = screens.top_row();
    // Must come before root_ is replaced, as the focus still belongs to the previous screen's
    // name.
    if (root_ && focused_) kept_[root_->name] = focused_;
    root_ = nullptr;
    widgets_.clear();
    rects_.clear();
    const SceneObject* root = scene && row && row->focus_root ? scene->find(row->focus_root) : nullptr;
    if (!root) {
        focused_.reset(nullptr);
        held_.reset();
        return;
    }
    // The row pointer is used after this call, while PlayerInput passes a temporary stack, so rows
    // must outlive the stack they came from.
    root_ = row;
    for (Widget* w : ordered) {
        if (!focusable(*w) || !w->transform().is_child_of(root->transform)) continue;
        const ScreenRect r = place(*w, width, height).rect;
        if (!on_window(r, width, height)) continue;
        widgets_.push_back(w);
        rects_.push_back(r);
    }
    // Kept from this screen's last visit, or still where it was, or the
    // screen's first.
    Widget* now = focused_.get();
    if (!index_of(now)) {
        const auto kept = kept_.find(row->name);
        now = kept != kept_.end() && index_of(kept->second.get()) ? kept->second.get() : choose_default(*row, *scene);
    }
    focused_.reset(now);
}

Widget* PadFocus::focused() const { return root_ ? focused_.get() : nullptr; }

bool PadFocus::move(FocusDirection way) {
    if (!active()) return false;
    const auto from = index_of(focused_.get());
    if (!from) {
        // press() empties the list after a click, so a later move in the same frame lands here: it
        // counts as used but goes nowhere.
        if (widgets_.empty()) return true;
        focused_.reset(widgets_.front());
        return true;
    }
    if (auto* slider = dynamic_cast<Slider*>(widgets_[*from]);
        slider && (way == FocusDirection::left || way == FocusDirection::right)) {
        // For a range of 0 to 50 a step is 5. Up and down skip this branch and leave the slider.
        const float step = (slider->max_value - slider->min_value) * slider_step;
        slider->slide_to(slider->value + (way == FocusDirection::right ? step : -step));
        return true;
    }
    if (const auto to = focus_step(rects_, *from, way)) focused_.reset(widgets_[*to]);
    return true;
}

bool PadFocus::press(InputField** field_to_edit) {
    Widget* w = focused();
    if (!w) return active();
    if (auto* button = dynamic_cast<Button*>(w)) {
        // The screen may change under it: nothing more is focused this frame.
        const bool clicked = button->click();
        widgets_.clear();
        rects_.clear();
        return clicked;
    }
    if (auto* field = dynamic_cast<InputField*>(w); field && field_to_edit) *field_to_edit = field;
    return true;
}

// Sets held_ so that hold() treats this way as already moved; otherwise one D-pad press would step
// twice.
void PadFocus::pressed(FocusDirection way) {
    held_ = way;
    repeat_in_ = repeat_delay;
}

void PadFocus::hold(std::optional<FocusDirection> way, float dt) {
    if (!active() || !way) {
        held_.reset();
        return;
    }
    if (held_ != way) {
        move(*way);
        pressed(*way);
        return;
    }
    // With dt at 0.1, a new way moves at once, repeats on the fifth call after it (0.45 runs out),
    // then on each second call.
    repeat_in_ -= dt;
    if (repeat_in_ > 0) return;
    move(*way);
    repeat_in_ = repeat_every;
}

}  // namespace engine
