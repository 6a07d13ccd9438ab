/*
 * Turns a recording into bytes and back. The file is a magic and a version, followed by blocks
 * with a kind, a length, a payload and a checksum: one header, then frames, then an end mark. Each
 * frame is stored as its difference from the one before, so frames must be written and read in
 * order, starting from a default Frame. Out and In do the byte work, and each write function has a
 * read function that must take the same fields in the same order. Parsing keeps the whole blocks
 * of a file that was cut short but rejects a damaged one.
 */
#include "platform/core/replay/replay_file.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine::replay {

namespace {

// The eight flags fill the one byte that opens a frame, and the parts that follow come in the
// order of the bits. worker_took has no data of its own; the bit is the value. A frame with only
// new input and a digest starts with 4 + 128 = 132.
enum FrameFlag : std::uint8_t {
    new_dt = 1,
    new_screen = 2,
    new_input = 4,
    has_events = 8,
    has_commands = 16,
    worker_took = 32,
    new_draws = 64,
    has_digest = 128,
};

// A line of bytes that runs out says so by throwing; the reader turns it into a word.
struct CutShort {};
// Rejects the recording as a whole, unlike CutShort, after which the blocks already read are kept
// once there is a header.
struct Damaged {
    std::string why;
};

// Appends to a string the caller owns, which must outlive it. Numbers go out as they lie in
// memory, so their byte order is the machine's.
class Out {
public:
    explicit Out(std::string& s) : s_(s) {}
    template <class T>
    void raw(T v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        s_.append(b, sizeof v);
    }
    void text(const std::string& t) {
        raw<std::uint32_t>(static_cast<std::uint32_t>(t.size()));
        s_ += t;
    }
    // Seven bits a byte, the high bit set on all but the last.
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            // The cast keeps the low eight bits, and the top one of those is forced on to say that
            // more follows. 300 becomes 0xAC 0x02.
            s_ += static_cast<char>(v | 0x80);
            v >>= 7;
        }
        s_ += static_cast<char>(v);
    }
    // Small numbers of either sign in few bytes: 0, -1, 1, -2 ... as 0, 1, 2, 3 ...
    void signed_varint(std::int64_t v) {
        // The right shift gives all ones for a negative number and zero otherwise, so -3 becomes 5
        // and 3 becomes 6.
        varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }

private:
    std::string& s_;
};

