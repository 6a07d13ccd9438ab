#pragma once
// The controls, shown over the game while F1 is on; a short hint at the start.

namespace engine::ui {

class Fonts;

void draw_help_overlay(const Fonts& fonts, float width, float height);
// "F1: controls", fading out over the first seconds.
void draw_help_hint(const Fonts& fonts, float width, float height, double seconds_since_start);

}  // namespace engine::ui
