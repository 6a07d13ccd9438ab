/*
 * Shows the player on foot near the car how to get in, as a line of text with a backdrop and a
 * mark at the door. Each update works out whether the player is near and at the door, picks the
 * matching words and switches the three objects to suit.
 */
#include "world/Get_in_hint.h"

#include "common/language.h"
#include "platform/media/input.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "world/GameControl.h"

using namespace engine;

namespace {

struct HintWords {
    bool at_door, keyboard;
    common::Words words;
};

// On a touch screen at the door the get-in button itself is the hint.
const HintWords hint_words[] = {
    {true, true, {"E: get in", "E: сесть в машину"}},
    {false, true, {"E: get in, at the driver's door (marked)", "E: сесть в машину, у двери водителя (отмечена)"}},
    {false, false, {"Go to the driver's door (marked) to get in", "Подойдите к двери водителя (отмечена), чтобы сесть"}},
    {true, false, {"", ""}},
};

}  // namespace

// The table has one row for each pairing of the two flags. The fallback is static, so the returned
// reference stays valid after the call.
const std::string& Get_in_hint::words(bool at_door, bool keyboard, common::Language language) {
    static const std::string none;
    for (const HintWords& w : hint_words)
        if (w.at_door == at_door && w.keyboard == keyboard) return common::pick(w.words, language);
    return none;
}

void Get_in_hint::update() {
    // The model not chosen is removed at creation: follow the one left.
    if (!player) player = scene().find_with_tag("Player");
    if (!garage_controller) garage_controller = scene().find("Garage_controller");
    const bool near = !GameControl::driving && player && car && player->active_in_hierarchy() &&
                      distance(player->transform.position(), car->transform.position()) <= near_distance;
    const GameControl* control = GameControl::manager;
    // Value 6 is the driver's door handle; without a GameControl the player counts as not at the
    // door.
    const bool at_door = control && control->opencar_trigger_control == 6;
    const std::string line = near ? words(at_door, input().keyboard, common::language_on(garage_controller)) : "";
    if (hint_text)
        if (auto* t = hint_text->get<Text>()) t->text = line;
    // An empty line hides the backdrop too, while the door mark depends on nearness alone and
    // stays on.
    if (hint_backdrop) hint_backdrop->set_active(!line.empty());
    if (door_mark) door_mark->set_active(near);
}
