/*
 * Loads the saved game into the wallet and the settings, then runs the timed parts of the garage
 * interface from update: the blackout, the drop panel, the wallet flash and the refusal line.
 * Other calls only set a flag or a remaining time, and the matching step method counts it down and
 * restores the resting state. House income works the same way up to a point: a request flag is
 * picked up by update, which starts a routine that pays from then on.
 */
#include "garage/Garage_controller.h"

#include <algorithm>

#include "garage/Upgrade_tuning.h"
#include "garage/garage_texts.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "common/save_keys.h"

using common::show;

namespace {


// What a found drop unlocks.
struct Drop {
    int identifier;
    bool wheel;  // a wheel set, else a spoiler
    int item;    // wheel set 3..6 or spoiler 2..3
    // A pointer to the controller's field, not the name itself, so the table can be shared while
    // the sprite name is read from the instance when the drop is given.
    std::string Garage_controller::*sprite;
    const save_keys::Key& key;
};

// Identifiers do not follow the item numbers: 4 and 5 are spoilers, and wheel set 6 comes after
// them.
const Drop drops[] = {
    {1, true, 3, &Garage_controller::wheel03sprite, save_keys::unlock_wheel3_save},
    {2, true, 4, &Garage_controller::wheel04sprite, save_keys::unlock_wheel4_save},
    {3, true, 5, &Garage_controller::wheel05sprite, save_keys::unlock_wheel5_save},
    {4, false, 2, &Garage_controller::spoiler02sprite, save_keys::unlock_spoiler2_save},
    {5, false, 3, &Garage_controller::spoiler03sprite, save_keys::unlock_spoiler3_save},
    {6, true, 6, &Garage_controller::wheel06sprite, save_keys::unlock_wheel6_save},
};

// Phones set to these languages get the Russian texts.
bool russian_system_language() {
    using engine::SystemLanguage;
    switch (engine::system().language) {
        case SystemLanguage::russian:
        case SystemLanguage::belarusian:
        case SystemLanguage::romanian:
        case SystemLanguage::ukrainian:
            return true;
        default:
            return false;
    }
}

// Replaces the whole colour, so the cover is black whatever tint its image had; an object that is
// unset or has no image is skipped.
void set_blackout(const engine::Ref<engine::SceneObject>& object, float alpha) {
    if (!object) return;
    if (auto* image = object->get<engine::Image>()) image->color = {0, 0, 0, alpha};
}

}  // namespace

void Garage_controller::awake() { load_saved_game(); }

void Garage_controller::load_saved_game() {
    engine::Prefs& prefs = engine::prefs();
    using namespace save_keys;

    if (exists(prefs, language)) {
        language_nomber = prefs.get_float(language.name);
    } else {
        // The choice is stored at once, so a later change of the phone's language does not alter
        // the game's.
        language_nomber = russian_system_language() ? 1.0f : 0.0f;
        prefs.set_float(language.name, language_nomber);
    }
    common::set_text(text_player_name, shown_player_name(prefs));

    // A negative stored amount becomes 0. The values have just come from the store, so they are
    // set in memory only.
    common::write_wallet(common::Coin::money, std::max(0, read_int(prefs, moneys_save)), common::Keep::in_memory);
    common::write_wallet(common::Coin::gold_parts, std::max(0, read_int(prefs, goldparts_save)),
                         common::Keep::in_memory);
    // Kept within 0..20: a stored 25 counts as 20.
    secretpack = std::clamp(read_int(prefs, secretpack_save), 0, secretpack_total);
    secretpack_maxcount = secretpack_total;

    power_engine_lvl = read_int(prefs, power_engine_lvl_save);
    maxspeed_lvl = read_int(prefs, maxspeed_lvl_save);
    game_quality = read_int(prefs, GameQuality);
    sound_volume = read_float(prefs, GameSoundVolume);
}

void Garage_controller::start() {
    show(main_camera, true);
    show(garage_camera, false);
    show(garage_light, false);
    show(garage_light_lamps, false);
    show(garage_light_ceiling, false);
    show(ui_panel_find_drop, false);
    // Empty words hide both refusal lines and stop their timer.
    say_refusal("");
    panelDropActive_timer = 0.0f;
    BlackOutDisplay();
    InsertAllText();
}

