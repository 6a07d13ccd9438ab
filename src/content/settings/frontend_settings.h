#pragma once
// Front-end settings: the addresses the menu and the rating kiosk open, and
// the splash timing.

namespace content::settings::frontend {

// The maker's store page listing the other games.
inline constexpr const char* other_games_url = "https://vorlanta.example.org/games";
// The game's own store page, where the rating kiosk sends the player.
inline constexpr const char* store_page_url = "https://vorlanta.example.org/games/vorlanta/rate";

// The splash: the logo grows in, holds, and the menu is loaded.
inline constexpr float splash_logo_in_seconds = 0.8f;
inline constexpr float splash_load_at_seconds = 2.2f;

}  // namespace content::settings::frontend
