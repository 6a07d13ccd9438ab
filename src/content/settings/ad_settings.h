#pragma once
// The ad services' identifiers and the local stand-ins' behaviour, with their
// defaults.

namespace ad_settings {

// The interstitial ad unit: letter, letter, seven digits, one digit.
inline constexpr const char* interstitial_ad_unit_id = "R-M-4180263-1";
// The video ad service's game identifier, seven digits, and its test mode.
inline constexpr const char* video_game_id = "5083517";
inline constexpr bool video_test_mode = true;

// Seconds: no ad in the first start_cooldown of a city run, so that the
// player gets to play first; a shown video ad or interstitial adds its own
// cool-down before the next; an ad may show once less than ready_below is left.
inline constexpr float start_cooldown = 20.0f;
inline constexpr float video_cooldown = 22.0f;
inline constexpr float interstitial_cooldown = 20.0f;
inline constexpr float ready_below = 0.5f;

// Seconds of frames from a load to its result (default fill mode).
inline constexpr float load_delay = 1.5f;
inline constexpr const char* no_fill_message = "No fill";
// The interstitial's close button comes after this.
inline constexpr float close_after = 5.0f;
// Seconds an ad takes no tap or key after it opens, so that taps meant for
// the game are not taken as click-throughs.
inline constexpr float input_after = 1.0f;
// The video ad runs this long and can be skipped after video_skip_after.
inline constexpr float video_length = 15.0f;
inline constexpr float video_skip_after = 5.0f;

}  // namespace ad_settings
