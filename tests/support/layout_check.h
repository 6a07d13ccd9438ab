#pragma once
// What the player sees of a scene's interface on a window of a given size:
// the shown widgets' rectangles (and the mini-map's picture), and the faults
// among them: a rectangle that leaves the window, or two that overlap
// without one being meant to sit on the other.
//
// Meant to sit on another:
// - a widget on an object under the other's object (a label on its button);
// - a widget inside a backdrop image or a card's button face of its own
//   panel (the backdrop's parent holds both);
// - anything over a cover that fills the window (the pause shade, an ad):
//   what lies under the topmost cover is not seen and not checked;
// - the pairs the caller lists by object name.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/ui_layout.h"

namespace layout_check {

struct Box {
    std::string name;
    engine::ScreenRect rect;
    const engine::Widget* widget = nullptr;  // null for the mini-map's picture
};

inline bool seen(const engine::Widget& w) {
    if (const auto* t = dynamic_cast<const engine::Text*>(&w)) return !t->text.empty() && t->color.a > 0.0f;
    if (const auto* i = dynamic_cast<const engine::Image*>(&w)) return i->color.a > 0.0f && i->fill > 0.0f;
    if (const auto* b = dynamic_cast<const engine::Button*>(&w)) return b->color.a > 0.0f;
    return true;
}

inline bool covers(const engine::ScreenRect& r, float width, float height) {
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= width && r.y + r.height >= height;
}

// In draw order; the mini-map first, under every widget.
inline std::vector<Box> shown_boxes(const engine::Scene& scene, float width, float height) {
    std::vector<engine::Widget*> live;
    scene.for_each_live_of<engine::Widget>([&](engine::Widget& w) { live.push_back(&w); });
    std::vector<Box> out;
    // The mini-map is seen with the on-screen controls; the garage's camera
    // covers it.
    const engine::SceneObject* controls = scene.find("on_screen_controls");
    const bool hud = controls && controls->active_in_hierarchy();
    if (const engine::SceneObject* o = scene.find("minimap_camera"); hud && o && o->active_in_hierarchy())
        if (const auto* cam = o->get<engine::Camera>(); cam && cam->is_live()) {
            const engine::Vec4 v = cam->viewport;
            out.push_back({"mini-map", {v.x * width, (1.0f - v.y - v.w) * height, v.z * width, v.w * height}});
        }
    for (const engine::Widget* w : engine::widgets_in_draw_order(live)) {
        if (!seen(*w)) continue;
        const engine::ScreenRect r = engine::place(*w, width, height).rect;
        if (r.width < 0.5f || r.height < 0.5f) continue;
        if (covers(r, width, height)) {
            out.clear();  // a cover hides all beneath it
            continue;
        }
        out.push_back({w->object().name, r, w});
    }
    return out;
}

inline bool under(const engine::SceneObject& o, const engine::SceneObject& ancestor) {
    return &o == &ancestor || o.transform.is_child_of(ancestor.transform);
}

inline bool inside(const engine::ScreenRect& in, const engine::ScreenRect& out, float slack = 1.0f) {
    return in.x >= out.x - slack && in.y >= out.y - slack && in.x + in.width <= out.x + out.width + slack &&
           in.y + in.height <= out.y + out.height + slack;
}

inline bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b, float slack = 1.0f) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > slack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > slack;
}

inline bool backdrop_of(const Box& back, const Box& on) {
    const bool face = dynamic_cast<const engine::Image*>(back.widget) || dynamic_cast<const engine::Button*>(back.widget);
    if (!face || !on.widget || !inside(on.rect, back.rect)) return false;
    const engine::Transform* panel = back.widget->transform().parent();
    if (!panel) return false;
    return under(on.widget->object(), panel->object());
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline bool meant(const Box& a, const Box& b, const Pairs& pairs) {
    if (a.widget && b.widget &&
        (under(a.widget->object(), b.widget->object()) || under(b.widget->object(), a.widget->object())))
        return true;
    if (backdrop_of(a, b) || backdrop_of(b, a)) return true;
    for (const auto& [x, y] : pairs)
        if ((a.name == x && b.name == y) || (a.name == y && b.name == x)) return true;
    return false;
}

inline std::string describe(const engine::ScreenRect& r) {
    char s[96];
    std::snprintf(s, sizeof s, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return s;
}

inline std::vector<std::string> faults(const engine::Scene& scene, float width, float height,
                                       const Pairs& pairs = {}) {
    const std::vector<Box> boxes = shown_boxes(scene, width, height);
    std::vector<std::string> out;
    for (const Box& b : boxes)
        if (!inside(b.rect, {0, 0, width, height}))
            out.push_back(b.name + " " + describe(b.rect) + " leaves the window");
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (overlap(boxes[i].rect, boxes[j].rect) && !meant(boxes[i], boxes[j], pairs))
                out.push_back(boxes[i].name + " " + describe(boxes[i].rect) + " and " + boxes[j].name + " " +
                              describe(boxes[j].rect) + " overlap");
    return out;
}

}  // namespace layout_check
