/*
 * Counts frame time from start: after a hold of 0.1 s the image loses 0.6 opacity a second, so
 * full black is clear at about 1.8 s, before the object goes at 2 s.
 */
#include "frontend/blackout_display.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

void blackout_display::start() {
    _guiTexture = object().get<engine::Image>();
    globaltime = 0.0f;
}

void blackout_display::update() {
    const float dt = engine::time().delta();
    globaltime += dt;
    if (globaltime > hold_seconds && _guiTexture)
        _guiTexture->color.a = std::clamp(_guiTexture->color.a - fade_per_second * dt, 0.0f, 1.0f);
    if (globaltime > life_seconds) scene().destroy(object());
}
