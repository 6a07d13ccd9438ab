#include "platform/ad_services/local_interstitial_sdk.h"

#include <optional>

#include "platform/ad_services/ad_screen.h"
#include "platform/ad_services/ad_worker.h"
#include "platform/ad_services/main_thread_queue.h"
#include "platform/ad_services/stand_in_settings.h"
#include "platform/core/system_info.h"

namespace engine::ads {

namespace {

enum class Raised { loaded, failed_to_load, returned, left, clicked, shown, failed_to_show, dismissed, impression };

// What travels from the worker to the game thread with one event.
struct Raising {
    Raised what;
    std::string message;
    std::optional<std::string> impression;
    std::uint64_t load = 0;  // which load a load result belongs to
};

}  // namespace

class LocalInterstitial : public Interstitial, public std::enable_shared_from_this<LocalInterstitial> {
public:
    enum class State { created, loading, loaded, failed, showing, used };

    LocalInterstitial(LocalInterstitialSdk& sdk, std::string ad_unit_id)
        : sdk_(sdk), ad_unit_id_(std::move(ad_unit_id)) {}

    void load(const AdRequest&) override {
        if (destroyed_ || state_ == State::showing) return;
        state_ = State::loading;
        // Numbers the loads so that a repeated load outdates the one before. If load 2 starts
        // while load 1 is waiting, the first result arrives with 1 against a loads_ of 2, and
        // deliver drops it.
        const std::uint64_t load = ++loads_;
        const FillMode mode = sdk_.settings_.mode;
        // No result is posted, so the state stays loading and a show ends in failed-to-show.
        if (mode == FillMode::off) return;
        // Even with no delay the result goes through the worker and the queue, so the loaded event
        // does not arrive inside load itself.
        const double delay = mode == FillMode::instant ? 0.0 : sdk_.settings_.load_delay;
        Raising result{mode == FillMode::nofill ? Raised::failed_to_load : Raised::loaded, "", std::nullopt, load};
        if (mode == FillMode::nofill) result.message = sdk_.settings_.no_fill_message;
        raise(delay, std::move(result));
    }

    bool is_loaded() const override { return !destroyed_ && state_ == State::loaded; }

    void show() override {
        if (destroyed_) return;
        if (state_ != State::loaded) {
            raise(0, {Raised::failed_to_show, "The ad is not loaded", std::nullopt});
            return;
        }
        const Promotion& promotion = next_promotion();
        // The screen holds the callbacks while the ad is up. A weak reference lets the ad be
        // released meanwhile; the callbacks then do nothing.
        std::weak_ptr<LocalInterstitial> self = weak_from_this();
        std::string why;
        const bool up = sdk_.screen_.show_interstitial(
            promotion,
            [self, url = promotion.url] {
                if (auto s = self.lock()) s->clicked(url);
            },
            [self] {
                if (auto s = self.lock()) s->closed();
            },
            why);
        if (!up) {
            // The state stays loaded, so a show refused because another ad is up can be tried
            // again without a new load.
            raise(0, {Raised::failed_to_show, why, std::nullopt});
            return;
        }
        state_ = State::showing;
        // Shown and impression are posted with the same delay of 0, and the worker keeps posting
        // order, so shown comes first.
        raise(0, {Raised::shown, "", std::nullopt});
        Raising impression{Raised::impression, "", std::nullopt};
        if (sdk_.impression_without_data_)
            sdk_.impression_without_data_ = false;
        else
            impression.impression = impression_text(promotion);
        raise(0, std::move(impression));
    }

    void destroy() override {
        if (destroyed_) return;
        // Set before the screen is closed: close runs the callback into closed, which then returns
        // at once, and no dismissed event is raised.
        destroyed_ = true;
        clear_handlers();
        if (state_ == State::showing && sdk_.screen_.kind() == AdScreen::Kind::interstitial) sdk_.screen_.close();
    }

    bool destroyed() const override { return destroyed_; }
    const std::string& ad_unit_id() const override { return ad_unit_id_; }

private:
    const Promotion& next_promotion() { return promotion_in_turn(sdk_.settings_, sdk_.next_promotion_); }

    std::string impression_text(const Promotion& p) const {
        return "{\"ad_unit_id\":\"" + ad_unit_id_ + "\",\"network\":\"local\",\"promotion\":\"" + p.id +
               "\",\"revenue\":0}";
    }

    void clicked(const std::string& url) {
        if (destroyed_ || state_ != State::showing) return;
        if (!url.empty()) open_url(url);
        // All three are posted in one go: returned follows left directly and does not wait for the
        // player to come back. The ad stays up and can be clicked again.
        raise(0, {Raised::clicked, "", std::nullopt});
        raise(0, {Raised::left, "", std::nullopt});
        raise(0, {Raised::returned, "", std::nullopt});
    }

    void closed() {
        if (destroyed_) return;
        // A used ad is no longer loaded; it needs another load before it can show again.
        state_ = State::used;
        raise(0, {Raised::dismissed, "", std::nullopt});
    }

    // On the worker after delay seconds of frames; then on the game thread.
    void raise(double delay, Raising event) {
        // The worker only carries the weak reference along. It is locked on the game thread, so
        // the worker never holds the ad alive or destroys it.
        std::weak_ptr<LocalInterstitial> self = weak_from_this();
        MainThreadQueue& queue = sdk_.queue_;
        sdk_.worker_.post(delay, [self, &queue, event = std::move(event)]() mutable {
            queue.push([self, event = std::move(event)] {
                if (auto s = self.lock()) s->deliver(event);
            });
        });
    }

    void deliver(const Raising& e) {
        if (destroyed_) return;
        const bool load_result = e.what == Raised::loaded || e.what == Raised::failed_to_load;
        // A result of an earlier load, or one that a show overtook.
        if (load_result && (e.load != loads_ || state_ != State::loading)) return;
        const AdEventArgs none;
        const AdFailedEventArgs failed{e.message};
        switch (e.what) {
            case Raised::loaded:
                // Set before the handlers run, so that a handler of the loaded event can call show
                // straight away.
                state_ = State::loaded;
                on_loaded.raise(*this, none);
                break;
            case Raised::failed_to_load:
                state_ = State::failed;
                on_failed_to_load.raise(*this, failed);
                break;
            case Raised::returned:
                on_returned_to_application.raise(*this, none);
                break;
            case Raised::left:
                on_left_application.raise(*this, none);
                break;
            case Raised::clicked:
                on_clicked.raise(*this, none);
                break;
            case Raised::shown:
                on_shown.raise(*this, none);
                break;
            case Raised::failed_to_show:
                on_failed_to_show.raise(*this, failed);
                break;
            case Raised::dismissed:
                on_dismissed.raise(*this, none);
                break;
            case Raised::impression: {
                // Lives on the stack, so a handler must copy what it wants to keep.
                const ImpressionData data{e.impression.value_or("")};
                on_impression.raise(*this, e.impression ? &data : nullptr);
                break;
            }
        }
    }

    LocalInterstitialSdk& sdk_;
    std::string ad_unit_id_;
    State state_ = State::created;
    std::uint64_t loads_ = 0;
    bool destroyed_ = false;
};

std::shared_ptr<Interstitial> LocalInterstitialSdk::create_interstitial(const std::string& ad_unit_id) {
    ++created_;
    return std::make_shared<LocalInterstitial>(*this, ad_unit_id);
}

}  // namespace engine::ads
