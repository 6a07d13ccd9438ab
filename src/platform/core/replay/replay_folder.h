#pragma once
// Where plays are recorded, and how many are kept.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::replay {

// $XDG_STATE_HOME/vorlanta/replays, else $HOME/.local/state/vorlanta/replays,
// else under the user's home from the password file. A relative
// XDG_STATE_HOME or HOME is ignored, as XDG says. "" when there is no home.
std::string replay_folder();
std::string replay_folder_for(const char* xdg_state_home, const char* home, const char* user_home);

inline constexpr const char* play_extension = ".vorlreplay";
inline constexpr int plays_kept = 20;
inline constexpr std::uintmax_t bytes_kept = 200ull * 1024 * 1024;

// Removes the oldest plays of the folder until at most `keep` remain and they
// hold at most `max_bytes` together. The files removed, oldest first.
std::vector<std::string> prune_plays(const std::string& folder, int keep = plays_kept,
                                     std::uintmax_t max_bytes = bytes_kept);

// Makes the folder and its parents. False when it cannot.
bool make_folder(const std::string& folder);

// "play-2027-01-02-051530-1234.vorlreplay": the date and time, then the process.
std::string play_file_name(const std::string& prefix, int year, int month, int day, int hour, int minute, int second,
                           long process);

}  // namespace engine::replay
