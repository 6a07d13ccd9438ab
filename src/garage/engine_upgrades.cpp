// Garage_controller: buying the next engine-power or top-speed level.

#include "common/raises.h"
#include "common/wallet.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/media/audio.h"
#include "common/save_keys.h"

namespace {

// Describes one upgrade track through pointers to Garage_controller members, so that buy_level can
// serve both tracks. The expression g.*u.level reads or changes that track's level in the
// controller passed in. The key is held by reference and has to outlive the entry.
struct Upgrade {
    int Garage_controller::*level;
    int Garage_controller::*cost_money;
    int Garage_controller::*cost_goldparts;
    const save_keys::Key& key;
};

const Upgrade power_upgrade{&Garage_controller::power_engine_lvl,
                            &Garage_controller::current_cost_money_upgrade_powerengine,
                            &Garage_controller::current_cost_goldparts_upgrade_powerengine,
                            save_keys::power_engine_lvl_save};
const Upgrade speed_upgrade{&Garage_controller::maxspeed_lvl,
                            &Garage_controller::current_cost_money_upgrade_maxspeed,
                            &Garage_controller::current_cost_goldparts_upgrade_maxspeed,
                            save_keys::maxspeed_lvl_save};

// A coroutine that resumes after the delay and still uses g, so the controller has to exist at
// that point. Without an audio source or a clip it ends silently.
engine::Routine install_after(Garage_controller& g, float seconds) {
    co_await engine::wait_seconds(seconds);
    if (auto* source = g.object().get<engine::AudioSource>(); source && g.install_sound)
        source->play_one_shot(g.install_sound);
}

// Both balances are checked together: a purchase never takes one currency
// without the other. The top level has nothing more to buy.
void buy_level(Garage_controller& g, const Upgrade& u) {
    g.play_sound(g.click_sound);
    const int money = g.*u.cost_money;
    const int goldparts = g.*u.cost_goldparts;
    // A price of 500 money and 3 gold parts is refused to a wallet with 900 money and 2 gold
    // parts, and nothing is taken.
    const bool can_buy = g.*u.level < Garage_controller::max_engine_lvl &&
                         common::balance(common::Coin::money) >= money &&
                         common::balance(common::Coin::gold_parts) >= goldparts;
    if (!can_buy) {
        if (g.*u.level < Garage_controller::max_engine_lvl) g.refuse_purchase(money, goldparts);
        else g.button_shop_enter();
        return;
    }
    // Both amounts are taken in memory first, and store_wallet below saves the balances once,
    // after the new level has been written to the prefs.
    common::add_to_wallet(common::Coin::money, -money, common::Keep::in_memory);
    common::add_to_wallet(common::Coin::gold_parts, -goldparts, common::Keep::in_memory);
    g.*u.level += 1;
    engine::Prefs& prefs = engine::prefs();
    prefs.set_int(u.key.name, g.*u.level);
    common::store_wallet();
    // Comes after the level has gone up, so that the refresh works from the new level.
    g.refresh_all();
    if (Upgrade_tuning* t = g.object().get<Upgrade_tuning>()) t->DapCar();
    // A purchase sounds like one, and the part is heard going in.
    g.play_sound(g.purchase_sound);
    g.start_routine(install_after(g, g.install_after_purchase));
    common::raise_easy_ad();
}

}  // namespace

void Garage_controller::button_upgrade_powerengine() { buy_level(*this, power_upgrade); }

void Garage_controller::button_upgrade_maxspeed() { buy_level(*this, speed_upgrade); }
