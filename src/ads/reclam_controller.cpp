/*
 * Decides when ads may appear. Other code raises one of two shared flags, and update answers each
 * with a video or an interstitial if the common countdown has run low enough. start clears both
 * flags, begins the countdown and settles whether the first loaded interstitial shows by itself.
 */
#include "ads/reclam_controller.h"

#include "ads/Reclam_contr_ko.h"
#include "ads/ad_dates.h"
#include "ads/rotator_reclam.h"
#include "common/save_keys.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

void reclam_controller::awake() {
    _video = "main_interstitial_android";
    data_time = engine::system().local_time();
}

void reclam_controller::start() {
    // The date matters only until the key is written: once a start has stored it, later starts
    // skip the check.
    if (!engine::prefs().has(save_keys::datacheck_save.name) && ads::in_blocked_window(data_time)) data_no = true;
    if (!data_no) engine::prefs().set_int(save_keys::datacheck_save.name, 1);
    if (Reclam_contr_ko* client = object().get<Reclam_contr_ko>()) client->RequestInterstitial_Ko();
    engine::ads::VideoAdService& video = engine::ad_services().video();
    if (video.is_supported()) video.initialize(video_game_id, video_test_mode);
    reclam_velnet_on = false;
    reclam_admob_on = false;
    first_ads = !rotator_reclam::no_ads && !data_no;
    global_timer = start_cooldown;
}

void reclam_controller::update() {
    if (global_timer > 0.0f) global_timer -= engine::time().delta();
    if (reclam_velnet_on) {
        if (global_timer < ready_below) {
            engine::ad_services().video().show(_video);
            global_timer += video_cooldown;
        }
        // Cleared even when the cooldown refused the video, so a refused request is dropped rather
        // than kept waiting.
        reclam_velnet_on = false;
    }
    if (reclam_admob_on) {
        if (global_timer < ready_below) {
            if (Reclam_contr_ko* client = object().get<Reclam_contr_ko>()) client->ShowInterstitial_Ko();
            global_timer += interstitial_cooldown;
        }
        reclam_admob_on = false;
    }
}
