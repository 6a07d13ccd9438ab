#pragma once
// Every key of the saved game, with its type and the value readers use when it
// is missing. Markers are ints written as 1 whose existence alone counts.

#include <limits>
#include <map>
#include <span>
#include <string>

#include "platform/core/prefs.h"

namespace save_keys {

enum class KeyType { int_value, float_value, string_value, marker, float_marker };

struct Key {
    const char* name;
    KeyType type;
    float missing;  // the default readers use (ints and floats alike)
    double min, max;  // the values a number can hold; markers and strings hold any
};

inline constexpr double int_max = 2147483647.0;
inline constexpr double any_low = -std::numeric_limits<double>::infinity();
inline constexpr double any_high = std::numeric_limits<double>::infinity();

// The table of keys: name (also the C++ name), type, the default readers use
// when the key is missing, and the range of the values it holds. Each row
// declares save_keys::NAME, and all_keys() lists the rows, so the two cannot
// drift apart.
#define VORLANTA_SAVE_KEYS(KEY) \
    /* Player and game. */ \
    KEY(sexual_character, int_value, 0, 1, 2) \
    KEY(playername_save, string_value, 0, any_low, any_high) \
    KEY(continue_save, marker, 0, any_low, any_high) \
    KEY(language, float_value, 0, 0, 1) \
    /* Positions. */ \
    KEY(player_posX, float_value, 797.2f, any_low, any_high) \
    KEY(player_posY, float_value, 20.2f, any_low, any_high) \
    KEY(player_posZ, float_value, 1022.2f, any_low, any_high) \
    KEY(player_rotY, float_value, -90.0f, any_low, any_high) \
    KEY(player_incar, int_value, 0, 0, 1) \
    KEY(maincar_posX, float_value, 767.4f, any_low, any_high) \
    KEY(maincar_posY, float_value, 20.65f, any_low, any_high) \
    KEY(maincar_posZ, float_value, 1031.9f, any_low, any_high) \
    KEY(maincar_rotY, float_value, 180.0f, any_low, any_high) \
    /* Wallet and collections. */ \
    KEY(moneys_save, int_value, 0, 0, int_max) \
    KEY(goldparts_save, int_value, 0, 0, int_max) \
    KEY(secretpack_save, int_value, 0, 0, 20) \
    KEY(nitro_unlocked, marker, 0, any_low, any_high) \
    /* Engine upgrades and settings. */ \
    KEY(power_engine_lvl_save, int_value, 0, 0, 6) \
    KEY(maxspeed_lvl_save, int_value, 0, 0, 6) \
    KEY(GameQuality, int_value, 1, 1, 2) \
    KEY(GameSoundVolume, float_value, 0.7f, 0, 1) \
    KEY(GameMusicVolume, float_value, 0.8f, 0, 1) \
    /* Car tuning. */ \
    KEY(my_wheels_save, int_value, 1, 1, 6) \
    KEY(my_color_save, int_value, 1, 1, 5) \
    KEY(random_color_r_save, float_value, 0, 0, 99) \
    KEY(random_color_g_save, float_value, 0, 0, 99) \
    KEY(random_color_b_save, float_value, 0, 0, 99) \
    KEY(my_tinted_save, int_value, 1, 1, 3) \
    KEY(my_suspension_save, int_value, 1, 1, 3) \
    KEY(my_spoiler_save, int_value, 1, 1, 4) \
    KEY(unlock_wheel3_save, marker, 0, any_low, any_high) \
    KEY(unlock_wheel4_save, marker, 0, any_low, any_high) \
    KEY(unlock_wheel5_save, marker, 0, any_low, any_high) \
    KEY(unlock_wheel6_save, marker, 0, any_low, any_high) \
    KEY(unlock_spoiler2_save, marker, 0, any_low, any_high) \
    KEY(unlock_spoiler3_save, marker, 0, any_low, any_high) \
    KEY(wheel2_purchased_save, marker, 0, any_low, any_high) \
    KEY(wheel3_purchased_save, marker, 0, any_low, any_high) \
    KEY(wheel4_purchased_save, marker, 0, any_low, any_high) \
    KEY(wheel5_purchased_save, marker, 0, any_low, any_high) \
    KEY(wheel6_purchased_save, marker, 0, any_low, any_high) \
    KEY(spoiler1_purchased_save, marker, 0, any_low, any_high) \
    KEY(spoiler2_purchased_save, marker, 0, any_low, any_high) \
    KEY(spoiler3_purchased_save, marker, 0, any_low, any_high) \
    /* Houses. */ \
    KEY(sentence_buy_house_save, marker, 0, any_low, any_high) \
    KEY(purchased_house1_save, marker, 0, any_low, any_high) \
    KEY(purchased_house2_save, marker, 0, any_low, any_high) \
    KEY(purchased_house3_save, marker, 0, any_low, any_high) \
    /* Guidance and advertising. */ \
    KEY(startPrompt_save, marker, 0, any_low, any_high) \
    KEY(nearcarPrompt_save, marker, 0, any_low, any_high) \
    KEY(lostMyCarPrompt_save, marker, 0, any_low, any_high) \
    KEY(datacheck_save, marker, 0, any_low, any_high) \
    KEY(NoSpecialData, marker, 0, any_low, any_high) \
    KEY(PremiumAccount, float_marker, 0, any_low, any_high) \
    KEY(no_rating_save, marker, 0, any_low, any_high)

#define VORLANTA_DECLARE_KEY(name, type, missing, min, max) \
    inline constexpr Key name{#name, KeyType::type, missing, min, max};
VORLANTA_SAVE_KEYS(VORLANTA_DECLARE_KEY)
#undef VORLANTA_DECLARE_KEY

// One key per secret pack: the prefix and the pack's number.
inline constexpr const char* secretpack_prefix = "check_get_secretpack_";

// Every fixed key, for checks and tools.
std::span<const Key* const> all_keys();

// What the store is told of each key, so that a stored row of another type or
// out of its range is kept aside before it is replaced. Markers have no rule:
// only their existence counts.
std::map<std::string, engine::Prefs::Key_rule> store_rules();

// The most characters a player's name can be typed with; a stored name is
// shown cut to as many, and kept whole in the store.
inline constexpr int player_name_characters = 24;
std::string shown_player_name(const engine::Prefs& prefs);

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
