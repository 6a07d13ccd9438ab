#pragma once
// The frames before a recording's mark (F9's last minutes), played as fast
// as they go and never drawn, a slice of wall time at a time so that the
// window can show how far it is between slices.

#include <cstdint>
#include <functional>

#include "platform/window/input/replay_playback.h"

namespace engine {

class ReplaySkip {
public:
    // Up to `to_frame` of the session's recording, from the frame it is at.
    ReplaySkip(ReplayPlayback& playback, std::uint64_t to_frame);
    // Plays frames for about `seconds` of wall time, or to the mark, each
    // frame handed to `played` after; false once there (or at the
    // recording's end, or a drift).
    bool run_for(double seconds, const std::function<void(const replay::Frame&)>& played = {});
    bool done() const { return done_; }
    // 0 to 1 of the way.
    float progress() const;

private:
    ReplayPlayback& playback_;
    std::uint64_t from_, to_;
    bool done_ = false;
};

}  // namespace engine
