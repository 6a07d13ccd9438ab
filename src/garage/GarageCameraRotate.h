#pragma once
// Turns the garage view about the vertical axis with one finger.

#include "platform/core/component.h"
#include "platform/media/input.h"

class GarageCameraRotate : public engine::Component {
public:
    float speedModifier = 0.0f;  // degrees per pixel of finger travel, set in the scene
    float rotationY = 0.0f;      // this frame's turn
    engine::Touch touch;

    void update() override;
};
