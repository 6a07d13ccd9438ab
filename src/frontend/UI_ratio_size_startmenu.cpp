/*
 * Measures the screen once and scales the advice panel to 0.9, 1.0 or 1.1 by its shape; with an
 * unclassified shape or an unset panel the scale stays as the scene has it.
 */
#include "frontend/UI_ratio_size_startmenu.h"

#include <array>

#include "frontend/screen_shape.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace {
// By ratio_type 1 long, 2 normal, 3 pad.
constexpr std::array<float, 3> advice_scale{0.9f, 1.0f, 1.1f};
}  // namespace

void UI_ratio_size_startmenu::start() {
    screen_height = static_cast<float>(engine::system().screen_height);
    screen_width = static_cast<float>(engine::system().screen_width);
    display_ratio = frontend::display_ratio_of(screen_width, screen_height);
    const int type = frontend::classify_display_ratio(display_ratio);
    if (type == frontend::ratio_unclassified) return;
    ratio_type = type;
    const float s = advice_scale[static_cast<std::size_t>(type - 1)];
    // Only width and height follow the shape; depth is set to 1.
    if (right_panel_advice) right_panel_advice->transform.set_local_scale({s, s, 1.0f});
}
