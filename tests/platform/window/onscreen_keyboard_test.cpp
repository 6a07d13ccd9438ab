// The on-screen keyboard without a window: it opens in the game's alphabet,
// moves round its rows, types, rubs out, switches alphabets and hands the
// text to the field when done, within the field's limit.

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/onscreen_keyboard.h"
#include "platform/window/ui/text_editing.h"

using engine::FocusDirection;

namespace {

class OnscreenKeyboardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        field = &scene().create("name_field").add<engine::InputField>();
        field->character_limit = 4;
        editing.begin(*field);
    }
    engine::InputField* field = nullptr;
    engine::TextEditing editing;
    engine::OnscreenKeyboard keyboard;
};

TEST_F(OnscreenKeyboardTest, OpensInTheGamesAlphabetAndSwitches) {
    for (const auto& [russian, first, other] :
         {std::tuple{false, "Q", "Й"}, std::tuple{true, "Й", "Q"}}) {
        keyboard.open(russian);
        EXPECT_EQ(keyboard.chosen().text, first);
        keyboard.switch_alphabet();
        EXPECT_EQ(keyboard.chosen().text, other);
    }
}

TEST_F(OnscreenKeyboardTest, MovesRoundTheRowsAndKeepsItsPlaceAlongThem) {
    keyboard.open(false);
    keyboard.move(FocusDirection::left);
    EXPECT_EQ(keyboard.chosen().text, "P") << "round to the row's end";
    keyboard.move(FocusDirection::down);
    EXPECT_EQ(keyboard.chosen().text, "L") << "a shorter row: its last key";
    keyboard.move(FocusDirection::up);
    keyboard.move(FocusDirection::up);
    EXPECT_EQ(keyboard.chosen().special, engine::OnscreenKeyboard::Special::done) << "up from the top: the last row";
}

TEST_F(OnscreenKeyboardTest, TypesWithinTheLimitAndHandsTheTextOverWhenDone) {
    keyboard.open(true);
    keyboard.press(editing);  // Й
    keyboard.move(FocusDirection::right);
    for (int i = 0; i < 5; ++i) keyboard.press(editing);  // Ц, to the limit
    EXPECT_EQ(editing.text(), "ЙЦЦЦ");
    keyboard.backspace(editing);
    EXPECT_EQ(editing.text(), "ЙЦЦ");
    EXPECT_TRUE(field->text.empty()) << "only when done";
    // The last row: the dash, the alphabet, space, rub out, done.
    keyboard.move(FocusDirection::up);
    EXPECT_EQ(keyboard.chosen().special, engine::OnscreenKeyboard::Special::alphabet);
    keyboard.move(FocusDirection::right);
    keyboard.move(FocusDirection::right);
    keyboard.press(editing);
    EXPECT_EQ(editing.text(), "ЙЦ");
    keyboard.move(FocusDirection::right);
    keyboard.press(editing);
    EXPECT_FALSE(keyboard.is_open());
    EXPECT_EQ(field->text, "ЙЦ");
    EXPECT_FALSE(editing.active());
}

}  // namespace
