// The replay file: what is written reads back the same, and a file that is
// not a whole replay of this version is refused with a word.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/replay/packed_block.h"
#include "platform/core/replay/replay_file.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/replay/replay_start.h"
#include "temp_folder.h"

namespace {

using engine::replay::Frame;
using engine::replay::Header;
using engine::replay::Recording;

Header sample_header() {
    Header h;
    h.seed = 77;
    h.date = "2026-03-01";
    h.time = "12:30:05";
    h.language = "ru";
    h.screen_width = 800;
    h.screen_height = 600;
    h.command_line = "vorlanta --seed 77";
    h.game_version = "test";
    h.ads = "instant";
    h.background_worker = true;
    // One row of each value type. The name holds a line break and quotes, so it reads back whole
    // only if text is not split or ended at either.
    h.rows = {{"moneys_save", 120}, {"maincar_posX", 767.4f}, {"playername_save", std::string("Anna\n\"Ace\"")}};
    return h;
}

// What a frame holds depends on its index alone, so two calls agree on the frames they share. The
// features come at different intervals, so they appear alone, together and not at all.
std::vector<Frame> sample_frames(int count) {
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        Frame f;
        // Frames 0, 7, 14 and so on are longer than the rest, so a length cannot be assumed from
        // the frame before.
        f.dt = i % 7 == 0 ? 0.02f : 1.0f / 60.0f;
        f.screen_width = i < 30 ? 800 : 1024;
        f.screen_height = 600;
        f.input.keys.vertical = i % 20 < 10 ? 1.0f : 0.0f;
        f.input.keys.shift = i % 3 == 0;
        f.input.look = {static_cast<float>(i % 5), -0.5f};
        if (i % 11 == 0) f.input.touches.push_back({3, {10.0f + i, 20}, {1, 2}, engine::TouchPhase::moved, true});
        if (i % 13 == 0) f.events.push_back({8, 26, 1 << 16, 0, 0, ""});
        if (i % 17 == 0) f.events.push_back({7, 0, 0, 0, 0, "Аня"});
        // The second command holds several spaces, so commands have to be kept as whole strings.
        if (i == 5) f.commands = {"load 2", "setpref x string a b"};
        // The first value steps through 0 to 4, ten frames each, so frame 37 has 3. The second is
        // true in the first five frames of each twenty.
        f.pad = {static_cast<std::uint8_t>(i / 10 % 5), i % 20 < 5};
        f.worker_ready = i == 40;
        // A count that never falls: it rises by one every four frames, so frame 59 has 14.
        f.random_draws = static_cast<std::uint64_t>(i / 4);
        // Frames 59, 119 and so on carry a digest, one for each sixty frames.
        if (i % 60 == 59) {
            f.has_digest = true;
            f.digest.objects = 12;
            f.digest.positions = 0xabcdefull + static_cast<unsigned>(i);
            f.digest.rows = 99;
            f.digest.random_draws = f.random_draws;
            f.digest.fields = {{"moneys", -5}};
            f.digest.rows_written = {{"moneys_save", i}, {"playername_save", std::string("Аня")}};
            f.digest.rows_removed = {"garage_open"};
            // Small and large numbers, positive and negative, stand side by side, so both size and
            // sign have to survive the encoding.
            f.digest.moves = {{4, 0xbeef, {0, -1, 250000}}, {4000, 7, {-3, 0, 1}}};
        }
        frames.push_back(std::move(f));
    }
    return frames;
}

// Each frame is encoded against the one before it and the first against a default Frame, so the
// bytes depend on the order of the frames.
std::string encoded_frames(const std::vector<Frame>& frames) {
    std::string payload;
    Frame previous;
    for (const Frame& f : frames) {
        engine::replay::encode_frame(f, previous, payload);
        previous = f;
    }
    return payload;
}

