/*
 * Turns the first touch by a player or vehicle into an unlock on the garage controller, then
 * clones the optional effect at the drop's place and removes the drop.
 */
#include "economy/Drop_object.h"

#include "economy/garage_link.h"
#include "economy/trigger_tags.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

void Drop_object::start() { GarageControllerScene = scene().find(economy::garage_controller_name); }

void Drop_object::on_trigger_enter(engine::Collider& other) {
    if (taken_ || !economy::is_player_or_vehicle(other)) return;
    common::Garage_link* gc = economy::garage_of(GarageControllerScene);
    if (!gc) {
        // Nothing could record the unlock: leave the drop where it is.
        engine::log("Drop_object: no Garage_controller, " + object().name + " stays");
        return;
    }
    // Set before the unlock, so another collider entering afterwards cannot unlock the part twice.
    taken_ = true;
    gc->GiveDropToMe(idetificator);
    if (ring_sound_destroy) scene().clone(ring_sound_destroy, transform().position(), transform().rotation());
    scene().destroy(object());
}
