// The start menu's panels: the main menu with the advice panel, the choice
// of character, the name screen with its error line. Every button calls one
// operation of Start_game; the texts are filled by Start_game in the
// player's language.

#include <string>

#include "content/frontend/frontend_content.h"
#include "content/ui/widget_kit.h"
#include "frontend/Start_game.h"
#include "frontend/UI_ratio_size_startmenu.h"
#include "platform/core/scene.h"

using namespace engine;
using content::ui::calls;

namespace content::frontend {

namespace {

// Builds the start menu's three screens, each under a root object of its own that is stored in
// Start_game, so a whole screen can be switched as one. Buttons are bound straight to methods of
// that component, and the captions it has to fill are created empty and stored in its text fields.
// Nothing here chooses which screen is visible. The advice panel also goes to a separate component
// for fitting it to the screen's shape.
constexpr Color panel_colour{0.06f, 0.07f, 0.11f, 0.86f};
constexpr Color button_colour{0.16f, 0.2f, 0.3f, 0.92f};
constexpr Color go_colour{0.16f, 0.55f, 0.3f, 0.95f};

// Sets the size and passes the caption on, so it can be stored in a field in one line. The pair is
// taken by copy, so its text member must refer to the scene's own Text; the returned reference
// outlives the copy.
Text& caption_of(ui::LabelledButton b, float font_size) {
    b.text.font_size = font_size;
    return b.text;
}

void build_main(Scene& scene, Start_game& menu, UI_ratio_size_startmenu& ratio) {
    SceneObject& root = scene.create("UI_main_start");
    menu.UI_main_start = root;
    ui::image(scene, "main_menu_backdrop", &root, {{0, 0.5f}, {210, 0}, {420, 720}}, {0.03f, 0.04f, 0.07f, 0.55f});
    Text& title = ui::text(scene, "text_game_name", &root, {{0, 0}, {250, 120}, {400, 90}}, "Vorlanta", 68, 3);
    title.color = {1.0f, 0.9f, 0.72f, 1};
    menu.text_game_name = title;

    // One row describes a whole button: the names of the button and caption objects, its height on
    // the screen, the method it calls and the field that receives its caption.
    struct Entry {
        const char* button;
        const char* text;
        float y;
        void (Start_game::*operation)();
        Start_game::TextRef Start_game::*field;
    };
    // The rows are 85 apart and the buttons 66 high, which leaves 19 between them. The failure
    // line below is placed from the last row: that button ends at 163 and the line starts at 178,
    // so a fourth row would need it moved.
    const Entry entries[] = {
        {"ButtonContinueGame", "text_button_continue", -40, &Start_game::ButtonContinueGame,
         &Start_game::text_button_continue},
        {"ButtonNewGame", "text_button_newgame", 45, &Start_game::ButtonNewGame, &Start_game::text_button_newgame},
        {"ButtonOtherGames", "text_button_othergames", 130, &Start_game::ButtonOtherGames,
         &Start_game::text_button_othergames},
    };
    for (const Entry& e : entries) {
        auto b = ui::labelled_button(scene, e.button, e.text, &root, {{0, 0.5f}, {250, e.y}, {330, 66}},
                                            calls(menu, e.operation), "", 2);
        b.button.color = button_colour;
        menu.*e.field = caption_of(b, 28);
        // The menu needs this button itself as well as its caption. It is recognised by its
        // method, so the order of the rows does not matter.
        if (e.operation == &Start_game::ButtonContinueGame) menu.button_continue = b.button;
    }

    // Said under the other-games button when no browser opened the page.
    Text& failed = ui::text(scene, "text_othergames_failed", &root, {{0, 0.5f}, {250, 210}, {330, 64}}, "", 17, 3);
    failed.color = {1.0f, 0.78f, 0.7f, 1};
    // Created empty, so nothing shows until Start_game writes to it.
    menu.text_othergames_failed = failed;

    // A child of the main screen's root, so it is hidden together with that screen.
    SceneObject& advice = ui::image(scene, "right_panel_advice", &root, {{1, 1}, {-230, -120}, {400, 160}},
                                           panel_colour, "", 1).object();
    ratio.right_panel_advice = advice;
    // The text and the next button repeat the panel's corner anchor with offsets of their own, so
    // a change to the panel's rectangle needs matching changes in both.
    Text& advice_text = ui::text(scene, "text_advice", &advice, {{1, 1}, {-250, -125}, {330, 130}}, "", 20, 3);
    advice_text.align = TextAlign::left;
    menu.text_advice = advice_text;
    auto next = ui::labelled_button(scene, "ButtonNextAdvice", "ButtonNextAdvice_label", &advice,
                                           {{1, 1}, {-62, -66}, {56, 44}}, calls(menu, &Start_game::ButtonNextAdvice),
                                           "→", 2);
    next.button.color = button_colour;
}

// The number bound into each choice button is the character: 1 for the man, 2 for the woman, as in
// the button names. Swapping the numbers would pick the wrong figure, since the buttons sit on the
// same sides as the figures in the set. Centred at -250 and 250 and 300 wide, they leave 200 free
// in the middle.
void build_choice(Scene& scene, Start_game& menu) {
    SceneObject& root = scene.create("UI_choose_character");
    menu.UI_choose_character = root;
    Text& header =
        ui::text(scene, "text_choose_character", &root, {{0.5f, 0}, {0, 70}, {700, 64}}, "", 46, 3);
    header.color = {1.0f, 0.9f, 0.72f, 1};
    menu.text_choose_character = header;
    // The woman stands on the left, the man on the right.
    auto woman = ui::labelled_button(scene, "ButtonChoose_2", "text_button_female", &root,
                                            {{0.5f, 1}, {-250, -90}, {300, 72}}, calls(menu, &Start_game::ButtonChoose, 2),
                                            "", 2);
    woman.button.color = {0.62f, 0.2f, 0.3f, 0.92f};
    menu.text_button_female = caption_of(woman, 30);
    auto man = ui::labelled_button(scene, "ButtonChoose_1", "text_button_male", &root,
                                          {{0.5f, 1}, {250, -90}, {300, 72}}, calls(menu, &Start_game::ButtonChoose, 1),
                                          "", 2);
    man.button.color = {0.16f, 0.32f, 0.62f, 0.92f};
    menu.text_button_male = caption_of(man, 30);
    auto back = ui::labelled_button(scene, "ButtonBack01", "ButtonBack01_label", &root,
                                           {{0, 0}, {80, 56}, {110, 56}}, calls(menu, &Start_game::ButtonBack01), "←", 2);
    back.button.color = button_colour;
    back.text.font_size = 30;
}

void build_name(Scene& scene, Start_game& menu) {
    SceneObject& root = scene.create("UI_choose_character_name");
    menu.UI_choose_character_name = root;
    // The centre line of the whole column, counted from the right edge of the screen: the 470 wide
    // panel reaches from 525 to 55 away from it. Changing this value moves every row together, but
    // not the back button, which is anchored top left.
    const float x = -290;
    ui::image(scene, "name_panel_backdrop", &root, {{1, 0.5f}, {x, 0}, {470, 430}}, panel_colour, "", 1);
    Text& header = ui::text(scene, "text_header_choose_name", &root, {{1, 0.5f}, {x, -160}, {420, 56}}, "", 38, 3);
    header.color = {1.0f, 0.9f, 0.72f, 1};
    menu.text_header_choose_name = header;

    SceneObject& field_object = scene.create("name_field", &root);
    auto& field = field_object.add<InputField>();
    field.rect = {{1, 0.5f}, {x, -80}, {400, 62}};
    field.order = 3;
    // Taken from Start_game, so the field and the code that handles the name share one limit.
    field.character_limit = Start_game::name_character_limit;
    menu.name_field = field;

    auto random = ui::labelled_button(scene, "ButtonRandomName", "text_random_name", &root,
                                             {{1, 0.5f}, {x, 5}, {400, 58}}, calls(menu, &Start_game::ButtonRandomName),
                                             "", 2);
    random.button.color = button_colour;
    menu.text_random_name = caption_of(random, 26);
    // The rows stack without touching: random name ends at 34, this button covers 57 to 123, and
    // the error line starts at 140, still inside the panel, which ends at 215.
    auto go = ui::labelled_button(scene, "ButtonStartGame", "text_button_name_select", &root,
                                         {{1, 0.5f}, {x, 90}, {400, 66}}, calls(menu, &Start_game::ButtonStartGame), "",
                                         2);
    go.button.color = go_colour;
    menu.text_button_name_select = caption_of(go, 30);

    // The menu gets both this holder and the text inside it, so the line can be shown or hidden
    // apart from what it says.
    SceneObject& error_line = scene.create("input_error_text", &root);
    menu.input_error_text = error_line;
    Text& error = ui::text(scene, "text_error_name", &error_line, {{1, 0.5f}, {x, 160}, {420, 40}}, "", 26, 4);
    error.color = {1, 0.43f, 0.43f, 1};
    menu.text_error_name = error;

    // The same rectangle as the back button of the character screen, so it stays in place from one
    // screen to the next.
    auto back = ui::labelled_button(scene, "ButtonBack02", "ButtonBack02_label", &root,
                                           {{0, 0}, {80, 56}, {110, 56}}, calls(menu, &Start_game::ButtonBack02), "←", 2);
    back.button.color = button_colour;
    back.text.font_size = 30;
}

}  // namespace

void build_menu_ui(Scene& scene, Start_game& menu) {
    // Made before the screens because build_main stores the advice panel in it; the other two
    // screens have nothing to fit.
    SceneObject& fitting = scene.create("UI_ratio_size_startmenu");
    auto& ratio = fitting.add<UI_ratio_size_startmenu>();
    build_main(scene, menu, ratio);
    build_choice(scene, menu);
    build_name(scene, menu);
}

}  // namespace content::frontend
