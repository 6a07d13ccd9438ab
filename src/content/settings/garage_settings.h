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

inline constexpr const char* privacy_policy_url = "https://vorlanta.example.org/privacy-policy";

// How far the garage door rises when open.
inline constexpr float garage_up_offset = 3.4f;

}  // namespace content::settings::garage
