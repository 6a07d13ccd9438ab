#pragma once
// Recorded plays as the game uses them: the window records every play, a
// crash says where its replay is, and a replay is played headless, from the
// command line or the script driver's `replay FILE`.

#include <functional>
#include <string>

#include "platform/console/command.h"

struct Options;

// Starts recording this play into the replay folder (keeping the last plays
// only). Says on standard error when it cannot; the play goes on unrecorded.
void start_recording_play(const Options& options, const std::string& command_line);
// Closes the recording with its end state. Before the quit save.
void stop_recording_play();
// F9: a copy of the play so far in the replay folder's saved/, which the
// pruning of plays leaves alone. The file written, or "" (said on standard
// error) when it could not.
std::string save_play_copy();

// On a fatal signal, an uncaught exception or a failed assertion, standard
// error says where this play's replay is.
void tell_replay_on_crash();

// The wallet goes into every digest of the scene.
void add_game_digest_fields();

// Plays FILE headless to its end or its first drift. Writes what it found on
// `out` and returns the exit status: 0 same end state, 1 drifted, 2 refused.
// `play` plays the frames, given what carries out a recorded script line;
// by default headless, as fast as it can.
using FramePlayer = std::function<void(const std::function<void(const std::string&)>& run_line)>;
int play_replay_file(const std::string& path, std::string& answer, const FramePlayer& play = {});

// The driver's `replay FILE`.
engine::CommandSpec replay_command();
