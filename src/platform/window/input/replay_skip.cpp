/*
 * Plays the session's frames up to a mark in slices of wall time, with the session's own frame
 * counter as the only record of how far it is.
 */
#include "platform/window/input/replay_skip.h"

#include <chrono>

#include "platform/core/replay/replay_session.h"

namespace engine {

ReplaySkip::ReplaySkip(ReplayPlayback& playback, std::uint64_t to_frame)
    : playback_(playback), from_(replay::session().frame()), to_(to_frame) {
    done_ = from_ >= to_;
}

bool ReplaySkip::run_for(double seconds, const std::function<void(const replay::Frame&)>& played) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    const replay::Session& session = replay::session();
    while (!done_) {
        const replay::Frame* frame = session.next();
        // The mark is tested before playing, so the frame numbered to_ is left unplayed.
        if (session.frame() >= to_ || !frame || !playback_.play_frame()) {
            done_ = true;
            break;
        }
        if (played) played(*frame);
        // Tested after a frame, so even a zero slice moves on by one.
        if (Clock::now() >= until) break;
    }
    return !done_;
}

float ReplaySkip::progress() const {
    if (done_ || to_ <= from_) return 1.0f;
    const std::uint64_t at = replay::session().frame();
    // From 100 to 300, frame 150 gives 0.25.
    return static_cast<float>(static_cast<double>(at - from_) / static_cast<double>(to_ - from_));
}

}  // namespace engine
