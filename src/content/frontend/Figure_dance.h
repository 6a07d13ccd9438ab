#pragma once
// Shows a menu figure's dance while its animation controller has no clips of
// its own: when "dance_1", "dance_2" or "dance_3" turns true, the body and
// arms move for a couple of seconds. Reads the parameters only.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

namespace content::frontend {

class Figure_dance : public engine::Component {
public:
    engine::Ref<engine::SceneObject> body, left_arm, right_arm;
    float dance_seconds = 2.4f;

    void update() override;

    int dancing() const { return dance_; }

private:
    void pose(float t);

    int dance_ = 0;  // 0 still, else the dance number
    float time_ = 0.0f;
    bool was_set_[3] = {false, false, false};
};

}  // namespace content::frontend
