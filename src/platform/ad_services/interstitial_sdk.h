#pragma once
// The interstitial ad SDK as the game sees it: consent and age settings, and
// full-screen ad objects for an ad unit that load, show and raise nine events.
// Whatever thread an SDK works on, the events reach their handlers on the
// game thread at the start of a frame, in the order they were raised.

#include <memory>
#include <string>

#include "platform/ad_services/ad_event.h"

namespace engine::ads {

// What a load asks for; no targeting or other options.
struct AdRequest {
    static AdRequest build() { return {}; }
};

struct AdEventArgs {};
// With the two failures.
struct AdFailedEventArgs {
    std::string message;
};
// With an impression; an impression may also come with no data (null).
struct ImpressionData {
    std::string raw_text;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;

    AdEvent<const AdEventArgs&> on_loaded;
    AdEvent<const AdFailedEventArgs&> on_failed_to_load;
    AdEvent<const AdEventArgs&> on_returned_to_application;
    AdEvent<const AdEventArgs&> on_left_application;
    AdEvent<const AdEventArgs&> on_clicked;
    AdEvent<const AdEventArgs&> on_shown;
    AdEvent<const AdFailedEventArgs&> on_failed_to_show;
    AdEvent<const AdEventArgs&> on_dismissed;
    AdEvent<const ImpressionData*> on_impression;

    // The loaded or failed-to-load event follows later.
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    // Shown and impression follow, or failed-to-show; dismissed once closed.
    virtual void show() = 0;
    // No further event of this object reaches a handler, also not one already
    // raised and waiting for the game thread.
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;
    virtual const std::string& ad_unit_id() const = 0;

    void clear_handlers() {
        on_loaded.clear();
        on_failed_to_load.clear();
        on_returned_to_application.clear();
        on_left_application.clear();
        on_clicked.clear();
        on_shown.clear();
        on_failed_to_show.clear();
        on_dismissed.clear();
        on_impression.clear();
    }
};

class InterstitialSdk {
public:
    virtual ~InterstitialSdk() = default;
    virtual void set_user_consent(bool consent) = 0;
    virtual void set_age_restricted_user(bool restricted) = 0;
    virtual std::shared_ptr<Interstitial> create_interstitial(const std::string& ad_unit_id) = 0;
};

// The engine's video ad service.
class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool is_supported() const = 0;
    virtual void initialize(const std::string& game_id, bool test_mode) = 0;
    // Before initialisation it shows nothing and logs why.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace engine::ads
