// Scene 1, the start menu.

#include "content/audio/music_player.h"
#include "content/audio/sounds.h"
#include "content/frontend/frontend_content.h"
#include "content/frontend/menu_lists.h"
#include "content/ui/widget_kit.h"
#include "content/settings/frontend_settings.h"
#include "frontend/Start_game.h"
#include "frontend/blackout_display.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

namespace content::frontend {

// Assembles the start menu around one Start_game component, which receives its lists, sound and
// link first and then references to the objects of the set and the panels. The cover built here
// also serves the city; its timings come from the settings, and its order of 1000 puts it above
// the menu's widgets.
void build_blackout(engine::Scene& scene, const char* name) {
    engine::Image& cover =
        ui::image(scene, name, nullptr, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0, 0, 0, 1}, "", 1000);
    auto& fade = cover.object().add<blackout_display>();
    fade.hold_seconds = settings::frontend::cover_hold_seconds;
    fade.fade_per_second = settings::frontend::cover_fade_per_second;
    fade.life_seconds = settings::frontend::cover_life_seconds;
}

void build_menu(engine::Scene& scene) {
    engine::SceneObject& holder = scene.create("Start_game");
    holder.add<engine::AudioSource>();
    auto& menu = holder.add<Start_game>();
    menu.ru_advices = ru_advices();
    menu.en_advices = en_advices();
    menu.male_names = male_names();
    menu.female_names = female_names();
    menu.click_sound = content::sound("click");
    menu.other_games_url = settings::frontend::other_games_url;
    // Both builders write into the fields of `menu`, so the component must exist before they run.
    build_menu_set(scene, menu);
    build_menu_ui(scene, menu);
    build_blackout(scene, "blackout_menu");
    content::add_music(scene, content::Piece::menu);
}

}  // namespace content::frontend