// A file of a header and frames in blocks of `per_block`, closed or not;
// packed as this version writes, or with the blocks as they stand (`version`
// below 3).
std::string file_of(const Header& h, const std::vector<Frame>& frames, std::size_t per_block, bool closed,
                    std::uint64_t watch_from = 0, std::uint32_t version = engine::replay::format_version) {
    const bool packed = version >= 3;
    std::string s = engine::replay::file_start();
    // The version's low byte stands right after the eight bytes of the magic.
    s[8] = static_cast<char>(version);
    s += packed ? engine::replay::header_block(h) : engine::replay::block('H', engine::replay::encode_header(h));
    // Carried over from block to block: the first frame of a block is encoded against the last
    // frame of the block before.
    Frame previous;
    std::string payload, narrow_before;
    engine::replay::FrameBytes lines;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (packed) engine::replay::encode_frame(frames[i], previous, lines);
        else engine::replay::encode_frame(frames[i], previous, payload);
        previous = frames[i];
        // A block ends after per_block frames or with the last frame, so 150 frames at 60 a block
        // give blocks of 60, 60 and 30.
        if ((i + 1) % per_block == 0 || i + 1 == frames.size()) {
            s += packed ? engine::replay::frames_block(lines, narrow_before) : engine::replay::block('F', payload);
            // The next block is packed against this block's narrow line, so it is copied before
            // lines is cleared. The first block has an empty string there.
            narrow_before = lines.narrow;
            payload.clear();
            lines.clear();
        }
    }
    if (closed) s += engine::replay::end_block(watch_from);
    return s;
}

void expect_same_frames(const std::vector<Frame>& a, const std::vector<Frame>& b) {
    // An ASSERT because the loop indexes b by a's length. It leaves this helper, not the test that
    // called it.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(a[i].dt, b[i].dt);
        EXPECT_EQ(a[i].screen_width, b[i].screen_width);
        EXPECT_EQ(a[i].input.keys.vertical, b[i].input.keys.vertical);
        EXPECT_EQ(a[i].input.keys.shift, b[i].input.keys.shift);
        EXPECT_EQ(a[i].input.look.x, b[i].input.look.x);
        EXPECT_EQ(a[i].pad, b[i].pad);
        // Also an ASSERT, since the touches of b are indexed by a's count below.
        ASSERT_EQ(a[i].input.touches.size(), b[i].input.touches.size());
        for (std::size_t t = 0; t < a[i].input.touches.size(); ++t) {
            EXPECT_EQ(a[i].input.touches[t].position.x, b[i].input.touches[t].position.x);
            EXPECT_EQ(a[i].input.touches[t].phase, b[i].input.touches[t].phase);
            EXPECT_EQ(a[i].input.touches[t].on_widget, b[i].input.touches[t].on_widget);
        }
        EXPECT_EQ(a[i].events, b[i].events);
        EXPECT_EQ(a[i].commands, b[i].commands);
        EXPECT_EQ(a[i].worker_ready, b[i].worker_ready);
        EXPECT_EQ(a[i].random_draws, b[i].random_draws);
        EXPECT_EQ(a[i].has_digest, b[i].has_digest);
        // has_digest was compared above; without a digest there is nothing more to compare.
        if (a[i].has_digest) {
            EXPECT_EQ(a[i].digest, b[i].digest);
        }
    }
}

}  // namespace

TEST(ReplayFile, AWrittenPlayReadsBackFrameForFrame) {
    const Header h = sample_header();
    const std::vector<Frame> frames = sample_frames(150);
    std::string error;
    const std::string bytes = file_of(h, frames, 60, true);
    const auto read = engine::replay::parse_recording(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->version, 3u);
    // The same frames written as version 2 stand unpacked, which gives a size to measure the
    // packing against.
    EXPECT_LT(bytes.size(), file_of(h, frames, 60, true, 0, 2).size()) << "the frames are packed";
    EXPECT_TRUE(read->complete);
    EXPECT_EQ(read->header.seed, 77u);
    EXPECT_EQ(read->header.date, h.date);
    EXPECT_EQ(read->header.time, h.time);
    EXPECT_EQ(read->header.language, "ru");
    EXPECT_EQ(read->header.screen_width, 800);
    EXPECT_EQ(read->header.command_line, h.command_line);
    EXPECT_EQ(read->header.ads, "instant");
    EXPECT_TRUE(read->header.background_worker);
    EXPECT_EQ(read->header.rows, h.rows);
    expect_same_frames(read->frames, frames);
}

