/*
 * Shows one prompt window at a time, driven by static fields that other code sets: prompt_nomber
 * picks the text, prompt_active asks for a window and prompt_stopactive cuts the current one
 * short. update() turns a request into a routine that waits, plays a sound, opens and fills the
 * window, then starts the closing routine. A request made while a prompt is up waits in
 * prompt_active until prompt_visible is cleared.
 */
#include "frontend/UIGame_promt.h"

#include <array>

#include "common/language.h"
#include "platform/core/scene_object.h"

namespace {

using Field = std::string UIGame_promt::*;

// Title and body of each prompt, Russian then English.
struct Prompt_fields {
    // Pointers to members, not strings: the text is read from the component when a prompt is
    // shown.
    Field ru_name, en_name, ru_content, en_content;
};

const std::array<Prompt_fields, 10>& prompt_table() {
    using P = UIGame_promt;
    // The position in the table is the prompt number, so the order must not change: secretpack
    // raises 7, 8 and 9, the last three rows. Rows 3 to 5 share a title and differ in the body.
    static const std::array<Prompt_fields, 10> table{{
        {&P::prompt_startgame_ru_name, &P::prompt_startgame_en_name, &P::prompt_startgame_ru_content,
         &P::prompt_startgame_en_content},
        {&P::prompt_first_nearcar_ru_name, &P::prompt_first_nearcar_en_name, &P::prompt_first_nearcar_ru_content,
         &P::prompt_first_nearcar_en_content},
        {&P::prompt_sentence_buy_house_ru_name, &P::prompt_sentence_buy_house_en_name,
         &P::prompt_sentence_buy_house_ru_content, &P::prompt_sentence_buy_house_en_content},
        {&P::prompt_purchasedhouse_ru_name, &P::prompt_purchasedhouse_en_name, &P::prompt_purchasedhouse1_ru_content,
         &P::prompt_purchasedhouse1_en_content},
        {&P::prompt_purchasedhouse_ru_name, &P::prompt_purchasedhouse_en_name, &P::prompt_purchasedhouse2_ru_content,
         &P::prompt_purchasedhouse2_en_content},
        {&P::prompt_purchasedhouse_ru_name, &P::prompt_purchasedhouse_en_name, &P::prompt_purchasedhouse3_ru_content,
         &P::prompt_purchasedhouse3_en_content},
        {&P::prompt_lostmycar_ru_name, &P::prompt_lostmycar_en_name, &P::prompt_lostmycar_ru_content,
         &P::prompt_lostmycar_en_content},
        {&P::prompt_secretpack_ru_name, &P::prompt_secretpack_en_name, &P::prompt_secretpack_ru_content,
         &P::prompt_secretpack_en_content},
        {&P::prompt_secretpack_half_ru_name, &P::prompt_secretpack_half_en_name,
         &P::prompt_secretpack_half_ru_content, &P::prompt_secretpack_half_en_content},
        {&P::prompt_secretpack_complete_ru_name, &P::prompt_secretpack_complete_en_name,
         &P::prompt_secretpack_complete_ru_content, &P::prompt_secretpack_complete_en_content},
    }};
    return table;
}

}  // namespace

void UIGame_promt::show_window(bool shown) {
    if (prompt_window) prompt_window->set_active(shown);
}

void UIGame_promt::start() {
    show_window(false);
    // The field is static and can outlast a scene, so a request left from before is dropped here.
    prompt_active = false;
    prompt_visible = false;
    close_window_promt = false;
}

void UIGame_promt::update() {
    // Handled before the request below, so raise_prompt(), which sets both flags, replaces the old
    // prompt within one update. The routines are stopped because the old closing routine would
    // otherwise hide the new window.
    if (prompt_stopactive) {
        stop_all_routines();
        prompt_visible = false;
        show_window(false);
        prompt_stopactive = false;
    }
    if (!prompt_visible) {
        if (prompt_active) {
            start_routine(promptActiveBegin());
            // Set already here, before the show delay has passed, so the next frames do not start
            // a second routine.
            prompt_visible = true;
            prompt_active = false;
        } else {
            show_window(false);
        }
    }
    if (close_window_promt) {
        // An early close uses the same routine, so the window still stays for close_delay.
        start_routine(promptActiveTimeToDestroy());
        close_window_promt = false;
    }
}

engine::Routine UIGame_promt::promptActiveBegin() {
    co_await engine::wait_seconds(show_delay);
    if (auto* source = object().get<engine::AudioSource>(); source && promptNotification) {
        source->clip = promptNotification;
        source->play();
    }
    show_window(true);
    // The number is read now, after the delay, not when the request was accepted.
    ChoosePrompt();
    start_routine(promptActiveTimeToDestroy());
}

engine::Routine UIGame_promt::promptActiveTimeToDestroy() {
    co_await engine::wait_seconds(close_delay);
    prompt_visible = false;
    show_window(false);
}

void UIGame_promt::ChoosePrompt() {
    // Valid numbers are 0 to 9; any other leaves the previous texts in the window.
    if (prompt_nomber < 0 || prompt_nomber >= static_cast<int>(prompt_table().size())) return;
    const Prompt_fields& p = prompt_table()[static_cast<std::size_t>(prompt_nomber)];
    const bool russian = (common::language_on(garage_controller) == common::Language::russian);
    if (prompt_name_text) prompt_name_text->text = this->*(russian ? p.ru_name : p.en_name);
    if (prompt_content_text) prompt_content_text->text = this->*(russian ? p.ru_content : p.en_content);
}
