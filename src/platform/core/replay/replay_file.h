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
// payload. Strings are u32 length and bytes. Each frame is a flags byte and
// then only what changed since the frame before (see replay_file.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/replay/replay_frame.h"

namespace engine::replay {

inline constexpr char file_magic[8] = {'V', 'O', 'R', 'L', 'R', 'E', 'P', 'L'};
inline constexpr std::uint32_t format_version = 1;

// The whole file as read: its header, its frames, and whether it was closed.
struct Recording {
    Header header;
    std::vector<Frame> frames;
    // False for a play that did not close (a crash or a kill): it ends at its
    // last whole block.
    bool complete = false;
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
// Appends one frame, given the frame before it (empty for the first).
void encode_frame(const Frame& frame, const Frame& previous, std::string& out);

std::uint32_t crc32(const std::string& bytes);

}  // namespace engine::replay
