#include "world/full_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
            for (Widget* w : widgets) {
                const SceneObject& o = w->object();
                const bool name = m.name && (&o == m.name.get() || o.transform.is_child_of(m.name->transform));
                parts.push_back({Ref<Widget>(w), w->rect.offset, name});
            }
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

bool FullMap::turned(float screen_width, float screen_height) const {
    return (screen_height > screen_width) != (half_height > half_width);
}

float FullMap::shown_half_height(float screen_width, float screen_height) const {
    const float aspect = screen_height > 0 ? screen_width / screen_height : 1.0f;
    const bool turn = turned(screen_width, screen_height);
    const float up = turn ? half_width : half_height, across = turn ? half_height : half_width;
    return std::max(up, across / std::max(aspect, 1e-3f));
}

Vec2 FullMap::on_screen(const Vec3& world, float screen_width, float screen_height) const {
    const float scale = interface_scale(screen_width, screen_height);
    const float units_per_world =
        screen_height / (2.0f * shown_half_height(screen_width, screen_height)) / std::max(scale, 1e-6f);
    const float east = world.x - centre.x, north = world.z - centre.y;
    // North up and east to the right; turned, east up and north to the left.
    if (turned(screen_width, screen_height)) return {-north * units_per_world, -east * units_per_world};
    return {east * units_per_world, -north * units_per_world};
}

namespace {

// A rectangle in units about the screen's middle.
struct Box {
    Vec2 centre, size;
    float overlap(const Box& o) const {
        const float x = (size.x + o.size.x) / 2 - std::abs(centre.x - o.centre.x);
        const float y = (size.y + o.size.y) / 2 - std::abs(centre.y - o.centre.y);
        return x > 0 && y > 0 ? x * y : 0.0f;
    }
    bool inside(const Vec2& half) const {
        return std::abs(centre.x) + size.x / 2 <= half.x && std::abs(centre.y) + size.y / 2 <= half.y;
    }
};

float overlap_with(const Box& box, const std::vector<Box>& taken) {
    float sum = 0;
    for (const Box& b : taken) sum += box.overlap(b);
    return sum;
}

// Where a name may stand about its dot, nearest first: beside it, under and
// over it, then over and under running off to either side, then the
// corners, then a row further out.
std::vector<Vec2> name_places(const Vec2& dot, const Vec2& name, float gap) {
    const float side = dot.x / 2 + gap + name.x / 2;
    const float row = dot.y / 2 + gap + name.y / 2;
    const float run = std::max(0.0f, name.x / 2 - dot.x / 2);
    const float far_row = row + name.y + gap;
    return {{side, 0},     {-side, 0},     {0, row},        {0, -row},       {run, -row},    {-run, -row},
            {run, row},    {-run, row},    {side, -row},    {-side, -row},   {side, row},    {-side, row},
            {0, -far_row}, {0, far_row},   {run, -far_row}, {-run, -far_row}, {run, far_row}, {-run, far_row}};
}

// Where a dot may be drawn beside a place that an earlier dot covers: next
// to it all round.
std::vector<Vec2> dot_places(const Vec2& dot, float gap) {
    const float x = dot.x + gap, y = dot.y + gap;
    return {{0, 0}, {x, 0}, {-x, 0}, {0, y}, {0, -y}, {x, y}, {-x, y}, {x, -y}, {-x, -y}};
}

// The first of `tries` about `from` that is free of what is taken and inside
// the window; with none, the one that covers least.
Vec2 free_place(const Box& from, const std::vector<Vec2>& tries, const std::vector<Box>& taken, const Vec2& half) {
    Vec2 best{0, 0};
    float least = std::numeric_limits<float>::max();
    for (const Vec2& t : tries) {
        const Box tried{from.centre + t, from.size};
        const float covered = overlap_with(tried, taken) + (tried.inside(half) ? 0.0f : 1e6f);
        if (covered <= 0.0f) return t;
        if (covered < least) {
            least = covered;
            best = t;
        }
    }
    return best;
}

}  // namespace

// Each shown mark's dot at its place, or beside it where an earlier dot
// stands; then each name by its dot, on the first side free of the dots,
// the names placed before it, the kept-clear widgets and the window's edges.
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
    const std::size_t count = std::min(marks.size(), placed_.size());
    std::vector<Vec2> dots(count);
    std::vector<Box> dot_boxes;
    for (std::size_t i = 0; i < count; ++i) {
        const Mark& m = marks[i];
        const bool shown = m.at && m.at->active_in_hierarchy();
        if (m.label) m.label->set_active(shown);
        if (!shown) continue;
        Box dot{on_screen(m.at->transform.position(), w, h), {0, 0}};
        for (const Placed& part : placed_[i])
            if (const Widget* widget = part.widget.get(); widget && !part.name)
                dot.size = glm::max(dot.size, widget->rect.size);
        dots[i] = dot.centre + free_place(dot, dot_places(dot.size, dot_gap), dot_boxes, half);
        dot_boxes.push_back({dots[i], dot.size});
    }
    taken.insert(taken.end(), dot_boxes.begin(), dot_boxes.end());
    for (std::size_t i = 0; i < count; ++i) {
        if (!marks[i].label || !marks[i].label->active_self()) continue;
        // The name's extent: the largest of its widgets; the dot's likewise.
        Box name{dots[i], {0, 0}};
        Vec2 dot_size{0, 0};
        for (const Placed& part : placed_[i])
            if (const Widget* widget = part.widget.get()) {
                if (!part.name) dot_size = glm::max(dot_size, widget->rect.size);
                else if (widget->rect.size.x > name.size.x) name = {dots[i] + part.offset, widget->rect.size};
            }
        const Vec2 move = free_place(name, name_places(dot_size, name.size, name_gap), taken, half);
        taken.push_back({name.centre + move, name.size});
        for (const Placed& part : placed_[i])
            if (Widget* widget = part.widget.get()) {
                widget->rect.anchor = {0.5f, 0.5f};
                widget->rect.offset = dots[i] + part.offset + (part.name ? move : Vec2{0, 0});
            }
    }
}

void FullMap::late_update() {
    if (!open_) return;
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    const bool turn = turned(w, h);
    if (map_camera) {
        map_camera->transform.set_position({centre.x, camera_height, centre.y});
        // Looking down; turned a quarter, the top of the picture is east.
        map_camera->transform.set_rotation(quat_from_euler({0, turn ? 90.0f : 0.0f, 0}) * quat_from_euler({90, 0, 0}));
        if (auto* cam = map_camera->get<Camera>()) {
            cam->orthographic = true;
            cam->orthographic_size = shown_half_height(w, h);
        }
    }
    if (north_up) north_up->set_active(!turn);
    if (north_left) north_left->set_active(turn);
    place_marks(w, h);
}

}  // namespace engine
