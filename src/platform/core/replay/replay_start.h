#pragma once
// The set-up of a play as a replay's header, and a fresh engine made from one.

#include <string>

#include "platform/core/replay/replay_frame.h"
#include "platform/core/system_info.h"

namespace engine::replay {

// The running engine's set-up and saved-game rows, for a recording that
// starts now. The clock is fixed at the present moment for the play, so a
// replay reads the same date and time.
Header header_of_this_play(const std::string& command_line, const std::string& game_version,
                           const std::string& ads_mode, bool background_worker);

// A saved game of its own for a replay: a fresh folder under $TMPDIR (or
// /tmp), removed with the object.
class ScratchSave {
public:
    ScratchSave() = default;
    ~ScratchSave();
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;
    // False, with a reason, when no folder could be made.
    bool make(std::string& error);
    std::string file() const { return folder_.empty() ? "" : folder_ + "/prefs.sqlite"; }
    void remove();

private:
    std::string folder_;
};

// Replaces the engine context by a fresh one set up as the header says: seed,
// language, date and time, screen, the worker mode, and the saved game at
// prefs_path holding the header's rows. Scenes are to be registered again.
// False, with a reason, when the saved game cannot be made.
bool start_engine_from(const Header& header, const std::string& prefs_path, std::string& error);

const char* language_code(SystemLanguage language);

}  // namespace engine::replay
