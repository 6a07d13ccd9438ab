/*
 * Wraps one zlib stream per block behind a packing byte and a length, and falls back to the plain
 * bytes when deflating fails or gains nothing. pack() and unpack() share use_dictionary(), so both
 * sides cut a long dictionary in the same way. unpack() treats its input as possibly damaged: it
 * bounds the length before allocating and accepts a stream only when it ends exactly at the
 * recorded length with no bytes left over.
 */
#include "platform/core/replay/packed_block.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace engine::replay {

namespace {

// These values are the first byte of a packed block, so changing them makes existing blocks
// unreadable.
enum Packing : std::uint8_t { stored = 0, deflated = 1 };

constexpr std::size_t length_bytes = sizeof(std::uint32_t);
// Deflate makes at most about 1032 bytes of one; a length past that is damage,
// not a reason to allocate.
constexpr std::size_t most_inflated_per_byte = 1032;
// Only the end of a dictionary longer than the window is of use.
constexpr std::size_t window = 1u << 15;

const Bytef* bytes_of(const std::string& s, std::size_t from = 0) {
    return reinterpret_cast<const Bytef*>(s.data() + from);
}

// zlib records a checksum of the dictionary in the stream, so packing and unpacking must pass the
// same bytes. With 40000 bytes, both start at 7232.
void use_dictionary(const std::string& dictionary, z_stream& z, int (*set)(z_streamp, const Bytef*, uInt)) {
    const std::size_t from = dictionary.size() > window ? dictionary.size() - window : 0;
    set(&z, bytes_of(dictionary, from), static_cast<uInt>(dictionary.size() - from));
}

// The zlib stream of `bytes`; empty if deflate fails.
std::string deflate_stream(const std::string& bytes, const std::string& dictionary) {
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    if (!dictionary.empty()) use_dictionary(dictionary, z, deflateSetDictionary);
    // deflate() is called only once, so the buffer must hold the whole stream; anything but
    // Z_STREAM_END counts as a failure.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 16, '\0');
    z.next_in = const_cast<Bytef*>(bytes_of(bytes));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const bool made = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(made ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}

}  // namespace

std::string pack(const std::string& bytes, const std::string& dictionary) {
    std::string out(1, static_cast<char>(stored));
    if (bytes.size() > 64 && bytes.size() <= UINT32_MAX) {
        const std::string stream = deflate_stream(bytes, dictionary);
        // Both forms carry the packing byte, so only the length field is added here. For 1000
        // bytes, a stream of 995 is used and one of 996 is not.
        if (!stream.empty() && length_bytes + stream.size() < bytes.size()) {
            out[0] = static_cast<char>(deflated);
            const auto length = static_cast<std::uint32_t>(bytes.size());
            out.append(reinterpret_cast<const char*>(&length), length_bytes);
            return out + stream;
        }
    }
    return out + bytes;
}

std::optional<std::string> unpack(const std::string& packed, std::string& why, const std::string& dictionary) {
    const auto refuse = [&why](const char* word) {
        why = word;
        return std::nullopt;
    };
    if (packed.empty()) return refuse("a block without its packing");
    const auto packing = static_cast<std::uint8_t>(packed[0]);
    if (packing == stored) return packed.substr(1);
    if (packing != deflated) return refuse("a block of no known packing");
    if (packed.size() < 1 + length_bytes) return refuse("a packed block cut short");
    std::uint32_t length;
    std::memcpy(&length, packed.data() + 1, length_bytes);
    const std::size_t stream = packed.size() - 1 - length_bytes;
    // Dividing avoids an overflow in the multiplication. A stream of 10 bytes may claim up to
    // 11351 bytes; 11352 is refused.
    if (length / most_inflated_per_byte > stream) return refuse("a packed block longer than deflate makes");

    std::string out(length, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return refuse("a packed block that cannot be inflated here");
    z.next_in = const_cast<Bytef*>(bytes_of(packed, 1 + length_bytes));
    z.avail_in = static_cast<uInt>(stream);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int result = inflate(&z, Z_FINISH);
    // zlib stops after the stream's header to ask for the dictionary, and the second call goes on
    // from there. With no dictionary, or a different one, the result stays short of Z_STREAM_END
    // and is refused below.
    if (result == Z_NEED_DICT && !dictionary.empty()) {
        use_dictionary(dictionary, z, inflateSetDictionary);
        result = inflate(&z, Z_FINISH);
    }
    const std::size_t made = z.total_out, left = z.avail_in;
    inflateEnd(&z);
    // A full buffer with input still waiting means the stream holds more than the length recorded
    // for it.
    if (result == Z_BUF_ERROR && made == length && left > 0) return refuse("a packed block that inflates past its length");
    if (result != Z_STREAM_END) return refuse("a packed block that does not inflate");
    if (made != length) return refuse("a packed block that inflates short of its length");
    if (left != 0) return refuse("bytes after a packed block's stream");
    return out;
}

}  // namespace engine::replay
