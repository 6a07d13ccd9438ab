/*
 * Builds each line of speech by joining fixed pieces around the player's name and the offer's
 * numbers. The pieces sit in constant tables as English and Russian pairs, and pick() chooses one
 * by language. Tables for the three houses are indexed by house number minus one, behind a range
 * check that yields an empty string for other numbers. Where wording depends on the character, an
 * unknown value gives no text, so the caller can leave its label alone.
 */
#include "economy/house_texts.h"

#include <array>
#include <string>

namespace economy::house_texts {

namespace {

using common::Language;
using common::pick;
using common::Words;

// A text around the name: before + name + after.
struct Framed {
    // The pieces carry their own spaces and punctuation, because frame() adds none; dropping a
    // trailing space here would glue the name to the text.
    Words before;
    Words after;
};

std::string frame(const Framed& f, Language language, const std::string& name) {
    return pick(f.before, language) + name + pick(f.after, language);
}

const Framed greeting_man{
    {"Hello handsome ", "Привет красавчик "},
    {"! I haven't seen you here before, have you recently moved here? Several houses are for sale in our city.",
     "! Я тебя раньше тут не видел, ты недавно переехал? В нашем городе как раз продается несколько домов."}};

// Kept apart from the man's greeting because the Russian address and verb ending change with
// gender; the English differs only in the address.
const Framed greeting_woman{
    {"Hello beauty ", "Привет красавица "},
    {"! I haven't seen you here before, have you recently moved here? Several houses are for sale in our city.",
     "! Я тебя раньше тут не видел, ты недавно переехала? В нашем городе как раз продается несколько домов."}};

const Framed marked{
    {"Wait, now I mark them on your map ... That's it, done. I hope you find yourself a decent variant. See you "
     "again ",
     "Подожди, сейчас я отмечу их на твоей карте... Вот так, готово. Надеюсь ты подберешь себе достойный "
     "вариант. Еще увидимся "},
    {"!", "!"}};

// In house order, 1 to 3. Nothing follows the name, so the second piece is empty.
const std::array<Framed, 3> plates{{
    {{"House owner: ", "Владелец дома: "}, {"", ""}},
    {{"Apartment No.15 Owner: ", "Квартира №15 Владелец: "}, {"", ""}},
    {{"Room No.4 Owner ", "Комната №4 Проживает: "}, {"", ""}},
}};

// The offer of house 1..3: its pitch before the price, between the price and
// the income, and after the income.
struct Pitch {
    // Starts with "! " in each pitch because it follows the name directly and closes the sentence
    // begun by glad_to_see.
    Words before_price;
    Words before_income;
    Words after_income;
};

const Words glad_to_see{"I'm glad to see you ", "Рад тебя видеть "};

const std::array<Pitch, 3> pitches{{
    {{"! Do you prefer country life? This excellent two-floor house sells for only ",
      "! Предпочитаешь загородную жизнь? Этот отличиный двухэтажный дом продается всего лишь за "},
     {". Every minute you are in the game, it will bring you ", ". Каждую минуту пока ты в игре он будет приносить тебе "},
     {" money.", " денег."}},
    {{"! City center and excellent transport accessibility. This apartment is being sold for ",
      "! Центр города и отличная транспортная доступность. Эта квартира продается за "},
     {". Every minute you are in the game, it will bring you ",
      ". Каждую минуту пока ты в игре она будет приносить тебе "},
     {" money.", " денег."}},
    {{"! Hmm, this is for not rich people, a dorm room for ",
      "! Хм, вариант для не слишком богатых людей мягко говоря, комната в общежитии за "},
     {". Every minute you are in the game, it will bring you ",
      ". Каждую минуту пока ты в игре она будет приносить тебе "},
     {" money.", " денег."}},
}};

const Framed sold{{"Great deal, here are your keys. Good by ", "Отличная сделка, вот ваши ключи. До встречи "},
                  {"!", "!"}};

const Words buy_for{"Buy for ", "Купить за "};
const Words not_enough{"Not enough money", "Не хватает денег"};

bool valid_house(int house) { return house >= 1 && house <= 3; }

}  // namespace

// Walks the digits from the left and tests how many remain. For 12345 a comma goes in at i = 2,
// where 3 digits are left, giving "12,345".
std::string amount(int value) {
    const std::string digits = std::to_string(value);
    // Skips the minus sign, so -123456 becomes "-123,456" and not "-,123,456".
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma before every group of three digits counted from the right.
        if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::optional<std::string> dealer_greeting(Language language, int sex, const std::string& name) {
    if (sex == 1) return frame(greeting_man, language, name);
    if (sex == 2) return frame(greeting_woman, language, name);
    return std::nullopt;
}

std::string dealer_marked(Language language, const std::string& name) { return frame(marked, language, name); }

std::optional<std::string> dealer_button(Language language, int sex) {
    // English has one word for both characters, so it is settled before sex is looked at and
    // cannot end up without a label.
    if (language == Language::english) return std::string("understand");
    if (sex == 1) return std::string("понял");
    if (sex == 2) return std::string("поняла");
    return std::nullopt;
}

std::string owner_plate(int house, Language language, const std::string& name) {
    if (!valid_house(house)) return {};
    return frame(plates[static_cast<std::size_t>(house - 1)], language, name);
}

std::string seller_speech(int stage, Language language, const std::string& name, const Offer& offer) {
    // Has to come before the range check, which would reject stage 4 and return an empty speech.
    if (stage == 4) return frame(sold, language, name);
    if (!valid_house(stage)) return {};
    const Pitch& p = pitches[static_cast<std::size_t>(stage - 1)];
    // The English speeches write four-digit prices without a separator.
    const std::string price = language == Language::english && offer.price < 10000 ? std::to_string(offer.price)
                                                                                   : amount(offer.price);
    return pick(glad_to_see, language) + name + pick(p.before_price, language) + price +
           pick(p.before_income, language) + std::to_string(offer.income_per_minute) + pick(p.after_income, language);
}

std::string seller_button(Language language, bool can_afford, int price) {
    // The price is grouped in both languages here, so an English button can read "9,500" beside a
    // speech that says "9500".
    return can_afford ? pick(buy_for, language) + amount(price) : pick(not_enough, language);
}

}  // namespace economy::house_texts
