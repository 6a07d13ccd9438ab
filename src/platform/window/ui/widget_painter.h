#pragma once
// Draws the interface widgets with Dear ImGui's draw lists: pictures and bars,
// labels, buttons, sliders and input fields, in drawing order.

#include <vector>

#include "platform/core/math.h"

struct ImDrawList;

namespace engine {
class Widget;
class TextEditing;
class Transform;
namespace ui {

class Fonts;

struct PaintContext {
    ImDrawList* draw = nullptr;
    const Fonts* fonts = nullptr;
    float width = 1280, height = 720;
    const Widget* hovered = nullptr;
    const TextEditing* editing = nullptr;
    double time = 0.0;  // for the caret
    // The on-screen controls under faded_root are drawn at faded_alpha, with a
    // faint outline.
    const Transform* faded_root = nullptr;
    float faded_alpha = 1.0f;
};

void paint_widgets(const std::vector<Widget*>& ordered, const PaintContext& context);

}  // namespace ui
}  // namespace engine
