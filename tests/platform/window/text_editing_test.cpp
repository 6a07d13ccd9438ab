// Typing into a field: the editing keys, whole characters of any script, and
// the limit, as a table of (field text, limit, what is typed) -> text, caret.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/text_editing.h"

namespace {

using engine::TextEditing;

// A step is typed text, or a key: "<Backspace>", "<Ctrl+Backspace>", "<Ctrl+A>",
// "<Home>", "<End>", "<Left>", "<Right>", "<Delete>", "<A>".
struct EditCase {
    // Also the last part of the test's name in gtest, so it must be unique and made of letters and
    // digits only.
    const char* name;
    const char* start;
    // Counted in characters, not bytes: a limit of 3 holds three emoji of four bytes each.
    int limit;
    std::vector<std::string> steps;
    const char* text;
    std::size_t caret_characters;  // the caret after so many characters
    // Whether the text stands at its limit once all steps are done.
    bool full;
};
// gtest finds this by the argument's type and prints the case's name in a failure; without it the
// struct would be printed as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// A step is a key only if it matches a name in the table exactly. Anything else is typed as it
// stands, so a misspelt key name ends up in the text.
void apply(TextEditing& editing, const std::string& step) {
    struct Key {
        const char* name;
        SDL_Scancode key;
        bool ctrl;
    };
    const Key keys[] = {
        {"<Backspace>", SDL_SCANCODE_BACKSPACE, false},
        {"<Ctrl+Backspace>", SDL_SCANCODE_BACKSPACE, true},
        {"<Ctrl+A>", SDL_SCANCODE_A, true},
        {"<A>", SDL_SCANCODE_A, false},
        {"<Home>", SDL_SCANCODE_HOME, false},
        {"<End>", SDL_SCANCODE_END, false},
        {"<Left>", SDL_SCANCODE_LEFT, false},
        {"<Right>", SDL_SCANCODE_RIGHT, false},
        {"<Delete>", SDL_SCANCODE_DELETE, false},
    };
    for (const Key& k : keys)
        if (step == k.name) {
            // A plain A is no editing key: the window then types it as text.
            if (!engine::edit_with_key(editing, k.key, k.ctrl)) editing.insert("a");
            return;
        }
    // The whole step goes in as one insert, so the limit has to cut inside it: "bellaaaa" after
    // "Anna" with a limit of 6 leaves "Annabe".
    editing.insert(step);
}

// A scene with one field on it.
class TextEditingTest : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override {
        // The engine is reset first, so that scene 44 is registered afresh for each case. The
        // field exists only once load_now() has run the builder.
        engine::reset_engine_for_tests();
        engine::scenes().register_scene(
            44, [this](engine::Scene& s) { field_ = &s.create("name_field").add<engine::InputField>(); });
        engine::scenes().load_now(44);
    }
    void TearDown() override { engine::scenes().unload(); }
    // Owned by the scene, and good only until TearDown() unloads it.
    engine::InputField* field_ = nullptr;
};

TEST_P(TextEditingTest, KeysAndTypingGiveTheTextAndTheCaret) {
    const EditCase& c = GetParam();
    engine::InputField& field = *field_;
    // Text and limit are set before begin(), which takes the text over and puts the caret at its
    // end: "An" and then "na" gives "Anna".
    field.text = c.start;
    field.character_limit = c.limit;
    TextEditing editing;
    editing.begin(field);
    for (const std::string& step : c.steps) apply(editing, step);
    EXPECT_EQ(editing.text(), c.text);
    // The caret is a byte offset while the table counts characters. One character into "на" is
    // byte 2, so the expected prefix is measured in bytes.
    EXPECT_EQ(editing.caret(), engine::utf8_prefix(editing.text(), c.caret_characters).size());
    EXPECT_EQ(editing.at_limit(), c.full);
    // Return ends the edit, and only then is the field checked for the text; until here the checks
    // read the editing's own copy.
    engine::edit_with_key(editing, SDL_SCANCODE_RETURN, false);
    EXPECT_FALSE(editing.active());
    EXPECT_EQ(field.text, c.text);
}

// Two traces. "Яна" with two Lefts has the caret after "Я"; Backspace takes that letter, and Right
// moves over "н" to give 1. Ctrl+Backspace on "Anna Maria  " first passes the spaces at the end,
// then takes "Maria", and leaves the space after "Anna". With a limit of 3, four emoji are cut to
// three, and Backspace leaves two, so the field is no longer full.
INSTANTIATE_TEST_SUITE_P(
    Field, TextEditingTest,
    ::testing::Values(
        EditCase{"TypesAtTheEnd", "An", 24, {"na"}, "Anna", 4, false},
        EditCase{"CtrlASelectsAllAndTypingReplacesIt", "Vasily", 24, {"<Ctrl+A>", "Oleg"}, "Oleg", 4, false},
        EditCase{"CtrlAThenBackspaceEmptiesTheField", "Vasily", 24, {"<Ctrl+A>", "<Backspace>"}, "", 0, false},
        EditCase{"APlainAIsTyped", "Ann", 24, {"<A>"}, "Anna", 4, false},
        EditCase{"HomeThenTypeInsertsAtTheStart", "nna", 24, {"<Home>", "A"}, "Anna", 1, false},
        EditCase{"EndAfterHome", "Ann", 24, {"<Home>", "<End>", "a"}, "Anna", 4, false},
        EditCase{"LeftAndRightMoveOverWholeCharacters",
                 "Яна",
                 24,
                 {"<Left>", "<Left>", "<Backspace>", "<Right>"},
                 "на",
                 1,
                 false},
        EditCase{"DeleteTakesTheCharacterAfterTheCaret", "Zoë", 24, {"<Left>", "<Left>", "<Delete>"}, "Zë", 1, false},
        EditCase{"CtrlBackspaceTakesTheLastWord", "Anna Maria  ", 24, {"<Ctrl+Backspace>"}, "Anna ", 5, false},
        EditCase{"CtrlBackspaceInTheMiddle",
                 "Anna Maria",
                 24,
                 {"<Left>", "<Left>", "<Ctrl+Backspace>"},
                 "Anna ia",
                 5,
                 false},
        EditCase{"BackspaceAtTheStartDoesNothing", "Ann", 24, {"<Home>", "<Backspace>"}, "Ann", 0, false},
        EditCase{"TheLimitCutsTypingAndIsReached", "Anna", 6, {"bellaaaa"}, "Annabe", 6, true},
        EditCase{"AtTheLimitTypingInTheMiddleChangesNothing", "Annabe", 6, {"<Home>", "X"}, "Annabe", 0, true},
        EditCase{"EmojiCountAsOneCharacterEach", "", 3, {"😀😀😀😀", "<Backspace>"}, "😀😀", 2, false},
        EditCase{"SelectAllOfNothingIsNothing", "", 24, {"<Ctrl+A>", "Ivan"}, "Ivan", 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
