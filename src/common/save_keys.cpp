/*
 * Reads and writes saved values through the key table, so a reader gets the table's default when a
 * key is absent: a missing GameQuality reads as 1. new_game wipes the store but carries two
 * markers over.
 */
#include "common/save_keys.h"

namespace save_keys {

namespace {
#define VORLANTA_LIST_KEY(name, type, missing) &name,
constexpr const Key* key_table[] = {VORLANTA_SAVE_KEYS(VORLANTA_LIST_KEY)};
#undef VORLANTA_LIST_KEY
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
    // Both markers are looked up before delete_all erases them; PremiumAccount goes back as a
    // float to match its float_marker type.
    const bool keep_rating = prefs.has(no_rating_save.name);
    const bool keep_premium = prefs.has(PremiumAccount.name);
    prefs.delete_all();
    if (keep_rating) prefs.set_int(no_rating_save.name, 1);
    if (keep_premium) prefs.set_float(PremiumAccount.name, 1.0f);
}

}  // namespace save_keys