void Garage_controller::update() {
    const float dt = engine::time().delta();
    // Rewritten each frame from the shared wallet, so a change made anywhere shows without a call
    // to this class.
    common::set_text(text_money_ingame, std::to_string(moneys));
    common::set_text(text_gold_parts_ingame, std::to_string(gold_parts));
    step_blackout(dt);
    step_drop_panel(dt);
    step_wallet_flash(dt);
    step_refusal(dt);

    // A stored volume outside 0..1 is used clamped and not written back.
    const float volume = std::clamp(sound_volume, 0.0f, 1.0f);
    engine::system().listener_volume = volume;
    // Set without notifying, so this write in every frame is not taken for the player moving the
    // slider.
    if (ui_settings_sound_slider) ui_settings_sound_slider->set_value_without_notify(volume);

    start_house_income();
}

// A false argument leaves a flash that is already running alone; a true one restarts it at full
// length.
void Garage_controller::flash_missing(bool money, bool gold_parts_missing) {
    if (money) flash_money_left_ = flash_seconds;
    if (gold_parts_missing) flash_gold_left_ = flash_seconds;
}

void Garage_controller::refuse_purchase(int money_cost, int goldparts_cost) {
    button_shop_enter();
    // Only the shortfall counts: a price of 500 money and 3 gold parts against a balance of 350
    // and 5 gives 150 and 0, so only the money flashes.
    const int money_short = std::max(0, money_cost - common::balance(common::Coin::money));
    const int gold_short = std::max(0, goldparts_cost - common::balance(common::Coin::gold_parts));
    flash_missing(money_short > 0, gold_short > 0);
    say_refusal(missing_text(money_short, gold_short, common::language_of(language_nomber)));
}

// Both lines get the same words, so the message is there on whichever of the two screens is open.
// A new message restarts the full time.
void Garage_controller::say_refusal(const std::string& words) {
    refusal_left_ = words.empty() ? 0.0f : refusal_seconds;
    for (const TextRef& text : {text_refusal_upgrade, text_refusal_tuning}) common::set_text(text, words);
    for (const ObjectRef& line : {ui_refusal_upgrade, ui_refusal_tuning}) show(line, !words.empty());
}

void Garage_controller::step_refusal(float dt) {
    if (refusal_left_ <= 0.0f) return;
    refusal_left_ -= dt;
    // Clearing also sets the remaining time to 0, so the check at the top ends the later frames
    // early and the lines are hidden once.
    if (refusal_left_ <= 0.0f) say_refusal("");
}

// A flashing part of the wallet blinks between the flash colour and white,
// in the garage and in the game, then stays white.
void Garage_controller::step_wallet_flash(float dt) {
    const auto blink = [&](float& left, const TextRef& a, const TextRef& b) {
        if (left <= 0.0f) return;
        left = std::max(left - dt, 0.0f);
        // The colour changes every sixth of a second: 0.40 s left gives 2, even and lit; 0.60 s
        // gives 3, odd and white. Zero would count as even, so the test for time left is what
        // makes the last write white.
        const bool lit = left > 0.0f && static_cast<int>(left * 6.0f) % 2 == 0;
        const engine::Color c = lit ? flash_colour : engine::Color{1, 1, 1, 1};
        for (const TextRef& t : {a, b})
            if (t) t->color = c;
    };
    blink(flash_money_left_, text_money, text_money_ingame);
    blink(flash_gold_left_, text_gold_parts, text_gold_parts_ingame);
}

void Garage_controller::step_blackout(float dt) {
    if (!BlackOutDisplay_action) {
        show(blackout_garage, false);
        show(blackout_game, false);
        return;
    }
    show(blackout_garage, true);
    show(blackout_game, true);
    blackout_timer += dt;
    // After the hold the opacity falls at a steady rate: at 0.5 per second a full cover takes two
    // seconds to clear.
    if (blackout_timer > blackout_hold_seconds) {
        set_blackout(blackout_garage, blackout_a);
        set_blackout(blackout_game, blackout_a);
        blackout_a = std::clamp(blackout_a - blackout_clear_rate * dt, 0.0f, 1.0f);
    }
    // The covers are still shown in this frame; the next update finds the flag off and hides them.
    if (blackout_a <= 0.0f) BlackOutDisplay_action = false;
}

