/*
 * Turns the constants of ad_settings into a configured ad service and into ad components in a
 * scene. The two paths are separate: set_up_ads hands the service a freshly built settings object,
 * with only the fill mode chosen by the caller, while build_ads creates the components and copies
 * their identifiers and cooldowns into them. build_ads also hooks the get-in button, so that
 * button and its action must be in place before it runs.
 */
#include "content/ads/ad_content.h"

#include "ads/Reclam_contr_ko.h"
#include "ads/reclam_controller.h"
#include "ads/rotator_reclam.h"
#include "content/settings/ad_settings.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace content {

engine::ads::StandInSettings ad_stand_in_settings(engine::ads::FillMode mode) {
    engine::ads::StandInSettings s;
    s.mode = mode;
    s.load_delay = ad_settings::load_delay;
    s.no_fill_message = ad_settings::no_fill_message;
    s.close_after = ad_settings::close_after;
    s.input_after = ad_settings::input_after;
    s.video_length = ad_settings::video_length;
    s.video_skip_after = ad_settings::video_skip_after;
    // Entries are filled by position, each English text directly before its Russian one. Two
    // swapped strings would still compile and simply show in the wrong place.
    s.promotions = {
        {"garage",
         "Your garage is waiting",
         "Гараж ждёт тебя",
         "Upgrade the engine: more power, more top speed",
         "Прокачай двигатель: больше мощности и скорости",
         "gear",
         "https://vorlanta.example.org/garage",
         {0.10f, 0.18f, 0.36f, 0.97f}},
        {"tuning",
         "Make the car yours",
         "Сделай машину своей",
         "New wheels, paint, tint, suspension and spoilers",
         "Диски, цвет, тонировка, подвеска и спойлеры",
         "wheel03",
         "https://vorlanta.example.org/tuning",
         {0.36f, 0.10f, 0.14f, 0.97f}},
        {"houses",
         "A house of your own",
         "Свой дом",
         "Buy a house in the city and earn every minute",
         "Купи дом в городе и получай доход каждую минуту",
         "coin",
         "https://vorlanta.example.org/houses",
         {0.12f, 0.30f, 0.16f, 0.97f}},
        {"secret_packs",
         "Twenty secret packs",
         "Двадцать тайников",
         "Find them all and unlock nitro",
         "Найди их все и открой нитро",
         "secretpack",
         "https://vorlanta.example.org/secret-packs",
         {0.26f, 0.14f, 0.36f, 0.97f}},
    };
    return s;
}

void set_up_ads(engine::ads::FillMode mode) { engine::ad_services().configure(ad_stand_in_settings(mode)); }

void build_ads(engine::Scene& scene) {
    rotator_reclam& rotator = scene.create("rotator_reclam").add<rotator_reclam>();

    engine::SceneObject& ads = scene.create("Reclam_controller");
    Reclam_contr_ko& client = ads.add<Reclam_contr_ko>();
    client.ad_unit_id = ad_settings::interstitial_ad_unit_id;
    reclam_controller& controller = ads.add<reclam_controller>();
    controller.video_game_id = ad_settings::video_game_id;
    controller.video_test_mode = ad_settings::video_test_mode;
    controller.start_cooldown = ad_settings::start_cooldown;
    controller.video_cooldown = ad_settings::video_cooldown;
    controller.interstitial_cooldown = ad_settings::interstitial_cooldown;
    controller.ready_below = ad_settings::ready_below;

    // Without this object, or without a button on it, the ads are still built and only the car
    // occasion is left out.
    if (engine::SceneObject* get_in = scene.find("getInVehicle")) {
        if (engine::Button* b = get_in->get<engine::Button>()) {
            engine::Ref<rotator_reclam> ref(rotator);
            // The capture takes the old action before the assignment replaces it, so the new
            // handler wraps it: a click first runs the old action, if there is one, then the
            // rotator's call. Assigning on_click again afterwards would drop the ad call, and a
            // second build_ads on the same scene would add another layer. The Ref is tested at
            // each click, so a rotator that is gone is skipped.
            b->on_click = [get_in_action = b->on_click, ref] {
                if (get_in_action) get_in_action();
                if (rotator_reclam* r = ref.get()) r->Reclam_Get_in_car();
            };
        }
    }
}

}  // namespace content
