#pragma once
// How many people the city keeps alive and where new pedestrians appear,
// with their defaults (the traffic's are in traffic_settings.h).

namespace content::settings::pedestrians {

inline constexpr int max_pedestrians = 40;
// New pedestrians appear out of view, this far from the player.
inline constexpr float spawn_min_distance = 35.0f;
inline constexpr float spawn_max_distance = 90.0f;
// The agent's own speed; a pedestrian walks at half of it.
inline constexpr float walk_agent_speed = 3.0f;
inline constexpr float stopping_distance = 0.5f;
// A pedestrian knocked dead lies this many seconds before it is removed.
inline constexpr float fallen_removal_seconds = 10.0f;
// A car hitting a pedestrian faster than hit_fall_speed (m/s) knocks it
// down; faster than hit_death_speed it dies, and a weak one already beyond
// hit_weak_death_speed. A frightened pedestrian runs at frightened_speed.
inline constexpr float hit_fall_speed = 2.0f;
inline constexpr float hit_death_speed = 10.0f;
inline constexpr float hit_weak_death_speed = 1.5f;
inline constexpr float frightened_speed = 5.0f;

}  // namespace content::settings::pedestrians
