#pragma once
// Shows the ads that are asked for, at most one per cool-down, and the first
// interstitial of each city run as soon as it has loaded.

#include <string>

#include "platform/core/component.h"
#include "platform/core/system_info.h"

class reclam_controller : public engine::Component {
public:
    inline static bool reclam_admob_on = false;
    inline static bool reclam_velnet_on = false;

    // The placement at the video ad service.
    std::string _video;
    // Settings: the video ad service's game identifier and its test mode.
    std::string video_game_id;
    bool video_test_mode = true;

    // An ad may be shown only while this is below 0.5.
    float global_timer = 0.0f;
    // The first interstitial of this run is shown as soon as it loads.
    bool first_ads = false;
    bool data_no = false;
    engine::LocalDateTime data_time;

    static constexpr float start_cooldown = 20.0f;
    static constexpr float video_cooldown = 22.0f;
    static constexpr float interstitial_cooldown = 20.0f;
    static constexpr float ready_below = 0.5f;

    void awake() override;
    void start() override;
    void update() override;
};
