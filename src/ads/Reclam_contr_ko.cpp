/*
 * Keeps one interstitial ad going round: a request makes and loads an ad, its events come back to
 * the handlers here, and closing it requests the next. The first ad of a run is shown by the load
 * event itself; later ones wait for ShowInterstitial_Ko. When there is nothing to show, the static
 * flag reclam_velnet_on in reclam_controller is raised, and that flag and first_ads are all this
 * code shares with the controller.
 */
#include "ads/Reclam_contr_ko.h"

#include "ads/reclam_controller.h"
#include "common/scene_refs.h"
#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

void Reclam_contr_ko::start() { engine::ad_services().interstitial_sdk().set_user_consent(true); }

void Reclam_contr_ko::on_destroy() {
    if (interstitial) interstitial->destroy();
    interstitial.reset();
}

// The old ad is destroyed before its replacement is made, so at most one is held. The handlers are
// subscribed before load, so that an event raised during loading is not missed.
void Reclam_contr_ko::RequestInterstitial_Ko() {
    engine::ads::InterstitialSdk& sdk = engine::ad_services().interstitial_sdk();
    sdk.set_age_restricted_user(true);
    if (interstitial) interstitial->destroy();
    interstitial = sdk.create_interstitial(ad_unit_id);
    subscribe(*interstitial);
    interstitial->load(CreateAdRequest());
}

void Reclam_contr_ko::subscribe(Interstitial& ad) {
    // A handler reaches this client only while it lives.
    engine::Ref<Reclam_contr_ko> self(this);
    // Wraps a member handler for the SDK's events. The argument type is left open because the
    // events carry different ones: plain, failure and impression data. Once the client is gone,
    // the event is dropped.
    auto to = [self](auto handler) {
        return [self, handler](Interstitial& sender, const auto& args) {
            if (Reclam_contr_ko* client = self.get()) (client->*handler)(sender, args);
        };
    };
    ad.on_loaded.subscribe(to(&Reclam_contr_ko::HandleInterstitialLoaded));
    ad.on_failed_to_load.subscribe(to(&Reclam_contr_ko::HandleInterstitialFailedToLoad));
    ad.on_returned_to_application.subscribe(to(&Reclam_contr_ko::HandleReturnedToApplication));
    ad.on_left_application.subscribe(to(&Reclam_contr_ko::HandleLeftApplication));
    ad.on_clicked.subscribe(to(&Reclam_contr_ko::HandleAdClicked));
    ad.on_shown.subscribe(to(&Reclam_contr_ko::HandleInterstitialShown));
    ad.on_dismissed.subscribe(to(&Reclam_contr_ko::HandleInterstitialDismissed));
    ad.on_impression.subscribe(to(&Reclam_contr_ko::HandleImpression));
    ad.on_failed_to_show.subscribe(to(&Reclam_contr_ko::HandleInterstitialFailedToShow));
}

void Reclam_contr_ko::ShowInterstitial_Ko() {
    if (interstitial && interstitial->is_loaded()) {
        interstitial->show();
        return;
    }
    // Also reached before any request, when there is no ad object at all. No new interstitial is
    // requested here.
    reclam_controller::reclam_velnet_on = true;
    engine::log("Interstitial is not ready yet");
}

void Reclam_contr_ko::HandleInterstitialLoaded(Interstitial&, const AdEventArgs&) {
    engine::log("HandleInterstitialLoaded event received");
    reclam_controller* controller = object().get<reclam_controller>();
    // With first_ads already cleared, the loaded ad is simply kept until it is asked for.
    if (!common::check_set(*this, controller, "reclam_controller") || !controller->first_ads) return;
    if (interstitial && interstitial->is_loaded()) interstitial->show();
    // Cleared so that the ad loaded after this one closes does not show itself straight away.
    controller->first_ads = false;
}

void Reclam_contr_ko::HandleInterstitialFailedToLoad(Interstitial&, const AdFailedEventArgs& args) {
    engine::log("HandleInterstitialFailedToLoad event received with message: " + args.message);
    // The load is not tried again here; the next attempt comes with the next call of
    // RequestInterstitial_Ko.
    reclam_controller::reclam_velnet_on = true;
}

void Reclam_contr_ko::HandleReturnedToApplication(Interstitial&, const AdEventArgs&) {
    engine::log("HandleReturnedToApplication event received");
}

void Reclam_contr_ko::HandleLeftApplication(Interstitial&, const AdEventArgs&) {
    engine::log("HandleLeftApplication event received");
}

void Reclam_contr_ko::HandleAdClicked(Interstitial&, const AdEventArgs&) {
    engine::log("HandleAdClicked event received");
}

void Reclam_contr_ko::HandleInterstitialShown(Interstitial&, const AdEventArgs&) {
    engine::log("HandleInterstitialShown event received");
}

void Reclam_contr_ko::HandleInterstitialFailedToShow(Interstitial&, const AdFailedEventArgs& args) {
    engine::log("HandleInterstitialFailedToShow event received with message: " + args.message);
}

void Reclam_contr_ko::HandleInterstitialDismissed(Interstitial&, const AdEventArgs&) {
    engine::log("HandleInterstitialDismissed event received");
    // Loading starts as soon as an ad closes, to give the next one time to be ready before it is
    // wanted.
    RequestInterstitial_Ko();
}

void Reclam_contr_ko::HandleImpression(Interstitial&, const ImpressionData* impressionData) {
    // The data may be null, and is then logged as the word null.
    engine::log(std::string("HandleImpression event received with data: ") +
                (impressionData ? impressionData->raw_text : "null"));
}
