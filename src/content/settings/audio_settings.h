#pragma once
// The mix: every sound's level and the rules that move it. Levels are source
// gains (0..1, linear) unless a name says dB; the clips themselves are made to
// a peak of about 0.5..0.9, so a level here is what sets a sound against the
// others. The engine is the reference the rest are heard against.

namespace content::settings::audio {

// The clips are made at the output's usual rate, so that nothing above the
// clip's own band is mirrored into the treble on the way out (Hz).
inline constexpr int clip_rate = 44100;

// The player's engine, the bed the driving mix stands on.
inline constexpr float engine_level = 0.35f;
// Getting in: the door opens, shuts behind the driver, the starter turns and
// the engine rises to its level (seconds after the driver sits).
inline constexpr float door_close_at = 0.45f;
inline constexpr float starter_at = 0.75f;
inline constexpr float starter_level = 0.6f;
inline constexpr float engine_rise_at = 1.25f;
inline constexpr float engine_rise_seconds = 0.6f;

// Impacts: a hit below knock_from m/s closing speed is silent, at knock_full
// it is loudest. The level goes in dB with the force, from impact_quiet_db to
// 0 dB (impact_level), so a bump is heard as a bump and a crash as a crash:
// at full force it stands about 12 dB over the engine.
inline constexpr float knock_from = 1.5f;
inline constexpr float knock_full = 14.0f;
inline constexpr float impact_level = 1.0f;
inline constexpr float impact_quiet_db = -24.0f;
// A pedestrian hit by a car: a body thump under the cry, as loud as a
// half-force crash.
inline constexpr float body_hit_level = 0.7f;

// Tyres squeal from sliding sideways at squeal_from m/s, loudest at
// squeal_full; braking hard counts too, from brake_squeal_from m/s forward
// speed with the brake pressed beyond brake_squeal_pedal (0..1). The squeal
// follows the slide at squeal_ease_per_second (level per second), so it dies
// away rather than cuts.
inline constexpr float squeal_from = 2.5f;
inline constexpr float squeal_full = 9.0f;
inline constexpr float squeal_level = 0.5f;
inline constexpr float brake_squeal_from = 6.0f;
inline constexpr float brake_squeal_pedal = 0.8f;
inline constexpr float squeal_ease_per_second = 4.0f;

// The horn sits a little under the engine's peak rather than over everything.
inline constexpr float horn_level = 0.3f;

// Any sound stopped mid-clip fades out over this, rather than click (seconds).
inline constexpr float stop_fade_seconds = 0.012f;

// Music: the menu's and the city's, under the effects; the player's own
// volume (the pause menu's slider) multiplies it; while a prompt or an ad is
// up it ducks to duck_level of itself, easing at music_ease_per_second. The
// player's volume starts at the saved game's default (GameMusicVolume).
inline constexpr float menu_music_level = 0.35f;
inline constexpr float city_music_level = 0.22f;
inline constexpr float music_duck_level = 0.35f;
inline constexpr float music_ease_per_second = 1.5f;

// The sea's surf: loudest on the sand, fading over sea_fade_metres inland
// from the shore.
inline constexpr float sea_level = 0.6f;
inline constexpr float sea_fade_metres = 70.0f;
// The city's bed fades in over ambience_sea_reach metres inland, the birds
// fade out over ambience_park_reach metres outside a park; full levels of
// both, and how fast a level follows the walk (per second), so that crossing
// a border is heard as a blend.
inline constexpr float ambience_sea_reach = 60.0f;
inline constexpr float ambience_park_reach = 25.0f;
inline constexpr float ambience_city_level = 0.35f;
inline constexpr float ambience_park_level = 0.45f;
inline constexpr float ambience_ease_per_second = 1.5f;
// Distant one-shots over the bed (a far horn, a dog, a door): one every
// few seconds, at a random place around the listener.
inline constexpr float distant_sound_every_min = 4.0f;
inline constexpr float distant_sound_every_max = 11.0f;
inline constexpr float distant_sound_metres_min = 25.0f;
inline constexpr float distant_sound_metres_max = 70.0f;
inline constexpr float distant_sound_level = 0.5f;

// Garage feedback, as the clips' peaks (the garage's source plays at 1): a
// purchase is a celebration, a refusal a short "no" under it, the click
// quieter still; a bought part is heard going in install_after_purchase_seconds
// after the purchase.
inline constexpr float purchase_level = 0.9f;
inline constexpr float refusal_level = 0.32f;
inline constexpr float install_level = 0.8f;
inline constexpr float click_level = 0.45f;
inline constexpr float install_after_purchase_seconds = 0.45f;

}  // namespace content::settings::audio
