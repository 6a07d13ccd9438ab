/*
 * Records a play frame by frame to a file, or feeds a recorded one back in place of the live input
 * and compares the outcome. While recording, the notes and begin_frame fill one pending frame,
 * end_frame closes it, and finished frames gather into blocks that are flushed to disk. While
 * playing, the same calls hand out the recorded values, and end_frame checks random draws and
 * digests until the first mismatch is put in drift_. Each frame needs begin_frame before
 * end_frame, which adds up the dt stored there.
 */
#include "platform/core/replay/replay_session.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace engine::replay {

namespace {

// FNV-1a over bytes.
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of v, so a type with padding must not be passed. Floats count by their
    // bits: 0.0 and -0.0 hash differently.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    // The length goes in first, so that "ab", "c" and "a", "bc" do not feed the same bytes.
    void text(const std::string& t) {
        value(t.size());
        bytes(t.data(), t.size());
    }
};

}  // namespace

Session::Session() = default;
Session::~Session() { stop(); }

Session& session() {
    static Session s;
    return s;
}

// Any earlier recording is closed first. On failure the mode stays off, as stop() left it, and
// error holds the system's reason. The header is flushed at once, so that even a play that dies in
// its first second leaves a file that can be identified.
bool Session::record(const std::string& path, const Header& header, std::string& error) {
    stop();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = std::strerror(errno);
        return false;
    }
    path_ = path;
    header_ = header;
    write_error_.clear();
    const std::string start = file_start() + header_block(header);
    if (std::fwrite(start.data(), 1, start.size(), file_) != start.size() || std::fflush(file_) != 0) {
        error = std::strerror(errno);
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    mode_ = Mode::recording;
    frame_ = 0;
    since_digest_ = 0;
    recent_dts_.clear();
    recent_seconds_ = 0;
    start_digests(header.rows);
    pending_ = Frame{};
    have_last_ = false;
    encoded_before_ = Frame{};
    block_.clear();
    narrow_before_.clear();
    block_seconds_ = 0;
    return true;
}

void Session::play(Recording recording) {
    stop();
    playing_ = std::move(recording);
    mode_ = Mode::playing;
    frame_ = 0;
    drift_.clear();
    start_digests(playing_.header.rows);
}

// The rows the play starts with are the base for the first digest's list of changes. Recording and
// playing must both start from the header's rows, or their first lists would differ.
void Session::start_digests(const std::vector<StoredRow>& rows) {
    courses_.clear();
    rows_.start(rows);
}

