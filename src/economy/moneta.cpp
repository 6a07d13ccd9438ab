#include "economy/moneta.h"

#include <cmath>

#include "economy/trigger_tags.h"
#include "garage/wallet.h"
#include "garage/Garage_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "world/save_keys.h"

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->set_active(on);
}
}  // namespace

void moneta::awake() {
    show(goldpartmodel, false);
    show(moneymodel, false);
    show(moneyLight, false);
    show(goldpartLight, false);

    const int roll = engine::random().range_int(1, roll_max);
    random_chance = static_cast<float>(roll);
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
    rotate_y = std::fmod(rotate_y + engine::time().delta() * spin_speed, 360.0f);
    transform().set_euler_angles({0.0f, rotate_y, 0.0f});
}

void moneta::on_trigger_enter(engine::Collider& other) {
    // Several colliders of one car may arrive in the same step: pay once.
    if (taken_ || !economy::is_player_or_vehicle(other)) return;
    taken_ = true;

    engine::Prefs& prefs = engine::prefs();
    if (money_change) {
        wallet::add_money(Garage_controller::moneys, engine::random().range_int(money_min, money_max));
        prefs.set_int(save_keys::moneys_save.name, Garage_controller::moneys);
    }
    if (crystal_change) {
        wallet::add_money(Garage_controller::gold_parts, 1);
        prefs.set_int(save_keys::goldparts_save.name, Garage_controller::gold_parts);
    }
    if (ring_sound_destroy) scene().clone(ring_sound_destroy, transform().position(), transform().rotation());
    scene().destroy(object());
}
