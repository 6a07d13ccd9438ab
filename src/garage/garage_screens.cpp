// Garage_controller: the screen changes and the settings.

#include <vector>

#include "common/language.h"
#include "common/raises.h"
#include "common/scene_refs.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/system_info.h"
#include "common/save_keys.h"

using common::show;

namespace {

using G = Garage_controller;
using Panel = G::ObjectRef G::*;

enum class View { keep, garage, city };
// full: tuning view, texts, then the fade.
enum class Refresh { none, fade, full };

// One transition as data. The panels are pointers to members, so the constants below name fields
// without holding any controller; change_screen applies them to the one it is given. A panel in
// neither list keeps whatever state it had.
struct ScreenChange {
    View view;
    Refresh refresh;
    std::vector<Panel> shown;
    std::vector<Panel> hidden;
};

// Sets the state of every panel these tables name, so a visit starts on the main panel whatever
// was open at the last exit, settings included.
const ScreenChange garage_enter{View::garage, Refresh::full,
                                {&G::ui_garage, &G::ui_mainpanel, &G::ui_leftfeaturepanel},
                                {&G::ui_game, &G::ui_upgradepanel, &G::ui_tuningpanel, &G::ui_settingpanel}};
// Leaves the inner panels' own flags alone; garage_enter sets them again on the next visit.
const ScreenChange garage_exit{View::city, Refresh::fade, {&G::ui_game}, {&G::ui_garage}};
const ScreenChange upgrade_enter{View::keep, Refresh::full,
                                 {&G::ui_leftfeaturepanel, &G::ui_upgradepanel},
                                 {&G::ui_mainpanel, &G::ui_tuningpanel}};
const ScreenChange upgrade_exit{View::keep, Refresh::full,
                                {&G::ui_mainpanel, &G::ui_leftfeaturepanel},
                                {&G::ui_upgradepanel, &G::ui_tuningpanel}};
const ScreenChange tuning_enter{View::keep, Refresh::full,
                                {&G::ui_tuningpanel},
                                {&G::ui_mainpanel, &G::ui_leftfeaturepanel, &G::ui_upgradepanel}};
// Same lists as upgrade_enter: leaving tuning lands in the upgrade menu, one level up, not on the
// main panel.
const ScreenChange tuning_exit{View::keep, Refresh::full,
                               {&G::ui_leftfeaturepanel, &G::ui_upgradepanel},
                               {&G::ui_mainpanel, &G::ui_tuningpanel}};
// Settings open over the current panel: nothing is hidden, so setting_exit has nothing to bring
// back, and there is no fade.
const ScreenChange setting_enter{View::keep, Refresh::none, {&G::ui_settingpanel}, {}};
const ScreenChange setting_exit{View::keep, Refresh::none, {}, {&G::ui_settingpanel}};

// Order matters: the view first, then texts and fade, then the panels, so a panel is switched on
// after its captions are rewritten. Hiding runs last, so a panel named in both lists would end
// hidden.
void change_screen(G& g, const ScreenChange& change) {
    if (change.view == View::garage) {
        show(g.garage_light, true);
        show(g.garage_light_lamps, true);
        show(g.garage_light_ceiling, true);
        show(g.main_camera, false);
        show(g.garage_camera, true);
    } else if (change.view == View::city) {
        // The garage lights stay as they are.
        show(g.main_camera, true);
        show(g.garage_camera, false);
    }
    if (change.refresh == Refresh::full) g.refresh_all();
    // Reached by both fade and full; only none skips it.
    if (change.refresh != Refresh::none) g.BlackOutDisplay();
    g.say_refusal("");  // a refusal belongs to the screen it was said on
    for (Panel p : change.shown) show(g.*p, true);
    for (Panel p : change.hidden) show(g.*p, false);
}

}  // namespace

void Garage_controller::refresh_all() {
    // Without a tuning object the captions are still rewritten.
    if (Upgrade_tuning* t = tuning()) t->InsertAllParametrs();
    InsertAllText();
}

void Garage_controller::button_garage_enter() {
    play_sound(click_sound);
    change_screen(*this, garage_enter);
}

void Garage_controller::button_garage_exit() {
    play_sound(click_sound);
    change_screen(*this, garage_exit);
    common::raise_hard_ad();
    common::close_prompt_window();
}

