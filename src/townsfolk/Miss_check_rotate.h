#pragma once
// A spinner: turns its object about the vertical at spin_speed degrees a
// second, keeping the x and z of its rotation.

#include "platform/core/component.h"

class Miss_check_rotate : public engine::Component {
public:
    float spin_speed = 0.0f;  // set in the scene
    float rotate_y = 0.0f;

    void update() override;
};
