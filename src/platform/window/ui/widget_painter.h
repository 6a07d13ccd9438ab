#pragma once
// Draws the interface widgets with Dear ImGui's draw lists: pictures and bars,
// labels, buttons, sliders and input fields, in drawing order.

#include <string>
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
    // The pad's focus, drawn with a bright ring.
    const Widget* focused = nullptr;
    const TextEditing* editing = nullptr;
    double time = 0.0;  // for the caret
    // The on-screen controls under faded_root are drawn at faded_alpha, with a
    // faint outline.
    const Transform* faded_root = nullptr;
    float faded_alpha = 1.0f;
    // Buttons drawn pressed though not held (a replay's keys work them).
    const std::vector<const Widget*>* lit = nullptr;
};

void paint_widgets(const std::vector<Widget*>& ordered, const PaintContext& context);

// How a text is drawn in a rectangle `wrap` pixels wide: its lines (wrapped
// at spaces and line breaks) and the block they make.
struct TextBlock {
    int lines = 0;
    float width = 0;   // of the widest line
    float height = 0;  // of all the lines
};
TextBlock measure_text(const Fonts& fonts, const std::string& text, float pixels, float wrap);

}  // namespace ui
}  // namespace engine
