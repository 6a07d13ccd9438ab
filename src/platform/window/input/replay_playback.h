#pragma once
// Plays the replay session's recording without a window: each frame's script
// lines, then its window events through the same input layer the window
// uses (keys after the key map, fingers on the widgets), then the tick.

#include <functional>
#include <string>
#include <vector>

#include "platform/window/input/player_input.h"
#include "platform/window/ui/pointer_router.h"
#include "platform/window/view/scene_snapshot.h"

namespace engine {

class ReplayPlayback {
public:
    // run_line carries out one recorded script line (its answer unused).
    explicit ReplayPlayback(std::function<void(const std::string&)> run_line) : run_line_(std::move(run_line)) {}
    // One recorded frame; false at the end of the recording or at a drift.
    bool play_frame();
    // Every frame left, while should_stop() is false. Frames played.
    std::uint64_t play_all(const std::function<bool()>& should_stop = {});

    // The input layer as the recording works it: what it holds, the pad's
    // focus, the field being typed in.
    const PlayerInput& input() const { return input_; }
    const PointerRouter& router() const { return router_; }

private:
    std::function<void(const std::string&)> run_line_;
    PlayerInput input_;
    PointerRouter router_;
    SceneSnapshot snapshot_;
    std::vector<Widget*> ordered_;
    std::uint64_t last_scene_ = 0;
    bool was_paused_ = false;
};

}  // namespace engine
