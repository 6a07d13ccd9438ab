#pragma once
// The on-screen controls on a desktop: while the keyboard or a controller
// drives, they fade to a faint outline; the first touch or click on one of
// them brings them back. A touch screen never presses keys, so it keeps them.

#include <SDL.h>

#include <vector>

#include "platform/core/math.h"

namespace engine {

class Scene;
class Transform;
class Widget;

// The root the game hangs its on-screen controls under.
inline constexpr const char* on_screen_controls_name = "on_screen_controls";

class ControlsFade {
public:
    static constexpr float faint = 0.12f;  // how much of the controls shows faded
    static constexpr float rate = 6.0f;    // of the easing, per second

    // One event of the window; ordered are the widgets in draw order.
    void see(const SDL_Event& event, const Scene* scene, const std::vector<Widget*>& ordered, float width,
             float height);
    void tick(float dt);

    bool faded() const { return faded_; }
    // 1 shown, down to faint.
    float alpha() const { return alpha_; }

private:
    void pointer_at(const Vec2& p, const Scene* scene, const std::vector<Widget*>& ordered, float width, float height);
    bool faded_ = false;
    float alpha_ = 1.0f;
};

// Whether the widget is one of the controls under the scene's root.
bool is_on_screen_control(const Widget& widget, const Transform* controls_root);
const Transform* on_screen_controls(const Scene* scene);

}  // namespace engine
