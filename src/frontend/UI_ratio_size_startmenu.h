#pragma once
// Fits the start menu's advice panel to the screen's shape on the first frame.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

class UI_ratio_size_startmenu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> right_panel_advice;

    float display_ratio = 0.0f;
    float screen_height = 0.0f;
    float screen_width = 0.0f;
    int ratio_type = 0;

    void start() override;
};