void Garage_controller::button_upgrade_enter() {
    play_sound(click_sound);
    change_screen(*this, upgrade_enter);
}

void Garage_controller::button_upgrade_exit_to_maingarage() {
    play_sound(click_sound);
    change_screen(*this, upgrade_exit);
    common::raise_easy_ad();
}

void Garage_controller::button_tuning_enter() {
    play_sound(click_sound);
    change_screen(*this, tuning_enter);
    // Tuning opens on the wheels menu. This comes after change_screen, whose full refresh has by
    // then run InsertAllParametrs and shown the panel.
    if (Upgrade_tuning* t = tuning()) t->button_select_menu_changewheels();
}

void Garage_controller::button_tuning_exit_to_upgrademenu() {
    play_sound(click_sound);
    change_screen(*this, tuning_exit);
    common::raise_easy_ad();
}

void Garage_controller::button_setting_enter() {
    play_sound(click_sound);
    change_screen(*this, setting_enter);
}

void Garage_controller::button_setting_exit() {
    play_sound(click_sound);
    change_screen(*this, setting_exit);
}

void Garage_controller::button_shop_enter() { play_sound(error_sound); }

void Garage_controller::button_shop_exit() { play_sound(error_sound); }

// Changes the volume in memory only; without a slider the current value stays.
void Garage_controller::ChangeVol() {
    if (ui_settings_sound_slider) sound_volume = ui_settings_sound_slider->value;
}

void Garage_controller::SaveVol() {
    // Reads the slider once more, so the stored value is the one it shows now, even if ChangeVol
    // missed the last movement.
    ChangeVol();
    engine::prefs().set_float(save_keys::GameSoundVolume.name, sound_volume);
}

void Garage_controller::button_quality(int qual_int) {
    // Pressing the quality already in use does nothing at all: no sound, no write, no refresh and
    // no ad.
    if (qual_int == game_quality) return;
    play_sound(click_sound);
    game_quality = qual_int;
    engine::prefs().set_int(save_keys::GameQuality.name, game_quality);
    refresh_all();
    common::raise_easy_ad();
}

void Garage_controller::button_language(int lang_int) {
    // The language is held as a float. Small whole numbers convert exactly, so comparing with ==
    // is reliable here.
    if (static_cast<float>(lang_int) == language_nomber) return;
    play_sound(click_sound);
    // Set before refresh_all, so whatever the refresh reads is already the new language.
    language_nomber = static_cast<float>(lang_int);
    engine::prefs().set_float(save_keys::language.name, language_nomber);
    refresh_all();
    common::raise_easy_ad();
}

void Garage_controller::button_privacy_policy() {
    play_sound(click_sound);
    // Clears the message of an earlier press, which would otherwise stay up during this attempt.
    if (text_privacy_failed) text_privacy_failed->object().set_active(false);
    // open_url refuses anything but an http(s) address.
    if (!engine::open_url(privacy_policy_url)) {
        say_privacy_policy_failed();
        return;
    }
    // An accepted address can still fail later, so the outcome is polled from a routine instead of
    // being taken from open_url's result.
    start_routine(Watch_privacy_policy_opening());
}

// No browser on the machine: the launcher fails a moment after the press.
engine::Routine Garage_controller::Watch_privacy_policy_opening() {
    // 40 waits of 0.25 s: about 10 s of watching, after which the routine ends without a message.
    for (int i = 0; i < 40; ++i) {
        co_await engine::wait_seconds(0.25f);
        const engine::UrlOpening state = engine::last_url_opening();
        // The next line ends the routine on this same state, so one press reports a failure at
        // most once.
        if (state == engine::UrlOpening::failed) say_privacy_policy_failed();
        if (state != engine::UrlOpening::waiting) co_return;
    }
}

void Garage_controller::say_privacy_policy_failed() {
    if (!common::check_set(*this, text_privacy_failed, "text_privacy_failed")) return;
    static const common::Words not_opened{"The page could not be opened. Its address:\n",
                                          "Не удалось открыть страницу. Её адрес:\n"};
    // The address follows the words, so the player can still read it and open it elsewhere.
    text_privacy_failed->text = common::pick(not_opened, common::language_of(language_nomber)) + privacy_policy_url;
    text_privacy_failed->object().set_active(true);
}
