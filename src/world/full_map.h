#pragma once
// The full-screen map: a camera over the whole town on the mini-map layer,
// and labels that follow the places they name (the car, the player, the
// garage...) across it. Open and closed by buttons; while it is open, the
// objects listed in hidden_while_open are hidden.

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
        Ref<SceneObject> label;  // widgets, placed over `at` on the map
    };

    Ref<SceneObject> map_camera;  // carries a Camera; active only while open
    Ref<SceneObject> panel;       // the labels, the close button, the legend
    Ref<SceneObject> open_button;
    std::vector<Ref<SceneObject>> hidden_while_open;
    std::vector<Mark> marks;
    // Widgets the marks' names keep off (the title, the close button).
    std::vector<Ref<Widget>> keep_clear;
    Vec2 centre{0, 0};           // world x, z at the middle of the screen
    float half_height = 350.0f;  // world units from the middle to the top edge
    // World units from the middle to a side that must show; a narrow window
    // shows more above and below instead.
    float half_width = 620.0f;
    float camera_height = 140.0f;

    void start() override;
    void late_update() override;

    void Open();
    void Close();
    bool is_open() const { return open_; }

    // Where a world point shows, in the widgets' units from the screen's
    // middle, on a screen of the given size (pixels).
    Vec2 on_screen(const Vec3& world, float screen_width, float screen_height) const;
    // World units from the middle to the top edge on that screen.
    float shown_half_height(float screen_width, float screen_height) const;

private:
    struct Placed {
        Ref<Widget> widget;
        Vec2 offset;  // from the mark's point
        bool name;    // part of the name (moves to a free side), not the dot
    };
    void place_marks(float screen_width, float screen_height);
    std::vector<std::vector<Placed>> placed_;
    std::vector<Ref<SceneObject>> put_away_;
    bool open_ = false;
    void show(bool open);
};

}  // namespace engine
