#pragma once
// The faces of the driving HUD's round gauges: where each value sits on the
// scale, as the needle turned by that value points (zero straight up, turning
// clockwise), and how the face is marked and numbered.

#include <string>

#include "platform/core/math.h"

struct ImDrawList;

namespace engine::ui {

struct DialScale {
    const char* sprite;        // the image's sprite name
    float degrees_per_unit;    // the needle's turn for one unit of the value
    float max_value;           // the end of the scale
    float minor_step;          // a short mark every minor_step
    float major_step;          // a long mark every major_step
    float number_step;         // a number every number_step
    float number_divisor;      // the number shown is value / number_divisor
    float red_from;            // the scale is red from here to the end (max_value + 1: none)
};

// The speedometer: 0.9 degrees a km/h, 0 to 180, numbered every 40.
inline constexpr DialScale speed_dial{"dial_speed", 0.9f, 180.0f, 10.0f, 20.0f, 40.0f, 1.0f, 181.0f};
// The rev counter: the needle turns by revolutions / 20 * 0.5, marked in
// thousands up to 7000, red from 6000.
inline constexpr DialScale revs_dial{"dial_revs", 0.025f, 7000.0f, 500.0f, 1000.0f, 1000.0f, 1000.0f, 6000.0f};

// Degrees clockwise from straight up at which the value's mark sits.
inline float dial_degrees(const DialScale& scale, float value) { return value * scale.degrees_per_unit; }

// Draws a dial face ("dial_speed", "dial_revs") or the needles' hub
// ("dial_hub"); false for any other sprite.
bool draw_dial_face(ImDrawList* draw, const std::string& sprite, const Vec2& min, const Vec2& max, const Color& colour);

}  // namespace engine::ui
