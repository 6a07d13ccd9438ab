#pragma once
// A line of news at the top of the window for a few seconds ("Replay saved: ...").

#include <string>

namespace engine::ui {

class Fonts;

inline constexpr double notice_seconds = 6.0;

// Draws `text` shown `age` seconds ago; nothing once it is old.
void draw_notice(const Fonts& fonts, float width, float height, const std::string& text, double age);

}  // namespace engine::ui
