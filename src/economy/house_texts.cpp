#include "economy/house_texts.h"

#include <array>

namespace economy::house_texts {

namespace {

struct Pair {
    const char* english;
    const char* russian;
};

const char* pick(const Pair& p, bool russian) { return russian ? p.russian : p.english; }

// A text around the name: before + name + after.
struct Framed {
    Pair before;
    Pair after;
};

std::string frame(const Framed& f, bool russian, const std::string& name) {
    return std::string(pick(f.before, russian)) + name + pick(f.after, russian);
}

const Framed greeting_man{
    {"Hello handsome ", "Привет красавчик "},
    {"! I haven't seen you here before, have you recently moved here? Several houses are for sale in our city.",
     "! Я тебя раньше тут не видел, ты недавно переехал? В нашем городе как раз продается несколько домов."}};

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

const std::array<Framed, 3> plates{{
    {{"House owner: ", "Владелец дома: "}, {"", ""}},
    {{"Apartment No.15 Owner: ", "Квартира №15 Владелец: "}, {"", ""}},
    {{"Room No.4 Owner ", "Комната №4 Проживает: "}, {"", ""}},
}};

const std::array<Framed, 4> seller{{
    {{"I'm glad to see you ", "Рад тебя видеть "},
     {"! Do you prefer country life? This excellent two-floor house sells for only 10,000. Every minute you are "
      "in the game, it will bring you 100 money.",
      "! Предпочитаешь загородную жизнь? Этот отличиный двухэтажный дом продается всего лишь за 10,000. Каждую "
      "минуту пока ты в игре он будет приносить тебе 100 денег."}},
    {{"I'm glad to see you ", "Рад тебя видеть "},
     {"! City center and excellent transport accessibility. This apartment is being sold for 7000. Every minute "
      "you are in the game, it will bring you 60 money.",
      "! Центр города и отличная транспортная доступность. Эта квартира продается за 7,000. Каждую минуту пока "
      "ты в игре она будет приносить тебе 60 денег."}},
    {{"I'm glad to see you ", "Рад тебя видеть "},
     {"! Hmm, this is for not rich people, a dorm room for 4000. Every minute you are in the game, it will bring "
      "you 40 money.",
      "! Хм, вариант для не слишком богатых людей мягко говоря, комната в общежитии за 4,000. Каждую минуту "
      "пока ты в игре она будет приносить тебе 40 денег."}},
    {{"Great deal, here are your keys. Good by ", "Отличная сделка, вот ваши ключи. До встречи "}, {"!", "!"}},
}};

const std::array<Pair, 3> buy_labels{{
    {"Buy for 10,000", "Купить за 10,000"},
    {"Buy for 7,000", "Купить за 7,000"},
    {"Buy for 4,000", "Купить за 4,000"},
}};
const Pair not_enough{"Not enough money", "Не хватает денег"};

bool valid_house(int house) { return house >= 1 && house <= 3; }

}  // namespace

std::optional<std::string> dealer_greeting(bool russian, int sex, const std::string& name) {
    if (sex == 1) return frame(greeting_man, russian, name);
    if (sex == 2) return frame(greeting_woman, russian, name);
    return std::nullopt;
}

std::string dealer_marked(bool russian, const std::string& name) { return frame(marked, russian, name); }

std::optional<std::string> dealer_button(bool russian, int sex) {
    if (!russian) return std::string("understand");
    if (sex == 1) return std::string("понял");
    if (sex == 2) return std::string("поняла");
    return std::nullopt;
}

std::string owner_plate(int house, bool russian, const std::string& name) {
    if (!valid_house(house)) return {};
    return frame(plates[static_cast<std::size_t>(house - 1)], russian, name);
}

std::string seller_speech(int stage, bool russian, const std::string& name) {
    if (stage < 1 || stage > 4) return {};
    return frame(seller[static_cast<std::size_t>(stage - 1)], russian, name);
}

std::string seller_button(int house, bool russian, bool can_afford) {
    if (!valid_house(house)) return {};
    return pick(can_afford ? buy_labels[static_cast<std::size_t>(house - 1)] : not_enough, russian);
}

}  // namespace economy::house_texts
