#include "common/save_keys.h"

namespace save_keys {

namespace {
constexpr const Key* key_table[] = {
    &sexual_character, &playername_save, &continue_save, &language,
    &player_posX, &player_posY, &player_posZ, &player_rotY, &player_incar,
    &maincar_posX, &maincar_posY, &maincar_posZ, &maincar_rotY,
    &moneys_save, &goldparts_save, &secretpack_save, &nitro_unlocked,
    &power_engine_lvl_save, &maxspeed_lvl_save, &GameQuality, &GameSoundVolume,
    &my_wheels_save, &my_color_save, &random_color_r_save, &random_color_g_save,
    &random_color_b_save, &my_tinted_save, &my_suspension_save, &my_spoiler_save,
    &unlock_wheel3_save, &unlock_wheel4_save, &unlock_wheel5_save, &unlock_wheel6_save,
    &unlock_spoiler2_save, &unlock_spoiler3_save,
    &wheel2_purchased_save, &wheel3_purchased_save, &wheel4_purchased_save,
    &wheel5_purchased_save, &wheel6_purchased_save,
    &spoiler1_purchased_save, &spoiler2_purchased_save, &spoiler3_purchased_save,
    &sentence_buy_house_save, &purchased_house1_save, &purchased_house2_save,
    &purchased_house3_save,
    &startPrompt_save, &nearcarPrompt_save, &lostMyCarPrompt_save, &datacheck_save,
    &NoSpecialData, &PremiumAccount, &no_rating_save,
};
}  // namespace

std::span<const Key* const> all_keys() { return key_table; }

std::string secretpack_key(int pack_nomber) {
    return secretpack_prefix + std::to_string(pack_nomber);
}

int read_int(const engine::Prefs& prefs, const Key& key) {
    return prefs.has(key.name) ? prefs.get_int(key.name) : static_cast<int>(key.missing);
}

float read_float(const engine::Prefs& prefs, const Key& key) {
    return prefs.has(key.name) ? prefs.get_float(key.name) : key.missing;
}

bool exists(const engine::Prefs& prefs, const Key& key) { return prefs.has(key.name); }

void write_marker(engine::Prefs& prefs, const Key& key) {
    if (key.type == KeyType::float_marker)
        prefs.set_float(key.name, 1.0f);
    else
        prefs.set_int(key.name, 1);
}

void new_game(engine::Prefs& prefs) {
    const bool keep_rating = prefs.has(no_rating_save.name);
    const bool keep_premium = prefs.has(PremiumAccount.name);
    prefs.delete_all();
    if (keep_rating) prefs.set_int(no_rating_save.name, 1);
    if (keep_premium) prefs.set_float(PremiumAccount.name, 1.0f);
}

}  // namespace save_keys
