/*
 * Poses the logo from a single clock: start() zeroes it, update() advances it, and pose() works
 * out every value afresh from the elapsed time.
 */
#include "frontend/Logo_animation.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace {
float ease_out(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Fast at first, slow at the end: half the time gives 0.75.
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

void Logo_animation::start() {
    // Kept before the first pose, which overwrites font_size; later sizes scale from this value
    // instead of compounding.
    if (logo_title) title_size_ = logo_title->font_size;
    time = 0.0f;
    pose();
}

void Logo_animation::update() {
    time += engine::time().delta();
    pose();
}

void Logo_animation::pose() {
    // A zero or negative duration shows the title complete at once and avoids the division.
    const float in = logo_in_seconds > 0.0f ? ease_out(time / logo_in_seconds) : 1.0f;
    if (logo_title) {
        logo_title->color.a = in;
        logo_title->font_size = title_size_ * (0.7f + 0.3f * in);
    }
    if (logo_subtitle) logo_subtitle->color.a = ease_out((time - logo_in_seconds) / 0.4f);
    if (logo_line) {
        // With the defaults the line starts at 0.4 s and spans 1.6 s, so at 1.2 s it is half full.
        const float from = logo_in_seconds * 0.5f;
        const float span = line_full_at - from;
        logo_line->fill = span > 0.0f ? std::clamp((time - from) / span, 0.0f, 1.0f) : 1.0f;
    }
}
