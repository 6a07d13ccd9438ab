/*
 * Shows the offer button while the player's body is in the trigger; a click opens the store page
 * and writes the marker that Rating_terminal_spawn reads in its start(). The button is hidden at
 * start, on leaving, and once the page has opened.
 */
#include "frontend/Rating_terminal.h"

#include "common/language.h"
#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

namespace {
bool is_player_body(const engine::Collider& c) { return !c.is_trigger && c.object().tag == "Player"; }
const common::Words rate_label{"Rate the game", "Оценить игру"};
}  // namespace

void Rating_terminal::start() {
    // A controller set in the scene wins; the search by name is the fallback.
    if (!garage_controller) garage_controller = scene().find("Garage_controller");
    if (button_rate_game) button_rate_game->set_active(false);
}

void Rating_terminal::on_trigger_enter(engine::Collider& other) {
    if (!is_player_body(other) || !common::check_set(*this, button_rate_game, "button_rate_game")) return;
    // The label is picked on each entry, so it follows the language held at that moment.
    if (auto* text = button_rate_game->get_in_children<engine::Text>())
        text->text = common::pick(rate_label, common::language_on(garage_controller));
    button_rate_game->set_active(true);
}

void Rating_terminal::on_trigger_exit(engine::Collider& other) {
    if (is_player_body(other) && button_rate_game) button_rate_game->set_active(false);
}

void Rating_terminal::button_rate_game_click() {
    if (auto* source = object().get<engine::AudioSource>(); source && click_sound) source->play_one_shot(click_sound);
    // Only a store page that opened counts as rated; otherwise the offer stays.
    if (!engine::open_url(store_page_url)) {
        engine::log("rating terminal: could not open " + store_page_url);
        return;
    }
    save_keys::write_marker(engine::prefs(), save_keys::no_rating_save);
    if (button_rate_game) button_rate_game->set_active(false);
}
