// The garage controller in the real city: loading the wallet and settings, the
// in-game wallet texts, house income and the drop announcements.

#include <gtest/gtest.h>

#include <climits>

#include "city_fixture.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/media/widgets.h"

namespace {

class GarageControllerTest : public CityTest {
protected:
    // Looked up at each call, because several tests load the city more than once and an old
    // reference would not outlive the reload.
    Garage_controller& controller() { return *object("Garage_controller").get<Garage_controller>(); }
    Upgrade_tuning& tuning() { return *object("Garage_controller").get<Upgrade_tuning>(); }
    std::string text_of(const std::string& name) { return object(name).get<engine::Text>()->text; }
};

TEST_F(GarageControllerTest, EmptyStoreGivesAFirstGame) {
    load_city();
    EXPECT_EQ(Garage_controller::moneys, 0);
    EXPECT_EQ(Garage_controller::gold_parts, 0);
    EXPECT_EQ(Garage_controller::secretpack, 0);
    EXPECT_EQ(Garage_controller::secretpack_maxcount, 20);
    EXPECT_EQ(Garage_controller::game_quality, 1);
    EXPECT_FLOAT_EQ(controller().sound_volume, 0.7f);
    EXPECT_EQ(controller().power_engine_lvl, 0);
    EXPECT_EQ(controller().maxspeed_lvl, 0);
}

// The first three values go into the store and the last three are the balances expected after
// loading.
struct WalletCase {
    int stored_money, stored_gold, stored_packs;
    int money, gold, packs;
};

// Negative balances load as zero and 25 packs are cut to the maximum of 20, while the largest int
// is kept for money. The store must still hold the raw values afterwards.
TEST_F(GarageControllerTest, StoredBalancesAreCorrectedWhenLoaded) {
    const WalletCase cases[] = {
        {1234, 7, 5, 1234, 7, 5},
        {-50, -3, -1, 0, 0, 0},
        {INT_MAX, 0, 25, INT_MAX, 0, 20},
        {0, 0, 20, 0, 0, 20},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored_money << " money, " << c.stored_gold << " gold, " << c.stored_packs << " packs");
        start_fresh();
        prefs().set_int("moneys_save", c.stored_money);
        prefs().set_int("goldparts_save", c.stored_gold);
        prefs().set_int("secretpack_save", c.stored_packs);
        load_city();
        EXPECT_EQ(Garage_controller::moneys, c.money) << c.stored_money;
        EXPECT_EQ(Garage_controller::gold_parts, c.gold) << c.stored_gold;
        EXPECT_EQ(Garage_controller::secretpack, c.packs) << c.stored_packs;
        // Corrections are not written back.
        EXPECT_EQ(prefs().get_int("moneys_save"), c.stored_money);
        EXPECT_EQ(prefs().get_int("secretpack_save"), c.stored_packs);
        // Each case needs its own engine and store, so the loop pairs start_fresh with TearDown.
        // The test framework calls TearDown once more after the body, so it has to stand two calls
        // in a row.
        TearDown();
    }
}

// The system language is set after start_fresh and before load_city, which reads it. Romanian
// counts as Russian here along with Ukrainian and Belarusian, and the outcome is stored as a
// float.
TEST_F(GarageControllerTest, MissingLanguageFollowsTheSystemAndIsStored) {
    const struct {
        engine::SystemLanguage system;
        float expected;
    } cases[] = {
        {engine::SystemLanguage::russian, 1.0f},   {engine::SystemLanguage::ukrainian, 1.0f},
        {engine::SystemLanguage::belarusian, 1.0f}, {engine::SystemLanguage::romanian, 1.0f},
        {engine::SystemLanguage::english, 0.0f},   {engine::SystemLanguage::german, 0.0f},
        {engine::SystemLanguage::other, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "system language " << static_cast<int>(c.system));
        start_fresh();
        engine::system().language = c.system;
        load_city();
        EXPECT_EQ(controller().language_nomber, c.expected);
        ASSERT_TRUE(prefs().has("language"));
        EXPECT_EQ(prefs().get_float("language"), c.expected);
        TearDown();
    }
}

TEST_F(GarageControllerTest, StoredLanguageWinsOverTheSystem) {
    engine::system().language = engine::SystemLanguage::english;
    prefs().set_float("language", 1.0f);
    load_city();
    EXPECT_EQ(controller().language_nomber, 1.0f);
}

