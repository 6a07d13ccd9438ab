#include "platform/ad_services/local_video_ads.h"

#include "platform/ad_services/ad_screen.h"
#include "platform/core/engine.h"

namespace engine::ads {

void LocalVideoAds::initialize(const std::string& game_id, bool test_mode) {
    initialized_ = true;
    game_id_ = game_id;
    test_mode_ = test_mode;
    log("Video ads: initialized for game " + game_id + (test_mode ? " in test mode" : ""));
}

void LocalVideoAds::show(const std::string& placement) {
    if (!initialized_) {
        log("Video ads: not initialized, " + placement + " is not shown");
        return;
    }
    std::string why;
    if (!screen_.show_video(promotion_in_turn(settings_, next_promotion_), nullptr, why)) {
        log("Video ads: " + placement + " is not shown: " + why);
        return;
    }
    ++shown_;
    log("Video ads: showing " + placement);
}

}  // namespace engine::ads
