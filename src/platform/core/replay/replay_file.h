#pragma once
// A recorded play on disk. The layout, all numbers little-endian:
//
//   "VORLREPL"              8 bytes, the magic
//   u32 version             format_version
//   block 'H'               the header: the play's set-up and saved-game rows
//   block 'F' ...           frames, one block a second of play
//   block 'E'               written when the play closes; without it the file
//                           plays up to its last whole block
//
// A block is u8 kind, u32 payload length, the payload, u32 CRC-32 of the
// payload. Strings are u32 length and bytes; a varint is seven bits a byte,
// low first, the high bit set on all but the last (a signed one zigzagged:
// 0, -1, 1 ... as 0, 1, 2 ...). Each frame is a flags byte and then only
// what changed since the frame before (see replay_file.cpp).
//
// Version 2 (version 1 files still play) adds:
// - in the end block, a varint: the frame the last minutes saved by F9
//   begin at (0: the play is to be watched from its start);
// - in a frame's input, part 8: the pad's pointing, one byte (the way,
//   0 none or 1 up, 2 down, 3 left, 4 right, plus 8 while the D-pad is held);
// - after a digest's fields: the saved game's rows written since the digest
//   before (varint count; key, type byte and value each), the rows removed
//   (varint count; keys), and the objects that moved (varint count;
//   each the varint step from the id before, u16 shape hash and three signed
//   varints of centimetres; see ObjectMove).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/replay/replay_frame.h"

namespace engine::replay {

inline constexpr char file_magic[8] = {'V', 'O', 'R', 'L', 'R', 'E', 'P', 'L'};
inline constexpr std::uint32_t format_version = 2;
inline constexpr std::uint32_t oldest_format_read = 1;

// The whole file as read: its header, its frames, and whether it was closed.
struct Recording {
    Header header;
    std::vector<Frame> frames;
    // False for a play that did not close (a crash or a kill): it ends at its
    // last whole block.
    bool complete = false;
    // The first frame of the part to watch (F9's last minutes); the frames
    // before it are played only to reach the state it starts from.
    std::uint64_t watch_from = 0;
    // The format version it was written in.
    std::uint32_t version = format_version;
};

// Reads a replay file. On refusal returns nullopt and sets error to one line
// that says why ("empty", "not a replay", "version 7", "damaged at byte N").
std::optional<Recording> read_recording(const std::string& path, std::string& error);
// The same from bytes in memory.
std::optional<Recording> parse_recording(const std::string& bytes, std::string& error);

// The pieces a writer puts down.
std::string file_start();
std::string block(char kind, const std::string& payload);
std::string encode_header(const Header& header);
// The closing block, naming the first frame to watch.
std::string end_block(std::uint64_t watch_from = 0);
// Appends one frame, given the frame before it (empty for the first).
void encode_frame(const Frame& frame, const Frame& previous, std::string& out);

std::uint32_t crc32(const std::string& bytes);

}  // namespace engine::replay
