#include "economy/secretpack.h"

#include <cmath>

#include "common/raises.h"
#include "common/collection.h"
#include "common/wallet.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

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
    const int before = common::Collection::secretpack;
    count_find();
    if (toast && common::Collection::secretpack != before)
        toast->show_count(common::Collection::secretpack, common::Collection::secretpack_maxcount);
    prefs.set_int(save_keys::secretpack_save.name, common::Collection::secretpack);
    prefs.set_int(save_keys::secretpack_key(pack_nomber), 1);

    if (ring_sound_destroy) scene().clone(ring_sound_destroy, transform().position(), transform().rotation());
    scene().destroy(object());
}

// The city holds more packs than the target: the count stops at the target,
// and the milestones happen once, on the find that reaches them.
void secretpack::count_find() {
    const int target = common::Collection::secretpack_maxcount;
    int& count = common::Collection::secretpack;
    if (target > 0 && count >= target) return;
    ++count;

    if (count == 1) common::raise_prompt(prompt_first);
    if (count == target / 2) {
        common::raise_prompt(prompt_half);
        common::add_to_wallet(common::Coin::money, bonus_money, common::Keep::in_memory);
    }
    if (count == target) {
        common::raise_prompt(prompt_all);
        save_keys::write_marker(engine::prefs(), save_keys::nitro_unlocked);
        common::Collection::nitro_unlocked = true;
        common::add_to_wallet(common::Coin::money, bonus_money, common::Keep::in_memory);
    }
}
