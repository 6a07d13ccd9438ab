#pragma once
// Fits the city's interface to the screen's shape on the first frame: the
// garage panels shrink on long screens and the prompt holder moves.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

class UI_ratio_size : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Group A.
    ObjectRef garage_panel_settings, garage_button_to_game, garage_button_upgrade, garage_button_tuning,
        garage_button_back_1, garage_button_back_2;
    // Group B.
    ObjectRef garage_right_feature, garage_panel_upgrade_1, garage_panel_upgrade_2, garage_buttons_tuning_group,
        garage_tuning_panel_1, garage_tuning_panel_2, garage_tuning_panel_3, garage_tuning_panel_4,
        garage_tuning_panel_5;

    float display_ratio = 0.0f;
    float screen_height = 0.0f;
    float screen_width = 0.0f;
    int ratio_type = 0;

    void start() override;

private:
    ObjectRef UIgamePromt;
};
