/*
 * Each frame reads a stick vector, turns it by the camera's flattened view and hands the velocity
 * to the OnFootCharacter on the same object. While that is missing or not live, a requested jump
 * stays pending.
 */
#include "platform/vehicle_kit/on_foot_control.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/media/input.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/touch_joystick.h"

namespace engine {

void OnFootControl::start() {
    if (!camera) camera = scene().find("Main Camera");
}

void OnFootControl::update() {
    OnFootCharacter* character = object().get<OnFootCharacter>();
    if (!character || !character->is_live()) return;
    Vec2 stick{0, 0};
    bool slow = false;
    bool jump = jump_requested_;
    jump_requested_ = false;
    if (input_mode == DriveInput::simple) {
        const KeyboardAxes& k = input().keys;
        stick = {k.horizontal, k.vertical};
        slow = k.shift;
        jump = jump || k.jump;
    } else {
        // The stick, or the keyboard while it is centred (a desktop).
        if (joystick) stick = joystick->value;
        const KeyboardAxes& k = input().keys;
        if (glm::length(stick) < 1e-3f) {
            stick = {k.horizontal, k.vertical};
            slow = k.shift;
        }
        jump = jump || k.jump;
    }
    const float len = glm::length(stick);
    // Both axes at full give (1, 1), length 1.41; cutting it to 1 makes diagonals no faster, while
    // a half-pushed stick keeps its half speed.
    if (len > 1.0f) stick /= len;

    // Forward is the camera's view flattened onto the ground.
    Vec3 forward{0, 0, 1};
    if (camera) {
        const Vec3 f = camera->transform.forward();
        // A camera looking straight down has no flat direction to normalise, so forward stays +z.
        if (std::abs(f.x) + std::abs(f.z) > 1e-4f) forward = glm::normalize(Vec3(f.x, 0, f.z));
    }
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 velocity = (forward * stick.y + right * stick.x) * (slow ? walk_speed : run_speed);
    character->move(velocity, false, jump);
}

}  // namespace engine
