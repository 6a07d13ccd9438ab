#pragma once
// The game's sprites drawn as simple vector icons (the game ships no image
// files): coins, gold parts, gears, locks, ticks, wheels, paint, glass,
// springs, spoilers. A sprite without an icon is a rounded plate.

#include <string>

#include "platform/core/math.h"

struct ImDrawList;

namespace engine::ui {

// Draws the sprite into the box; false when it has no icon.
bool draw_sprite_icon(ImDrawList* draw, const std::string& sprite, const Vec2& min, const Vec2& max, const Color& colour);

}  // namespace engine::ui
