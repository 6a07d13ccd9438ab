#include "garage/GarageCameraRotate.h"

#include "platform/core/transform.h"

void GarageCameraRotate::update() {
    const auto& touches = engine::input().touches;
    if (touches.empty()) return;
    touch = touches.front();
    // A drag that began on a widget (the volume slider, say) is the widget's.
    if (touch.phase != engine::TouchPhase::moved || touch.on_widget) return;
    rotationY = -touch.delta.x * speedModifier;
    const engine::Quat turn = glm::angleAxis(glm::radians(rotationY), engine::Vec3(0, 1, 0));
    transform().set_rotation(turn * transform().rotation());
}
