/*
 * Works out where widgets stand in window pixels, their drawing order, which one a point reaches
 * and whether an area is covered. to_screen converts a design rectangle, and place then applies
 * the transforms of the widget and its ancestors; the hit test and the cover test both rely on
 * place. Nothing is cached, so each call sees the transforms as they are at that moment. widget_at
 * reads its list from the back, so it needs the order that widgets_in_draw_order gives.
 */
#include "platform/window/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

namespace engine {

float ui_scale(float window_width, float window_height) {
    return interface_scale(window_width, window_height);
}

ScreenRect to_screen(const UiRect& rect, float window_width, float window_height) {
    const float s = ui_scale(window_width, window_height);
    // The anchor is a fraction of the window and the offset is in design units: in a window 1000
    // wide, anchor 0.5 and offset 40 at s = 2 put the centre at 580.
    const Vec2 centre{rect.anchor.x * window_width + rect.offset.x * s, rect.anchor.y * window_height + rect.offset.y * s};
    const Vec2 size = rect.size * s;
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

namespace {

const Widget* widget_on(const SceneObject& o) {
    for (const auto& c : o.components())
        if (const auto* w = dynamic_cast<const Widget*>(c.get())) return w;
    return nullptr;
}

// The bounds of the widgets on a bare group, as the scene built them.
void grow_by_widgets(const Transform& t, float ww, float wh, bool& any, ScreenRect& bounds) {
    if (const Widget* w = widget_on(t.object())) {
        const ScreenRect r = to_screen(w->rect, ww, wh);
        // The first rectangle replaces the bounds; merging it with the empty default would stretch
        // them to the window's top left corner.
        if (!any) {
            bounds = r;
            any = true;
        } else {
            // The far edges are worked out before x and y move, as they depend on the old values.
            const float right = std::max(bounds.x + bounds.width, r.x + r.width);
            const float bottom = std::max(bounds.y + bounds.height, r.y + r.height);
            bounds.x = std::min(bounds.x, r.x);
            bounds.y = std::min(bounds.y, r.y);
            bounds.width = right - bounds.x;
            bounds.height = bottom - bounds.y;
        }
    }
    for (const Transform* child : t.children()) grow_by_widgets(*child, ww, wh, any, bounds);
}

Vec2 pivot_of(const Transform& t, float ww, float wh, const Vec2& fallback) {
    if (const Widget* w = widget_on(t.object())) return to_screen(w->rect, ww, wh).centre();
    bool any = false;
    ScreenRect bounds;
    grow_by_widgets(t, ww, wh, any, bounds);
    return any ? bounds.centre() : fallback;
}

}  // namespace

Placement place(const Widget& widget, float window_width, float window_height) {
    const float units = ui_scale(window_width, window_height);
    Placement out{to_screen(widget.rect, window_width, window_height), 1.0f};
    if (widget.full_width) {
        out.rect.x = 0.0f;
        out.rect.width = window_width;
    }
    const Vec2 own_centre = out.rect.centre();
    // From the widget outwards, each object scales first and then shifts. Its own scale thus
    // leaves its own position alone, while a parent's scale also stretches the shifts made inside
    // it.
    for (const Transform* t = &widget.transform(); t; t = t->parent()) {
        const Vec3 s = t->local_scale();
        const Vec3 p = t->local_position();
        if (s.x != 1.0f || s.y != 1.0f) {
            const Vec2 pivot = pivot_of(*t, window_width, window_height, own_centre);
            ScreenRect& r = out.rect;
            // With the pivot at 200, an x of 100, a width of 50 and a scale of 2 become an x of 0
            // and a width of 100.
            r.x = pivot.x + (r.x - pivot.x) * s.x;
            r.y = pivot.y + (r.y - pivot.y) * s.y;
            r.width *= s.x;
            r.height *= s.y;
            // A negative scale mirrors the rectangle: x 300 with width -50 becomes x 250 with
            // width 50, so that contains and overlap still hold.
            if (r.width < 0) r.x += r.width, r.width = -r.width;
            if (r.height < 0) r.y += r.height, r.height = -r.height;
            out.scale *= std::abs(s.y);
        }
        out.rect.x += p.x * units;
        // Local y points up and window y down, hence the minus.
        out.rect.y -= p.y * units;
    }
    return out;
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
    // The last one drawn is on top, so the search starts there.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Widget* w = *it;
        if (!w->is_live()) continue;
        if (!place(*w, window_width, window_height).rect.contains(p)) continue;
        if (interactive(*w)) {
            if (over_ui) *over_ui = true;
            return w;
        }
        const auto* image = dynamic_cast<const Image*>(w);
        // A fully clear picture is passed over before its owner is looked up, so it does not
        // extend a control's touch area.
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

namespace {

bool seen(const Widget& w) {
    constexpr float clear = 0.05f;
    if (const auto* text = dynamic_cast<const Text*>(&w)) return !text->text.empty() && text->color.a > clear;
    if (const auto* image = dynamic_cast<const Image*>(&w)) return image->color.a > clear && image->fill > 0.0f;
    return true;  // buttons, sliders, fields
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

bool anything_shown_over(const ScreenRect& area, const std::vector<Widget*>& widgets, float window_width,
                         float window_height) {
    const float window_area = window_width * window_height;
    return std::any_of(widgets.begin(), widgets.end(), [&](const Widget* w) {
        if (!w->is_live() || !seen(*w)) return false;
        const ScreenRect r = place(*w, window_width, window_height).rect;
        // Judged by area and for every kind of widget: in a 1000 x 700 window, 1000 x 650 is a
        // backdrop and is ignored.
        const bool backdrop = r.width * r.height >= 0.9f * window_area;
        return !backdrop && overlap(area, r);
    });
}

}  // namespace engine
