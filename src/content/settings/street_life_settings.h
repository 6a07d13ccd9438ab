#pragma once
// Draw layers and distances of the city's small things, despawn distances,
// the fountain.

namespace content::settings::street_life {

// Layers of what the main camera draws only so far.
inline constexpr int props_layer = 10;
inline constexpr int pedestrians_layer = 11;
inline constexpr int traffic_layer = 12;
inline constexpr float props_draw_distance = 120.0f;
inline constexpr float pedestrians_draw_distance = 160.0f;
inline constexpr float traffic_draw_distance = 260.0f;

// Unseen pedestrians farther than this are removed.
inline constexpr float pedestrian_clear_distance = 150.0f;
// Talking pairs stand at fixed places all over the city from the start:
// they are removed only when unseen from farther than this.
inline constexpr float talking_pair_clear_distance = 700.0f;

}  // namespace content::settings::street_life
