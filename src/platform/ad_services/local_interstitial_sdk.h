#pragma once
// The local stand-in of the interstitial ad SDK. Loads finish on the SDK's
// worker thread after the settings' delay and succeed or fail by the fill
// mode; a shown ad is a full-screen promotion of one of the game's own
// features. Every event is raised on the worker thread and handed to the
// game thread through the queue, as a real SDK's would be.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ad_services/interstitial_sdk.h"

namespace engine::ads {

class AdScreen;
class AdWorker;
class MainThreadQueue;
struct StandInSettings;

class LocalInterstitialSdk : public InterstitialSdk {
public:
    LocalInterstitialSdk(const StandInSettings& settings, AdWorker& worker, MainThreadQueue& queue, AdScreen& screen)
        : settings_(settings), worker_(worker), queue_(queue), screen_(screen) {}

    void set_user_consent(bool consent) override { consent_ = consent; }
    void set_age_restricted_user(bool restricted) override { age_restricted_ = restricted; }
    std::shared_ptr<Interstitial> create_interstitial(const std::string& ad_unit_id) override;

    bool user_consent() const { return consent_; }
    bool age_restricted_user() const { return age_restricted_; }
    int interstitials_created() const { return created_; }
    // The next impression comes with no data (for tests).
    void send_next_impression_without_data() { impression_without_data_ = true; }

private:
    friend class LocalInterstitial;

    const StandInSettings& settings_;
    AdWorker& worker_;
    MainThreadQueue& queue_;
    AdScreen& screen_;
    bool consent_ = false;
    bool age_restricted_ = false;
    bool impression_without_data_ = false;
    int created_ = 0;
    std::size_t next_promotion_ = 0;
};

}  // namespace engine::ads
