#pragma once
// Lengths of UTF-8 text as the interface counts them.

#include <cstddef>
#include <string>

namespace frontend {

// The length in 16-bit text units: characters beyond the basic plane (emoji)
// count two. A stray byte counts as one unit.
std::size_t utf16_length(const std::string& utf8);

}  // namespace frontend
