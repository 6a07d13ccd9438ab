// City notices step aside for the garage screens they would cover, and come
// back when those close if their time is not up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/menu_fixture.h"

namespace {

class PutAwayTest : public FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ok("load 2");
        ok("step 1");
    }
    bool is_shown(const std::string& name) { return run("shown " + name) == "true"; }
    void step(float seconds) { ok("step " + std::to_string(seconds)); }
    void click_all(const std::vector<const char*>& buttons) {
        for (const char* b : buttons) {
            ok(std::string("click ") + b);
            step(0.9f);  // past the fade
        }
    }
};

// A pack's prompt opens 1 s after the find and closes 10 s after that.
struct PromptCase {
    const char* name;
    std::vector<const char*> to_screen;  // from the garage's first screen
    std::vector<const char*> back;       // back to it
    float stay;                          // seconds on that screen
    bool back_with_prompt;
};

TEST_F(PutAwayTest, APromptStepsAsideOnTheGarageScreensItWouldCover) {
    const PromptCase cases[] = {
        {"upgrades", {"garage_button_upgrade"}, {"garage_button_back_1"}, 1, true},
        {"tuning", {"garage_button_upgrade", "garage_button_tuning"}, {"garage_button_back_2", "garage_button_back_1"},
         0.5f, true},
        {"settings", {"button_setting_enter"}, {"button_setting_exit"}, 1, true},
        {"upgrades past the prompt's time", {"garage_button_upgrade"}, {"garage_button_back_1"}, 9, false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_fresh();
        ok("touch secretpack_3");
        step(1.5f);
        ASSERT_TRUE(is_shown("prompt_window"));
        click_all({"button_garage_enter"});
        EXPECT_TRUE(is_shown("prompt_window")) << "the garage's first screen has room for it";

        click_all(c.to_screen);
        EXPECT_FALSE(is_shown("prompt_window"));
        step(c.stay);
        EXPECT_FALSE(is_shown("prompt_window"));
        click_all(c.back);
        EXPECT_EQ(is_shown("prompt_window"), c.back_with_prompt);
        EXPECT_EQ(run("text prompt_name_text"), "A secret pack!");
    }
}

// The found part's panel is the city's: the garage's bars stand where it does.
TEST_F(PutAwayTest, AFoundPartsPanelWaitsOutTheGarageAndIsBackInTheCityWhileItsTimeLasts) {
    ok("touch Drop_wheel03");
    step(0.5f);
    ASSERT_TRUE(is_shown("ui_panel_find_drop"));
    click_all({"button_garage_enter"});
    EXPECT_FALSE(is_shown("ui_panel_find_drop"));
    click_all({"garage_button_to_game"});
    EXPECT_TRUE(is_shown("ui_panel_find_drop")) << "2.3 s of its 5 gone";
    step(3);
    EXPECT_FALSE(is_shown("ui_panel_find_drop")) << "its time is up";
    click_all({"button_garage_enter", "garage_button_to_game"});
    EXPECT_FALSE(is_shown("ui_panel_find_drop")) << "and it stays gone";
}

}  // namespace
