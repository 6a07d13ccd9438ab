/*
 * Counts a character at its first byte and does not check that the bytes after it complete it: 61
 * C3 A9 gives 1 + 1 = 2.
 */
#include "frontend/text_units.h"

namespace frontend {

std::size_t utf16_length(const std::string& utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += (c >= 0xF0 && c <= 0xF4) ? 2 : 1;
    }
    return units;
}

}  // namespace frontend
