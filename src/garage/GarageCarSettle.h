#pragma once
// The garage model of the car hops on every change; this lets it fall back
// onto the floor of the garage room.

#include "platform/core/component.h"

class GarageCarSettle : public engine::Component {
public:
    float rest_height = -1.5f;  // local height when standing on the floor
    float gravity = 9.81f;

    void update() override;

private:
    float fall_speed_ = 0.0f;
};
