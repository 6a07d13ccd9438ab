#pragma once
// A block's payload packed with deflate: a u8 packing (0 as it stands, 1
// deflated), then for a deflated one a u32 of the unpacked length and the
// zlib stream.

#include <optional>
#include <string>

namespace engine::replay {

// Deflated at a fast level when that is shorter, else as it stands.
std::string pack(const std::string& bytes);
// The bytes again; nullopt with `why` set for a packing that is damaged.
std::optional<std::string> unpack(const std::string& packed, std::string& why);

}  // namespace engine::replay
