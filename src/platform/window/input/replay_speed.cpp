/*
 * Turns the replay's keys into a pause state and a speed, and drawn time into a whole number of
 * recorded frames, carrying the fraction over in owed_.
 */
#include "platform/window/input/replay_speed.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

bool ReplaySpeed::key(SDL_Scancode key) {
    const int last = static_cast<int>(std::size(speeds)) - 1;
    switch (key) {
        case SDL_SCANCODE_SPACE:
            paused_ = !paused_;
            owed_ = 0;
            return true;
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS:
            index_ = std::min(index_ + 1, last);
            return true;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS:
            index_ = std::max(index_ - 1, 0);
            return true;
        case SDL_SCANCODE_PERIOD:
            if (paused_) ++steps_;
            return true;
        default:
            return false;
    }
}

int ReplaySpeed::frames_now(float elapsed, float frame_time) {
    if (paused_) {
        const int steps = steps_;
        steps_ = 0;
        return steps;
    }
    // At 0.25x, with drawn and recorded frames equally long, owed_ gains 0.25 a call and every
    // fourth call plays one frame.
    if (frame_time > 0) owed_ += speed() * elapsed / frame_time;
    const int whole = std::min(static_cast<int>(std::floor(owed_)), most_frames);
    // With 40 owed, 32 are played and the other 8 cut to 1, so a backlog can't build up.
    owed_ = std::min(owed_ - static_cast<float>(whole), 1.0f);
    return whole;
}

}  // namespace engine
