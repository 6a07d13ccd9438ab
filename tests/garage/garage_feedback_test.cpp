// What the garage tells the player: what the wallet pays for, refusals on
// screen, and screens whose navigation never sits on the next screen's
// purchases.

#include <gtest/gtest.h>

#include "../world/driving_city_fixture.h"
#include "common/wallet.h"
#include "platform/window/ui/ui_layout.h"

namespace {

using engine::ScreenRect;

class GarageFeedbackTest : public DrivingCityTest {
protected:
    Garage_controller& garage() { return *object("Garage_controller").get<Garage_controller>(); }
    engine::Button& button(const std::string& name) { return *object(name).get<engine::Button>(); }
    ScreenRect on_screen(const std::string& name, float w, float h) {
        return engine::to_screen(object(name).get<engine::Widget>()->rect, w, h);
    }
    static bool overlap(const ScreenRect& a, const ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(GarageFeedbackTest, UpgradeButtonsShowWhatTheWalletPaysFor) {
    common::add_to_wallet(common::Coin::money, 5000, common::Keep::in_memory);
    common::add_to_wallet(common::Coin::gold_parts, 10, common::Keep::in_memory);
    ASSERT_TRUE(click("button_garage_enter"));
    garage().refresh_all();
    EXPECT_EQ(button("button_upgrade_powerengine").color, garage().affordable_colour);

    common::add_to_wallet(common::Coin::gold_parts, -10, common::Keep::in_memory);
    garage().refresh_all();
    EXPECT_EQ(button("button_upgrade_powerengine").color, garage().unaffordable_colour);
    EXPECT_EQ(button("button_upgrade_maxspeed").color, garage().unaffordable_colour);
}

// A refusal changes nothing but says so: the missing gold parts flash, the
// money (enough) does not, and both end white.
TEST_F(GarageFeedbackTest, ARefusedUpgradeFlashesTheMissingPartOfTheWallet) {
    common::add_to_wallet(common::Coin::money, 5000, common::Keep::in_memory);
    ASSERT_TRUE(click("button_garage_enter"));
    const int level = garage().power_engine_lvl;
    ASSERT_TRUE(click("garage_button_upgrade"));
    seconds(2.0f);
    ASSERT_TRUE(click("button_upgrade_powerengine"));
    EXPECT_EQ(garage().power_engine_lvl, level);
    bool gold_flashed = false, money_flashed = false;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        gold_flashed = gold_flashed || object("text_gold_parts").get<engine::Text>()->color == garage().flash_colour;
        money_flashed = money_flashed || object("text_money").get<engine::Text>()->color == garage().flash_colour;
    }
    EXPECT_TRUE(gold_flashed);
    EXPECT_FALSE(money_flashed);
    seconds(1.5f);
    EXPECT_EQ(object("text_gold_parts").get<engine::Text>()->color, (engine::Color{1, 1, 1, 1}));
}

// Where a screen's navigation button was, the screen it opens has no
// purchase: a second click that lands after the change buys nothing.
TEST_F(GarageFeedbackTest, NoPurchaseSitsWhereThePreviousScreensNavigationWas) {
    struct Step {
        const char* navigation;
        std::vector<std::string> purchases_next;
    };
    std::vector<std::string> cards;
    for (const char* kind : {"wheel", "color", "tinted", "suspension", "spoiler"})
        for (int n = 1; n <= 6; ++n)
            if (scene().find(std::string("Button_select_") + kind + std::to_string(n)))
                cards.push_back(std::string("Button_select_") + kind + std::to_string(n));
    const Step steps[] = {
        {"garage_button_upgrade", {"button_upgrade_powerengine", "button_upgrade_maxspeed"}},
        {"garage_button_to_game", {"nitro_button"}},
        {"garage_button_tuning", cards},
    };
    for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{800.0f, 600.0f}, std::pair{1920.0f, 1080.0f}})
        for (const Step& s : steps)
            for (const std::string& purchase : s.purchases_next)
                EXPECT_FALSE(overlap(on_screen(s.navigation, w, h), on_screen(purchase, w, h)))
                    << s.navigation << " over " << purchase << " at " << w << "x" << h;
    EXPECT_FALSE(cards.empty());
}

}  // namespace

namespace {

// The privacy policy: a page that cannot be opened is said on screen, with
// its address; one that opens says nothing.
TEST_F(GarageFeedbackTest, APrivacyPolicyThatCannotBeOpenedIsSaidWithItsAddress) {
    struct Case {
        const char* url;
        bool failed;
    };
    for (const Case c : {Case{"mailto:someone", true}, Case{"https://vorlanta.example.org/privacy", false}}) {
        SCOPED_TRACE(c.url);
        garage().privacy_policy_url = c.url;
        ASSERT_TRUE(click("button_garage_enter"));
        ASSERT_TRUE(click("button_setting_enter"));
        ASSERT_TRUE(click("button_privacy_policy"));
        seconds(0.6f);
        EXPECT_EQ(shown("text_privacy_failed"), c.failed);
        if (c.failed) {
            EXPECT_NE(text("text_privacy_failed").find(c.url), std::string::npos);
            EXPECT_EQ(text("text_privacy_failed").rfind("The page could not be opened.", 0), 0u);
        }
        ASSERT_TRUE(click("button_setting_exit"));
        ASSERT_TRUE(click("garage_button_to_game"));
        seconds(1.0f);
    }
}

}  // namespace
