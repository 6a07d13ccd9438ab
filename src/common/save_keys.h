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

// Player and game.
inline constexpr Key sexual_character{"sexual_character", KeyType::int_value, 0};
inline constexpr Key playername_save{"playername_save", KeyType::string_value, 0};
inline constexpr Key continue_save{"continue_save", KeyType::marker, 0};
inline constexpr Key language{"language", KeyType::float_value, 0};

// Positions.
inline constexpr Key player_posX{"player_posX", KeyType::float_value, 797.2f};
inline constexpr Key player_posY{"player_posY", KeyType::float_value, 20.2f};
inline constexpr Key player_posZ{"player_posZ", KeyType::float_value, 1022.2f};
inline constexpr Key player_rotY{"player_rotY", KeyType::float_value, -90.0f};
inline constexpr Key player_incar{"player_incar", KeyType::int_value, 0};
inline constexpr Key maincar_posX{"maincar_posX", KeyType::float_value, 767.4f};
inline constexpr Key maincar_posY{"maincar_posY", KeyType::float_value, 20.65f};
inline constexpr Key maincar_posZ{"maincar_posZ", KeyType::float_value, 1031.9f};
inline constexpr Key maincar_rotY{"maincar_rotY", KeyType::float_value, 180.0f};

// Wallet and collections.
inline constexpr Key moneys_save{"moneys_save", KeyType::int_value, 0};
inline constexpr Key goldparts_save{"goldparts_save", KeyType::int_value, 0};
inline constexpr Key secretpack_save{"secretpack_save", KeyType::int_value, 0};
inline constexpr Key nitro_unlocked{"nitro_unlocked", KeyType::marker, 0};
inline constexpr const char* secretpack_prefix = "check_get_secretpack_";

// Engine upgrades and settings.
inline constexpr Key power_engine_lvl_save{"power_engine_lvl_save", KeyType::int_value, 0};
inline constexpr Key maxspeed_lvl_save{"maxspeed_lvl_save", KeyType::int_value, 0};
inline constexpr Key GameQuality{"GameQuality", KeyType::int_value, 1};
inline constexpr Key GameSoundVolume{"GameSoundVolume", KeyType::float_value, 0.7f};

// Car tuning.
inline constexpr Key my_wheels_save{"my_wheels_save", KeyType::int_value, 1};
inline constexpr Key my_color_save{"my_color_save", KeyType::int_value, 1};
inline constexpr Key random_color_r_save{"random_color_r_save", KeyType::float_value, 0};
inline constexpr Key random_color_g_save{"random_color_g_save", KeyType::float_value, 0};
inline constexpr Key random_color_b_save{"random_color_b_save", KeyType::float_value, 0};
inline constexpr Key my_tinted_save{"my_tinted_save", KeyType::int_value, 1};
inline constexpr Key my_suspension_save{"my_suspension_save", KeyType::int_value, 1};
inline constexpr Key my_spoiler_save{"my_spoiler_save", KeyType::int_value, 1};
inline constexpr Key unlock_wheel3_save{"unlock_wheel3_save", KeyType::marker, 0};
inline constexpr Key unlock_wheel4_save{"unlock_wheel4_save", KeyType::marker, 0};
inline constexpr Key unlock_wheel5_save{"unlock_wheel5_save", KeyType::marker, 0};
inline constexpr Key unlock_wheel6_save{"unlock_wheel6_save", KeyType::marker, 0};
inline constexpr Key unlock_spoiler2_save{"unlock_spoiler2_save", KeyType::marker, 0};
inline constexpr Key unlock_spoiler3_save{"unlock_spoiler3_save", KeyType::marker, 0};
inline constexpr Key wheel2_purchased_save{"wheel2_purchased_save", KeyType::marker, 0};
inline constexpr Key wheel3_purchased_save{"wheel3_purchased_save", KeyType::marker, 0};
inline constexpr Key wheel4_purchased_save{"wheel4_purchased_save", KeyType::marker, 0};
inline constexpr Key wheel5_purchased_save{"wheel5_purchased_save", KeyType::marker, 0};
inline constexpr Key wheel6_purchased_save{"wheel6_purchased_save", KeyType::marker, 0};
inline constexpr Key spoiler1_purchased_save{"spoiler1_purchased_save", KeyType::marker, 0};
inline constexpr Key spoiler2_purchased_save{"spoiler2_purchased_save", KeyType::marker, 0};
inline constexpr Key spoiler3_purchased_save{"spoiler3_purchased_save", KeyType::marker, 0};

// Houses.
inline constexpr Key sentence_buy_house_save{"sentence_buy_house_save", KeyType::marker, 0};
inline constexpr Key purchased_house1_save{"purchased_house1_save", KeyType::marker, 0};
inline constexpr Key purchased_house2_save{"purchased_house2_save", KeyType::marker, 0};
inline constexpr Key purchased_house3_save{"purchased_house3_save", KeyType::marker, 0};

// Guidance and advertising.
inline constexpr Key startPrompt_save{"startPrompt_save", KeyType::marker, 0};
inline constexpr Key nearcarPrompt_save{"nearcarPrompt_save", KeyType::marker, 0};
inline constexpr Key lostMyCarPrompt_save{"lostMyCarPrompt_save", KeyType::marker, 0};
inline constexpr Key datacheck_save{"datacheck_save", KeyType::marker, 0};
inline constexpr Key NoSpecialData{"NoSpecialData", KeyType::marker, 0};
inline constexpr Key PremiumAccount{"PremiumAccount", KeyType::float_marker, 0};
inline constexpr Key no_rating_save{"no_rating_save", KeyType::marker, 0};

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