// Reads the range from at_ to end_ of a string it only refers to, so the string must outlive it.
// Each read checks the bytes left before it moves, which keeps at_ at or below end_ and the
// subtraction end_ - at_ from wrapping.
class In {
public:
    In(const std::string& s, std::size_t at = 0, std::size_t end = std::string::npos)
        : s_(s), at_(at), end_(end == std::string::npos ? s.size() : end) {}
    template <class T>
    T raw() {
        if (end_ - at_ < sizeof(T)) throw CutShort{};
        T v;
        std::memcpy(&v, s_.data() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    std::string text() {
        const auto n = raw<std::uint32_t>();
        // Checked before substr(), which would otherwise quietly return a shorter text.
        if (end_ - at_ < n) throw CutShort{};
        std::string t = s_.substr(at_, n);
        at_ += n;
        return t;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        // Shifts from 0 to 63 allow ten bytes, enough for 64 bits; a tenth byte that still asks
        // for more is damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = raw<std::uint8_t>();
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw Damaged{"a number too long"};
    }
    std::int64_t signed_varint() {
        const std::uint64_t v = varint();
        // Undoes the folding of Out::signed_varint(): 5 gives 2 ^ -1 = -3, and 6 gives 3 ^ 0 = 3.
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    // A count of things to come, each at least a byte: more than the bytes
    // left is damage, not a reason to reserve memory.
    std::size_t count() {
        const std::uint64_t n = varint();
        if (n > end_ - at_) throw Damaged{"a count longer than its block"};
        return static_cast<std::size_t>(n);
    }
    std::size_t at() const { return at_; }
    bool done() const { return at_ == end_; }

private:
    const std::string& s_;
    std::size_t at_, end_;
};

// Compares exactly and by position in the list, so the same touches in another order count as a
// change and are written again.
bool same_touches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Touch &p = a[i], &q = b[i];
        if (p.id != q.id || p.position.x != q.position.x || p.position.y != q.position.y ||
            p.delta.x != q.delta.x || p.delta.y != q.delta.y || p.phase != q.phase || p.on_widget != q.on_widget)
            return false;
    }
    return true;
}

// The input state as what changed: a byte of parts, then each part changed.
enum InputPart : std::uint8_t { keys_part = 1, look_part = 2, touches_part = 4, pad_part = 8 };

bool same_keys(const InputState& a, const InputState& b) {
    const KeyboardAxes &p = a.keys, &q = b.keys;
    return p.vertical == q.vertical && p.horizontal == q.horizontal && p.handbrake == q.handbrake &&
           p.shift == q.shift && p.jump == q.jump && a.keyboard == b.keyboard;
}

// A result of 0 lets encode_frame() leave the input out altogether.
std::uint8_t input_parts(const Frame& f, const Frame& before) {
    std::uint8_t parts = 0;
    if (!same_keys(f.input, before.input)) parts |= keys_part;
    if (f.input.look.x != before.input.look.x || f.input.look.y != before.input.look.y) parts |= look_part;
    if (!same_touches(f.input.touches, before.input.touches)) parts |= touches_part;
    if (f.pad != before.pad) parts |= pad_part;
    return parts;
}

// The order is pad, keys, look, touches, which is not the order of the part bits; read_input()
// follows the same one.
void write_input(Out& o, const Frame& f, std::uint8_t parts) {
    const InputState& s = f.input;
    o.raw(parts);
    // The direction takes the low three bits and dpad_held the fourth: way 2 with the pad held is
    // 2 + 8 = 10.
    if (parts & pad_part) o.raw<std::uint8_t>(static_cast<std::uint8_t>(f.pad.way | f.pad.dpad_held << 3));
    if (parts & keys_part) {
        o.raw(s.keys.vertical);
        o.raw(s.keys.horizontal);
        o.raw<std::uint8_t>(static_cast<std::uint8_t>(s.keys.handbrake | s.keys.shift << 1 | s.keys.jump << 2 |
                                                      s.keyboard << 3));
    }
    if (parts & look_part) {
        o.raw(s.look.x);
        o.raw(s.look.y);
    }
    if (!(parts & touches_part)) return;
    o.raw<std::uint8_t>(static_cast<std::uint8_t>(s.touches.size()));
    for (const Touch& t : s.touches) {
        o.raw<std::int32_t>(t.id);
        o.raw(t.position.x);
        o.raw(t.position.y);
        o.raw(t.delta.x);
        o.raw(t.delta.y);
        // The phase takes the low four bits and on_widget the fifth, so a new phase must stay
        // below 16.
        o.raw<std::uint8_t>(static_cast<std::uint8_t>(static_cast<int>(t.phase) | t.on_widget << 4));
    }
}

// Into f, which holds the frame before's.
void read_input(In& in, Frame& f) {
    InputState& s = f.input;
    const auto parts = in.raw<std::uint8_t>();
    if (parts & pad_part) {
        const auto bits = in.raw<std::uint8_t>();
        // Three bits can hold up to 7, but only 0 to 4 are directions.
        if ((bits & 7) > 4) throw Damaged{"a pad pointing no known way"};
        f.pad.way = bits & 7;
        f.pad.dpad_held = bits & 8;
    }
    if (parts & keys_part) {
        s.keys.vertical = in.raw<float>();
        s.keys.horizontal = in.raw<float>();
        const auto bits = in.raw<std::uint8_t>();
        s.keys.handbrake = bits & 1;
        s.keys.shift = bits & 2;
        s.keys.jump = bits & 4;
        s.keyboard = bits & 8;
    }
    if (parts & look_part) {
        s.look.x = in.raw<float>();
        s.look.y = in.raw<float>();
    }
    if (!(parts & touches_part)) return;
    // Touches are stored as a whole list, not one by one, so those carried over from the previous
    // frame must go first.
    s.touches.clear();
    const auto n = in.raw<std::uint8_t>();
    for (int i = 0; i < n; ++i) {
        Touch t;
        t.id = in.raw<std::int32_t>();
        t.position.x = in.raw<float>();
        t.position.y = in.raw<float>();
        t.delta.x = in.raw<float>();
        t.delta.y = in.raw<float>();
        const auto p = in.raw<std::uint8_t>();
        // Checked before the cast, so that no value past the last phase reaches the enum. A phase
        // added after ended would be refused until this bound moves.
        if ((p & 15) > static_cast<int>(TouchPhase::ended)) throw Damaged{"a touch of no known phase"};
        t.phase = static_cast<TouchPhase>(p & 15);
        t.on_widget = p & 16;
        s.touches.push_back(t);
    }
}

void write_value(Out& o, const Prefs::Value& value) {
    // The index in Prefs::Value is the type tag in the file, so reordering the variant would
    // change the meaning of stored rows; read_value() spells out the same numbers.
    o.raw<std::uint8_t>(static_cast<std::uint8_t>(value.index()));
    if (const int* i = std::get_if<int>(&value)) o.raw<std::int32_t>(*i);
    else if (const float* f = std::get_if<float>(&value)) o.raw(*f);
    else o.text(std::get<std::string>(value));
}

Prefs::Value read_value(In& in) {
    switch (in.raw<std::uint8_t>()) {
        case 0: return in.raw<std::int32_t>();
        case 1: return in.raw<float>();
        case 2: return in.text();
        default: throw Damaged{"a saved-game row of no known type"};
    }
}

// Always writes the layout of the current version. Everything after the named fields is what
// read_digest() expects only from version 2 on.
void write_digest(Out& o, const Digest& d) {
    o.raw(d.objects);
    o.raw(d.positions);
    o.raw(d.rows);
    o.raw(d.random_draws);
    o.raw<std::uint16_t>(static_cast<std::uint16_t>(d.fields.size()));
    for (const auto& [name, value] : d.fields) {
        o.text(name);
        o.raw(value);
    }
    o.varint(d.rows_written.size());
    for (const StoredRow& row : d.rows_written) {
        o.text(row.key);
        write_value(o, row.value);
    }
    o.varint(d.rows_removed.size());
    for (const std::string& key : d.rows_removed) o.text(key);
    // In the order of their ids, each id as the step from the one before.
    o.varint(d.moves.size());
    std::uint64_t id = 0;
    for (const ObjectMove& m : d.moves) {
        // Ids 5, 9 and 412 are written as 5, 4 and 403, which keeps most steps to a byte or two
        // when ids lie close together.
        o.varint(m.id - id);
        id = m.id;
        o.raw(m.shape);
        for (const std::int32_t off : m.off) o.signed_varint(off);
    }
}

Digest read_digest(In& in, std::uint32_t version) {
    Digest d;
    d.objects = in.raw<std::uint32_t>();
    d.positions = in.raw<std::uint64_t>();
    d.rows = in.raw<std::uint64_t>();
    d.random_draws = in.raw<std::uint64_t>();
    const auto n = in.raw<std::uint16_t>();
    for (int i = 0; i < n; ++i) {
        // Read into a variable first because C++ does not fix the order in which arguments are
        // evaluated, and the name comes before its value in the file.
        std::string name = in.text();
        d.fields.emplace_back(std::move(name), in.raw<std::int64_t>());
    }
    // Digests of version 1 end here, with no rows and no moves.
    if (version < 2) return d;
    for (std::size_t i = 0, rows = in.count(); i < rows; ++i) {
        StoredRow row;
        row.key = in.text();
        row.value = read_value(in);
        d.rows_written.push_back(std::move(row));
    }
    for (std::size_t i = 0, removed = in.count(); i < removed; ++i) d.rows_removed.push_back(in.text());
    std::uint64_t id = 0;
    for (std::size_t i = 0, moves = in.count(); i < moves; ++i) {
        ObjectMove m;
        id += in.varint();
        m.id = id;
        m.shape = in.raw<std::uint16_t>();
        for (std::int32_t& off : m.off) {
            const std::int64_t v = in.signed_varint();
            // The stored number can be as wide as 64 bits, so it is checked before it is narrowed.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                throw Damaged{"an object moved out of range"};
            off = static_cast<std::int32_t>(v);
        }
        d.moves.push_back(m);
    }
    return d;
}

// What the flags leave out is taken from the previous frame: time step, screen, input, pad and
// draw count. Events, commands, the worker flag and the digest belong to one frame only and are
// not carried over.
Frame read_frame(In& in, const Frame& previous, std::uint32_t version) {
    Frame f;
    f.dt = previous.dt;
    f.screen_width = previous.screen_width;
    f.screen_height = previous.screen_height;
    f.input = previous.input;
    f.pad = previous.pad;
    f.random_draws = previous.random_draws;
    const auto flags = in.raw<std::uint8_t>();
    if (flags & new_dt) f.dt = in.raw<float>();
    if (flags & new_screen) {
        f.screen_width = in.raw<std::int32_t>();
        f.screen_height = in.raw<std::int32_t>();
    }
    if (flags & new_input) read_input(in, f);
    if (flags & has_events) {
        const auto n = in.raw<std::uint16_t>();
        for (int i = 0; i < n; ++i) {
            IntakeEvent e;
            e.kind = in.raw<std::uint8_t>();
            e.a = in.raw<std::int32_t>();
            e.b = in.raw<std::int32_t>();
            e.x = in.raw<float>();
            e.y = in.raw<float>();
            e.text = in.text();
            f.events.push_back(std::move(e));
        }
    }
    if (flags & has_commands) {
        const auto n = in.raw<std::uint16_t>();
        for (int i = 0; i < n; ++i) f.commands.push_back(in.text());
    }
    f.worker_ready = flags & worker_took;
    // The sum wraps just as the difference did when it was written, so a count that fell after a
    // new seed also survives: from 10 to 3 is stored as 2^64 - 7, and adding 10 gives 3.
    if (flags & new_draws) f.random_draws = previous.random_draws + in.varint();
    if (flags & has_digest) {
        f.has_digest = true;
        f.digest = read_digest(in, version);
    }
    // Written as a negation so that NaN is refused as well. It also covers a time step carried
    // over from the previous frame.
    if (!(f.dt > 0 && f.dt <= 1)) throw Damaged{"a frame time out of range"};
    return f;
}

Header read_header(In& in) {
    Header h;
    h.seed = in.raw<std::uint32_t>();
    h.date = in.text();
    h.time = in.text();
    h.language = in.text();
    h.screen_width = in.raw<std::int32_t>();
    h.screen_height = in.raw<std::int32_t>();
    h.command_line = in.text();
    h.game_version = in.text();
    h.ads = in.text();
    h.background_worker = in.raw<std::uint8_t>() != 0;
    // The row count is not checked in advance and no memory is reserved for it; a count that is
    // too high runs out of bytes and throws CutShort.
    const auto rows = in.raw<std::uint32_t>();
    for (std::uint32_t i = 0; i < rows; ++i) {
        StoredRow row;
        row.key = in.text();
        row.value = read_value(in);
        h.rows.push_back(std::move(row));
    }
    return h;
}

}  // namespace

