// A change of language reaches every text at once: the hidden ones (the
// closed map, the owner's plate) and while the game is paused under the
// pause menu, so no screen comes up in the old language.

#include <gtest/gtest.h>

#include <string>

#include "frontend/menu_fixture.h"

namespace {

class LanguageSwitch : public FrontTest {};

TEST_F(LanguageSwitch, ThePauseMenusButtonsChangeEveryTextAtOnce) {
    ok("load 2");
    ok("setstatic Garage_controller.moneys 900000");
    ok("step 1");
    // A house bought, its plate hidden while the camera is far.
    ok("touch house_dealer");
    ok("click UI_game_buttonBuyHouse_house_dealer");
    ok("step 1");
    ok("touch house_sale_01");
    ok("click UI_game_buttonBuyHouse_house_sale_01");
    ok("step 1");
    ASSERT_EQ(run("shown table_purchased_house_1"), "false");
    ASSERT_EQ(run("text table_purchased_house_1").rfind("House owner: ", 0), 0u);
    ASSERT_EQ(run("text full_map_title_text"), "Map of the town");

    ok("click button_pause_open");
    ok("click button_pause_language_1");
    // No frame yet: the game is paused, the texts are hidden.
    EXPECT_EQ(run("text full_map_title_text"), "Карта города");
    EXPECT_EQ(run("text button_map_close_label"), "Закрыть");
    EXPECT_EQ(run("text map_label_garage_words"), "Гараж");
    EXPECT_EQ(run("text table_purchased_house_1").rfind("Владелец дома: ", 0), 0u);
    EXPECT_EQ(run("text text_pause_menu_title"), "Пауза");
}

TEST_F(LanguageSwitch, TheGaragesButtonsReachTheHiddenMapOnTheNextFrame) {
    ok("load 2");
    ok("step 1");
    ok("click button_garage_enter");
    ok("step 2");
    ok("click button_setting_enter");
    ok("step 0.5");
    ok("click button_language_1");
    ok("frames 1");
    EXPECT_EQ(run("shown full_map_title_text"), "false");
    EXPECT_EQ(run("text full_map_title_text"), "Карта города");
    EXPECT_EQ(run("text button_map_open_label"), "Карта");
}

}  // namespace
