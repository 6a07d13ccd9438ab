#pragma once
// Every key of the saved game, with its type and the value readers use when it
// is missing. Markers are ints written as 1 whose existence alone counts.

#include <span>
#include <string>

#include "platform/core/prefs.h"

namespace save_keys {

enum class KeyType { int_value, float_value, string_value, marker, float_marker };

struct Key {
    const char* name;
    KeyType type;
    float missing;  // the default readers use (ints and floats alike)
};

// The table of keys: name (also the C++ name), type, the default readers use
// when the key is missing. Each row declares save_keys::NAME, and all_keys()
// lists the rows, so the two cannot drift apart.
#define VORLANTA_SAVE_KEYS(KEY) \
    /* Player and game. */ \
    KEY(sexual_character, int_value, 0) \
    KEY(playername_save, string_value, 0) \
    KEY(continue_save, marker, 0) \
    KEY(language, float_value, 0) \
    /* Positions. */ \
    KEY(player_posX, float_value, 797.2f) \
    KEY(player_posY, float_value, 20.2f) \
    KEY(player_posZ, float_value, 1022.2f) \
    KEY(player_rotY, float_value, -90.0f) \
    KEY(player_incar, int_value, 0) \
    KEY(maincar_posX, float_value, 767.4f) \
    KEY(maincar_posY, float_value, 20.65f) \
    KEY(maincar_posZ, float_value, 1031.9f) \
    KEY(maincar_rotY, float_value, 180.0f) \
    /* Wallet and collections. */ \
    KEY(moneys_save, int_value, 0) \
    KEY(goldparts_save, int_value, 0) \
    KEY(secretpack_save, int_value, 0) \
    KEY(nitro_unlocked, marker, 0) \
    /* Engine upgrades and settings. */ \
    KEY(power_engine_lvl_save, int_value, 0) \
    KEY(maxspeed_lvl_save, int_value, 0) \
    KEY(GameQuality, int_value, 1) \
    KEY(GameSoundVolume, float_value, 0.7f) \
    KEY(GameMusicVolume, float_value, 0.8f) \
    /* Car tuning. */ \
    KEY(my_wheels_save, int_value, 1) \
    KEY(my_color_save, int_value, 1) \
    KEY(random_color_r_save, float_value, 0) \
    KEY(random_color_g_save, float_value, 0) \
    KEY(random_color_b_save, float_value, 0) \
    KEY(my_tinted_save, int_value, 1) \
    KEY(my_suspension_save, int_value, 1) \
    KEY(my_spoiler_save, int_value, 1) \
    KEY(unlock_wheel3_save, marker, 0) \
    KEY(unlock_wheel4_save, marker, 0) \
    KEY(unlock_wheel5_save, marker, 0) \
    KEY(unlock_wheel6_save, marker, 0) \
    KEY(unlock_spoiler2_save, marker, 0) \
    KEY(unlock_spoiler3_save, marker, 0) \
    KEY(wheel2_purchased_save, marker, 0) \
    KEY(wheel3_purchased_save, marker, 0) \
    KEY(wheel4_purchased_save, marker, 0) \
    KEY(wheel5_purchased_save, marker, 0) \
    KEY(wheel6_purchased_save, marker, 0) \
    KEY(spoiler1_purchased_save, marker, 0) \
    KEY(spoiler2_purchased_save, marker, 0) \
    KEY(spoiler3_purchased_save, marker, 0) \
    /* Houses. */ \
    KEY(sentence_buy_house_save, marker, 0) \
    KEY(purchased_house1_save, marker, 0) \
    KEY(purchased_house2_save, marker, 0) \
    KEY(purchased_house3_save, marker, 0) \
    /* Guidance and advertising. */ \
    KEY(startPrompt_save, marker, 0) \
    KEY(nearcarPrompt_save, marker, 0) \
    KEY(lostMyCarPrompt_save, marker, 0) \
    KEY(datacheck_save, marker, 0) \
    KEY(NoSpecialData, marker, 0) \
    KEY(PremiumAccount, float_marker, 0) \
    KEY(no_rating_save, marker, 0)

#define VORLANTA_DECLARE_KEY(name, type, missing) inline constexpr Key name{#name, KeyType::type, missing};
VORLANTA_SAVE_KEYS(VORLANTA_DECLARE_KEY)
#undef VORLANTA_DECLARE_KEY

// One key per secret pack: the prefix and the pack's number.
inline constexpr const char* secretpack_prefix = "check_get_secretpack_";

// Every fixed key, for checks and tools.
std::span<const Key* const> all_keys();

// "check_get_secretpack_" followed by n in decimal digits.
std::string secretpack_key(int pack_nomber);

// Reads with the missing-key default of the table.
int read_int(const engine::Prefs& prefs, const Key& key);
float read_float(const engine::Prefs& prefs, const Key& key);
bool exists(const engine::Prefs& prefs, const Key& key);
void write_marker(engine::Prefs& prefs, const Key& key);

// New game: deletes every key but the no-rating and no-ads markers.
void new_game(engine::Prefs& prefs);

}  // namespace save_keys
