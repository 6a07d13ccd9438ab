#include "world/full_map.h"

#include <algorithm>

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
            for (Widget* w : widgets) parts.push_back({Ref<Widget>(w), w->rect.offset});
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

Vec2 FullMap::on_screen(const Vec3& world, float screen_width, float screen_height) const {
    const float scale = std::min(screen_width / design_width, screen_height / design_height);
    const float units_per_world = screen_height / (2.0f * half_height) / std::max(scale, 1e-6f);
    // North (+z) is up, east (+x) to the right.
    return {(world.x - centre.x) * units_per_world, -(world.z - centre.y) * units_per_world};
}

void FullMap::late_update() {
    if (!open_) return;
    if (map_camera) {
        map_camera->transform.set_position({centre.x, camera_height, centre.y});
        map_camera->transform.set_rotation(quat_from_euler({90, 0, 0}));
        if (auto* cam = map_camera->get<Camera>()) {
            cam->orthographic = true;
            cam->orthographic_size = half_height;
        }
    }
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    for (std::size_t i = 0; i < marks.size() && i < placed_.size(); ++i) {
        const Mark& m = marks[i];
        const bool shown = m.at && m.at->active_in_hierarchy();
        if (m.label) m.label->set_active(shown);
        if (!shown) continue;
        const Vec2 p = on_screen(m.at->transform.position(), w, h);
        for (const Placed& part : placed_[i])
            if (Widget* widget = part.widget.get()) {
                widget->rect.anchor = {0.5f, 0.5f};
                widget->rect.offset = p + part.offset;
            }
    }
}

}  // namespace engine
