#pragma once
// How fast a replay plays in the window: Space pauses and goes on, + and -
// step the speed through 0.25x to 8x, and the full stop steps one frame
// while paused.

#include <SDL2/SDL_scancode.h>

namespace engine {

class ReplaySpeed {
public:
    static constexpr float speeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f};

    // True when the key is one of the replay's own.
    bool key(SDL_Scancode key);
    // The recorded frames to play in this drawn frame, `elapsed` seconds after
    // the last, the recording's frames being `frame_time` long.
    int frames_now(float elapsed, float frame_time);
    // The most played in one drawn frame: a slow picture slows the replay.
    static constexpr int most_frames = 32;

    bool paused() const { return paused_; }
    float speed() const { return speeds[index_]; }

private:
    bool paused_ = false;
    int index_ = 2;
    int steps_ = 0;
    float owed_ = 0;
};

}  // namespace engine
