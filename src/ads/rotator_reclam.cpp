/*
 * Turns raised ad flags into requests on reclam_controller's statics by rolling a random number.
 * start lowers leftover flags, since the shared ones are static and outlive the component, then
 * reads the premium and date markers. update answers each raised flag with one roll and lowers it.
 */
#include "ads/rotator_reclam.h"

#include <string>

#include "ads/ad_dates.h"
#include "ads/reclam_controller.h"
#include "common/save_keys.h"
#include "platform/core/engine.h"

void rotator_reclam::start() {
    reclam_on_easy = false;
    reclam_on_hard = false;
    reclam_on_car = false;
    no_ads = engine::prefs().has(save_keys::PremiumAccount.name);
    if (engine::prefs().has(save_keys::NoSpecialData.name)) {
        special_ad_data = false;
        return;
    }
    // Runs only while the marker is absent: a start outside the window stores it, and later starts
    // then skip the date.
    special_ad_data = ads::in_blocked_window(engine::system().local_time());
    if (!special_ad_data) engine::prefs().set_int(save_keys::NoSpecialData.name, 1);
}

void rotator_reclam::Reclam_Get_in_car() { reclam_on_car = true; }

void rotator_reclam::update() {
    if (no_ads) return;
    if (reclam_on_car) {
        const int r = engine::random().range_int(1, 3);
        engine::log("ADS Random get in car" + std::to_string(r));
        if (r == 2 && !special_ad_data) {
            reclam_controller::reclam_admob_on = true;
            engine::log("ads_get_in_car");
        }
        reclam_on_car = false;
    }
    if (reclam_on_easy) {
        random_easy_reclam = engine::random().range_int(0, 3);
        engine::log(std::to_string(random_easy_reclam));
        if (random_easy_reclam == 2) reclam_controller::reclam_admob_on = true;
        reclam_on_easy = false;
    }
    if (reclam_on_hard) {
        random_hard_reclam = engine::random().range_int(0, 99);
        // Exactly one request goes out per strong occasion: 41 and up raises reclam_admob_on, 40
        // and below reclam_velnet_on.
        if (random_hard_reclam > 40)
            reclam_controller::reclam_admob_on = true;
        else
            reclam_controller::reclam_velnet_on = true;
        reclam_on_hard = false;
    }
}
