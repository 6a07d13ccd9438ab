/*
 * Runs a pickup from one random draw to its collection. awake() hides the models and lights, then
 * either removes the object or shows one pair and sets the matching flag. on_trigger_enter() later
 * pays by that flag, so the reward always agrees with what was shown. In between, update() only
 * turns the object.
 */
#include "economy/moneta.h"

#include <cmath>

#include "economy/trigger_tags.h"
#include "common/wallet.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

using common::show;

void moneta::awake() {
    show(goldpartmodel, false);
    show(moneymodel, false);
    show(moneyLight, false);
    show(goldpartLight, false);

    const int roll = engine::random().range_int(1, roll_max);
    random_chance = static_cast<float>(roll);
    // Of 98 equal rolls, 1 to 20 remove the pickup, 21 to 97 make it money (77 rolls) and 98 alone
    // makes it gold.
    if (roll <= empty_up_to) {
        scene().destroy(object());
    } else if (roll == roll_max) {
        show(goldpartmodel, true);
        show(goldpartLight, true);
        crystal_change = true;
    } else {
        show(moneymodel, true);
        show(moneyLight, true);
        money_change = true;
    }
}

void moneta::update() {
    // The remainder keeps the angle below a full turn: 359.5 plus a step of 1 becomes 0.5.
    rotate_y = std::fmod(rotate_y + engine::time().delta() * spin_speed, 360.0f);
    transform().set_euler_angles({0.0f, rotate_y, 0.0f});
}

void moneta::on_trigger_enter(engine::Collider& other) {
    // Several colliders of one car may arrive in the same step: pay once.
    if (taken_ || !economy::is_player_or_vehicle(other)) return;
    taken_ = true;

    if (money_change) {
        common::add_to_wallet(common::Coin::money, engine::random().range_int(money_min, money_max),
                              common::Keep::stored);
    }
    if (crystal_change) {
        common::add_to_wallet(common::Coin::gold_parts, 1, common::Keep::stored);
    }
    // The sound is a separate object, so it outlives the pickup destroyed on the next line.
    if (ring_sound_destroy) scene().clone(ring_sound_destroy, transform().position(), transform().rotation());
    scene().destroy(object());
}
