#pragma once
// Draws the on-screen keyboard at the bottom of the window, the chosen key
// lit, with the text typed so far on a line above the keys.

#include <string>

namespace engine {
class OnscreenKeyboard;
namespace ui {

class Fonts;
struct PaintContext;

void paint_onscreen_keyboard(const PaintContext& context, const OnscreenKeyboard& keyboard, const std::string& typed);

}  // namespace ui
}  // namespace engine