// The balance is a plain static that is changed without telling anyone. The text follows because
// it is rewritten in the next frame: 420 plus 55 shows 475.
TEST_F(GarageControllerTest, InGameWalletShowsTheBalancesEveryFrame) {
    prefs().set_int("moneys_save", 420);
    prefs().set_int("goldparts_save", 3);
    load_city();
    frames(1);
    EXPECT_EQ(text_of("text_money_ingame"), "420");
    EXPECT_EQ(text_of("text_gold_parts_ingame"), "3");
    Garage_controller::moneys += 55;
    frames(1);
    EXPECT_EQ(text_of("text_money_ingame"), "475");
}

TEST_F(GarageControllerTest, HouseIncomePaysOneWaitAfterItsStart) {
    load_city();
    frames(1);
    controller().add_money_forPurchaseHouse1 = true;
    frames(1);
    EXPECT_FALSE(controller().add_money_forPurchaseHouse1);
    seconds(1.7f);
    EXPECT_EQ(Garage_controller::moneys, 0);
    seconds(16.35f);
    EXPECT_EQ(Garage_controller::moneys, 30);
}

// Just 2 is left below the limit, so the first payment already has to be clamped. Plain addition
// would overflow a signed int, which is undefined.
TEST_F(GarageControllerTest, HouseIncomeStopsAtTheLargestBalance) {
    prefs().set_int("moneys_save", INT_MAX - 2);
    load_city();
    frames(1);
    controller().add_money_forPurchaseHouse1 = true;
    seconds(4.0f);
    EXPECT_EQ(Garage_controller::moneys, INT_MAX);
}

// The key is checked right after the call with no frame between, so the unlock is stored at once.
// Identifiers do not follow the part numbers: 4 and 5 are spoilers, and wheel 6 comes after them.
TEST_F(GarageControllerTest, EveryDropUnlocksItsPartAndStoresIt) {
    const struct {
        int identifier;
        const char* key;
        const char* sprite;
    } cases[] = {
        {1, "unlock_wheel3_save", "wheel03"}, {2, "unlock_wheel4_save", "wheel04"},
        {3, "unlock_wheel5_save", "wheel05"}, {4, "unlock_spoiler2_save", "spoiler02"},
        {5, "unlock_spoiler3_save", "spoiler03"}, {6, "unlock_wheel6_save", "wheel06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drop " << c.identifier);
        start_fresh();
        load_city();
        frames(1);
        controller().GiveDropToMe(c.identifier);
        EXPECT_EQ(prefs().get_int(c.key), 1) << c.identifier;
        EXPECT_TRUE(controller().panelDropActive);
        EXPECT_EQ(object("image_drop_panel").get<engine::Image>()->sprite, c.sprite);
        TearDown();
    }
}

// True means locked. Wheels are indexed from zero, so drop 1 (wheel 3) clears index 2 and drop 6
// clears index 5. Spoilers are indexed by their own number, so drop 5 clears index 3. The
// neighbours checked here must stay locked.
TEST_F(GarageControllerTest, DropsClearTheTuningLocks) {
    load_city();
    frames(1);
    Upgrade_tuning& t = tuning();
    EXPECT_TRUE(t.unlock_wheel[2]);
    EXPECT_TRUE(t.unlock_spoiler[3]);
    controller().GiveDropToMe(1);
    controller().GiveDropToMe(5);
    controller().GiveDropToMe(6);
    EXPECT_FALSE(t.unlock_wheel[2]);
    EXPECT_TRUE(t.unlock_wheel[3]);
    EXPECT_FALSE(t.unlock_wheel[5]);
    EXPECT_FALSE(t.unlock_spoiler[3]);
    EXPECT_TRUE(t.unlock_spoiler[2]);
}

TEST_F(GarageControllerTest, UnknownDropIdentifiersChangeNothing) {
    load_city();
    frames(1);
    // Taken after the load and one frame, so that keys written at the start are not mistaken for a
    // change made by a drop.
    const auto keys_before = prefs().all();
    for (int identifier : {0, 7, -1, 100}) controller().GiveDropToMe(identifier);
    EXPECT_FALSE(controller().panelDropActive);
    EXPECT_EQ(prefs().all(), keys_before);
}

// The five seconds run from the first drop. The second, at 3 s, changes the picture but not the
// deadline: the panel is open at 4.9 s and shut at 5.2 s, so the second drop is seen for about two
// seconds.
TEST_F(GarageControllerTest, DropPanelShowsForFiveSecondsAndASecondDropKeepsTheTimer) {
    load_city();
    frames(1);
    controller().GiveDropToMe(1);
    seconds(3.0f);
    controller().GiveDropToMe(2);
    seconds(1.9f);
    EXPECT_TRUE(object("ui_panel_find_drop").active_self());
    EXPECT_EQ(object("image_drop_panel").get<engine::Image>()->sprite, "wheel04");
    seconds(0.3f);
    EXPECT_FALSE(object("ui_panel_find_drop").active_self());
}

}  // namespace
