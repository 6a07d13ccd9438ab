#include "platform/core/replay/packed_block.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace engine::replay {

namespace {

enum Packing : std::uint8_t { stored = 0, deflated = 1 };

constexpr std::size_t length_bytes = sizeof(std::uint32_t);
// Deflate makes at most about 1032 bytes of one; a length past that is damage,
// not a reason to allocate.
constexpr std::size_t most_inflated_per_byte = 1032;

}  // namespace

std::string pack(const std::string& bytes) {
    std::string out(1, static_cast<char>(stored));
    if (bytes.size() > 64 && bytes.size() <= UINT32_MAX) {
        uLongf size = compressBound(static_cast<uLong>(bytes.size()));
        out.resize(1 + length_bytes + size);
        const int result = compress2(reinterpret_cast<Bytef*>(out.data() + 1 + length_bytes), &size,
                                     reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                                     Z_BEST_SPEED);
        if (result == Z_OK && length_bytes + size < bytes.size()) {
            out[0] = static_cast<char>(deflated);
            const auto length = static_cast<std::uint32_t>(bytes.size());
            std::memcpy(out.data() + 1, &length, length_bytes);
            out.resize(1 + length_bytes + size);
            return out;
        }
        out.resize(1);
    }
    return out + bytes;
}

std::optional<std::string> unpack(const std::string& packed, std::string& why) {
    if (packed.empty()) {
        why = "a block without its packing";
        return std::nullopt;
    }
    const auto packing = static_cast<std::uint8_t>(packed[0]);
    if (packing == stored) return packed.substr(1);
    if (packing != deflated) {
        why = "a block of no known packing";
        return std::nullopt;
    }
    if (packed.size() < 1 + length_bytes) {
        why = "a packed block cut short";
        return std::nullopt;
    }
    std::uint32_t length;
    std::memcpy(&length, packed.data() + 1, length_bytes);
    uLong stream = static_cast<uLong>(packed.size() - 1 - length_bytes);
    if (length / most_inflated_per_byte > stream) {
        why = "a packed block longer than deflate makes";
        return std::nullopt;
    }
    const uLong available = stream;
    std::string out(length, '\0');
    uLongf made = length;
    const int result = uncompress2(reinterpret_cast<Bytef*>(out.data()), &made,
                                   reinterpret_cast<const Bytef*>(packed.data() + 1 + length_bytes), &stream);
    if (result == Z_BUF_ERROR && made == length && stream < available) {
        why = "a packed block that inflates past its length";
        return std::nullopt;
    }
    if (result != Z_OK) {
        why = "a packed block that does not inflate";
        return std::nullopt;
    }
    if (made != length) {
        why = "a packed block that inflates short of its length";
        return std::nullopt;
    }
    if (stream != available) {
        why = "bytes after a packed block's stream";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::replay