// The usual CRC-32, as zlib computes it, working from the low bit up. The table is built at the
// first call and kept. An empty input gives 0.
std::uint32_t crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string file_start() {
    std::string s(file_magic, sizeof file_magic);
    Out(s).raw(format_version);
    return s;
}

// Adds nine bytes to the payload: one for the kind, four for the length and four for the checksum.
// The checksum covers the payload only, not the kind or the length.
std::string block(char kind, const std::string& payload) {
    std::string s;
    Out o(s);
    o.raw(kind);
    o.text(payload);
    o.raw(crc32(payload));
    return s;
}

// read_header() takes these fields in this order and is not told the version, so a field added
// here would break the reading of older files unless that changes too.
std::string encode_header(const Header& h) {
    std::string s;
    Out o(s);
    o.raw(h.seed);
    o.text(h.date);
    o.text(h.time);
    o.text(h.language);
    o.raw<std::int32_t>(h.screen_width);
    o.raw<std::int32_t>(h.screen_height);
    o.text(h.command_line);
    o.text(h.game_version);
    o.text(h.ads);
    o.raw<std::uint8_t>(h.background_worker ? 1 : 0);
    o.raw<std::uint32_t>(static_cast<std::uint32_t>(h.rows.size()));
    for (const StoredRow& row : h.rows) {
        o.text(row.key);
        write_value(o, row.value);
    }
    return s;
}

