#pragma once
// Draw layers and distances of the city's small things, despawn distances,
// the talking pairs, the fountain and the hydrants' water.

namespace content::settings::street_life {

// Layers of what the main camera draws only so far.
inline constexpr int props_layer = 10;
inline constexpr int pedestrians_layer = 11;
inline constexpr int traffic_layer = 12;
inline constexpr float props_draw_distance = 120.0f;
inline constexpr float pedestrians_draw_distance = 160.0f;
inline constexpr float traffic_draw_distance = 260.0f;

// A despawner looks this often (seconds) whether its object is far and unseen.
inline constexpr float despawn_check_seconds = 1.5f;

// Unseen pedestrians farther than this are removed.
inline constexpr float pedestrian_clear_distance = 150.0f;
// Talking pairs stand at fixed places all over the city from the start:
// they are removed only when unseen from farther than this.
inline constexpr float talking_pair_clear_distance = 700.0f;
// A pair talks this many whole seconds, drawn from both ends included, the
// same for both so that they walk off together.
inline constexpr int shortest_talk_seconds = 12;
inline constexpr int longest_talk_seconds = 44;

// The fountain sprays only while the main camera is nearer than this
// (metres): farther off it is hardly seen and its particles cost frames.
// Looked at every fountain_check_seconds.
inline constexpr float fountain_spray_distance = 52.0f;
inline constexpr float fountain_check_seconds = 2.0f;

// What a car or a person sets swinging: limits in degrees either side of
// closed, the spring that pulls it back and its damper. A garden gate swings
// both ways; a harbour barrier arm lifts, on a stiffer spring.
struct Hinge {
    float min_angle, max_angle;
    int spring, damper;
};
inline constexpr Hinge gate_hinge{-90.0f, 90.0f, 10, 4};
inline constexpr Hinge barrier_hinge{-10.0f, 80.0f, 40, 4};

// The water where a hydrant stood shoots up this many seconds.
inline constexpr float hydrant_jet_seconds = 12.0f;

}  // namespace content::settings::street_life
