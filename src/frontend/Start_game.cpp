// The start menu: first frame, buttons and dance routines. The every-frame
// camera and screen steps are in start_game_frame.cpp.

#include "frontend/Start_game.h"

#include "common/language.h"
#include "common/view.h"
#include "frontend/random_pick.h"
#include "frontend/start_menu_texts.h"
#include "frontend/system_language.h"
#include "frontend/text_units.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/system_info.h"
#include "common/save_keys.h"

namespace {

constexpr int city_scene = 2;
constexpr engine::Color continue_on{0.783f, 0.783f, 0.783f, 1};
constexpr engine::Color continue_off{0.245f, 0.245f, 0.245f, 1};
// The same red that fade_error_line writes with a falling alpha; change both together, or the
// colour jumps when the fade begins.
constexpr engine::Color error_colour{1, 0.43f, 0.43f, 1};

using common::set_text;

// Null for an index outside the list. That covers the 0 that draw_index gives for an empty list,
// so callers leave the text as it is.
const std::string* entry(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

const std::vector<std::string>& Start_game::advices() const {
    return common::language_of(language_nomber) == common::Language::russian ? ru_advices : en_advices;
}

void Start_game::click() { common::play_on_own_source(*this, click_sound); }

// A stored language wins over the system's. When none is stored, the system's choice is saved at
// once, so later starts keep it even if the system's language changes.
void Start_game::choose_language() {
    engine::Prefs& prefs = engine::prefs();
    if (save_keys::exists(prefs, save_keys::language)) {
        language_nomber = prefs.get_float(save_keys::language.name);
        return;
    }
    language_nomber = frontend::russian_reading_system() ? 1.0f : 0.0f;
    prefs.set_float(save_keys::language.name, language_nomber);
}

// Whatever language_of does not turn into Russian gets the English texts, the same rule as in
// advices().
const frontend::Start_menu_texts& Start_game::texts() const {
    return common::language_of(language_nomber) == common::Language::russian ? frontend::start_menu_russian
                                                                              : frontend::start_menu_english;
}

void Start_game::set_language_texts() {
    // A stored number that names no language keeps the scene's own texts.
    if (!common::named_language(language_nomber)) return;
    const frontend::Start_menu_texts& t = texts();
    set_text(text_game_name, t.game_name);
    set_text(text_button_continue, t.button_continue);
    set_text(text_button_newgame, t.button_newgame);
    set_text(text_button_othergames, t.button_othergames);
    set_text(text_choose_character, t.choose_character);
    set_text(text_error_name, t.error_name);
    set_text(text_header_choose_name, t.header_choose_name);
    set_text(text_button_name_select, t.button_name_select);
    set_text(text_random_name, t.random_name);
    const auto& list = advices();
    // Both numbers start equal, so the first press of the next-advice button cannot bring up the
    // advice already on screen.
    advice_nomber = last_advice_nomber = frontend::draw_index(static_cast<int>(list.size()));
    if (const std::string* advice = entry(list, advice_nomber)) set_text(text_advice, *advice);
}

void Start_game::start() {
    choose_language();
    set_language_texts();

    // The numbers drawn here label the two character buttons and are kept, because ButtonChoose
    // later uses them to fill the name field.
    malename_nomber = last_malename_nomber = frontend::draw_index(static_cast<int>(male_names.size()));
    if (const std::string* name = entry(male_names, malename_nomber)) set_text(text_button_male, *name);
    femalename_nomber = last_femalename_nomber = frontend::draw_index(static_cast<int>(female_names.size()));
    if (const std::string* name = entry(female_names, femalename_nomber)) set_text(text_button_female, *name);

    main_menu = true;
    choose_menu = choose_menu_selected = choose_man = choose_woman = false;

    const bool saved = save_keys::exists(engine::prefs(), save_keys::continue_save);
    if (text_button_continue) text_button_continue->color = saved ? continue_on : continue_off;
    if (button_continue) button_continue->interactable = saved;

    // Only the position is set, so the camera keeps its scene angles until the drift in update()
    // starts to turn it.
    cam_move_timer = 0.0f;
    if (Main_camera && camera_default_point0)
        Main_camera->transform.set_position(camera_default_point0->transform.position());
    if (input_error_text) input_error_text->set_active(false);
    if (text_othergames_failed) text_othergames_failed->object().set_active(false);
}

void Start_game::ButtonNewGame() {
    click();
    // Nothing is stored until the new game starts: backing out at any step
    // leaves the old game to continue.
    new_game_pending = true;
    choose_menu_selected = false;
    main_menu = false;
    choose_menu = true;
}

// Tests the marker again instead of relying on the greyed button, so a call from elsewhere loads
// nothing without a saved game.
void Start_game::ButtonContinueGame() {
    if (!save_keys::exists(engine::prefs(), save_keys::continue_save)) return;
    click();
    engine::scenes().load(city_scene);
}

void Start_game::ButtonOtherGames() {
    click();
    if (text_othergames_failed) text_othergames_failed->object().set_active(false);
    // open_url refuses anything but an http(s) address.
    if (!engine::open_url(other_games_url)) {
        say_other_games_failed();
        return;
    }
    start_routine(Watch_other_games_opening());
}

// No browser on the machine: the launcher fails a moment after the press.
engine::Routine Start_game::Watch_other_games_opening() {
    // Looks every 0.25 seconds, 40 times at most, so about 10 seconds in all. The first state
    // other than waiting ends the watch; an opening still waiting after that gets no message.
    for (int i = 0; i < 40; ++i) {
        co_await engine::wait_seconds(0.25f);
        const engine::UrlOpening state = engine::last_url_opening();
        if (state == engine::UrlOpening::failed) say_other_games_failed();
        if (state != engine::UrlOpening::waiting) co_return;
    }
}

void Start_game::say_other_games_failed() {
    engine::log("start menu: could not open " + other_games_url);
    if (!text_othergames_failed) return;
    text_othergames_failed->text = texts().page_failed + other_games_url;
    text_othergames_failed->object().set_active(true);
}

void Start_game::ButtonNextAdvice() {
    click();
    const auto& list = advices();
    // The draw goes straight into advice_nomber, while last_advice_nomber moves only when a new
    // one was found. With a single advice, all four draws give 0, which equals the last, so
    // nothing comes back and the text stays.
    const auto drawn = frontend::draw_without_repeat(static_cast<int>(list.size()), advice_nomber, last_advice_nomber);
    if (!drawn) return;
    last_advice_nomber = *drawn;
    set_text(text_advice, list[*drawn]);
}

// 1 is the man and 2 the woman. A press during a glide only makes the click sound. The screens and
// the camera are not touched here: the flags set below are carried out by show_screens and glide
// on the next update.
void Start_game::ButtonChoose(int sexual) {
    click();
    if (gliding()) return;
    // The figure is held here and stored with the name by ButtonStartGame.
    sexual_varios = sexual;
    if (sexual == 2) {
        choose_man = false;
        choose_woman = true;
        if (const std::string* name = entry(female_names, femalename_nomber)) player_name = *name;
        start_routine(Animation_choose_woman());
    } else if (sexual == 1) {
        choose_man = true;
        choose_woman = false;
        if (const std::string* name = entry(male_names, malename_nomber)) player_name = *name;
        start_routine(Animation_choose_man());
    }
    // Replaces anything typed on an earlier visit to the name screen. When the figure's name list
    // is empty, player_name still holds its previous value.
    if (name_field) name_field->text = player_name;
    choose_menu_selected = true;
    main_menu = choose_menu = false;
    move_to_human_action = true;
}

// Leaves the character screen for the main menu. The camera jumps to the drift's first point and
// the timer returns to 0, so the drift starts over towards camera_default_point1.
void Start_game::ButtonBack01() {
    click();
    if (gliding()) return;
    cam_move_timer = 0.0f;
    choose_menu_selected = false;
    main_menu = true;
    choose_menu = false;
    place_camera(camera_default_point0, true);
}

// Leaves the name screen for the character screen. choose_man and choose_woman stay as they are,
// because glide() drops both glides when neither is set and the camera would not travel back.
void Start_game::ButtonBack02() {
    click();
    if (gliding()) return;
    move_out_human_action = true;
    choose_menu_selected = main_menu = false;
    choose_menu = true;
}

void Start_game::ButtonRandomName() {
    click();
    const bool man = sexual_varios == 1;
    // Before a figure is chosen sexual_varios is 0, and there is no list to draw from.
    if (!man && sexual_varios != 2) return;
    const auto& list = man ? male_names : female_names;
    // References, so the draw and the update below land in the chosen figure's own fields, and
    // each list remembers its own last name.
    int& current = man ? malename_nomber : femalename_nomber;
    int& last = man ? last_malename_nomber : last_femalename_nomber;
    const auto drawn = frontend::draw_without_repeat(static_cast<int>(list.size()), current, last);
    if (!drawn) return;
    last = *drawn;
    player_name = list[*drawn];
    if (name_field) name_field->text = player_name;
}

void Start_game::ButtonStartGame() {
    click();
    if (!name_field) return;
    player_name = name_field->text;
    // Counted in UTF-16 units, not bytes: two Cyrillic letters are 2 units and are refused, though
    // they take 4 bytes in UTF-8 and would pass a byte count. An empty name is refused too.
    if (frontend::utf16_length(player_name) < 3) {
        InputError();
        return;
    }
    store_new_game();
    engine::scenes().load(city_scene);
}

// The wipe, the figure, the continue marker and the name, written in one
// frame: the store commits them in one transaction.
void Start_game::store_new_game() {
    engine::Prefs& prefs = engine::prefs();
    // The wipe comes before the writes below, so it cannot touch what they store.
    if (new_game_pending) save_keys::new_game(prefs);
    new_game_pending = false;
    if (sexual_varios == 1 || sexual_varios == 2) prefs.set_int(save_keys::sexual_character.name, sexual_varios);
    save_keys::write_marker(prefs, save_keys::continue_save);
    prefs.set_string(save_keys::playername_save.name, player_name);
}

// Starts the error line over: full opacity and a new hold, even while an earlier error is still
// fading. The flag set last makes update() run fade_error_line.
void Start_game::InputError() {
    input_error_timer = 0.0f;
    input_error_text_a = 1.0f;
    if (input_error_text)
        if (auto* text = input_error_text->get_in_children<engine::Text>()) text->color = error_colour;
    input_error = true;
}

engine::Routine Start_game::Animation_choose_man() { return dance(animator_man); }

engine::Routine Start_game::Animation_choose_woman() { return dance(animator_woman); }

// Raises one dance flag for a tenth of a second and drops it again, so it works as a pulse. The
// animator is taken by value, so the coroutine keeps its own copy across the wait, and it is
// tested again afterwards.
engine::Routine Start_game::dance(engine::Ref<engine::AnimationController> animator) {
    const int r = engine::random().range_int(0, 29);
    // 0 to 10 gives dance_1, 11 to 20 dance_2 and anything higher dance_3; a draw of 15 raises
    // dance_2.
    const char* parameter = r <= 10 ? "dance_1" : r <= 20 ? "dance_2" : "dance_3";
    if (animator) animator->set_bool(parameter, true);
    co_await engine::wait_seconds(0.1f);
    if (animator) animator->set_bool(parameter, false);
}
