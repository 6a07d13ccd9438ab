#pragma once
// The game's three scenes, by the number the scene manager loads them by.

namespace content {

inline constexpr int splash_scene = 0;
inline constexpr int menu_scene = 1;
inline constexpr int city_scene = 2;

}  // namespace content
