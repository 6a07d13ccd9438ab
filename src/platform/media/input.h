#pragma once
// Player input as the game reads it (platform/core/input_state.h). The window
// layer fills it before each frame; headless it stays empty unless a test
// sets it.

#include "platform/core/input_state.h"

namespace engine {

// The engine context's input state.
InputState& input();

}  // namespace engine
