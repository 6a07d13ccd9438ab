#pragma once
// Numbers as the script driver reads them: the whole text must be the
// number; floats must be finite, whole numbers must fit an int.

#include <optional>
#include <string>

namespace engine {

std::optional<int> parse_whole_number(const std::string& text);
std::optional<float> parse_number(const std::string& text);

}  // namespace engine
