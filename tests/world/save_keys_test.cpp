/*
 * Checks the names under which progress is saved, the wipe done for a new game and the values read
 * when nothing is stored. The key tests work on names alone, while the new-game tests go through
 * the engine's shared preferences.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_fixture.h"
#include "common/save_keys.h"

using namespace save_keys;

TEST(SaveKeysTest, FiftyFiveFixedNamesAllDistinct) {
    std::set<std::string> names;
    // A set drops repeats, so its size matches the list's only when no two keys share a name. The
    // 55 must be changed along with the list.
    for (const Key* k : all_keys()) names.insert(k->name);
    EXPECT_EQ(names.size(), all_keys().size());
    EXPECT_EQ(names.size(), 55u);
}

TEST(SaveKeysTest, SecretPackKeysAreThePrefixAndTheDecimalNumber) {
    EXPECT_EQ(secretpack_key(7), "check_get_secretpack_7");
    EXPECT_EQ(secretpack_key(12), "check_get_secretpack_12");
    EXPECT_NE(secretpack_key(1), secretpack_key(12));
}

class NewGameTest : public GameTest {};

TEST_F(NewGameTest, DeletesAllButTheTwoKeptMarkers) {
    auto& p = engine::prefs();
    p.set_int("moneys_save", 500);
    p.set_string("playername_save", "Anna");
    p.set_int("no_rating_save", 1);
    p.set_float("PremiumAccount", 1.0f);
    new_game(p);
    ASSERT_EQ(p.all().size(), 2u);
    EXPECT_EQ(p.get_int("no_rating_save"), 1);
    EXPECT_EQ(p.get_float("PremiumAccount"), 1.0f);
    // Starting again without the two markers shows that new_game keeps them only if present and
    // does not create them; continue_save must go too.
    p.delete_all();
    p.set_int("continue_save", 1);
    new_game(p);
    EXPECT_TRUE(p.all().empty());
}

TEST_F(NewGameTest, MissingKeysReadTheirDefaults) {
    const auto& p = engine::prefs();
    EXPECT_FLOAT_EQ(read_float(p, player_posY), 20.2f);
    EXPECT_FLOAT_EQ(read_float(p, maincar_rotY), 180.0f);
    EXPECT_FLOAT_EQ(read_float(p, GameSoundVolume), 0.7f);
    EXPECT_EQ(read_int(p, GameQuality), 1);
    EXPECT_EQ(read_int(p, my_wheels_save), 1);
}