// Appends to out, so that one block can hold many frames. previous must be the frame encoded just
// before, also when that one went into an earlier block, and a default Frame for the first; any
// other base makes the reader rebuild wrong values without noticing.
void encode_frame(const Frame& f, const Frame& previous, std::string& out) {
    std::uint8_t flags = 0;
    if (f.dt != previous.dt) flags |= new_dt;
    if (f.screen_width != previous.screen_width || f.screen_height != previous.screen_height) flags |= new_screen;
    const std::uint8_t parts = input_parts(f, previous);
    if (parts) flags |= new_input;
    if (!f.events.empty()) flags |= has_events;
    if (!f.commands.empty()) flags |= has_commands;
    if (f.worker_ready) flags |= worker_took;
    if (f.random_draws != previous.random_draws) flags |= new_draws;
    if (f.has_digest) flags |= has_digest;
    Out o(out);
    o.raw(flags);
    if (flags & new_dt) o.raw(f.dt);
    if (flags & new_screen) {
        o.raw<std::int32_t>(f.screen_width);
        o.raw<std::int32_t>(f.screen_height);
    }
    if (flags & new_input) write_input(o, f, parts);
    if (flags & has_events) {
        o.raw<std::uint16_t>(static_cast<std::uint16_t>(f.events.size()));
        for (const IntakeEvent& e : f.events) {
            o.raw(e.kind);
            o.raw(e.a);
            o.raw(e.b);
            o.raw(e.x);
            o.raw(e.y);
            o.text(e.text);
        }
    }
    if (flags & has_commands) {
        o.raw<std::uint16_t>(static_cast<std::uint16_t>(f.commands.size()));
        for (const std::string& c : f.commands) o.text(c);
    }
    if (flags & new_draws) o.varint(f.random_draws - previous.random_draws);
    if (flags & has_digest) write_digest(o, f.digest);
}

