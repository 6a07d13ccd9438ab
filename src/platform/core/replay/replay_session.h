#pragma once
// The input layer's recorder and player. Everything the simulation takes from
// outside (frame times, window size, the input state, the window's events,
// script lines, a worker's result) passes here: while recording each frame's
// share is written to the play's file; while playing the recorded share is
// handed back at the same frame and the live one ignored.
//
// The frame loop: note_event()/note_command() as they come, begin_frame()
// after the input was gathered, the tick, then end_frame().

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/replay/object_courses.h"
#include "platform/core/replay/replay_file.h"
#include "platform/core/replay/row_changes.h"

namespace engine::replay {

enum class Mode { off, recording, playing };

class Session {
public:
    Session();
    ~Session();
    Mode mode() const { return mode_; }

    // Recording into path from the next frame. False, with a reason, when the
    // file cannot be written.
    bool record(const std::string& path, const Header& header, std::string& error);
    // Playing the recording from the next frame.
    void play(Recording recording);
    // Ends either: a recording is closed with its end mark.
    void stop();

    void note_event(const IntakeEvent& event);
    void note_command(const std::string& line);
    // The pad's pointing as the focus read it this frame.
    void note_pad(const PadPointing& pad);

    // Recording: keeps dt, the screen and input() as they are and returns dt.
    // Playing: puts the frame's screen and input in place and returns its dt.
    float begin_frame(float dt);
    // Whether a worker's result is taken this frame. Recording: `done`, kept.
    // Playing: as recorded; the caller then waits for the worker if need be.
    bool worker_ready(bool done);
    // Recording: the frame goes to the file (with a digest once a second).
    // Playing: checks the frame's random draws and digest.
    void end_frame();

    // Playing: the frame to play next, or null at the end (or after a drift).
    const Frame* next() const;
    const Recording& recording() const { return playing_; }
    // Frames recorded or played so far.
    std::uint64_t frame() const { return frame_; }
    // Playing: empty while the replay matches, else where and what drifted.
    const std::string& drift() const { return drift_; }
    // Recording: the file, and a word when writing it failed.
    const std::string& path() const { return path_; }
    const std::string& write_error() const { return write_error_; }

    // Recording: a closed copy of the play so far, at path, marked where its
    // last saved_seconds begin.
    bool save_copy(const std::string& path, std::string& error);
    // Recording: the first frame of the last saved_seconds of play (the
    // latest frame from which the play covers them; 0 for a shorter play).
    std::uint64_t last_minutes_from() const { return frame_ - recent_dts_.size(); }

    // A value of the game's own that goes into every digest (the wallet).
    void add_digest_field(std::string name, std::function<std::int64_t()> read);
    // The scene now, against the rows and courses of the digest before;
    // advance_digest() makes it the one before the next.
    Digest digest();
    void advance_digest();
    // Says how a recorded digest and the one replayed differ, naming the
    // objects and rows. Between digest() and advance_digest().
    std::string difference(const Digest& recorded, const Digest& replayed) const;

    // The game seconds between digests.
    static constexpr double digest_every = 1.0;
    // F9 saves the play marked where its last five minutes begin.
    static constexpr double saved_seconds = 300.0;

private:
    void write_block();
    void fail_write(const std::string& why);
    void start_digests(const std::vector<StoredRow>& rows);

    Mode mode_ = Mode::off;
    std::uint64_t frame_ = 0;
    double since_digest_ = 0;
    // Recording
    std::FILE* file_ = nullptr;
    std::string path_, write_error_;
    Header header_;
    Frame pending_;               // this frame's share, filled as it comes
    bool have_last_ = false;
    Frame last_, encoded_before_;  // the last frame, held back for the close's digest
    std::string block_;
    double block_seconds_ = 0;
    // The frame times of the last saved_seconds of play.
    std::deque<float> recent_dts_;
    double recent_seconds_ = 0;
    // What the digest before saw.
    ObjectCourses courses_;
    RowChanges rows_;
    // Playing
    Recording playing_;
    std::string drift_;
    std::vector<std::pair<std::string, std::function<std::int64_t()>>> fields_;
};

Session& session();

// Says how two digests differ, by their counts and hashes, for a drift.
std::string digest_difference(const Digest& recorded, const Digest& replayed);

}  // namespace engine::replay
