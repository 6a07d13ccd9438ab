#pragma once
// Per-layer draw distances for the camera on its object, handed over at its
// first frame and every frame after; 0 leaves a layer at the camera's far
// distance.

#include <array>

#include "platform/core/component.h"

class Layer_Distance : public engine::Component {
public:
    std::array<float, 32> distances{};

    void start() override;
    void update() override;

private:
    void apply();
};
