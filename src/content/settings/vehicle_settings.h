#pragma once
// Settings of the cars, the player's controls and the sea.

#include "world/GameControl.h"

namespace content::settings::vehicle {

// The on-screen controls drive the car; the keyboard stands in for them on a
// desktop while they are idle.
inline constexpr ControlMode control_mode = ControlMode::touch;

// The police car before any engine upgrade (the garage writes its own levels).
inline constexpr float police_power = 60.0f;
inline constexpr float police_max_speed = 80.0f;
inline constexpr float police_mass = 1400.0f;

inline constexpr float sea_volume = 0.6f;

}  // namespace content::settings::vehicle
