#pragma once
// A block's bytes packed with deflate: a u8 packing (0 as they stand, 1
// deflated), then for deflated ones a u32 of the unpacked length and the zlib
// stream. A stream may be deflated against a dictionary (the bytes of the
// block before, which tell it what to expect); unpacking needs the same.

#include <optional>
#include <string>

namespace engine::replay {

// Deflated at a fast level when that is shorter, else as they stand.
std::string pack(const std::string& bytes, const std::string& dictionary = {});
// The bytes again; nullopt with `why` set for a packing that is damaged.
std::optional<std::string> unpack(const std::string& packed, std::string& why, const std::string& dictionary = {});

}  // namespace engine::replay
