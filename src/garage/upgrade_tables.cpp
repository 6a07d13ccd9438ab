/*
 * Scales the sum of two levels, held to 0..12, into the bar's value: 3 and 3 give 6.8.
 */
#include "garage/upgrade_tables.h"

#include <algorithm>

namespace upgrade_tables {

float control_feature(int power_level, int speed_level) {
    const float t = std::clamp(static_cast<float>(power_level + speed_level) / 12.0f, 0.0f, 1.0f);
    return 3.6f + 6.4f * t;
}

}  // namespace upgrade_tables
