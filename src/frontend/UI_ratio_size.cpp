/*
 * Runs once: measures the screen, sorts it into a shape and applies that shape's table row to two
 * groups of garage objects and to the prompt holder. When the screen has no clear shape, nothing
 * is scaled or moved and ratio_type keeps its earlier value.
 */
#include "frontend/UI_ratio_size.h"

#include <array>

#include "frontend/screen_shape.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace {

// The scales are uniform factors. prompt_holder replaces the holder's local position rather than
// adding to it, so even the normal shape puts the holder at its parent's origin.
struct Shape_layout {
    float group_a_scale;
    float group_b_scale;
    engine::Vec3 prompt_holder;
    const char* log_line;
};

// By ratio_type 1 long, 2 normal, 3 pad.
constexpr std::array<Shape_layout, 3> layouts{{
    {0.8f, 0.85f, {-65, -36, 0}, "Long_display"},
    {1.0f, 1.0f, {0, 0, 0}, "Normal_display"},
    {1.0f, 1.0f, {40, 15, 0}, "Pad_display"},
}};

void scale(const engine::Ref<engine::SceneObject>& o, float s) {
    // A reference the scene left unset is skipped.
    if (o) o->transform.set_local_scale({s, s, s});
}

}  // namespace

void UI_ratio_size::start() {
    UIgamePromt = scene().find("UI_game_prompt");
    screen_height = static_cast<float>(engine::system().screen_height);
    screen_width = static_cast<float>(engine::system().screen_width);
    display_ratio = frontend::display_ratio_of(screen_width, screen_height);
    // In the gap bands the screen stays as the scene was built.
    const int type = frontend::classify_display_ratio(display_ratio);
    if (type == frontend::ratio_unclassified) return;
    ratio_type = type;
    // Shapes count from 1 and rows from 0. The unclassified 0 has to return before this, or the
    // index would wrap around to a huge number.
    const Shape_layout& layout = layouts[static_cast<std::size_t>(type - 1)];
    for (const ObjectRef* o : {&garage_panel_settings, &garage_button_to_game, &garage_button_upgrade,
                               &garage_button_tuning, &garage_button_back_1, &garage_button_back_2})
        scale(*o, layout.group_a_scale);
    for (const ObjectRef* o : {&garage_right_feature, &garage_panel_upgrade_1, &garage_panel_upgrade_2,
                               &garage_buttons_tuning_group, &garage_tuning_panel_1, &garage_tuning_panel_2,
                               &garage_tuning_panel_3, &garage_tuning_panel_4, &garage_tuning_panel_5})
        scale(*o, layout.group_b_scale);
    if (UIgamePromt) UIgamePromt->transform.set_local_position(layout.prompt_holder);
    engine::log(layout.log_line);
}
