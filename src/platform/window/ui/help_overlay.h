#pragma once
// The controls, shown over the game while F1 is on; a short hint at the start.
// Both speak the scene's interface language (English, or Russian).

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Widget;
}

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

// Where the help panel and its two columns stand on the window, the texts
// measured by width_of(text, pixels).
struct HelpPanel {
    float x = 0, y = 0, width = 0, height = 0;  // pixels
    float px = 0;          // letter size
    float line = 0;        // line height
    float margin = 0;      // from the panel's left edge to the keys
    float key_column = 0;  // from the keys to the words
};
using TextWidth = std::function<float(const std::string&, float)>;
HelpPanel lay_out_help(const HelpSheet& sheet, const TextWidth& width_of, float width, float height);

void draw_help_overlay(const Fonts& fonts, float width, float height, bool russian);
// The hint, fading out over the first seconds; it is not drawn over what
// the screen shows at the bottom centre (the map's title, the tuning cards).
void draw_help_hint(const Fonts& fonts, float width, float height, double seconds_since_start, bool russian,
                    const std::vector<Widget*>& on_screen);

}  // namespace engine::ui
