#pragma once
// Turns its object about the vertical axis: the part shown on a drop slowly
// turns so that it reads as a wheel or a spoiler from any side.

#include "platform/core/component.h"

namespace content {

class Spinner : public engine::Component {
public:
    float degrees_per_second = 40.0f;

    void update() override;

private:
    float yaw_ = 0.0f;
};

}  // namespace content
