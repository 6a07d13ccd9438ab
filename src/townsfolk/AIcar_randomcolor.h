#pragma once
// A traffic car's body colour, drawn at its first frame from car_colors and
// set on the body renderer's own copy of its material, so other cars keep
// theirs. No renderer or an empty list leaves the car as built.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/media/rendering.h"

class AIcar_randomcolor : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> thisRenderer;
    std::vector<engine::Color> car_colors;

    void start() override;
};
