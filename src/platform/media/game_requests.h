#pragma once
// What the game asks of the program around it, which the window (or the
// script driver) carries out: to close, or to show the controls' help.

namespace engine {

struct GameRequests {
    bool quit = false;
    bool toggle_help = false;  // taken (and cleared) by the window
};

inline GameRequests& game_requests() {
    static GameRequests requests;
    return requests;
}

}  // namespace engine
