#pragma once
// Where widgets are on the window: their design-screen rectangles scaled to
// the window, their drawing order, and which one a finger lands on.

#include <vector>

#include "platform/core/math.h"

namespace engine {

struct UiRect;
class Widget;

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, top left origin
    bool contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Units per pixel follow the window's shorter side against the design screen,
// so the whole design fits; anchors follow the window itself.
float ui_scale(float window_width, float window_height);
ScreenRect to_screen(const UiRect& rect, float window_width, float window_height);

// A widget on the window: its rectangle moved and scaled by its own object's
// and its parents' transforms, as the screen-shape fitting sets them. A local
// position is in design units (x right, y up); a scale works about the centre
// of the scaled object's own rectangle, or of its widgets' for a bare group.
// `scale` is how much the contents (texts, corners) grow with it.
struct Placement {
    ScreenRect rect;
    float scale = 1.0f;
};
Placement place(const Widget& widget, float window_width, float window_height);

// By order, ties by creation order (the order given).
std::vector<Widget*> widgets_in_draw_order(const std::vector<Widget*>& widgets);

// What a finger at `p` works: the topmost widget under it that is a button,
// slider or input field, or a picture or label on one (its object or a parent
// carries it). A picture that belongs to none takes the touch (null). Texts
// that belong to none let it through. `ordered` is in draw order.
Widget* widget_at(const std::vector<Widget*>& ordered, const Vec2& p, float window_width, float window_height,
                  bool* over_ui = nullptr);

// Whether anything the player can see (a text with words, a picture that is
// not clear, a control) covers part of `area`. Backdrops and fades that
// span the window do not count: they are under everything.
bool anything_shown_over(const ScreenRect& area, const std::vector<Widget*>& widgets, float window_width,
                         float window_height);

}  // namespace engine
