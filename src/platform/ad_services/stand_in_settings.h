#pragma once
// How the local stand-ins of the ad services behave. The game's content gives
// the values; `--ads` picks the fill mode.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine::ads {

enum class FillMode {
    fill,     // loads succeed after the delay
    nofill,   // loads fail after the delay
    instant,  // loads succeed on the next frame (for tests)
    off,      // loads never end and there is no video service: no ad is
              // ever shown (headless runs that are not about ads)
};

// The stand-in interstitial promotes one of the game's own features.
struct Promotion {
    std::string id;  // in the impression's raw text
    std::string title_en, title_ru;
    std::string text_en, text_ru;
    std::string sprite;  // the picture, a sprite name
    std::string url;     // opened on a click
    Color colour{0.1f, 0.2f, 0.4f, 1};
};

struct StandInSettings {
    FillMode mode = FillMode::off;
    // Seconds of frames from a load to its result.
    float load_delay = 1.5f;
    std::string no_fill_message = "No fill";
    // The interstitial's close button comes after this.
    float close_after = 5.0f;
    // An ad takes no touch or key for this long after it opens, so that taps
    // meant for the game are not taken as click-throughs.
    float input_after = 1.0f;
    // The video ad runs this long and can be skipped after video_skip_after.
    float video_length = 15.0f;
    float video_skip_after = 5.0f;
    // Taken in turn, one per shown interstitial.
    std::vector<Promotion> promotions;
};

// The promotions in turn, one per call; a stand-in of the game when the list is empty.
const Promotion& promotion_in_turn(const StandInSettings& settings, std::size_t& turn);

// "fill", "nofill", "instant", "off"; false for anything else.
bool parse_fill_mode(const std::string& text, FillMode& mode);
const char* fill_mode_name(FillMode mode);

}  // namespace engine::ads
