#include "economy/secretpack.h"

#include <cmath>

#include "economy/prompt_raise.h"
#include "garage/wallet.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "world/save_keys.h"

void secretpack::start() {
    if (engine::prefs().has(save_keys::secretpack_key(pack_nomber))) scene().destroy(object());
}

void secretpack::update() {
    rotate_y = std::fmod(rotate_y + engine::time().delta() * spin_speed, 360.0f);
    transform().set_euler_angles({0.0f, rotate_y, 0.0f});
}

void secretpack::on_trigger_enter(engine::Collider& other) {
    // Anything passing through finds the pack, but not another trigger volume
    // that merely overlaps it.
    if (taken_ || other.is_trigger) return;
    taken_ = true;

    engine::Prefs& prefs = engine::prefs();
    count_find();
    prefs.set_int(save_keys::secretpack_save.name, Garage_controller::secretpack);
    prefs.set_int(save_keys::secretpack_key(pack_nomber), 1);

    if (ring_sound_destroy) scene().clone(ring_sound_destroy, transform().position(), transform().rotation());
    scene().destroy(object());
}

// The city holds more packs than the target: the count stops at the target,
// and the milestones happen once, on the find that reaches them.
void secretpack::count_find() {
    const int target = Garage_controller::secretpack_maxcount;
    int& count = Garage_controller::secretpack;
    if (target > 0 && count >= target) return;
    ++count;

    if (count == 1) economy::raise_prompt(prompt_first);
    if (count == target / 2) {
        economy::raise_prompt(prompt_half);
        wallet::add_money(Garage_controller::moneys, bonus_money);
    }
    if (count == target) {
        economy::raise_prompt(prompt_all);
        save_keys::write_marker(engine::prefs(), save_keys::nitro_unlocked);
        Nitro::nitro_unlocked = true;
        wallet::add_money(Garage_controller::moneys, bonus_money);
    }
}
