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

    // An ad may be shown only while this is below ready_below.
    float global_timer = 0.0f;
    // The first interstitial of this run is shown as soon as it loads.
    bool first_ads = false;
    bool data_no = false;
    engine::LocalDateTime data_time;

    // Settings, in seconds: the cool-down from the start of a city run, the
    // ones a video ad and an interstitial add, and how near its end an ad may show.
    float start_cooldown = 0.0f;
    float video_cooldown = 0.0f;
    float interstitial_cooldown = 0.0f;
    float ready_below = 0.0f;

    void awake() override;
    void start() override;
    void update() override;
};
