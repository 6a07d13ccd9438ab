#pragma once
// The city's traffic: how many cars, where they appear, how they drive.

namespace content::settings::traffic {

inline constexpr int max_traffic_cars = 15;
// New cars appear out of view, this far from the player: well inside the
// distance they are removed at, so that a new car is not gone at once.
inline constexpr float spawn_min_distance = 60.0f;
inline constexpr float spawn_max_distance = 140.0f;
// Metres: no other car this near a new one, so that none appears in another.
inline constexpr float spawn_clearance = 15.0f;
// Metres: a new car's origin above its lane, so that it drops onto its wheels.
inline constexpr float spawn_lift = 0.7f;
// Lanes lie this far right of a street's centre line.
inline constexpr float lane_offset = 3.2f;
inline constexpr float cruise_speed = 9.0f;  // metres per second
inline constexpr float turn_speed = 4.5f;
// Far-away unseen traffic is removed beyond this.
inline constexpr float clear_distance = 190.0f;

}  // namespace content::settings::traffic