void Garage_controller::step_drop_panel(float dt) {
    if (!panelDropActive) return;
    show(ui_panel_find_drop, true);
    panelDropActive_timer += dt;
    if (panelDropActive_timer > drop_panel_seconds) {
        // The timer runs only while the panel is active, so it is reset here to give the next drop
        // its full time.
        panelDropActive_timer = 0.0f;
        show(ui_panel_find_drop, false);
        panelDropActive = false;
    }
}

// Each flag is a one-time request, cleared as it is read. Raise it once for a bought house: every
// request starts its own endless payment routine, and a second one would pay alongside the first.
void Garage_controller::start_house_income() {
    bool* requests[] = {&add_money_forPurchaseHouse1, &add_money_forPurchaseHouse2, &add_money_forPurchaseHouse3};
    for (std::size_t i = 0; i < house_income.size(); ++i) {
        if (!*requests[i]) continue;
        *requests[i] = false;
        // An income the scene left unset pays nothing.
        if (house_income[i].every_seconds > 0.0f) start_routine(add_moneyH(house_income[i]));
    }
}

// Houses are numbered from 1, and other numbers are ignored. Passing false only withdraws a
// request that update has not picked up yet; a running income goes on.
void Garage_controller::set_house_income(int house, bool on) {
    bool* flags[] = {&add_money_forPurchaseHouse1, &add_money_forPurchaseHouse2, &add_money_forPurchaseHouse3};
    if (house >= 1 && house <= 3) *flags[house - 1] = on;
}

// House income is added in memory only; the periodic wallet save stores it.
engine::Routine Garage_controller::add_moneyH(House_income income) {
    // The wait comes first, so the first payment arrives one full interval after the start. The
    // income is a by-value parameter, so the routine keeps its own copy across the waits.
    while (true) {
        co_await engine::wait_seconds(income.every_seconds);
        common::add_to_wallet(common::Coin::money, income.amount, common::Keep::in_memory);
    }
}

// Can be called in the middle of a fade: the timer and the opacity start over. The covers are made
// opaque before they are shown, so no half-clear one left from an earlier fade appears.
void Garage_controller::BlackOutDisplay() {
    blackout_timer = 0.0f;
    blackout_a = 1.0f;
    set_blackout(blackout_garage, 1.0f);
    set_blackout(blackout_game, 1.0f);
    // Shown at once, not at the next update: a click in between goes nowhere.
    show(blackout_garage, true);
    show(blackout_game, true);
    BlackOutDisplay_action = true;
}

void Garage_controller::GiveDropToMe(int identifier) {
    const auto drop = std::find_if(std::begin(drops), std::end(drops),
                                   [identifier](const Drop& d) { return d.identifier == identifier; });
    // An unknown identifier leaves before the panel, the locks or the store are touched.
    if (drop == std::end(drops)) return;

    if (image_drop_panel) image_drop_panel->sprite = this->*(drop->sprite);
    panelDropActive = true;
    // False in these arrays means no longer locked. Wheel sets are stored from index 0 and
    // spoilers under their own number: identifier 1, wheel set 3, clears unlock_wheel[2], and
    // identifier 4, spoiler 2, clears unlock_spoiler[2].
    if (Upgrade_tuning* t = tuning()) {
        if (drop->wheel)
            t->unlock_wheel[static_cast<std::size_t>(drop->item - 1)] = false;
        else
            t->unlock_spoiler[static_cast<std::size_t>(drop->item)] = false;
    }
    // Written even when there is no Upgrade_tuning on the object, so the find is recorded either
    // way.
    save_keys::write_marker(engine::prefs(), drop->key);
}

// Looks on the controller's own object and may give null, so callers check the result.
Upgrade_tuning* Garage_controller::tuning() const { return object().get<Upgrade_tuning>(); }

void Garage_controller::play_sound(const engine::ClipRef& clip) {
    common::play_on_own_source(*this, clip);
}
