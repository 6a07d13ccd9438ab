#pragma once
// Settings of the cars, the player's controls, the sea and the city's sound.

#include "world/GameControl.h"

namespace content::settings::vehicle {

// The on-screen controls drive the car; the keyboard stands in for them on a
// desktop while they are idle.
inline constexpr ControlMode control_mode = ControlMode::touch;

// The police car before any engine upgrade (the garage writes its own levels).
inline constexpr float police_power = 60.0f;
inline constexpr float police_max_speed = 80.0f;
inline constexpr float police_mass = 1400.0f;

// The police car's boot, bonnet and doors swing at these speeds (degrees a
// second): all closing at once as the player drives off, one closing, one opening.
inline constexpr float parts_close_all_speed = 80.0f;
inline constexpr float part_close_speed = 250.0f;
inline constexpr float part_open_speed = 100.0f;
// Seconds after getting in or out before the next change, so that one press
// is not taken twice.
inline constexpr float get_in_guard_seconds = 3.0f;
// The get-out button is offered below this speed (km/h).
inline constexpr float get_out_below_speed = 20.0f;
// The get-in hint shows while the player on foot is this near the car (metres).
inline constexpr float get_in_hint_distance = 7.0f;

// A car's tyres squeal from sliding sideways at squeal_from m/s, loudest at
// squeal_full; a hit knocks from knock_from m/s closing speed, loudest at
// knock_full: parking bumps stay quiet.
inline constexpr float squeal_from = 2.5f;
inline constexpr float squeal_full = 9.0f;
inline constexpr float knock_from = 1.5f;
inline constexpr float knock_full = 14.0f;
// Footsteps: none below step_walk_from m/s (standing), one every
// step_stride metres, never closer than quickest_step or farther apart than
// slowest_step seconds.
inline constexpr float step_walk_from = 0.6f;
inline constexpr float step_stride = 1.5f;
inline constexpr float quickest_step = 0.25f;
inline constexpr float slowest_step = 0.9f;

inline constexpr float sea_volume = 0.6f;
// The streets' loop fades in over sea_reach metres inland from the shore,
// the birds fade out over park_reach metres outside a park; full volumes of
// both loops, and how fast a volume follows the walk (per second), so that
// crossing a border is heard as a blend.
inline constexpr float ambience_sea_reach = 60.0f;
inline constexpr float ambience_park_reach = 25.0f;
inline constexpr float ambience_city_volume = 0.35f;
inline constexpr float ambience_park_volume = 0.45f;
inline constexpr float ambience_ease_per_second = 1.5f;

}  // namespace content::settings::vehicle
