#pragma once
// The game's sounds, synthesized when first heard: on the background maker
// once a clip starts playing in the window, or by the first read of its
// samples (the game ships no audio files).

#include <string>
#include <vector>

#include "platform/media/audio.h"

namespace content {

// A clip by name: "horn", "coin", "door_open", "door_close", "motor", "click",
// "error", "purchase", "paint", "install", "nitro", "engine", "sea",
// "lamp_clang", "tyre_squeal", "impact", "footstep", "city_ambience",
// "park_ambience". Unknown
// names give a short beep and a log line.
engine::ClipRef sound(const std::string& name);
// The recipe's samples made here and now, at the length it makes them (empty
// for an unknown name).
std::vector<float> synthesize_now(const std::string& name);
// Every name sound() knows.
std::vector<std::string> sound_names();

}  // namespace content
