#pragma once
// An on-screen stick: a touch that begins inside its rectangle drags the
// value, from -1 to 1 on each axis (y up = forward); letting go centres it.

#include "platform/media/widgets.h"

namespace engine {

class TouchJoystick : public Widget {
public:
    Vec2 value{0, 0};

    void update() override;

private:
    int touch_id_ = -1;
};

// A screen point in pixels as design units (1280x720).
Vec2 screen_to_design(const Vec2& pixels);
bool rect_contains(const UiRect& rect, const Vec2& design_point);

}  // namespace engine
