#pragma once
// The controls, shown over the game while F1 is on; a short hint at the start.
// Both speak the scene's interface language (English, or Russian).

#include <string>
#include <vector>

namespace engine::ui {

class Fonts;

struct HelpSheet {
    std::string title;
    struct Line {
        std::string key, what;
    };
    std::vector<Line> lines;
};

HelpSheet help_sheet(bool russian);
// "F1: controls" or "F1: управление".
std::string help_hint(bool russian);

void draw_help_overlay(const Fonts& fonts, float width, float height, bool russian);
// The hint, fading out over the first seconds.
void draw_help_hint(const Fonts& fonts, float width, float height, double seconds_since_start, bool russian);

}  // namespace engine::ui