TEST(ReplayFile, APlayThatDidNotCloseEndsAtItsLastWholeBlock) {
    const std::vector<Frame> frames = sample_frames(150);
    std::string bytes = file_of(sample_header(), frames, 60, false);
    // Cut inside the third block, as a kill would leave it.
    bytes.resize(bytes.size() - 10);
    std::string error;
    const auto read = engine::replay::parse_recording(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_FALSE(read->complete);
    expect_same_frames(read->frames, std::vector<Frame>(frames.begin(), frames.begin() + 120));
}

TEST(ReplayFile, WhatIsNotAWholeReplayOfThisVersionIsRefusedWithAWord) {
    const std::string good = file_of(sample_header(), sample_frames(90), 60, true);
    // The offset at which the first frames block begins, found by building the same header again.
    const std::size_t header_end =
        engine::replay::file_start().size() + engine::replay::header_block(sample_header()).size();
    std::string other_version = good;
    other_version[8] = 7;
    std::string bad_check = good;
    // Twenty bytes into the frames block, so the header still reads and the fault lies in the
    // block's content.
    bad_check[header_end + 20] ^= 0x55;
    std::string odd_block = good;
    // A block's first byte is its kind, 'H', 'F' or 'E' in these tests.
    odd_block[header_end] = 'Q';
    std::string after_end = good + "xyz";
    const struct Case {
        const char* name;
        std::string bytes;
        const char* word;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"another program's file", "SQLite format 3\0 and the rest", "not a Vorlanta replay"},
        {"only the magic", std::string(engine::replay::file_magic, 8), "cut short before the end of its header"},
        {"another version", other_version, "a replay of format version 7; this game reads versions 1 to 3"},
        {"cut inside the header", good.substr(0, 40), "cut short before the end of its header"},
        {"a block that fails its check", bad_check, "damaged at byte"},
        {"a block of no known kind", odd_block, "a block of no known kind"},
        {"bytes after the end", after_end, "bytes after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::replay::parse_recording(c.bytes, error));
        // The word is looked for inside the message, which may say more, such as the byte of the
        // damage.
        EXPECT_NE(error.find(c.word), std::string::npos) << error;
    }
}

// A packed block whose check passes (the writer's fault, or a file made by
// hand) but whose packing is wrong is refused as damage, naming the fault.
TEST(ReplayFile, APackedBlockThatDoesNotInflateToItsLengthIsRefused) {
    engine::replay::FrameBytes lines;
    Frame previous;
    // Encoding fills two lines of bytes, narrow and wide. Just the narrow one is packed, and it is
    // what the cases below spoil.
    for (const Frame& f : sample_frames(120)) {
        engine::replay::encode_frame(f, previous, lines);
        previous = f;
    }
    const std::string& frames = lines.narrow;
    const std::string good = engine::replay::pack(frames);
    // The first byte of packed data tells its packing, and 1 means deflated. Had the frames been
    // stored as they stand, the cases below would spoil the wrong bytes.
    ASSERT_EQ(good[0], 1) << "a second of frames is deflated";
    // Gives a copy of the good packing that claims another unpacked length. The length is the four
    // bytes after the packing byte; the stream behind it stays as it was.
    const auto with_length = [&good](std::uint32_t length) {
        std::string p = good;
        std::memcpy(p.data() + 1, &length, sizeof length);
        return p;
    };
    const auto length = static_cast<std::uint32_t>(frames.size());
    std::string broken = good;
    broken[good.size() / 2] ^= 0x5a;
    const struct Case {
        const char* name;
        std::string packed;
        const char* word;
    } cases[] = {
        // Inflated, a broken stream fails or runs past its length, as it falls.
        {"a broken stream", broken, "a packed block that "},
        {"a stream cut short", good.substr(0, good.size() - 6), "a packed block that does not inflate"},
        {"a length too long", with_length(length + 1), "inflates short of its length"},
        {"a length too short", with_length(length - 1), "inflates past its length"},
        {"a length deflate cannot make", with_length(0xffffffffu), "longer than deflate makes"},
        {"bytes after the stream", good + "xy", "bytes after a packed block's stream"},
        {"a packing of no known kind", std::string(1, '\x07') + frames, "a block of no known packing"},
        {"no packing at all", "", "a block without its packing"},
        {"a length cut short", good.substr(0, 3), "a packed block cut short"},
        {"packed against a block before there is none", engine::replay::pack(frames, frames),
         "a packed block that does not inflate"},
    };
    const std::string start = engine::replay::file_start() + engine::replay::header_block(sample_header());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A frames block begins with four bytes giving the size of the packed narrow line, then
        // comes that line, then the wide line up to the block's end. The size here is right for
        // each case, so the fault is left to the packing itself.
        std::string payload(4, '\0');
        const auto size = static_cast<std::uint32_t>(c.packed.size());
        std::memcpy(payload.data(), &size, sizeof size);
        // block() builds the frame around the spoiled payload, so the block's own check passes and
        // the refusal has to come from the unpacking.
        EXPECT_FALSE(engine::replay::parse_recording(
            start + engine::replay::block('F', payload + c.packed + lines.wide) + engine::replay::end_block(), error));
        // The damage is placed at the start of the block that holds it, here right after the
        // header.
        EXPECT_NE(error.find("damaged at byte " + std::to_string(start.size())), std::string::npos) << error;
        EXPECT_NE(error.find(c.word), std::string::npos) << error;
    }
    // A damaged header is refused the same way.
    Header large = sample_header();
    // The fifty rows make the header long and repetitive enough to be deflated, so the shortening
    // below cuts into a stream.
    for (int i = 0; i < 50; ++i) large.rows.push_back({"house_" + std::to_string(i) + "_bought", i % 2});
    std::string header = engine::replay::pack(engine::replay::encode_header(large));
    ASSERT_EQ(header[0], 1) << "a header of many rows is deflated";
    header.resize(header.size() - 1);
    std::string error;
    EXPECT_FALSE(engine::replay::parse_recording(engine::replay::file_start() + engine::replay::block('H', header), error));
    // The header block begins right after the file start, at byte 12, and the damage is placed
    // there.
    EXPECT_NE(error.find("damaged at byte 12"), std::string::npos) << error;
}

