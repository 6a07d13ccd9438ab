/*
 * Builds the object that carries the garage's logic and fills its components with costs, colours,
 * sounds and timings from the settings. The car and the camera are found by name, so both have to
 * be in the scene first. The controller is returned half wired: the interface builders take it
 * afterwards and store their widgets in its fields.
 */
#include "content/audio/sounds.h"
#include "content/garage/garage_content.h"
#include "content/look/materials.h"
#include "content/settings/audio_settings.h"
#include "content/settings/economy_settings.h"
#include "content/ui/localized_text.h"
#include "content/settings/garage_settings.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

namespace content::garage {

namespace {

void set_tuning_settings(Upgrade_tuning& t) {
    t.cost_wheel = content::settings::garage::cost_wheel;
    t.cost_spoiler = content::settings::garage::cost_spoiler;
    t.cost_all_colors = content::settings::garage::cost_all_colors;
    t.cost_all_tinted = content::settings::garage::cost_all_tinted;
    t.cost_all_suspens = content::settings::garage::cost_all_suspens;
    // The loop runs to the size of the tuning's array, so the settings need at least that many
    // colours.
    for (std::size_t i = 0; i < t.car_color.size(); ++i) t.car_color[i] = content::settings::garage::car_colors[i];
    t.gray_color_buttonspanels = content::settings::garage::gray_color_buttonspanels;
    t.select_text_eng = content::settings::garage::select_text_eng;
    t.select_text_rus = content::settings::garage::select_text_rus;
    // The garage body and the painted spoiler lip look up this same name, so the tuning holds the
    // material they wear.
    t.car_body = content::find_material("car_body");
    t.car_glass = content::find_material("car_glass");
    t.click_sound = content::sound("click");
    t.install_sound = content::sound("install");
    t.purchased_sound = content::sound("purchase");
    t.painting_sound = content::sound("paint");
}

}  // namespace

Garage_controller& build_controller(engine::Scene& scene) {
    // The name is a lookup key: doorway() in the garage building searches for it.
    engine::SceneObject& o = scene.create("Garage_controller");
    // The controller first: the tuning view reads its language when it wakes.
    auto& g = o.add<Garage_controller>();
    auto& t = o.add<Upgrade_tuning>();
    o.add<engine::AudioSource>();
    o.add<content::Interface_language>();

    g.click_sound = content::sound("click");
    g.error_sound = content::sound("error");
    g.purchase_sound = content::sound("purchase");
    g.install_sound = content::sound("install");
    g.install_after_purchase = content::settings::audio::install_after_purchase_seconds;
    g.privacy_policy_url = content::settings::garage::privacy_policy_url;
    g.blackout_hold_seconds = content::settings::garage::fade_hold_seconds;
    g.blackout_clear_rate = content::settings::garage::fade_clear_per_second;
    g.drop_panel_seconds = content::settings::garage::drop_panel_seconds;
    g.flash_seconds = content::settings::garage::flash_seconds;
    g.main_car = scene.find("Police_car");
    g.main_camera = scene.find("Main Camera");
    // Pairs each amount with its own interval, index by index; the settings table must be at least
    // as long as house_income.
    for (std::size_t i = 0; i < g.house_income.size(); ++i)
        g.house_income[i] = {content::settings::economy::house_income[i].amount,
                             content::settings::economy::house_income[i].every_seconds};

    set_tuning_settings(t);
    t.main_game_car = scene.find("Police_car");
    return g;
}

}  // namespace content::garage
