#pragma once
// A window taller than wide has room below where a wide one has it beside:
// while the window is tall, the listed panels move by their tall offsets
// (design units, y up) and take their tall scale, and go back when it is
// wide again.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace content {

class Tall_screen_layout : public engine::Component {
public:
    struct Move {
        engine::Ref<engine::SceneObject> panel;
        engine::Vec2 offset;
        float scale = 1.0f;
    };
    std::vector<Move> moves;

    void start() override { update(); }
    void update() override;

private:
    int tall_ = -1;  // unknown yet
};

// The city's panels that move on a tall window.
void build_tall_screen_layout(engine::Scene& scene);

}  // namespace content
