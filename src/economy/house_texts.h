#pragma once
// What the house dealer and the sellers say, in English and Russian. The name
// is joined to the fixed pieces with nothing added.

#include <optional>
#include <string>

namespace economy::house_texts {

// Greeting by character (1 man, 2 woman); none for another value.
std::optional<std::string> dealer_greeting(bool russian, int sex, const std::string& name);
// After the player has acknowledged.
std::string dealer_marked(bool russian, const std::string& name);
// The acknowledge button; none in Russian for an unknown character.
std::optional<std::string> dealer_button(bool russian, int sex);
// Owner plate of house 1..3.
std::string owner_plate(int house, bool russian, const std::string& name);
// Seller speech by stage: 1..3 the house for sale, 4 sold. Empty otherwise.
std::string seller_speech(int stage, bool russian, const std::string& name);
// Seller's buy button for house 1..3.
std::string seller_button(int house, bool russian, bool can_afford);

}  // namespace economy::house_texts