// Files of the second version hold their blocks as they stand, and still read.
TEST(ReplayFile, AFileOfTheSecondVersionReadsAsWritten) {
    const std::vector<Frame> frames = sample_frames(150);
    std::string error;
    // Version 2 already has room for the mark in its end block, so the 61 must come back as well.
    const auto read = engine::replay::parse_recording(file_of(sample_header(), frames, 60, true, 61, 2), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->version, 2u);
    EXPECT_EQ(read->header.rows, sample_header().rows);
    EXPECT_EQ(read->watch_from, 61u);
    expect_same_frames(read->frames, frames);
}

// What the header and a second of frames pack into unpacks to the same bytes,
// small or large, plain or not worth deflating, against a dictionary or not;
// against another dictionary it does not.
TEST(ReplayFile, PackedBytesUnpackAsTheyWere) {
    std::string noise;
    std::uint32_t x = 1;
    // A fixed generator in place of a random one, so each run packs the same bytes. The unsigned
    // product wraps at 32 bits, and the top eight bits are taken: the first x is 1015568748, which
    // gives the byte 60.
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    // Nothing at all, too little to gain from, one byte repeated, bytes that hardly shrink, and
    // real frames.
    for (const std::string& bytes : {std::string(), std::string("short"), std::string(100000, 'a'), noise,
                                     encoded_frames(sample_frames(600))}) {
        SCOPED_TRACE(bytes.size());
        const std::string packed = engine::replay::pack(bytes);
        // The one byte more is the packing byte in front, so bytes that do not shrink have to be
        // stored as they are. An empty string may take one byte.
        EXPECT_LE(packed.size(), bytes.size() + 1) << "never more than a byte longer";
        std::string why;
        const auto back = engine::replay::unpack(packed, why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(*back, bytes);
        const std::string against = engine::replay::pack(bytes, noise);
        // The dictionary is not part of the packed bytes, so the reader has to bring the same one.
        const auto back_against = engine::replay::unpack(against, why, noise);
        ASSERT_TRUE(back_against) << why;
        EXPECT_EQ(*back_against, bytes);
        // Bytes stored without deflating do not depend on a dictionary, so a wrong one is expected
        // to fail for a deflated stream alone.
        if (against[0] == 1) {
            EXPECT_FALSE(engine::replay::unpack(against, why, bytes + "x"));
        }
    }
}

TEST(ReplayFile, AMissingFileIsRefusedAsUnreadable) {
    std::string error;
    EXPECT_FALSE(engine::replay::read_recording("/nonexistent/replay.vorlreplay", error));
    EXPECT_EQ(error, "cannot be read");
}

class ReplaySessionTest : public EngineTest {
protected:
    // The session is shared between tests, so a recording or replay still running is stopped here,
    // before the engine is taken down and before the folder member is destroyed.
    void TearDown() override {
        engine::replay::session().stop();
        EngineTest::TearDown();
    }
    TempFolder folder{"replay_session"};
};

TEST_F(ReplaySessionTest, ARecordingIsReadableEverySecondWhileThePlayGoesOn) {
    engine::replay::Session& s = engine::replay::session();
    const std::string path = folder.file("play.vorlreplay");
    std::string error;
    ASSERT_TRUE(s.record(path, sample_header(), error)) << error;
    // Reads the file through its path while the session still has it open for recording, as
    // another program would.
    const auto frames_on_disk = [&] {
        std::string why;
        const auto r = engine::replay::read_recording(path, why);
        EXPECT_TRUE(r) << why;
        return r ? r->frames.size() : 0u;
    };
    for (int i = 0; i < 100; ++i) {
        // Set before begin_frame, so it is recorded with this frame. The sign turns at frame 50,
        // which shows below that no input slipped by a frame.
        engine::engine_context().input.keys.vertical = i < 50 ? 1.0f : -1.0f;
        s.begin_frame(1.0f / 60.0f);
        s.end_frame();
    }
    // One whole second is on disk; the rest waits for its second.
    EXPECT_EQ(frames_on_disk(), 60u);
    // Writes the 40 frames still waiting and the end block.
    s.stop();
    std::string why;
    const auto closed = engine::replay::read_recording(path, why);
    ASSERT_TRUE(closed) << why;
    EXPECT_TRUE(closed->complete);
    ASSERT_EQ(closed->frames.size(), 100u);
    EXPECT_EQ(closed->frames[49].input.keys.vertical, 1.0f);
    EXPECT_EQ(closed->frames[50].input.keys.vertical, -1.0f);
    // Frame 99 does not end a second, so its digest can come from the close alone.
    EXPECT_TRUE(closed->frames.back().has_digest) << "the end state is checked";
}

TEST_F(ReplaySessionTest, PlayingHandsBackTheRecordedInputAndIgnoresTheLive) {
    Recording r;
    r.header = sample_header();
    r.frames = sample_frames(3);
    for (Frame& f : r.frames) f.random_draws = 0;
    r.frames[1].has_digest = false;
    engine::replay::Session& s = engine::replay::session();
    s.play(r);
    // The live key is the opposite of frame 0's recorded 1, so the value read below shows which of
    // the two won.
    engine::engine_context().input.keys.vertical = -1.0f;
    // The live 0.5 is passed over: frame 0 was recorded with 0.02.
    EXPECT_EQ(s.begin_frame(0.5f), r.frames[0].dt);
    EXPECT_EQ(engine::engine_context().input.keys.vertical, r.frames[0].input.keys.vertical);
    EXPECT_EQ(engine::system().screen_width, 800);
    // A live result is offered, but these three recorded frames have worker_ready false; in the
    // samples just frame 40 sets it.
    EXPECT_FALSE(s.worker_ready(true)) << "the worker's result waits for its recorded frame";
    s.end_frame();
    EXPECT_TRUE(s.drift().empty()) << s.drift();
    // A draw the recording did not make is caught at its frame.
    engine::random().value();
    s.begin_frame(0.5f);
    s.end_frame();
    EXPECT_EQ(s.drift(), "frame 1: 0 random draws recorded, 1 replayed");
    // One of the three frames has not been played yet, and still no next frame is given: the
    // replay ends at its first drift.
    EXPECT_EQ(s.next(), nullptr);
}

TEST(ReplayFile, TheMarkOfTheLastMinutesReadsBackAndMayNotPassTheEnd) {
    const std::vector<Frame> frames = sample_frames(90);
    std::string error;
    const auto marked = engine::replay::parse_recording(file_of(sample_header(), frames, 60, true, 42), error);
    ASSERT_TRUE(marked) << error;
    EXPECT_EQ(marked->watch_from, 42u);
    // With 90 frames a mark of 91 points past the end, and the whole file is refused rather than
    // read without its mark.
    EXPECT_FALSE(engine::replay::parse_recording(file_of(sample_header(), frames, 60, true, 91), error));
    EXPECT_NE(error.find("a mark past the last frame"), std::string::npos) << error;
}

// A file of the first version of three frames, each with a digest of counts
// and hashes alone: no mark in its end block, no pad, no lists of rows and
// moves.
namespace {
// Built by writing with today's encoder and taking away what the first version did not have. The
// digest comes from the caller, because a replay compares it with the engine's live state.
std::string first_version_file(const engine::replay::Digest& digest) {
    engine::replay::Digest counts = digest;
    counts.rows_written.clear();
    counts.rows_removed.clear();
    counts.moves.clear();
    std::vector<Frame> frames = sample_frames(3);
    std::string v1 = engine::replay::file_start() + engine::replay::block('H', engine::replay::encode_header(sample_header()));
    v1[8] = 1;
    std::string payload;
    Frame previous;
    for (Frame& f : frames) {
        // Pad and draws are set to their defaults: the first version has no pad, and nothing draws
        // random numbers when these frames are replayed.
        f.pad = {};
        f.random_draws = 0;
        f.has_digest = true;
        f.digest = counts;
        engine::replay::encode_frame(f, previous, payload);
        // The first version's digest ends at its fields.
        payload.resize(payload.size() - 3);
        previous = f;
    }
    // The end block has no content, so there is no mark, and watch_from reads as 0.
    return v1 + engine::replay::block('F', payload) + engine::replay::block('E', "");
}
}  // namespace

// It reads, and plays without a drift.
TEST_F(ReplaySessionTest, AFileOfTheFirstVersionStillPlays) {
    engine::replay::Session& s = engine::replay::session();
    std::string error;
    // The digest is taken from the engine as it stands before the replay. Nothing changes the
    // state in between, so each of the three frames has to match it.
    auto read = engine::replay::parse_recording(first_version_file(s.digest()), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->version, 1u);
    EXPECT_TRUE(read->complete);
    EXPECT_EQ(read->watch_from, 0u);
    ASSERT_EQ(read->frames.size(), 3u);
    s.play(*read);
    for (int i = 0; i < 3; ++i) {
        s.begin_frame(0.5f);
        s.end_frame();
    }
    EXPECT_EQ(s.drift(), "");
    EXPECT_EQ(s.frame(), 3u);
}

// Such a file lists no rows: a drift in them is told by the hash, and no row
// is said to be missing from the recording.
TEST_F(ReplaySessionTest, AFirstVersionFilesDriftClaimsNoListItNeverHad) {
    engine::replay::Session& s = engine::replay::session();
    std::string error;
    auto read = engine::replay::parse_recording(first_version_file(s.digest()), error);
    ASSERT_TRUE(read) << error;
    s.play(*read);
    // Planted after the digest was taken, so the live rows no longer match the recorded hash.
    engine::prefs().set_string("playername_save", "Planted");
    s.begin_frame(0.5f);
    s.end_frame();
    EXPECT_NE(s.drift().find("the saved game's rows differ"), std::string::npos) << s.drift();
    // The file has no list to compare with, so the message must not speak of a row as not
    // recorded.
    EXPECT_EQ(s.drift().find("none recorded"), std::string::npos) << s.drift();
}

// F9's copy is marked where the last five minutes begin: here after 100 s
// of frames twice as long as the 300 s that follow.
TEST_F(ReplaySessionTest, ASavedCopyIsMarkedWhereItsLastFiveMinutesBegin) {
    engine::replay::Session& s = engine::replay::session();
    std::string error;
    ASSERT_TRUE(s.record(folder.file("long.vorlreplay"), sample_header(), error)) << error;
    const auto play = [&s](int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            s.begin_frame(dt);
            s.end_frame();
        }
    };
    // 600 frames at 1/60 s make ten seconds, less than five minutes, so the copy taken next is
    // marked at 0.
    play(600, 1.0f / 60.0f);
    const std::string short_copy = folder.file("short.vorlreplay");
    ASSERT_TRUE(s.save_copy(short_copy, error)) << error;
    // 100 s at 1/30 s a frame would be 3000 frames. The ten seconds already played stand for 600 /
    // 2 = 300 of them, so 2700 remain, which is 90 s.
    play(3000 - 600 / 2, 1.0f / 30.0f);  // up to 100 s
    // 18000 frames at 1/60 s are the 300 s to be watched.
    play(18000, 1.0f / 60.0f);
    const std::string long_copy = folder.file("saved.vorlreplay");
    ASSERT_TRUE(s.save_copy(long_copy, error)) << error;
    const auto short_read = engine::replay::read_recording(short_copy, error);
    ASSERT_TRUE(short_read) << error;
    EXPECT_EQ(short_read->watch_from, 0u) << "ten seconds are watched whole";
    const auto long_read = engine::replay::read_recording(long_copy, error);
    ASSERT_TRUE(long_read) << error;
    EXPECT_EQ(long_read->frames.size(), 600u + 2700u + 18000u);
    // The mark is the first of the last 18000 frames. It has to be found from the frames' lengths,
    // as the longer frames before it would mislead a count at one fixed rate.
    EXPECT_EQ(long_read->watch_from, 600u + 2700u);
    double watched = 0;
    // Added up as doubles from float lengths, so the sum is compared within a millisecond.
    for (std::size_t i = long_read->watch_from; i < long_read->frames.size(); ++i) watched += long_read->frames[i].dt;
    EXPECT_NEAR(watched, 300.0, 1e-3);
    // The play goes on recording after a copy, and closes unmarked.
    play(10, 1.0f / 60.0f);
    s.stop();
    const auto closed = engine::replay::read_recording(folder.file("long.vorlreplay"), error);
    ASSERT_TRUE(closed) << error;
    EXPECT_EQ(closed->frames.size(), 600u + 2700u + 18000u + 10u);
    EXPECT_EQ(closed->watch_from, 0u);
}

