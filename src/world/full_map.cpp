#include "world/full_map.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"

namespace engine {

void FullMap::start() {
    placed_.clear();
    for (const Mark& m : marks) {
        std::vector<Placed> parts;
        if (m.label) {
            std::vector<Widget*> widgets;
            m.label->get_all_in_children(widgets);
            for (Widget* w : widgets) parts.push_back({Ref<Widget>(w), w->rect.offset, &w->object() != m.label.get()});
        }
        placed_.push_back(std::move(parts));
    }
    show(false);
}

void FullMap::Open() {
    if (open_) return;
    // Only what was shown is hidden, and shown again at the close.
    put_away_.clear();
    for (const Ref<SceneObject>& o : hidden_while_open)
        if (o && o->active_self()) {
            o->set_active(false);
            put_away_.push_back(o);
        }
    show(true);
}

void FullMap::Close() {
    if (!open_) return;
    for (const Ref<SceneObject>& o : put_away_)
        if (o) o->set_active(true);
    put_away_.clear();
    show(false);
}

void FullMap::show(bool open) {
    open_ = open;
    if (map_camera) map_camera->set_active(open);
    if (panel) panel->set_active(open);
    if (open_button) open_button->set_active(!open);
}

float FullMap::shown_half_height(float screen_width, float screen_height) const {
    const float aspect = screen_height > 0 ? screen_width / screen_height : 1.0f;
    return std::max(half_height, half_width / std::max(aspect, 1e-3f));
}

Vec2 FullMap::on_screen(const Vec3& world, float screen_width, float screen_height) const {
    const float scale = interface_scale(screen_width, screen_height);
    const float units_per_world =
        screen_height / (2.0f * shown_half_height(screen_width, screen_height)) / std::max(scale, 1e-6f);
    // North (+z) is up, east (+x) to the right.
    return {(world.x - centre.x) * units_per_world, -(world.z - centre.y) * units_per_world};
}

namespace {

// A rectangle in units about the screen's middle.
struct Box {
    Vec2 centre, size;
    bool overlaps(const Box& o) const {
        return std::abs(centre.x - o.centre.x) * 2 < size.x + o.size.x &&
               std::abs(centre.y - o.centre.y) * 2 < size.y + o.size.y;
    }
    bool inside(const Vec2& half) const {
        return std::abs(centre.x) + size.x / 2 <= half.x && std::abs(centre.y) + size.y / 2 <= half.y;
    }
};

// Where a name may go from where it was meant to be: the sides of its dot
// first, then further out.
constexpr Vec2 name_moves[] = {{0, 0},     {0, -50},   {0, 50},    {210, 0},    {-210, 0},  {105, -26},
                               {-105, -26}, {105, 26}, {-105, 26}, {0, -78},   {0, 78},    {210, -52},
                               {-210, -52}, {210, 52}, {-210, 52}};

}  // namespace

// Each shown mark at its place; its name on the first side that is free of
// the dots, the names placed before it, the kept-clear widgets and the
// window's edges.
void FullMap::place_marks(float w, float h) {
    const float units = interface_scale(w, h);
    const Vec2 half{w / units / 2, h / units / 2};
    std::vector<Box> taken;
    for (const Ref<Widget>& k : keep_clear)
        if (const Widget* widget = k.get(); widget && widget->is_live()) {
            const UiRect& r = widget->rect;
            taken.push_back({{(r.anchor.x - 0.5f) * w / units + r.offset.x, (r.anchor.y - 0.5f) * h / units + r.offset.y},
                             r.size});
        }
    std::vector<Vec2> points(marks.size());
    for (std::size_t i = 0; i < marks.size() && i < placed_.size(); ++i) {
        const Mark& m = marks[i];
        const bool shown = m.at && m.at->active_in_hierarchy();
        if (m.label) m.label->set_active(shown);
        if (!shown) continue;
        points[i] = on_screen(m.at->transform.position(), w, h);
        for (const Placed& part : placed_[i])
            if (const Widget* widget = part.widget.get(); widget && !part.name)
                taken.push_back({points[i] + part.offset, widget->rect.size});
    }
    for (std::size_t i = 0; i < marks.size() && i < placed_.size(); ++i) {
        if (!marks[i].label || !marks[i].label->active_self()) continue;
        // The name's extent: the largest of its widgets.
        Box name{{0, 0}, {0, 0}};
        for (const Placed& part : placed_[i])
            if (const Widget* widget = part.widget.get(); widget && part.name && widget->rect.size.x > name.size.x)
                name = {points[i] + part.offset, widget->rect.size};
        Vec2 move{0, 0};
        for (const Vec2& m : name_moves) {
            const Box tried{name.centre + m, name.size};
            const bool free = tried.inside(half) &&
                              std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.overlaps(tried); });
            if (free) {
                move = m;
                break;
            }
        }
        taken.push_back({name.centre + move, name.size});
        for (const Placed& part : placed_[i])
            if (Widget* widget = part.widget.get()) {
                widget->rect.anchor = {0.5f, 0.5f};
                widget->rect.offset = points[i] + part.offset + (part.name ? move : Vec2{0, 0});
            }
    }
}

void FullMap::late_update() {
    if (!open_) return;
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    if (map_camera) {
        map_camera->transform.set_position({centre.x, camera_height, centre.y});
        map_camera->transform.set_rotation(quat_from_euler({90, 0, 0}));
        if (auto* cam = map_camera->get<Camera>()) {
            cam->orthographic = true;
            cam->orthographic_size = shown_half_height(w, h);
        }
    }
    place_marks(w, h);
}

}  // namespace engine
