#pragma once
// Front-end settings: the addresses the menu and the rating kiosk open, the
// splash timing and the dark cover that fades at the start of a scene.

namespace content::settings::frontend {

// The maker's store page listing the other games.
inline constexpr const char* other_games_url = "https://vorlanta.example.org/games";
// The game's own store page, where the rating kiosk sends the player.
inline constexpr const char* store_page_url = "https://vorlanta.example.org/games/vorlanta/rate";

// The splash: the logo grows in, holds, and the menu is loaded.
inline constexpr float splash_logo_in_seconds = 0.8f;
inline constexpr float splash_load_at_seconds = 2.2f;
// The line under the logo is full a little before the menu loads.
inline constexpr float splash_line_full_seconds = splash_load_at_seconds - 0.2f;

// A raised prompt opens this many seconds later, once the moment that raised
// it has been seen, and closes by itself after prompt_close_seconds, time
// enough to read it.
inline constexpr float prompt_show_seconds = 1.0f;
inline constexpr float prompt_close_seconds = 10.0f;

// The cover at the start of a scene: black for cover_hold_seconds, then it
// clears by cover_fade_per_second (opacity) and is gone at cover_life_seconds,
// so that the scene's first frames are not seen half built.
inline constexpr float cover_hold_seconds = 0.1f;
inline constexpr float cover_fade_per_second = 0.6f;
inline constexpr float cover_life_seconds = 2.0f;

}  // namespace content::settings::frontend
