#pragma once
// The player's walking input for the on-foot character: the keyboard (simple
// mode) or the on-screen stick (touch mode; the keyboard while the stick is
// centred), turned by the camera's yaw so
// that forward is away from the camera. A jump asked through request_jump()
// is taken on the next frame.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace engine {

class TouchJoystick;

class OnFootControl : public Component {
public:
    DriveInput input_mode = DriveInput::touch;
    Ref<TouchJoystick> joystick;
    Ref<SceneObject> camera;  // "Main Camera" when empty
    float run_speed = 4.5f;
    float walk_speed = 2.0f;  // while shift is held

    void start() override;
    void update() override;
    void request_jump() { jump_requested_ = true; }

private:
    bool jump_requested_ = false;
};

}  // namespace engine
