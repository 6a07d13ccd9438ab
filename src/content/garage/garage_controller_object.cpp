#include "content/audio/sounds.h"
#include "content/garage/garage_content.h"
#include "content/look/materials.h"
#include "content/settings/garage_settings.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

namespace garage_content {

namespace {

void set_tuning_settings(Upgrade_tuning& t) {
    t.cost_wheel = garage_settings::cost_wheel;
    t.cost_spoiler = garage_settings::cost_spoiler;
    t.cost_all_colors = garage_settings::cost_all_colors;
    t.cost_all_tinted = garage_settings::cost_all_tinted;
    t.cost_all_suspens = garage_settings::cost_all_suspens;
    for (std::size_t i = 0; i < t.car_color.size(); ++i) t.car_color[i] = garage_settings::car_colors[i];
    t.gray_color_buttonspanels = garage_settings::gray_color_buttonspanels;
    t.select_text_eng = garage_settings::select_text_eng;
    t.select_text_rus = garage_settings::select_text_rus;
    t.car_body = content::material("car_body");
    t.car_glass = content::material("car_glass");
    t.click_sound = content::sound("click");
    t.install_sound = content::sound("install");
    t.purchased_sound = content::sound("purchase");
    t.painting_sound = content::sound("paint");
}

}  // namespace

Garage_controller& build_controller(engine::Scene& scene) {
    engine::SceneObject& o = scene.create("Garage_controller");
    // The controller first: the tuning view reads its language when it wakes.
    auto& g = o.add<Garage_controller>();
    auto& t = o.add<Upgrade_tuning>();
    o.add<engine::AudioSource>();

    g.click_sound = content::sound("click");
    g.error_sound = content::sound("error");
    g.privacy_policy_url = garage_settings::privacy_policy_url;
    g.main_car = scene.find("Police_car");
    g.main_camera = scene.find("Main Camera");

    set_tuning_settings(t);
    t.main_game_car = scene.find("Police_car");
    return g;
}

}  // namespace garage_content