// A play whose last frame falls on a digest closes on that digest: taken
// twice, the second would be against the rows and courses the first moved
// on, and the replay would drift at its very end.
TEST_F(ReplaySessionTest, APlayEndingOnADigestReplaysWithoutADrift) {
    engine::replay::Session& s = engine::replay::session();
    const std::string path = folder.file("on_a_digest.vorlreplay");
    const auto play = [&s] {
        for (int i = 0; i < 60; ++i) {
            // Changes a row before each frame, so the digest at the end of the second has a
            // written row to report.
            engine::prefs().set_int("frames_played", i);
            s.begin_frame(1.0f / 60.0f);
            s.end_frame();
        }
    };
    std::string error;
    // The header is taken from the running engine, not from the sample, so that the replay starts
    // from the rows this play started from.
    ASSERT_TRUE(s.record(path, engine::replay::header_of_this_play("test", "test", "off", false), error)) << error;
    play();
    s.stop();
    const auto recording = engine::replay::read_recording(path, error);
    ASSERT_TRUE(recording) << error;
    // Sixty frames end just on the digest of the first second, the case this test is about; with
    // any other count the close would take its own.
    ASSERT_EQ(recording->frames.size(), 60u);
    ASSERT_TRUE(recording->frames.back().has_digest);
    // Clears what the recorded play left behind, so frames_played does not start the replay at 59.
    engine::reset_engine_for_tests();
    s.play(*recording);
    // The replay restores input, not the game's writes, so the same writes are made again by the
    // same loop.
    play();
    EXPECT_EQ(s.drift(), "");
    EXPECT_EQ(s.frame(), 60u);
}

