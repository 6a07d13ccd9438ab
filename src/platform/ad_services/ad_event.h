#pragma once
// One event of an ad object: handlers subscribed in order, raised on the game
// thread with the ad object as sender.

#include <functional>
#include <vector>

namespace engine::ads {

class Interstitial;

template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Interstitial& sender, Args...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // A handler may destroy the sender or subscribe more: the handlers
    // subscribed now all run.
    void raise(Interstitial& sender, Args... args) const {
        const std::vector<Handler> now = handlers_;
        for (const Handler& h : now) h(sender, args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine::ads
