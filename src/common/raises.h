#pragma once
// Requests that any part of the game raises and the prompt window and the ad
// rotator answer. The flags live here so that every folder can raise them;
// UIGame_promt and rotator_reclam name the same flags as their own statics.

namespace common {

struct Prompt_requests {
    inline static bool prompt_active = false;
    inline static bool prompt_stopactive = false;
    inline static bool close_window_promt = false;
    inline static int prompt_nomber = 0;
};

struct Ad_requests {
    inline static bool reclam_on_easy = false;
    inline static bool reclam_on_hard = false;
    inline static bool no_ads = false;
};

// Shows prompt `number`, interrupting whatever prompt is showing.
inline void raise_prompt(int number) {
    Prompt_requests::prompt_nomber = number;
    Prompt_requests::prompt_active = true;
    Prompt_requests::prompt_stopactive = true;
}

// Stops the prompt that is showing.
inline void stop_prompt() { Prompt_requests::prompt_stopactive = true; }

// Closes the prompt window.
inline void close_prompt_window() { Prompt_requests::close_window_promt = true; }

// An occasion for a short ad (a purchase, a menu change) or a long one (leaving the garage).
inline void raise_easy_ad() { Ad_requests::reclam_on_easy = true; }
inline void raise_hard_ad() { Ad_requests::reclam_on_hard = true; }

}  // namespace common
