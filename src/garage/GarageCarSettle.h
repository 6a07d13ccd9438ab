#pragma once
// The garage model of the car hops on every change; this lets it fall back
// onto the floor of the garage room.

#include "platform/core/component.h"

class GarageCarSettle : public engine::Component {
public:
    // Set in the scene: the local height when standing on the floor, and the
    // fall's acceleration (world units a second squared).
    float rest_height = 0.0f;
    float gravity = 0.0f;

    void update() override;

private:
    float fall_speed_ = 0.0f;
};