// Garbled bytes behind a good check (a writer's fault, or a file made by
// hand): each is read or refused, never read past its block.
TEST(ReplayFile, GarbledFramesBehindAGoodCheckAreReadOrRefusedNeverOverrun) {
    const std::vector<Frame> frames = sample_frames(61);
    engine::replay::FrameBytes lines;
    Frame previous;
    for (const Frame& f : frames) {
        engine::replay::encode_frame(f, previous, lines);
        previous = f;
    }
    const std::string start = engine::replay::file_start() + engine::replay::header_block(sample_header());
    int refused = 0;
    for (std::string* line : {&lines.narrow, &lines.wide}) {
        // Goes through both lines one byte at a time, putting three values in turn in each place.
        for (std::size_t at = 0; at < line->size(); ++at) {
            for (const unsigned char value : {0x00, 0x7f, 0xff}) {
                // Kept so that the byte can be put back right after the parse: each attempt has a
                // single spoiled byte, and the size compared with below is that of the good line.
                const char was = (*line)[at];
                (*line)[at] = static_cast<char>(value);
                std::string error;
                // frames_block packs the changed lines anew, so packing and check are right and
                // the fault reaches the frame decoder.
                const auto read = engine::replay::parse_recording(
                    start + engine::replay::frames_block(lines, "") + engine::replay::end_block(), error);
                (*line)[at] = was;
                if (!read) ++refused;
                else EXPECT_LE(read->frames.size(), lines.narrow.size()) << "a frame takes a byte at least";
            }
        }
    }
    // Shows that the spoiled bytes do reach the decoder: a parser that took all of them would pass
    // the bound above without being tested.
    EXPECT_GT(refused, 0);
    // A narrow line said to run past the block.
    std::string error;
    // Four bytes of 0xff claim a packed narrow line of 4294967295 bytes, far more than the block
    // holds, so the size has to be checked before the line is cut out.
    const std::string too_long = std::string(4, '\xff') + engine::replay::pack(lines.narrow) + lines.wide;
    EXPECT_FALSE(engine::replay::parse_recording(
        start + engine::replay::block('F', too_long) + engine::replay::end_block(), error));
    EXPECT_NE(error.find("a frames line longer than its block"), std::string::npos) << error;
}
