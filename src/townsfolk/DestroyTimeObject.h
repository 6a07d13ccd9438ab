#pragma once
// Removes its object destroy_time seconds after its first frame.

#include "platform/core/component.h"

class DestroyTimeObject : public engine::Component {
public:
    float destroy_time = 0.0f;  // seconds, set in the scene

    void start() override;
};
