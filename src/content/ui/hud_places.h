#pragma once
// Where the city's screen keeps its panels, in one place so that they can be
// laid out against each other (design units on the 1280x720 screen; anchors
// follow the window). The game screen, from the top:
// - top left: the mini-map and the Map button under it;
// - top centre: the prompt window; under it the get-in hint, and below that
//   a free slot for a short toast;
// - top right: the pause button, the wallet, the garage and find-car
//   buttons; the map's close button while the map is open;
// - left middle: the part-drop panel, above the stick;
// - bottom: the controls, and the dealer's words and button in the middle.

#include "platform/media/widgets.h"

namespace content::hud {

using engine::UiRect;

inline constexpr UiRect minimap{{0, 0}, {128, 126}, {230, 224}};
inline constexpr UiRect map_button{{0, 0}, {128, 266}, {150, 40}};
inline constexpr UiRect pause_button{{1, 0}, {-266, 40}, {64, 48}};
inline constexpr UiRect prompt_window{{0.5f, 0}, {0, 118}, {600, 190}};
inline constexpr UiRect get_in_hint{{0.5f, 0}, {0, 282}, {560, 56}};
// Free for a short line ("Secret pack 3 of 20"), under the hint.
inline constexpr UiRect toast{{0.5f, 0}, {0, 340}, {300, 48}};
inline constexpr UiRect drop_panel{{0, 0.5f}, {180, 10}, {320, 150}};
// The map's title at the bottom, clear of a prompt at the top.
inline constexpr UiRect map_title{{0.5f, 1}, {0, -30}, {400, 40}};
inline constexpr UiRect house_owner{{0.5f, 0}, {0, 390}, {600, 40}};

}  // namespace content::hud
