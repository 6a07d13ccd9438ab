/*
 * Works from one table of save keys to give the store its rules, read values with their defaults,
 * write markers and reset the save for a new game.
 */
#include "common/save_keys.h"

#include "platform/media/widgets.h"

namespace save_keys {

namespace {
// Each row of the header's list becomes the address of its Key, so a new row reaches all_keys()
// and store_rules() without an edit here.
#define VORLANTA_LIST_KEY(name, type, missing, min, max) &name,
constexpr const Key* key_table[] = {VORLANTA_SAVE_KEYS(VORLANTA_LIST_KEY)};
#undef VORLANTA_LIST_KEY
}  // namespace

std::span<const Key* const> all_keys() { return key_table; }

std::map<std::string, engine::Prefs::Key_rule> store_rules() {
    std::map<std::string, engine::Prefs::Key_rule> rules;
    for (const Key* key : key_table) {
        switch (key->type) {
            case KeyType::int_value: rules[key->name] = {0, key->min, key->max}; break;
            case KeyType::float_value: rules[key->name] = {1, key->min, key->max}; break;
            case KeyType::string_value: rules[key->name] = {2, key->min, key->max}; break;
            case KeyType::marker:
            case KeyType::float_marker: break;
        }
    }
    return rules;
}

std::string shown_player_name(const engine::Prefs& prefs) {
    return engine::utf8_prefix(prefs.get_string(playername_save.name), player_name_characters);
}

std::string secretpack_key(int pack_nomber) {
    return secretpack_prefix + std::to_string(pack_nomber);
}

int read_int(const engine::Prefs& prefs, const Key& key) {
    return prefs.has(key.name) ? prefs.get_int(key.name) : static_cast<int>(key.missing);
}

// The default stands in for a missing key only: a stored GameSoundVolume of 0 stays 0, a missing
// one reads 0.7.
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
    // Both markers must be looked up before delete_all() removes them. They are written back as 1,
    // each in its own type.
    const bool keep_rating = prefs.has(no_rating_save.name);
    const bool keep_premium = prefs.has(PremiumAccount.name);
    prefs.delete_all();
    if (keep_rating) prefs.set_int(no_rating_save.name, 1);
    if (keep_premium) prefs.set_float(PremiumAccount.name, 1.0f);
}

}  // namespace save_keys
