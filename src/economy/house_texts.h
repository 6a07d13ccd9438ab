#pragma once
// What the house dealer and the sellers say, in English and Russian. The name
// is joined to the fixed pieces with nothing added; the prices and incomes
// are those of the offer the seller makes.

#include <optional>
#include <string>

#include "common/language.h"

namespace economy::house_texts {

// What a seller's house costs and pays each minute of play.
struct Offer {
    int price = 0;
    int income_per_minute = 0;
};

// 10000 as "10,000".
std::string amount(int value);

// Greeting by character (1 man, 2 woman); none for another value.
std::optional<std::string> dealer_greeting(common::Language language, int sex, const std::string& name);
// After the player has acknowledged.
std::string dealer_marked(common::Language language, const std::string& name);
// The acknowledge button; none in Russian for an unknown character.
std::optional<std::string> dealer_button(common::Language language, int sex);
// Owner plate of house 1..3.
std::string owner_plate(int house, common::Language language, const std::string& name);
// Seller speech by stage: 1..3 the house for sale, 4 sold. Empty otherwise.
std::string seller_speech(int stage, common::Language language, const std::string& name, const Offer& offer);
// Seller's buy button: the price, or that the wallet does not cover it.
std::string seller_button(common::Language language, bool can_afford, int price);

}  // namespace economy::house_texts
