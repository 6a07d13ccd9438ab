#pragma once
// The local stand-in of the video ad service: a countdown overlay of
// video_length seconds that can be skipped after video_skip_after.

#include <string>

#include "platform/ad_services/interstitial_sdk.h"
#include "platform/ad_services/stand_in_settings.h"

namespace engine::ads {

class AdScreen;

class LocalVideoAds : public VideoAdService {
public:
    LocalVideoAds(const StandInSettings& settings, AdScreen& screen) : settings_(settings), screen_(screen) {}

    // Not with the ads off.
    bool is_supported() const override { return settings_.mode != FillMode::off; }
    void initialize(const std::string& game_id, bool test_mode) override;
    void show(const std::string& placement) override;

    bool initialized() const { return initialized_; }
    const std::string& game_id() const { return game_id_; }
    bool test_mode() const { return test_mode_; }
    int shown() const { return shown_; }

private:
    const StandInSettings& settings_;
    AdScreen& screen_;
    bool initialized_ = false;
    bool test_mode_ = false;
    std::string game_id_;
    int shown_ = 0;
    std::size_t next_promotion_ = 0;
};

}  // namespace engine::ads
