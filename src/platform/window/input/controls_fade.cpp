#include "platform/window/input/controls_fade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/touch_joystick.h"
#include "platform/window/ui/ui_layout.h"

namespace engine {

namespace {
// A stick moved this far (of 32767) counts as using the controller.
constexpr int stick_dead_zone = 8000;
}  // namespace

const Transform* on_screen_controls(const Scene* scene) {
    if (!scene) return nullptr;
    const SceneObject* root = scene->find(on_screen_controls_name);
    return root ? &root->transform : nullptr;
}

// A control is something to press (a button, the stick) or a label or
// picture on one; the dials and texts beside them are not.
bool is_on_screen_control(const Widget& widget, const Transform* controls_root) {
    if (!controls_root || !widget.transform().is_child_of(*controls_root)) return false;
    if (dynamic_cast<const TouchJoystick*>(&widget)) return true;
    for (const Transform* t = &widget.transform(); t && t != controls_root; t = t->parent())
        if (t->object().get<Button>()) return true;
    return false;
}

void ControlsFade::pointer_at(const Vec2& p, const Scene* scene, const std::vector<Widget*>& ordered, float width,
                              float height) {
    if (!faded_) return;
    const Widget* hit = widget_at(ordered, p, width, height);
    if (hit && is_on_screen_control(*hit, on_screen_controls(scene))) faded_ = false;
}

void ControlsFade::see(const SDL_Event& e, const Scene* scene, const std::vector<Widget*>& ordered, float width,
                       float height) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
            faded_ = true;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (std::abs(e.caxis.value) > stick_dead_zone) faded_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID)
                pointer_at({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, scene, ordered, width,
                           height);
            break;
        case SDL_FINGERDOWN:
            // Any touch: this is a touch screen, where the controls stay.
            faded_ = false;
            break;
        default:
            break;
    }
}

void ControlsFade::tick(float dt) {
    const float wanted = faded_ ? faint : 1.0f;
    alpha_ = dt > 0 ? wanted + (alpha_ - wanted) * std::exp(-rate * dt) : alpha_;
    if (std::abs(alpha_ - wanted) < 1e-3f) alpha_ = wanted;
}

}  // namespace engine
