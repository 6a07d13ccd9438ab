#pragma once
// The ad services of the engine: the interstitial ad SDK and the video ad
// service, here their local stand-ins, with the SDK's worker thread and the
// queue that brings its events to the game thread. Lives beside the scenes:
// each frame it first waits for the worker's due work, then runs the events
// it raised, then moves the ads' timers and the SDK's clock on. At quit the
// worker is joined and an ad on screen is taken down.

#include "platform/ad_services/ad_screen.h"
#include "platform/ad_services/ad_worker.h"
#include "platform/ad_services/local_interstitial_sdk.h"
#include "platform/ad_services/local_video_ads.h"
#include "platform/ad_services/main_thread_queue.h"
#include "platform/ad_services/stand_in_settings.h"
#include "platform/core/frame_service.h"

namespace engine::ads {

class AdServices : public FrameService {
public:
    AdServices();
    ~AdServices() override;

    InterstitialSdk& interstitial_sdk() { return sdk_; }
    VideoAdService& video() { return video_; }

    // The stand-ins as they are, for the driver and tests.
    LocalInterstitialSdk& local_sdk() { return sdk_; }
    LocalVideoAds& local_video() { return video_; }
    AdScreen& screen() { return screen_; }
    MainThreadQueue& events() { return queue_; }
    AdWorker& worker() { return worker_; }

    StandInSettings& settings() { return settings_; }
    void configure(StandInSettings settings) { settings_ = std::move(settings); }

    void frame_start(float dt) override;
    void scene_ending() override;
    void quit() override;

private:
    StandInSettings settings_;
    // The queue outlives the worker, which pushes into it.
    MainThreadQueue queue_;
    AdWorker worker_;
    AdScreen screen_{settings_};
    LocalInterstitialSdk sdk_{settings_, worker_, queue_, screen_};
    LocalVideoAds video_{settings_, screen_};
};

}  // namespace engine::ads

namespace engine {
// The running engine's ad services.
ads::AdServices& ad_services();
}  // namespace engine
