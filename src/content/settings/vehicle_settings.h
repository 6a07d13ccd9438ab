#pragma once
// Settings of the cars, the player's controls, the sea.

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

// The cars' and the city's sound levels are in audio_settings.h.
// Footsteps: none below step_walk_from m/s (standing), one every
// step_stride metres, never closer than quickest_step or farther apart than
// slowest_step seconds.
inline constexpr float step_walk_from = 0.6f;
inline constexpr float step_stride = 1.5f;
inline constexpr float quickest_step = 0.25f;
inline constexpr float slowest_step = 0.9f;

}  // namespace content::settings::vehicle