// watch_from is a position among the frames: parse_recording() accepts 0 up to and including their
// number.
std::string end_block(std::uint64_t watch_from) {
    std::string payload;
    Out(payload).varint(watch_from);
    return block('E', payload);
}

// Checks run from the outside in: magic, version, the checksum of each block, and only then its
// content. A file without an end block is still returned if its header is whole, but complete is
// not set for it.
std::optional<Recording> parse_recording(const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (bytes.size() < sizeof file_magic || std::memcmp(bytes.data(), file_magic, sizeof file_magic) != 0) {
        error = "not a Vorlanta replay";
        return std::nullopt;
    }
    Recording r;
    In in(bytes, sizeof file_magic);
    std::size_t block_start = 0;
    bool have_header = false;
    try {
        const auto version = in.raw<std::uint32_t>();
        if (version < oldest_format_read || version > format_version) {
            error = "a replay of format version " + std::to_string(version) + "; this game reads versions " +
                    std::to_string(oldest_format_read) + " to " + std::to_string(format_version);
            return std::nullopt;
        }
        r.version = version;
        // Lives outside the loop because the differences between frames run on across block
        // boundaries.
        Frame previous;
        while (!in.done()) {
            // Remembered so that a message about damage gives the start of the block, not the spot
            // inside it where reading stopped.
            block_start = in.at();
            const char kind = in.raw<char>();
            const std::string payload = in.text();
            if (in.raw<std::uint32_t>() != crc32(payload)) throw Damaged{"a block fails its check"};
            In body(payload);
            if (!have_header) {
                if (kind != 'H') throw Damaged{"no header"};
                r.header = read_header(body);
                have_header = true;
            } else if (kind == 'F') {
                while (!body.done()) {
                    r.frames.push_back(read_frame(body, previous, version));
                    // A copy, not a reference, because the next push_back() may move the frames in
                    // memory.
                    previous = r.frames.back();
                }
            } else if (kind == 'E') {
                // The end block of version 1 has no mark, so its payload must be empty to pass the
                // check below.
                if (version >= 2) r.watch_from = body.varint();
                if (r.watch_from > r.frames.size()) throw Damaged{"a mark past the last frame"};
                if (!body.done()) throw Damaged{"a block longer than its content"};
                r.complete = true;
                // The end block must be the last thing in the file; even a further block with a
                // good checksum is refused.
                if (!in.done()) throw Damaged{"bytes after the end"};
                break;
            } else {
                throw Damaged{"a block of no known kind"};
            }
            // Catches a header followed by extra bytes; a block of frames is read until it is used
            // up.
            if (!body.done()) throw Damaged{"a block longer than its content"};
        }
        // Reached without a header when the file stops right after its version. The handler just
        // below turns this into the message about the header.
        if (!have_header) throw CutShort{};
    } catch (const CutShort&) {
        // A play cut short by a crash or a kill ends at its last whole block;
        // a file cut inside its header is of no use.
        if (!have_header) {
            error = "cut short before the end of its header";
            return std::nullopt;
        }
    } catch (const Damaged& d) {
        error = "damaged at byte " + std::to_string(block_start) + ": " + d.why;
        return std::nullopt;
    }
    return r;
}

std::optional<Recording> read_recording(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream bytes;
    // For an empty file this sets the output stream's fail bit but leaves its text empty, so
    // parse_recording() reports the file as empty.
    bytes << in.rdbuf();
    return parse_recording(bytes.str(), error);
}

}  // namespace engine::replay
