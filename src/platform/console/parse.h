#pragma once
// Numbers and texts as the script driver reads them. A number is plain
// decimal, the whole word: an optional sign, digits with an optional point,
// an optional exponent (`12`, `-0.5`, `1e3`); hex, spaces, inf and nan are
// refused. Floats must be finite, whole numbers must fit an int.

#include <optional>
#include <string>

namespace engine {

std::optional<int> parse_whole_number(const std::string& text);
std::optional<float> parse_number(const std::string& text);

// A text argument: unquoted, taken as it stands; in double quotes, what is
// between them with the escapes of the answers (\\ \" \n \r \t \xHH).
// Throws CommandError for an unclosed quote, an unknown escape or anything
// after the closing quote.
std::string parse_text(const std::string& text);

}  // namespace engine
