// A refused purchase says in words what is missing, and a locked part says
// where it is found, in the game's language; the line goes after a while and
// with the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city_fixture.h"
#include "common/wallet.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "garage/garage_texts.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/ui_layout.h"

namespace {

using common::Language;

// Checks the refusal wording twice: as plain output of missing_text, then on the garage screens of
// a loaded city. The screen tests store their preferences, load the city through open_garage, set
// the wallet in memory, press a button and read the line's text and visibility. That order
// matters, because the language and unlocks are stored before the load while the balances are
// written after it. The layout test compares rectangles at several window sizes instead of
// pressing anything.
struct MissingCase {
    int money, gold_parts;
    Language language;
    const char* said;
};

// A part that is not missing is left out together with its "and", and nothing missing gives an
// empty string. The Russian rows cover the number forms: 1 and 21 take the singular, 2, 5 and 11
// the plural, so looking at the last digit alone would get 11 wrong.
TEST(GarageRefusalWords, SayWhatIsMissingWithTheRightCounts) {
    const MissingCase cases[] = {
        {0, 0, Language::english, ""},
        {0, 1, Language::english, "Needs 1 gold part"},
        {0, 3, Language::english, "Needs 3 gold parts"},
        {1, 0, Language::english, "Needs 1 coin"},
        {250, 1, Language::english, "Needs 250 coins and 1 gold part"},
        {0, 1, Language::russian, "Не хватает 1 золотой детали"},
        {0, 2, Language::russian, "Не хватает 2 золотых деталей"},
        {11, 0, Language::russian, "Не хватает 11 монет"},
        {21, 0, Language::russian, "Не хватает 21 монеты"},
        {600, 5, Language::russian, "Не хватает 600 монет и 5 золотых деталей"},
    };
    for (const MissingCase& c : cases)
        EXPECT_EQ(missing_text(c.money, c.gold_parts, c.language), c.said) << c.money << " " << c.gold_parts;
}

class GarageRefusalTest : public CityTest {
protected:
    // Stores the language before loading, so the city starts with it. It ends on the upgrade
    // screen, one click past the garage's first, so tests of the tuning screen click once more.
    // Calling it again in a loop loads the city again for the next case.
    void open_garage(float language) {
        engine::prefs().set_float("language", language);
        load_city();
        frames(1);
        click("button_garage_enter");
        click("garage_button_upgrade");
    }
    // ASSERT_TRUE inside a helper returns from the helper only. A refused click is reported with
    // the button's name, but the calling test carries on.
    void click(const std::string& name) { ASSERT_TRUE(object(name).get<engine::Button>()->click()) << name; }
    // Looks at the parents too: an object that is switched on inside a hidden screen counts as not
    // shown.
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
    std::string text(const std::string& name) { return object(name).get<engine::Text>()->text; }
    Garage_controller& garage() { return *object("Garage_controller").get<Garage_controller>(); }
};

TEST_F(GarageRefusalTest, AnUpgradeWithoutGoldPartsSaysWhatItNeedsThenTheLineGoes) {
    struct Case {
        float language;
        const char* said;
    };
    for (const Case c : {Case{0.0f, "Needs 1 gold part"}, Case{1.0f, "Не хватает 1 золотой детали"}}) {
        SCOPED_TRACE(c.said);
        open_garage(c.language);
        // Enough money and no gold parts, so the line must name the gold part alone. Written after
        // the load, so these balances replace whatever the saved game gave.
        common::write_wallet(common::Coin::money, 5000, common::Keep::in_memory);
        common::write_wallet(common::Coin::gold_parts, 0, common::Keep::in_memory);
        EXPECT_FALSE(shown("ui_refusal_upgrade"));
        click("button_upgrade_powerengine");
        EXPECT_EQ(garage().power_engine_lvl, 0);
        EXPECT_TRUE(shown("ui_refusal_upgrade"));
        EXPECT_EQ(text("text_refusal_upgrade"), c.said);
        // The line is still there at 2.9 seconds and gone at 3.1, which puts its lifetime at about
        // three seconds.
        seconds(2.9f);
        EXPECT_TRUE(shown("ui_refusal_upgrade"));
        seconds(0.2f);
        EXPECT_FALSE(shown("ui_refusal_upgrade"));

        // A screen change takes the line with it.
        click("button_upgrade_maxspeed");
        // The first line has already timed out, so this press on the other button puts up a new
        // one for the screen change to remove.
        EXPECT_TRUE(shown("ui_refusal_upgrade"));
        click("garage_button_back_1");
        // Asks for the line's own switch. With active_in_hierarchy, a hidden parent screen would
        // be enough to pass even if the line had been left on, ready to reappear with the screen.
        EXPECT_FALSE(object("ui_refusal_upgrade").active_self());
    }
}

TEST_F(GarageRefusalTest, ALockedWheelSetOrSpoilerSaysWhereItIsFoundAndChangesNothing) {
    struct Case {
        const char* menu;
        const char* locked;
        const char* said;
        float language;
    };
    const Case cases[] = {
        {"button_select_menu_changewheels", "Button_locked_wheel3", "Locked: found in a part drop in the city", 0.0f},
        {"button_select_menu_changespoiler", "Button_locked_spoiler3",
         "Закрыто: найдите это в городе, в ящике с деталями", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked);
        open_garage(c.language);
        // Far more than the 800 that wheel set two costs, so lack of money is not what stops the
        // press, and any charge would show in the balance below.
        common::write_wallet(common::Coin::money, 99999, common::Keep::in_memory);
        click("garage_button_tuning");
        click(c.menu);
        // Looked up again for each case, because open_garage has just loaded the city anew.
        const Upgrade_tuning& tuning = *object("Garage_controller").get<Upgrade_tuning>();
        // Both choices are remembered whichever part is pressed, so a locked wheel that changed
        // the spoiler would fail too.
        const int wheels = tuning.my_wheels, spoiler = tuning.my_spoiler;
        ASSERT_TRUE(shown(c.locked));
        click(c.locked);
        EXPECT_EQ(text("text_refusal_tuning"), c.said);
        EXPECT_TRUE(shown("ui_refusal_tuning"));
        EXPECT_EQ(tuning.my_wheels, wheels);
        EXPECT_EQ(tuning.my_spoiler, spoiler);
        EXPECT_EQ(common::balance(common::Coin::money), 99999);
    }
}

// Each line sits clear of its screen's panels and buttons and of the prompt
// window, inside the window, at every window shape.
TEST_F(GarageRefusalTest, TheLinesStayClearOfTheirScreensPanels) {
    open_garage(0.0f);
    struct Line {
        const char* line;
        std::vector<const char*> clear_of;
    };
    const Line lines[] = {
        {"ui_refusal_upgrade",
         {"garage_panel_upgrade_1", "garage_panel_upgrade_2", "garage_right_feature", "garage_button_back_1",
          "garage_button_tuning", "garage_wallet_backdrop", "prompt_window"}},
        {"ui_refusal_tuning",
         {"Panel_wheelpanels", "garage_buttons_tuning_group", "garage_button_back_2", "garage_wallet_backdrop",
          "prompt_window"}},
    };
    const std::pair<float, float> sizes[] = {{1280, 720},  {1920, 1080}, {2340, 1080},
                                             {2048, 1536}, {800, 600},   {720, 1280}};
    auto rect = [&](const char* name, float w, float h) {
        return engine::place(*object(name).get<engine::Widget>(), w, h).rect;
    };
    auto overlap = [](const engine::ScreenRect& a, const engine::ScreenRect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: one
        // spanning 0 to 100 and one starting at 100 pass.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const Line& l : lines)
        for (const auto& [w, h] : sizes) {
            // A tall window arranges the screen its own way from its next frame.
            engine::system().screen_width = static_cast<int>(w);
            engine::system().screen_height = static_cast<int>(h);
            frames(1);
            // Measured with the same width and height that were just given to the system. If the
            // two differed, the arrangement made for one window shape would be judged at another.
            const engine::ScreenRect r = rect(l.line, w, h);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h)
                << l.line << " " << w << "x" << h;
            for (const char* other : l.clear_of)
                EXPECT_FALSE(overlap(r, rect(other, w, h))) << l.line << " on " << other << " at " << w << "x" << h;
        }
}

// Once the drop is found, the lock and its button go: the card buys as before.
TEST_F(GarageRefusalTest, AnUnlockedWheelSetHasNoLockButton) {
    // Stored before the city loads, so the garage opens with the set already found. Wheel set four
    // stays locked below, which shows that the key frees one set and not the whole row.
    engine::prefs().set_int("unlock_wheel3_save", 1);
    open_garage(0.0f);
    click("garage_button_tuning");
    EXPECT_FALSE(shown("Button_locked_wheel3"));
    EXPECT_TRUE(shown("Button_locked_wheel4"));
    EXPECT_TRUE(shown("Button_select_wheel3"));
}

}  // namespace
