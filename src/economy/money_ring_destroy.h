#pragma once
// The collection sound left behind by a pickup: plays once and goes.

#include "platform/core/component.h"
#include "platform/media/audio.h"

class money_ring_destroy : public engine::Component {
public:
    // Set in the scene.
    engine::ClipRef money_ring;
    float lifetime = 0.0f;  // seconds

    void awake() override;
};
