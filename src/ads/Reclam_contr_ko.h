#pragma once
// The game's client of the interstitial ad SDK: one ad object at a time,
// loaded on request and again after each ad is closed; a failed load or a show
// with nothing loaded asks for a video ad instead. Every SDK event is logged.
// The SDK's events reach these handlers on the game thread.

#include <memory>
#include <string>

#include "platform/ad_services/interstitial_sdk.h"
#include "platform/core/component.h"

class Reclam_contr_ko : public engine::Component {
public:
    using Interstitial = engine::ads::Interstitial;
    using AdEventArgs = engine::ads::AdEventArgs;
    using AdFailedEventArgs = engine::ads::AdFailedEventArgs;
    using ImpressionData = engine::ads::ImpressionData;

    // Setting: the ad unit identifier.
    std::string ad_unit_id;
    // The current ad object; none before the first request.
    std::shared_ptr<Interstitial> interstitial;

    void start() override;
    // The ad object goes with the client: no event of it comes after.
    void on_destroy() override;

    void RequestInterstitial_Ko();
    void ShowInterstitial_Ko();

    void HandleInterstitialLoaded(Interstitial& sender, const AdEventArgs& args);
    void HandleInterstitialFailedToLoad(Interstitial& sender, const AdFailedEventArgs& args);
    void HandleReturnedToApplication(Interstitial& sender, const AdEventArgs& args);
    void HandleLeftApplication(Interstitial& sender, const AdEventArgs& args);
    void HandleAdClicked(Interstitial& sender, const AdEventArgs& args);
    void HandleInterstitialShown(Interstitial& sender, const AdEventArgs& args);
    void HandleInterstitialFailedToShow(Interstitial& sender, const AdFailedEventArgs& args);
    void HandleInterstitialDismissed(Interstitial& sender, const AdEventArgs& args);
    void HandleImpression(Interstitial& sender, const ImpressionData* impressionData);

private:
    engine::ads::AdRequest CreateAdRequest() const { return engine::ads::AdRequest::build(); }
    void subscribe(Interstitial& ad);
};
