#pragma once
// A replay of the game: the game started again as a recording's header says,
// on a saved game of its own made from the recording's rows.

#include <string>

#include "platform/core/replay/replay_file.h"
#include "platform/core/replay/replay_start.h"

namespace content {

// The wallet goes into every digest of the scene.
void add_game_digest_fields();

// A fresh engine and game set up from the recording, its splash loaded, and
// the replay session playing it. False, with a reason, when it cannot start.
bool start_replay(const engine::replay::Recording& recording, engine::replay::ScratchSave& save,
                  std::string& error);

}  // namespace content
