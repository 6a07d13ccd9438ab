#pragma once
// Garage settings: tuning prices, body colours, labels, nitro timing and the
// privacy-policy address. A pickup pays about 50 and one turns up every few
// seconds of driving, so a wheel set costs a few minutes of play.

#include <array>

#include "platform/core/math.h"

namespace content::settings::garage {

// Wheel sets 2..6 and spoilers 1..3 are bought once.
inline constexpr std::array<int, 6> cost_wheel{0, 800, 1200, 1600, 2000, 2600};
inline constexpr std::array<int, 4> cost_spoiler{0, 900, 1400, 2000};
// Paid on every change.
inline constexpr int cost_all_colors = 300;
inline constexpr int cost_all_tinted = 200;
inline constexpr int cost_all_suspens = 400;

// Body colours 1..4: police white, midnight blue, racing red, graphite.
inline constexpr std::array<engine::Color, 4> car_colors{{
    {0.92f, 0.93f, 0.95f, 1},
    {0.10f, 0.16f, 0.38f, 1},
    {0.72f, 0.08f, 0.07f, 1},
    {0.22f, 0.23f, 0.25f, 1},
}};
// The menus not chosen.
inline constexpr engine::Color gray_color_buttonspanels{0.55f, 0.55f, 0.58f, 1};

// Shown on parts the player owns.
inline constexpr const char* select_text_eng = "Select";
inline constexpr const char* select_text_rus = "Выбрать";

// Nitro: seconds of boost (the car is boosted for half a second less) and of reload.
inline constexpr float nitro_maxtimer = 6.0f;
inline constexpr float nitro_reload_maxtimer = 20.0f;
// The boost triples the engine power and raises the speed limit by 30 %.
inline constexpr float nitro_power_factor = 3.0f;
inline constexpr float nitro_speed_factor = 1.3f;

// The fade between garage panels: black for fade_hold_seconds, then it clears
// by fade_clear_per_second (opacity), hiding the camera's jump.
inline constexpr float fade_hold_seconds = 0.1f;
inline constexpr float fade_clear_per_second = 1.4f;
// Seconds the "part found" panel shows.
inline constexpr float drop_panel_seconds = 5.0f;
// Seconds the wallet's missing part flashes after a refused purchase.
inline constexpr float flash_seconds = 1.2f;

inline constexpr const char* privacy_policy_url = "https://vorlanta.example.org/privacy-policy";

// How far the garage door rises when open, and how fast (world units a
// second): about four seconds, the motor's sound.
inline constexpr float garage_up_offset = 3.4f;
inline constexpr float door_speed = 0.8f;
// The door counts as there this near its end (world units).
inline constexpr float door_arrive_distance = 0.1f;

// A room's lights are on at the start when the player is this near (world units).
inline constexpr float room_lit_distance = 18.0f;

// The garage view: degrees of turn per pixel of finger travel, and how fast
// the camera eases to a new framing (share of the way per second).
inline constexpr float view_turn_per_pixel = 0.4f;
inline constexpr float camera_ease_per_second = 4.0f;
// The garage model falls back onto the floor after a hop with this
// acceleration (world units a second squared).
inline constexpr float model_settle_gravity = 9.81f;

}  // namespace content::settings::garage
