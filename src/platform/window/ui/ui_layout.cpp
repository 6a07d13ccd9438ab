#include "platform/window/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

namespace engine {

float ui_scale(float window_width, float window_height) {
    return std::min(window_width / design_width, window_height / design_height);
}

ScreenRect to_screen(const UiRect& rect, float window_width, float window_height) {
    const float s = ui_scale(window_width, window_height);
    const Vec2 centre{rect.anchor.x * window_width + rect.offset.x * s, rect.anchor.y * window_height + rect.offset.y * s};
    const Vec2 size = rect.size * s;
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

std::vector<Widget*> widgets_in_draw_order(const std::vector<Widget*>& widgets) {
    std::vector<Widget*> out = widgets;
    std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) { return a->order < b->order; });
    return out;
}

namespace {

bool interactive(const Widget& w) {
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Slider*>(&w) || dynamic_cast<const InputField*>(&w);
}

// The live control on the object or its nearest ancestor, if any.
Widget* owning_control(const Widget& w) {
    for (const Transform* t = &w.transform(); t; t = t->parent()) {
        for (const auto& c : t->object().components()) {
            auto* other = dynamic_cast<Widget*>(c.get());
            if (other && other->is_live() && interactive(*other)) return other;
        }
    }
    return nullptr;
}

}  // namespace

Widget* widget_at(const std::vector<Widget*>& ordered, const Vec2& p, float window_width, float window_height,
                  bool* over_ui) {
    if (over_ui) *over_ui = false;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Widget* w = *it;
        if (!w->is_live()) continue;
        if (!to_screen(w->rect, window_width, window_height).contains(p)) continue;
        if (interactive(*w)) {
            if (over_ui) *over_ui = true;
            return w;
        }
        const auto* image = dynamic_cast<const Image*>(w);
        if (image && image->color.a <= 0.0f) continue;
        if (Widget* control = owning_control(*w)) {
            if (over_ui) *over_ui = true;
            return control;
        }
        if (image) {
            if (over_ui) *over_ui = true;
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace engine
