/*
 * Converts text to numbers strictly, giving an empty optional for empty text, trailing characters
 * or out-of-range values.
 */
#include "platform/console/parse.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

std::optional<int> parse_whole_number(const std::string& text) {
    char* end = nullptr;
    // strtol does not clear errno on success, so an old ERANGE would reject a good number.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> parse_number(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace engine
