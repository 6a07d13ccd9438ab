// The sellers quote the offer they make: the price the purchase takes and
// the income the garage pays.

#include <gtest/gtest.h>

#include "economy/house_texts.h"

namespace {

using common::Language;
namespace texts = economy::house_texts;

// The cases sit around the grouping limits: 999 takes no comma, 4000 takes one and 1234567 takes
// two. In -2500 the minus sign must not count as a digit.
TEST(HouseTextsTest, AmountsGroupThousandsWithCommas) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {4000, "4,000"}, {10000, "10,000"}, {1234567, "1,234,567"}, {-2500, "-2,500"}};
    for (const auto& c : cases) EXPECT_EQ(texts::amount(c.value), c.text) << c.value;
}

TEST(HouseTextsTest, TheSpeechAndTheButtonQuoteTheOffer) {
    // Neither figure belongs to a house in the city, so a text with a fixed price or income
    // written into it would fail.
    const texts::Offer offer{12500, 90};
    const std::string en = texts::seller_speech(1, Language::english, "Anna", offer);
    // The full stop and space after the amount are part of the search, so a longer number starting
    // with the same digits does not match.
    EXPECT_NE(en.find("for only 12,500. "), std::string::npos) << en;
    EXPECT_NE(en.find("bring you 90 money."), std::string::npos) << en;
    const std::string ru = texts::seller_speech(2, Language::russian, "Анна", offer);
    EXPECT_NE(ru.find("за 12,500. "), std::string::npos) << ru;
    EXPECT_NE(ru.find("приносить тебе 90 денег."), std::string::npos) << ru;
    EXPECT_EQ(texts::seller_button(Language::english, true, 12500), "Buy for 12,500");
    // When the money does not suffice, the label drops the price altogether.
    EXPECT_EQ(texts::seller_button(Language::russian, false, 12500), "Не хватает денег");
}

}  // namespace