// Only the first failure is kept and logged. The mode stays recording with file_ null, so each
// later write has to test file_.
void Session::fail_write(const std::string& why) {
    if (write_error_.empty()) {
        write_error_ = why;
        log("replay: cannot write " + path_ + " (" + why + "); this play is no longer recorded");
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void Session::write_block() {
    if (!file_ || block_.empty()) return;
    const std::string b = frames_block(block_, narrow_before_);
    // The swap has to come after frames_block has read the previous block's narrow and before
    // block_ is cleared, since the next block is built against this one's.
    narrow_before_.swap(block_.narrow);
    block_.clear();
    block_seconds_ = 0;
    if (std::fwrite(b.data(), 1, b.size(), file_) != b.size() || std::fflush(file_) != 0)
        fail_write(std::strerror(errno));
}

void Session::stop() {
    if (mode_ == Mode::recording) {
        if (have_last_) {
            // The end state is checked too, unless script lines changed it
            // since the last frame (they are not replayed), or the last
            // frame's own digest already did (a second digest of the same
            // state would be taken against the rows and courses it moved on).
            if (pending_.commands.empty() && !last_.has_digest) {
                // This is why the newest frame is held back in last_ and not encoded at once: its
                // digest can still be added here.
                last_.has_digest = true;
                last_.digest = digest();
            }
            encode_frame(last_, encoded_before_, block_);
        }
        write_block();
        if (file_) {
            const std::string end = end_block();
            if (std::fwrite(end.data(), 1, end.size(), file_) != end.size()) fail_write(std::strerror(errno));
        }
        // Tested again because fail_write has already closed the file if the end block could not
        // be written.
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }
    mode_ = Mode::off;
    have_last_ = false;
}

void Session::note_event(const IntakeEvent& event) {
    if (mode_ == Mode::recording) pending_.events.push_back(event);
}

void Session::note_command(const std::string& line) {
    if (mode_ == Mode::recording) pending_.commands.push_back(line);
}

void Session::note_pad(const PadPointing& pad) {
    if (mode_ == Mode::recording) pending_.pad = pad;
}

// The caller must step the simulation by the returned dt, not its own. In a replay the recorded
// screen size and input overwrite the live ones; after the last frame or a mismatch the live
// values pass through again.
float Session::begin_frame(float dt) {
    if (mode_ == Mode::recording) {
        pending_.dt = dt;
        pending_.screen_width = system().screen_width;
        pending_.screen_height = system().screen_height;
        pending_.input = engine_context().input;
        return dt;
    }
    if (mode_ == Mode::playing) {
        const Frame* f = next();
        if (!f) return dt;
        system().screen_width = f->screen_width;
        system().screen_height = f->screen_height;
        engine_context().input = f->input;
        return f->dt;
    }
    return dt;
}

bool Session::worker_ready(bool done) {
    if (mode_ == Mode::recording) {
        // Once true, it stays true for the frame, even if a later call in the same frame passes
        // false.
        pending_.worker_ready = pending_.worker_ready || done;
        return done;
    }
    if (mode_ == Mode::playing) {
        const Frame* f = next();
        // The recorded answer counts, not done, so the result is taken in the same frame as
        // before. The caller can get true while its own worker is still busy.
        return f && f->worker_ready;
    }
    return done;
}

void Session::end_frame() {
    if (mode_ == Mode::recording) {
        Frame f = std::move(pending_);
        pending_ = Frame{};
        f.random_draws = random().draws();
        since_digest_ += f.dt;
        if (since_digest_ >= digest_every) {
            // The excess is carried over instead of dropped: a digest that comes 0.01 s late
            // brings the next one 0.01 s nearer, so the rate does not slip.
            since_digest_ -= digest_every;
            f.has_digest = true;
            // digest() measures against the digest before, and advance_digest() then makes the
            // present state the new base. The other way round, the state would be compared with
            // itself.
            f.digest = digest();
            advance_digest();
        }
        // A window of the latest frame times. With frames of 1 s and a saved_seconds of 3, the
        // fourth frame pushes out the first, as the other three still cover 3 s.
        recent_dts_.push_back(f.dt);
        recent_seconds_ += f.dt;
        // The latest frame from which the play still covers saved_seconds.
        while (!recent_dts_.empty() && recent_seconds_ - recent_dts_.front() >= saved_seconds) {
            recent_seconds_ -= recent_dts_.front();
            recent_dts_.pop_front();
        }
        // Encoding runs one frame behind. Each frame is written as changes from encoded_before_,
        // so that must be the frame encoded last, with none skipped.
        if (have_last_) {
            encode_frame(last_, encoded_before_, block_);
            block_seconds_ += last_.dt;
            encoded_before_ = std::move(last_);
        }
        last_ = std::move(f);
        have_last_ = true;
        if (block_seconds_ >= 1.0) write_block();
        ++frame_;
        return;
    }
    if (mode_ != Mode::playing) return;
    const Frame* f = next();
    if (!f) return;
    const std::uint64_t draws = random().draws();
    // Draws are compared in every frame, so a mismatch is found at the frame where it arose and
    // not only at the next digest.
    if (draws != f->random_draws) {
        drift_ = "frame " + std::to_string(frame_) + ": " + std::to_string(f->random_draws) +
                 " random draws recorded, " + std::to_string(draws) + " replayed";
    } else if (f->has_digest) {
        Digest now = digest();
        // A file of the first version keeps only the counts and hashes.
        if (playing_.version < 2) {
            now.rows_written.clear();
            now.rows_removed.clear();
            now.moves.clear();
        }
        // difference() reads the same rows_ and courses_ that advance_digest() moves on, so it has
        // to be called first.
        if (!(now == f->digest)) drift_ = "frame " + std::to_string(frame_) + ": " + difference(f->digest, now);
        advance_digest();
    }
    ++frame_;
}

// Does not move on; end_frame does, so all calls within one frame see the same record. After a
// mismatch it returns null for the rest of the play.
const Frame* Session::next() const {
    if (mode_ != Mode::playing || !drift_.empty() || frame_ >= playing_.frames.size()) return nullptr;
    return &playing_.frames[frame_];
}

bool Session::save_copy(const std::string& path, std::string& error) {
    if (mode_ != Mode::recording || !file_) {
        error = "this play is not being recorded";
        return false;
    }
    // What is on disk ends at its last whole block: write out the frames so far.
    if (have_last_) {
        encode_frame(last_, encoded_before_, block_);
        block_seconds_ += last_.dt;
        encoded_before_ = std::move(last_);
        // Keeps stop() and the next end_frame from encoding this frame a second time.
        have_last_ = false;
    }
    write_block();
    std::ifstream in(path_, std::ios::binary);
    std::ofstream out(path, std::ios::binary);
    if (!in || !out) {
        error = "cannot write " + path;
        return false;
    }
    out << in.rdbuf();
    // The end block goes into the copy only, as the recording itself continues after it.
    const std::string end = end_block(last_minutes_from());
    out.write(end.data(), static_cast<std::streamsize>(end.size()));
    out.flush();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// A known name gets the new reader but keeps its place, because digests compare their fields in
// order. Readers outlast record() and play(), so whatever they capture must live as long as
// digests are taken.
void Session::add_digest_field(std::string name, std::function<std::int64_t()> read) {
    for (auto& f : fields_)
        if (f.first == name) {
            f.second = std::move(read);
            return;
        }
    fields_.emplace_back(std::move(name), std::move(read));
}

Digest Session::digest() {
    Digest d;
    if (const Scene* scene = scenes().current()) {
        Hash h;
        for (const auto& o : scene->objects()) {
            // Empty and dead entries are left out. The rest are hashed in list order, so the same
            // objects in another order give another hash.
            if (!o || !o->is_live()) continue;
            ++d.objects;
            h.text(o->name);
            const Vec3 p = o->transform.position();
            h.value(p.x);
            h.value(p.y);
            h.value(p.z);
        }
        d.positions = h.h;
    }
    Hash rows;
    for (const auto& [key, value] : prefs().all()) {
        rows.text(key);
        rows.value(value.index());
        // A further type in Prefs::Value needs its own branch here: std::get throws on anything
        // but a string.
        if (const int* i = std::get_if<int>(&value)) rows.value(*i);
        else if (const float* f = std::get_if<float>(&value)) rows.value(*f);
        else rows.text(std::get<std::string>(value));
    }
    d.rows = rows.h;
    rows_.observe(prefs().all(), d.rows_written, d.rows_removed);
    d.moves = courses_.observe(scenes().current());
    d.random_draws = random().draws();
    for (const auto& [name, read] : fields_) d.fields.emplace_back(name, read());
    return d;
}

void Session::advance_digest() {
    rows_.advance(prefs().all());
    courses_.advance();
}

std::string Session::difference(const Digest& recorded, const Digest& replayed) const {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!part.empty()) out += (out.empty() ? "" : "; ") + part;
    };
    // A file of the first version lists neither: only its counts and hashes tell.
    const bool listed = playing_.version >= 2;
    const std::string objects = listed ? courses_.difference(recorded.moves, replayed.moves) : "";
    const std::string rows = listed ? rows_.difference(recorded.rows_written, recorded.rows_removed, prefs().all()) : "";
    add(objects);
    add(rows);
    // What the lists did not name: the counts, the random draws, the wallet.
    Digest rest = recorded, now = replayed;
    // What the lists have named is made equal in the copies so that it is not reported twice.
    if (!objects.empty() && recorded.objects == replayed.objects) rest.positions = now.positions;
    if (!rows.empty()) rest.rows = now.rows;
    // Asked only if something still differs, because digest_difference gives a text even for two
    // equal digests.
    if (!(rest.objects == now.objects && rest.positions == now.positions && rest.rows == now.rows &&
          rest.random_draws == now.random_draws && rest.fields == now.fields))
        add(digest_difference(rest, now));
    return out.empty() ? "the digest differs" : out;
}

// a is the recorded digest, b the replayed one. Positions are mentioned only when the object
// counts agree, since a different count changes the hash anyway.
std::string digest_difference(const Digest& a, const Digest& b) {
    std::string out;
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    if (a.objects != b.objects)
        add(std::to_string(a.objects) + " live objects recorded, " + std::to_string(b.objects) + " replayed");
    else if (a.positions != b.positions)
        add("the objects' positions differ");
    if (a.rows != b.rows) add("the saved game's rows differ");
    if (a.random_draws != b.random_draws) add("the random draws differ");
    // Fields are matched by name: 50 against 45 reads "50 recorded, 45 replayed" after the name.
    // One found only in b is not named, and the general text at the end covers it if nothing else
    // differs.
    for (const auto& [name, value] : a.fields) {
        std::int64_t replayed = 0;
        bool found = false;
        for (const auto& [n, v] : b.fields)
            if (n == name) {
                replayed = v;
                found = true;
            }
        if (!found) add(name + " not read");
        else if (replayed != value)
            add(name + " " + std::to_string(value) + " recorded, " + std::to_string(replayed) + " replayed");
    }
    return out.empty() ? "the digest differs" : out;
}

}  // namespace engine::replay
