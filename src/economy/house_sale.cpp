/*
 * Runs a seller from offer to sale. The stage starts as the house's number and selects the speech;
 * standing in the trigger shows the buy button, and a purchase moves the stage to sold, which ends
 * the offers. The stored marker written then makes the seller remove itself at the next start.
 */
#include "economy/house_sale.h"

#include "common/scene_refs.h"
#include "economy/garage_link.h"
#include "economy/house_table.h"
#include "economy/house_texts.h"
#include "common/garage_link.h"
#include "common/language.h"
#include "common/raises.h"
#include "common/wallet.h"
#include "economy/trigger_tags.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

using common::show;

// The house object matching this seller's number, counted from 1, so house 2 is at index 1; null
// for a number outside 1..3.
engine::Ref<engine::SceneObject> house_sale::owned_object() const {
    const std::array<engine::Ref<engine::SceneObject>, 3> owned{purchased_house1, purchased_house2,
                                                                purchased_house3};
    return count_this_house >= 1 && count_this_house <= 3 ? owned[static_cast<std::size_t>(count_this_house - 1)]
                                                          : nullptr;
}

void house_sale::start() {
    const economy::House* house = economy::house(count_this_house);
    if (house && save_keys::exists(engine::prefs(), *house->key)) {
        // Sold on an earlier visit.
        remove_self();
        return;
    }
    // The controller and the player's name must be in place before the speech is composed, and the
    // camera before the distance routine starts.
    dialog_stage = count_this_house;
    garage_controller = scene().find(economy::garage_controller_name);
    main_camera = scene().find(economy::main_camera_name);
    player_name = engine::prefs().get_string(save_keys::playername_save.name);
    show(UI_game_buttonBuyHouse, false);
    UpdateInformation();
    start_routine(Check_player_distance());
}

void house_sale::UpdateInformation() {
    if (text_dialog)
        text_dialog->text =
            economy::house_texts::seller_speech(dialog_stage, common::language_on(garage_controller), player_name,
                                                {price, income_per_minute});
}

void house_sale::on_trigger_stay(engine::Collider& other) {
    // Once sold the seller offers nothing more, even before the volume is off.
    if (dialog_stage == sold_stage || !economy::has_tag(other, economy::player_tag)) return;
    // Worked out again on each stay event, so the button follows the wallet while the player
    // stands here. A balance equal to the price is enough, as in ButtonBuyHouse.
    const bool can_afford = common::balance(common::Coin::money) >= price;
    if (UI_game_buttonBuyHouse_text && economy::house(count_this_house))
        UI_game_buttonBuyHouse_text->text =
            economy::house_texts::seller_button(common::language_on(garage_controller), can_afford, price);
    // "Not enough money" is no offer: it does not wear the buying colour.
    if (auto* button = UI_game_buttonBuyHouse ? UI_game_buttonBuyHouse->get<engine::Button>() : nullptr)
        button->color = can_afford ? can_buy_colour : cannot_buy_colour;
    show(UI_game_buttonBuyHouse, true);
}

void house_sale::on_trigger_exit(engine::Collider& other) {
    if (economy::has_tag(other, economy::player_tag)) show(UI_game_buttonBuyHouse, false);
}

// Checks the number, the stage and the balance again before anything changes, so a second press
// after the sale does nothing.
void house_sale::ButtonBuyHouse() {
    const economy::House* house = economy::house(count_this_house);
    if (!common::check_set(*this, house, "count_this_house") || dialog_stage == sold_stage) return;
    // Too little money leaves the wallet, the marker and the stage untouched.
    if (common::balance(common::Coin::money) < price) {
        play(click);
        if (common::Garage_link* g = economy::garage_of(garage_controller)) g->flash_missing(true, false);
        common::raise_easy_ad();
        return;
    }
    common::add_to_wallet(common::Coin::money, -price, common::Keep::stored);
    engine::Prefs& prefs = engine::prefs();
    // This is the key that start looks for on a later visit.
    save_keys::write_marker(prefs, *house->key);
    if (common::Garage_link* gc = common::garage_link(garage_controller)) gc->set_house_income(house->number, true);
    show(owned_object(), true);
    // The stage changes before the text is refreshed, because the speech is chosen by stage.
    dialog_stage = sold_stage;
    UpdateInformation();
    play(buy_house);
    // With the volume off the button is hidden here directly, without relying on an exit event.
    if (auto* volume = object().get<engine::BoxCollider>()) volume->enabled = false;
    show(mission_round, false);
    show(UI_game_buttonBuyHouse, false);
    // The seller stays to show the sold speech and goes only once the camera is beyond
    // leave_distance.
    start_routine(my_destroy());
    common::raise_prompt(house->prompt);
}

void house_sale::play(const engine::ClipRef& clip) {
    common::play_on_own_source(*this, clip);
}

