#pragma once
// The full-screen map: a camera over the whole town on the mini-map layer,
// and marks that follow the places they name (the car, the player, the
// garage...) across it: a dot on the place and its name beside the dot.
// Open and closed by buttons; while it is open, the objects listed in
// hidden_while_open are hidden.
//
// The town's long side runs along the window's long side: on a window of
// the other shape than the town (a tall one) the map turns a quarter, east
// up, and the compass says where north is.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;
class Widget;

class FullMap : public Component {
public:
    struct Mark {
        Ref<SceneObject> at;     // shown while this is active
        Ref<SceneObject> label;  // the dot's widgets, over `at` on the map
        Ref<SceneObject> name;   // under label: the name's widgets, beside the dot
    };

    Ref<SceneObject> map_camera;  // carries a Camera; active only while open
    Ref<SceneObject> panel;       // the labels, the close button, the legend
    Ref<SceneObject> open_button;
    // The compass: one shown while north is up, the other while it is left.
    Ref<SceneObject> north_up, north_left;
    std::vector<Ref<SceneObject>> hidden_while_open;
    // In the order they claim their place: a dot that would cover an earlier
    // one is drawn beside its place instead.
    std::vector<Mark> marks;
    // Widgets the marks' names keep off (the title, the close button).
    std::vector<Ref<Widget>> keep_clear;
    Vec2 centre{0, 0};           // world x, z at the middle of the screen
    float half_height = 350.0f;  // world units from the middle to the north edge that must show
    float half_width = 620.0f;   // world units from the middle to the east edge that must show
    float camera_height = 140.0f;
    // Interface units between a dot and its name, and between two dots.
    float name_gap = 4.0f;
    float dot_gap = 2.0f;

    void start() override;
    void late_update() override;

    void Open();
    void Close();
    bool is_open() const { return open_; }

    // The map is turned (east up) on a screen of that size.
    bool turned(float screen_width, float screen_height) const;
    // Where a world point shows, in the widgets' units from the screen's
    // middle, on a screen of the given size (pixels).
    Vec2 on_screen(const Vec3& world, float screen_width, float screen_height) const;
    // World units from the middle to the top edge on that screen.
    float shown_half_height(float screen_width, float screen_height) const;

private:
    struct Placed {
        Ref<Widget> widget;
        Vec2 offset;  // from the mark's point, as built
        bool name;    // part of the name (moves to a free side), not the dot
    };
    void place_marks(float screen_width, float screen_height);
    std::vector<std::vector<Placed>> placed_;
    std::vector<Ref<SceneObject>> put_away_;
    bool open_ = false;
    void show(bool open);
};

}  // namespace engine
