#pragma once
// What the game asks of the program around it, which the window (or the
// script driver) carries out: to close, to show the controls' help, or to
// save the play's replay.

namespace engine {

struct GameRequests {
    bool quit = false;
    bool toggle_help = false;  // taken (and cleared) by the window
    bool save_replay = false;  // a copy of the play's replay, as F9 saves it
};

inline GameRequests& game_requests() {
    static GameRequests requests;
    return requests;
}

}  // namespace engine
