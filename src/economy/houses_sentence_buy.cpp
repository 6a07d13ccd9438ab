/*
 * Restores house ownership on loading and then plays the dealer's one-time scene. awake() goes
 * through the house table and, from the saved markers, sets each income, shows or hides the owned
 * object and removes the sellers of bought houses. start() either finds the dealer already met,
 * shows the sellers and removes itself, or hides them and waits. ButtonUnderstand() ends the wait
 * and saves the meeting, while sentence_buy_house stops the trigger from offering the button
 * again.
 */
#include "economy/houses_sentence_buy.h"

#include "economy/garage_link.h"
#include "economy/house_sale.h"
#include "economy/house_table.h"
#include "economy/house_texts.h"
#include "common/language.h"
#include "common/raises.h"
#include "economy/trigger_tags.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

using common::show;

// The order must match economy::houses, since awake() uses one index for the table, the sellers
// and the owned objects.
std::array<engine::Ref<engine::SceneObject>, 3> houses_sentence_buy::sellers() const {
    return {house_sale_01, house_sale_02, house_sale_03};
}

std::array<engine::Ref<engine::SceneObject>, 3> houses_sentence_buy::owned() const {
    return {purchased_house1, purchased_house2, purchased_house3};
}

void houses_sentence_buy::awake() {
    // Looked up here and not in start(), because the incomes are set below; start() relies on it
    // for the language.
    garage_controller = scene().find(economy::garage_controller_name);
    common::Garage_link* gc = economy::garage_of(garage_controller);
    const auto seller_objects = sellers();
    const auto owned_objects = owned();
    for (std::size_t i = 0; i < economy::houses.size(); ++i) {
        const economy::House& house = economy::houses[i];
        const bool bought = save_keys::exists(engine::prefs(), *house.key);
        // Written for houses not bought as well, so the controller is told false and not left with
        // an earlier value.
        if (gc) gc->set_house_income(house.number, bought);
        show(owned_objects[i], bought);
        if (bought && seller_objects[i]) {
            // remove_self() also takes the seller's speech window and button along; destroying the
            // object alone is the fallback when it has no house_sale component.
            if (auto* seller = seller_objects[i]->get<house_sale>())
                seller->remove_self();
            else
                scene().destroy(*seller_objects[i]);
        }
    }
}

void houses_sentence_buy::start() {
    const engine::Prefs& prefs = engine::prefs();
    sex_charact = prefs.get_int(save_keys::sexual_character.name);
    // No character chosen yet: the city's own player, the man, walks it.
    if (sex_charact != 1 && sex_charact != 2) sex_charact = 1;
    main_camera = scene().find(economy::main_camera_name);
    player_name = prefs.get_string(save_keys::playername_save.name);
    // Comes before the early return below, because the owner plates need their text even when the
    // dealer leaves at once.
    UpdateInformation();

    if (save_keys::exists(prefs, save_keys::sentence_buy_house_save)) {
        // Met on an earlier visit: the sellers stay, the dealer goes.
        show_sellers(true);
        sentence_buy_house = 1;
        remove_self();
        return;
    }
    show_sellers(false);
    sentence_buy_house = 0;
    dialog_stage = 0;
    show(UI_game_buttonBuyHouse, false);
    start_routine(Check_player_distance());
}

void houses_sentence_buy::UpdateInformation() {
    namespace texts = economy::house_texts;
    const common::Language language = common::language_on(garage_controller);
    if (text_dialog) {
        if (dialog_stage == 0) {
            // An empty greeting leaves the window's text as it was. After start() sex_charact is 1
            // or 2, so a greeting is found.
            if (auto greeting = texts::dealer_greeting(language, sex_charact, player_name))
                text_dialog->text = *greeting;
        } else {
            text_dialog->text = texts::dealer_marked(language, player_name);
        }
    }
    const std::array<engine::Ref<engine::Text>, 3> plates{table_purchased_house_1, table_purchased_house_2,
                                                          table_purchased_house_3};
    for (std::size_t i = 0; i < plates.size(); ++i)
        if (plates[i]) plates[i]->text = texts::owner_plate(static_cast<int>(i) + 1, language, player_name);
}

void houses_sentence_buy::on_trigger_stay(engine::Collider& other) {
    // Once the houses are marked the dealer may linger until the camera is far off, and this keeps
    // the button from coming back.
    if (sentence_buy_house != 0 || !economy::has_tag(other, economy::player_tag)) return;
    show(UI_game_buttonBuyHouse, true);
    const auto label = economy::house_texts::dealer_button(common::language_on(garage_controller), sex_charact);
    if (label && UI_game_buttonBuyHouse_text) UI_game_buttonBuyHouse_text->text = *label;
}

void houses_sentence_buy::on_trigger_exit(engine::Collider& other) {
    if (economy::has_tag(other, economy::player_tag)) show(UI_game_buttonBuyHouse, false);
}

void houses_sentence_buy::ButtonUnderstand() {
    // Set first, as UpdateInformation() chooses between the greeting and the farewell by this
    // stage.
    dialog_stage = 1;
    UpdateInformation();
    show_sellers(true);
    sentence_buy_house = 1;
    // Makes the next start() take the short path that shows the sellers and removes the dealer.
    save_keys::write_marker(engine::prefs(), save_keys::sentence_buy_house_save);
    common::raise_prompt(prompt_houses_marked);
    start_routine(my_destroy());
    show(UI_game_buttonBuyHouse, false);
}

void houses_sentence_buy::show_sellers(bool on) {
    for (const auto& s : sellers()) show(s, on);
}

