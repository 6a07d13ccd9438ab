/*
 * Records the running play, copies it on request, and plays a recording back to see whether it
 * ends the same. Recording, copying and playback all work through the one
 * engine::replay::session(). A successful start also prepares the text that the fatal signal
 * handler prints, so a crash can name the file. Playback reads the file, sets up the game through
 * content::start_replay, runs the frames with a driver of its own, and turns the session's drift
 * and frame count into an answer and an exit status.
 */
#include "app/replays.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/options.h"
#include "content/replay_game.h"
#include "content/shared_state.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/replay/replay_folder.h"
#include "platform/core/replay/replay_session.h"
#include "platform/navigation/navigation_system.h"
#include "platform/window/input/replay_playback.h"

namespace {

constexpr const char* game_version = "vorlanta " VORLANTA_VERSION;

void say(const std::string& line) { std::fprintf(stderr, "vorlanta: %s\n", line.c_str()); }

// Written by the crash handler, which may only write(2).
char crash_note[4096] = "";

// An empty note means that no recording was started, and nothing is printed. Restoring the default
// action and raising the signal again lets the process still die of the original signal, so its
// parent sees the true cause.
void on_fatal_signal(int signal) {
    if (crash_note[0]) {
        const ssize_t ignored = write(STDERR_FILENO, crash_note, std::strlen(crash_note));
        (void)ignored;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The replay's own driver: a recorded line is carried out as it was, but its
// frames come from the recording and it cannot end the run.
class ReplayLines {
public:
    // The two commands only answer ok: a recorded quit must not end the playback, and a recorded
    // replay must not start another one inside it.
    ReplayLines() : driver_(content::shared_static_fields()) {
        driver_.set_frame_runner([](float) {});
        driver_.add_command({"quit", "quit", [](engine::CommandContext&) { return std::string("ok"); }});
        driver_.add_command({"replay", "replay FILE", [](engine::CommandContext&) { return std::string("ok"); }});
    }
    void run(const std::string& line) { driver_.execute(line); }

private:
    engine::ScriptDriver driver_;
};

std::string seconds_text(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", s);
    return b;
}

}  // namespace

void add_game_digest_fields() { content::add_game_digest_fields(); }

void start_recording_play(const Options& o, const std::string& command_line) {
    add_game_digest_fields();
    const std::string folder = engine::replay::replay_folder();
    if (folder.empty()) {
        say("Replays: there is no home folder to keep them in; this play is not recorded.");
        return;
    }
    if (!engine::replay::make_folder(folder)) {
        say("Replays: cannot make " + folder + "; this play is not recorded.");
        return;
    }
    const engine::ads::FillMode ads = o.ads.value_or(engine::ads::FillMode::fill);
    const engine::replay::Header header = engine::replay::header_of_this_play(
        command_line, game_version, engine::ads::fill_mode_name(ads),
        engine::NavigationSystem::default_build_mode() == engine::NavBuildMode::background);
    const engine::LocalDateTime& t = engine::system().fixed;
    // Room for this one among the kept plays.
    engine::replay::prune_plays(folder, engine::replay::plays_kept - 1);
    // The process id keeps apart the files of two running games whose clocks show the same second.
    const std::string path = folder + "/" +
                             engine::replay::play_file_name("play", t.year, t.month, t.day, t.hour, t.minute, t.second,
                                                            static_cast<long>(getpid()));
    std::string error;
    if (!engine::replay::session().record(path, header, error)) {
        say("Replays: cannot write " + path + " (" + error + "); this play is not recorded.");
        return;
    }
    engine::log("replay: recording this play to " + path);
    // The note is formatted here because snprintf is not on the list of functions a signal handler
    // may call. It is filled only after record() has succeeded, so a failed start leaves no claim
    // of a replay.
    std::snprintf(crash_note, sizeof crash_note, "vorlanta: the replay of this play is %s (attach it to a bug report)\n",
                  path.c_str());
}

void stop_recording_play() { engine::replay::session().stop(); }

std::string save_play_copy() {
    engine::replay::Session& session = engine::replay::session();
    const std::string folder = engine::replay::replay_folder() + "/saved";
    if (!engine::replay::make_folder(folder)) {
        say("the replay could not be saved: cannot make " + folder);
        return "";
    }
    const engine::LocalDateTime& t = engine::system().fixed;
    // The last part of the name is the frame number, so copies made at different frames of the
    // same second do not share a name.
    const std::string path =
        folder + "/" +
        engine::replay::play_file_name("saved", t.year, t.month, t.day, t.hour, t.minute, t.second,
                                       static_cast<long>(session.frame()));
    std::string error;
    if (!session.save_copy(path, error)) {
        say("the replay could not be saved: " + error);
        return "";
    }
    say("replay saved: " + path);
    return path;
}

void tell_replay_on_crash() {
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(signal, &action, nullptr);
    // An uncaught exception ends in abort(), which the handler above tells.
    std::set_terminate([] {
        // Rethrowing is the way to reach what() from an exception_ptr. The pointer is null when
        // terminate was called with no exception in flight; then only the abort follows, and its
        // SIGABRT brings out the crash note.
        if (std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                say(std::string("uncaught exception: ") + ex.what());
            } catch (...) {
                say("uncaught exception");
            }
        }
        std::abort();
    });
}

int play_replay_file(const std::string& path, std::string& answer, const FramePlayer& play) {
    std::string error;
    const auto recording = engine::replay::read_recording(path, error);
    if (!recording) {
        answer = "replay refused: " + path + ": " + error;
        return 2;
    }
    // The scratch save lives as long as the end state is queried.
    static engine::replay::ScratchSave save;
    if (!content::start_replay(*recording, save, error)) {
        answer = "replay refused: " + error;
        return 2;
    }
    // run_line refers to this object, so a FramePlayer must not keep the function after it
    // returns.
    ReplayLines lines;
    const auto run_line = [&lines](const std::string& line) { lines.run(line); };
    if (play) {
        play(run_line);
    } else {
        engine::ReplayPlayback playback(run_line);
        playback.play_all();
    }
    engine::replay::Session& session = engine::replay::session();
    const std::uint64_t played = session.frame();
    const std::string drift = session.drift();
    double seconds = 0;
    // Only the frames played are summed, and the second bound keeps the index inside the
    // recording. For example, 90 frames of 0.05 s are reported as 4.5 s.
    for (std::uint64_t i = 0; i < played && i < recording->frames.size(); ++i) seconds += recording->frames[i].dt;
    session.stop();
    if (!drift.empty()) {
        answer = "replay drifted at " + drift;
        return 1;
    }
    // Drift has been ruled out, so this is a playback that ended early: 300 of 600 frames gives
    // status 1, not a match.
    if (played < recording->frames.size()) {
        answer = "replay stopped at frame " + std::to_string(played) + " of " +
                 std::to_string(recording->frames.size());
        return 1;
    }
    answer = "replay: " + std::to_string(played) + " frames (" + seconds_text(seconds) + " s of play), same end state";
    if (!recording->complete) answer += "; the play did not close, so it ends at its last whole second";
    return 0;
}

// Drift and refusal both become a CommandError carrying the answer, so a script can tell them
// apart only by its text.
engine::CommandSpec replay_command() {
    return {"replay", "replay FILE", [](engine::CommandContext& ctx) {
                std::string answer;
                if (play_replay_file(ctx.arg(0, "replay file"), answer) != 0) throw engine::CommandError(answer);
                return answer;
            }};
}
