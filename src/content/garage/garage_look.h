#pragma once
// Colours of the garage interface.

#include "platform/core/math.h"

namespace content::garage::look {

inline constexpr engine::Color panel{0.07f, 0.09f, 0.13f, 0.82f};
inline constexpr engine::Color card{0.16f, 0.19f, 0.25f, 0.92f};
inline constexpr engine::Color button{0.18f, 0.42f, 0.78f, 0.95f};
inline constexpr engine::Color button_back{0.35f, 0.37f, 0.42f, 0.95f};
inline constexpr engine::Color button_buy{0.16f, 0.62f, 0.32f, 0.95f};
// Under the grey labels of the settings: the chosen one darker, the other lighter.
inline constexpr engine::Color button_setting{0.63f, 0.65f, 0.69f, 0.97f};
inline constexpr engine::Color button_chosen{0.98f, 0.80f, 0.30f, 1.0f};  // the setting in force
inline constexpr engine::Color panel_opaque{0.07f, 0.09f, 0.13f, 0.97f};
inline constexpr engine::Color refusal{1.0f, 0.78f, 0.55f, 1};  // the words of a refused purchase
inline constexpr engine::Color bar_back{0.25f, 0.27f, 0.32f, 1};
inline constexpr engine::Color bar_power{0.95f, 0.45f, 0.15f, 1};
inline constexpr engine::Color bar_speed{0.20f, 0.75f, 0.95f, 1};
inline constexpr engine::Color bar_control{0.45f, 0.85f, 0.30f, 1};
inline constexpr engine::Color mark_off{0.30f, 0.32f, 0.36f, 1};
inline constexpr engine::Color mark_on{0.25f, 0.90f, 0.35f, 1};
inline constexpr engine::Color money{1.0f, 0.85f, 0.20f, 1};
inline constexpr engine::Color gold_part{1.0f, 0.62f, 0.10f, 1};
// Equal to mark_on in value but separate, so either can change alone.
inline constexpr engine::Color tick{0.25f, 0.90f, 0.35f, 1};
inline constexpr engine::Color lock{0.85f, 0.25f, 0.20f, 1};
inline constexpr engine::Color black{0, 0, 0, 1};
inline constexpr engine::Color white{1, 1, 1, 1};

}  // namespace content::garage::look
