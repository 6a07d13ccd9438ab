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

}  // namespace content::settings::pedestrians
