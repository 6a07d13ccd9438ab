/*
 * Runs the pause menu: opening it shows the panel, brings sliders, texts and lit buttons up to
 * date and pauses the game, and resuming undoes this. The pause is kept by Pause_hold, a frame
 * service whose held flag the menu sets and clears. Settings are passed on to the garage
 * controller, which may be absent, and refresh then shows the result.
 */
#include "content/ui/pause_menu.h"

#include "content/ui/localized_text.h"

#include "garage/Garage_controller.h"
#include "world/sounds/Music.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/game_requests.h"

namespace content {

namespace {

// The ad overlays pause the game themselves.
bool ad_up(engine::Scene& scene) { return scene.find("ad_interstitial") || scene.find("ad_video"); }

Pause_hold& hold() { return engine::scenes().service<Pause_hold>(); }

constexpr engine::Color lit{0.95f, 0.7f, 0.2f, 0.95f};
constexpr engine::Color unlit{0.2f, 0.25f, 0.35f, 0.9f};

}  // namespace

void Pause_hold::frame_start(float) {
    // Set again on each frame, so an unpause from elsewhere does not last while the menu is open.
    if (held) engine::scenes().set_paused(true);
}

Garage_controller* Pause_menu::controller() const { return garage ? garage->get<Garage_controller>() : nullptr; }

bool Pause_menu::is_open() const { return panel && panel->active_self(); }

void Pause_menu::open() {
    if (!panel || is_open()) return;
    panel->set_active(true);
    if (open_button) open_button->set_active(false);
    // Set without notify, since this only shows the present volume; a notification would send it
    // back through set_volume as if the player had moved the slider.
    if (Garage_controller* gc = controller(); gc && sound_slider) sound_slider->set_value_without_notify(gc->sound_volume);
    if (music_slider) music_slider->set_value_without_notify(Music::player_volume());
    refresh();
    hold().held = true;
    engine::scenes().set_paused(true);
}

void Pause_menu::resume() {
    if (!panel || !is_open()) return;
    panel->set_active(false);
    if (open_button) open_button->set_active(true);
    // The hold goes first: while held is true, the next frame start would pause the game again.
    // With an ad up the game stays paused, and ending that pause is left to the ad.
    hold().held = false;
    if (!ad_up(scene())) engine::scenes().set_paused(false);
}

void Pause_menu::controls() { engine::game_requests().toggle_help = true; }

void Pause_menu::save_replay() { engine::game_requests().save_replay = true; }

void Pause_menu::quit() { engine::game_requests().quit = true; }

void Pause_menu::set_quality(int quality) {
    if (Garage_controller* gc = controller()) gc->button_quality(quality);
    refresh();
}

void Pause_menu::set_language(int language) {
    if (Garage_controller* gc = controller()) gc->button_language(language);
    // The game is paused under the menu: every text is brought over now.
    Texts_follow_language::refresh_all();
    refresh();
}

// A change in progress comes with save false and only sets the volume; letting go of the slider
// comes with save true and also calls SaveVol.
void Pause_menu::set_volume(float volume, bool save) {
    Garage_controller* gc = controller();
    if (!gc) return;
    // The garage's own slider is the setting; the menu's moves it.
    if (gc->ui_settings_sound_slider) gc->ui_settings_sound_slider->set_value_without_notify(volume);
    gc->sound_volume = volume;
    if (save) gc->SaveVol();
}

void Pause_menu::set_music_volume(float volume) { Music::set_player_volume(volume); }

void Pause_menu::refresh() {
    const common::Language language = common::language_on(garage);
    for (Label& l : labels)
        if (l.text) l.text->text = common::pick(l.words, language);
    if (const Garage_controller* gc = controller())
        for (Choice& c : choices)
            if (c.button) c.button->color = c.chosen(*gc) ? lit : unlit;
}

// The hold lives in a service and not in the menu, so an open menu has to let go of it here, or
// the game would stay paused with nothing left to resume it.
void Pause_menu::on_destroy() {
    if (is_open()) {
        hold().held = false;
        engine::scenes().set_paused(false);
    }
}

}  // namespace content
