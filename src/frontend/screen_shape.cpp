/*
 * Turns the screen's size into a ratio and the ratio into a shape: 1920 by 1080 gives 1.778 + 0.01
 * = 1.788, which is normal.
 */
#include "frontend/screen_shape.h"

namespace frontend {

float display_ratio_of(float width, float height) { return height > 0.0f ? width / height + 0.01f : 0.0f; }

int classify_display_ratio(float r) {
    if (r <= 0.0f) return ratio_unclassified;
    if (r > 1.9f) return ratio_long;
    if (r > 1.51f && r < 1.89f) return ratio_normal;
    if (r < 1.5f) return ratio_pad;
    return ratio_unclassified;
}

}  // namespace frontend
