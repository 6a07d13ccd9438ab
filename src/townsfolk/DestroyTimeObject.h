#pragma once
// Removes its object destroy_time seconds after its first frame.

#include "platform/core/component.h"

class DestroyTimeObject : public engine::Component {
public:
    float destroy_time = 10.0f;

    void start() override;
};
